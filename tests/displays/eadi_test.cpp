// The EADI's rules that are hard to reach in flight: the order of the annunciations, drum carries and wild inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/state.h"
#include "platform/host.h"
#include "sound/state.h"

namespace corvane {
namespace {

constexpr Color kGreen = 0xFF00FA00, kWhite = 0xFFDEE6E9, kYellow = 0xFFFFFF00, kAmber = 0xFFE9B73E,
                kMagenta = 0xFFFF13D5, kPink = 0xFFFF6CE6, kSky = 0xFF0055AF;

// The host's side of the few values that the EADI reads from it directly.
std::map<Token, double> host_tokens;
GaugeServices host{};

void connect_host() {
    host.read_token = [](ModuleVar* read) { read->value.number = host_tokens[read->token]; };
    host.evaluate = [](const char*, double* number, int32_t* integer, const char**) -> int32_t {
        if (number) *number = 0;
        if (integer) *integer = 0;
        return 1;
    };
    host.look_up_named = [](const char*) -> uint32_t { return 1; };
    host.read_named = [](uint32_t) { return 0.0; };
    host.write_named = [](uint32_t, double) {};
    host.is_window_visible = [](uint32_t) -> int32_t { return 0; };
    host.look_up_service = [](const char*) -> const void* { return nullptr; };
    ImportTable.entries[0].services = &host;
    simver = 9;
}

struct Text {
    std::string text;
    Color color;
    double x, y;  // from the centre of the sphere
};
std::vector<Text> texts;

struct Shape {
    MarkKind kind;
    Color color;
    std::vector<PointF> corners;  // from the centre of the sphere
};
std::vector<Shape> shapes;

void redraw() {
    const auto record = [](StandInSurface*, const DrawnMark* mark) {
        if (mark->kind == MarkKind::Text) {
            texts.push_back({mark->text, mark->color, mark->points[0] - 165, mark->points[1] - 155});
            return;
        }
        Shape& shape = shapes.emplace_back(mark->kind, mark->color);
        for (int i = 0; i < mark->point_count; ++i) {
            shape.corners.push_back({mark->points[2 * i] - 165, mark->points[2 * i + 1] - 155});
        }
    };
    StandInSurface context{nullptr, {330, 310}, record, nullptr};
    DisplaySurface surface{};
    efis_powered = 1;
    eadi_brightness = 1;
    texts.clear();
    shapes.clear();
    render_eadi(surface, &context, context.size, ViewKind::Normal, CockpitKind::Panel);
}

// A line or figure of this colour with a corner at each of the points.
bool has_shape(MarkKind kind, Color color, std::initializer_list<PointF> points) {
    return std::ranges::any_of(shapes, [&](const Shape& shape) {
        return shape.kind == kind && shape.color == color && std::ranges::all_of(points, [&](PointF point) {
                   return std::ranges::any_of(shape.corners, [&](PointF corner) {
                       return std::hypot(corner.x - point.x, corner.y - point.y) < 0.1;
                   });
               });
    });
}

std::string shown_at(double x, double y, Color color = kGreen) {
    redraw();
    std::string found;
    for (const Text& text : texts) {
        if (std::hypot(text.x - x, text.y - y) < 0.1 && text.color == color) found += text.text;
    }
    return found;
}

TEST(Eadi, EachVerticalModeOutranksTheOnesBefore) {
    const struct {
        std::function<void()> engage;
        const char* text;
        int x = 80;
    } modes[] = {
        {[] { althold_sampled = 1; }, "ALT"},
        {[] { vs_hold_mode = 1; }, "VS"},
        {[] { vnav = 1; }, "IAS"},
        {[] { flch = 1, speed_mode_select = kSpeedMach; }, "MACH"},
        {[] { ap_pitch_hold = 1; }, "PITCH", 110},
        {[] { alt_alert_band = 1; }, "ACQ"},
        {[] { app_mode = gs_capture = 1; }, "GS1"},
        {[] { ap1 = ap2 = 1; }, "GS*"},
        {[] { autoland_mode = kAutolandFlare; }, "FLR"},
    };
    ap_master_sampled = 1;
    for (const auto& mode : modes) {
        mode.engage();
        EXPECT_EQ(shown_at(mode.x, -125), mode.text);
    }
    EXPECT_EQ(shown_at(80, -110), "ALN");
}

TEST(Eadi, TheSeriesSwapTheArmedAndActiveColumns) {
    ap_master_sampled = app_mode = lnav = 1;
    EXPECT_EQ(shown_at(110, -125, kWhite), "GS1");
    EXPECT_EQ(shown_at(80, -110), "LNV1");
    EXPECT_EQ(shown_at(-110, -125, kWhite), "TO MAX");
    classic_series = 1;
    EXPECT_EQ(shown_at(80, -125, kWhite), "GS1");
    EXPECT_EQ(shown_at(110, -110), "LNAV");
    EXPECT_EQ(shown_at(-140, -125), "AP");
    EXPECT_EQ(shown_at(-110, -125, kWhite), "");
}

TEST(Eadi, SpeedDrumsCarry) {
    aircraft::ias = 99.6;
    EXPECT_EQ(shown_at(-143, -11) + shown_at(-134, -11) + shown_at(-124, -11), "100");
    EXPECT_EQ(shown_at(-143, 7) + shown_at(-134, 7) + shown_at(-124, 7), " 99");
    aircraft::ias = 99.996;
    EXPECT_EQ(shown_at(-143, -5) + shown_at(-134, -5) + shown_at(-124, -5), "100");
}

TEST(Eadi, RadioAltitudeStepsWithHeight) {
    for (const auto& [height, text] : {std::pair{2500, ""}, {1234, "1200"}, {987, "980"}, {187, "185"}, {-1, ""}}) {
        ra_ft_sampled = height;
        EXPECT_EQ(shown_at(-20, 82), text);
    }
}

TEST(Eadi, WithoutAlignedIrsTheSphereGoesButTheSymbolStays) {
    ra_ft_sampled = 1000;  // where the angle-of-attack bars show, at 37 - 5 units for no angle
    for (const int aligned : {1, 0}) {
        irs2 = aligned;
        redraw();
        EXPECT_EQ(std::ranges::count(texts, "10", &Text::text), aligned ? 4 : 0);
        EXPECT_EQ(has_shape(MarkKind::Outline, kWhite, {{15, 32}, {40, 32}}), aligned == 1);
        EXPECT_TRUE(has_shape(MarkKind::Outline, kWhite, {{-70, -3}, {-21, 17}}));
    }
}

TEST(Eadi, FlightDirectorBarsGlideToANewCommand) {
    connect_host();
    host_tokens[Token::FlightDirectorOn] = 1;
    fd_pitch_sampled = 10;  // a jump of 10 degrees from level, at 0.11 a redraw
    for (int i = 0; i < 90; ++i) redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{-58, 41}, {58, 41}}));
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{-58, 42}, {58, 42}}));
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{0, -58}, {0, 58}}));
    FlightDirectorType = 1;
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Fill, kPink, {{0, 42}, {60, 62}, {-70, 52}}));
    EXPECT_TRUE(has_shape(MarkKind::Fill, 0xFFAB9527, {{0, 0}, {60, 20}, {-60, 20}}));  // the delta
    host_tokens[Token::FlightDirectorOn] = 0;
    redraw();
    EXPECT_FALSE(has_shape(MarkKind::Fill, kPink, {{0, 42}}));
}

TEST(Eadi, DecisionHeightWarnsOnTheWayDown) {
    connect_host();
    host_tokens[Token::DecisionHeight] = 200;
    const struct {
        double height, climb;
        int latched, phase;
        const char *small, *large;  // in the sky's colour, and in amber
    } cases[] = {
        {240, -500, 1, 3, "DH", ""},  // nearing it: flashes
        {240, -500, 1, 10, "", ""},   //
        {300, -500, 1, 3, "", ""},    // not near yet
        {180, -500, 1, 10, "", "DH"},
        {180, -500, 0, 3, "DH", ""},  // not yet airborne since the ground: it keeps flashing
        {180, -500, 0, 10, "", ""},   //
        {180, 0, 0, 10, "DH", ""},    // level below it: steady
        {5, 0, 1, 10, "DH", ""},      // on the ground
    };
    for (const auto& c : cases) {
        ra_ft_sampled = c.height, vs_sampled = c.climb, airborne_latch = c.latched, global_flash_ctr = c.phase;
        EXPECT_EQ(shown_at(125, 100, kSky), c.small) << c.height << " ft, phase " << c.phase;
        EXPECT_EQ(shown_at(120, 100, kAmber), c.large) << c.height << " ft, phase " << c.phase;
        EXPECT_EQ(shown_at(120, 113, kSky), "200");
    }
    ra_ft_sampled = 5000;
    EXPECT_EQ(shown_at(120, 113, kSky), "");
    dh_display_timer = 1;  // just after a turn of the knob
    EXPECT_EQ(shown_at(120, 113, kSky), "200");
}

TEST(Eadi, TheClassicSpeedScaleShowsHowFarTheBugIs) {
    classic_series = 1;
    aircraft::ias = 200;
    for (const auto& [bug, shown] : {std::pair{225.0, true}, {150.0, false}, {175.0, true}}) {
        ap_spdbug = bug;
        redraw();
        const double y = (bug - 200) / 1.25;
        EXPECT_EQ(has_shape(MarkKind::Outline, kMagenta, {{-100, y - 4}, {-88, y + 4}}), shown) << bug;
    }
    EXPECT_EQ(shown_at(-100, -58, kWhite), "F");
    EXPECT_EQ(shown_at(-90, -110, 0xFF16EEFB), "175");
    EXPECT_EQ(std::ranges::count(texts, "200", &Text::text), 0);  // no tape
}

TEST(Eadi, ChecklistFollowsTheCrew) {
    DisplayLdgChkLst = 1;
    ldg_checklist_mode = 5;
    EXPECT_EQ(shown_at(-92, 130), "GEAR DOWN");
    EXPECT_EQ(shown_at(-40, 130, kYellow), "FLAPS 33");
    EXPECT_EQ(shown_at(-152, 130, kWhite), "LDG CHKLST");
}

TEST(Eadi, WildValuesNeitherCrashNorHang) {
    for (const double value : {-1e300, -90.0, 90.0, 1e9, 1e300, HUGE_VAL, std::nan("")}) {
        aircraft::ias = pitch_sampled = bank_angle_sampled = vs_sampled = ra_ft_sampled = mach_sampled = value;
        EXPECT_EQ(shown_at(-110, -125, kWhite), "TO MAX") << value;
    }
}

}  // namespace
}  // namespace corvane
