// The EADI's rules that are hard to reach in flight: the order of the annunciations, drum carries and wild inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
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
    host.read_token = [](ModuleVar* read) {
        read->value.number = host_tokens[read->token];
        if (read->token == Token::Nav1Code)
            read->value.word = static_cast<uint32_t>(host_tokens[read->token]);  // flags
    };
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
    gs_capture = 1;  // the classic series shows the star with one autopilot too
    EXPECT_EQ(shown_at(110, -125), "GS*");
    gs_capture = 0;
    EXPECT_EQ(shown_at(110, -110), "LNAV");
    EXPECT_EQ(shown_at(-140, -125), "AP");
    EXPECT_EQ(shown_at(-110, -125, kWhite), "");
}

// Without a speed hold the rating shows at (-110, -125): green while the autothrottle holds thrust or a climb is due
// (FLCH or VNAV with the window more than 100 ft above), else white for the take-off ratings and nothing for the rest.
TEST(Eadi, ThrustRatingShowsWhileItFliesTheAircraft) {
    const struct {
        int rating, at_engaged, profile;
        double window;  // ft, the aircraft at 10000
        const char *green, *white;
    } cases[] = {
        {1, 0, 0, 0, "", "TO MAX"},      {2, 0, 0, 0, "", "TO REDU"},     {3, 0, 0, 0, "", ""},
        {3, 0, 1, 10050, "", ""},        {4, 0, 1, 10150, "CLB MAX", ""}, {5, 1, 0, 0, "CLB NRM", ""},
        {2, 0, 1, 12000, "TO REDU", ""},
    };
    indicated_altitude = 10000;
    for (const auto& c : cases) {
        trp_n1_mode = c.rating, at_arm_sampled = thrust_hold = c.at_engaged, flch = c.profile;
        alt_selected_sampled = c.window;
        EXPECT_EQ(shown_at(-110, -125), c.green) << c.rating << " " << c.window;
        EXPECT_EQ(shown_at(-110, -125, kWhite), c.white) << c.rating << " " << c.window;
    }
    // In a climb mode without a speed hold the autothrottle is green only while a rating flies the thrust.
    at_arm_sampled = flch = 1, thrust_hold = 0;
    EXPECT_EQ(shown_at(-140, -125), "A/T");
    trp_n1_mode = 0;
    EXPECT_EQ(shown_at(-140, -125, kWhite), "A/T");
}

// With the flight director alone, LNAV flies through the heading hold, and only LNAV is shown in its place.
TEST(Eadi, TheDirectorAloneShowsLnavInPlaceOfTheHeadingHoldThatFliesIt) {
    connect_host();
    host_tokens[Token::FlightDirectorOn] = 1;
    heading_hold_sampled = hdg_sel_mode = lnav = 1;
    EXPECT_EQ(shown_at(60, -125), "FD");
    EXPECT_EQ(shown_at(80, -110), "LNV1");
}

TEST(Eadi, ACapturedLocalizerShowsAStarOnBothAutopilots) {
    connect_host();
    host_tokens[Token::Nav1Code] = 0x80;  // the station is a localizer
    app_mode = loc_capture = 1;
    EXPECT_EQ(shown_at(80, -110), "LOC1");
    ap1 = ap2 = 1;
    EXPECT_EQ(shown_at(80, -110), "LOC*");
}

TEST(Eadi, SpeedDrumsCarry) {
    aircraft::ias = 99.6;
    EXPECT_EQ(shown_at(-143, -11) + shown_at(-134, -11) + shown_at(-124, -11), "100");
    EXPECT_EQ(shown_at(-143, 7) + shown_at(-134, 7) + shown_at(-124, 7), " 99");
    aircraft::ias = 99.996;
    EXPECT_EQ(shown_at(-143, -5) + shown_at(-134, -5) + shown_at(-124, -5), "100");
    aircraft::ias = 129.6;  // the units carry into the tens alone
    EXPECT_EQ(shown_at(-143, -11) + shown_at(-134, -11) + shown_at(-124, -11), "30");
    EXPECT_EQ(shown_at(-143, -5), "1");
}

// The placard is the lowest flap limit for the flaps set; the gear raises it to 210 kt at the least. Its amber tick
// ends at x -105, (IAS - placard) x 2.72 units below the index, truncated.
TEST(Eadi, FlapPlacardFollowsTheFlapsAndTheGear) {
    connect_host();
    ra_ft_sampled = 1000;
    aircraft::ias = 180;
    host_tokens[Token::BarberPole] = 250 * 128;
    const struct {
        double flaps, gear;
        int y;  // none for 0
    } cases[] = {
        {33, 0, 81},       // 150 kt
        {33, 16384, -81},  // gear down: 210 kt
        {30, 0, 27},       // 170 kt
        {25, 0, -13},      // 185 kt
        {20, 16384, -95},  // 215 kt, above the gear's 210
        {17, 0, 0},        // below 18 degrees no placard is drawn
    };
    for (const auto& c : cases) {
        host_tokens[Token::FlapAngle] = c.flaps, host_tokens[Token::GearNose] = c.gear;
        redraw();
        const bool ticked = std::ranges::any_of(shapes, [](const Shape& shape) {
            return shape.color == kAmber && shape.corners.size() == 2 && std::abs(shape.corners[1].x + 105) < 0.1;
        });
        EXPECT_EQ(ticked, c.y != 0) << c.flaps << " degrees, gear " << c.gear;
        if (c.y) {
            EXPECT_TRUE(has_shape(MarkKind::Outline, kAmber, {{-100, c.y}, {-105, c.y}})) << c.flaps;
        }
    }
}

// With no weight the minimum speed is 66 + 5 = 71 kt and its caution band reaches 1.1 x 71 = 78.1 kt. A steady speed
// is its own prediction.
TEST(Eadi, SpeedDigitsWarnWithinTheCautionBandAboveTheMinimum) {
    connect_host();
    ra_ft_sampled = 1000;
    host_tokens[Token::BarberPole] = 250 * 128;
    const struct {
        double speed;
        Color color;
        const char* tens;
    } cases[] = {{75, kAmber, "7"}, {80, kGreen, "8"}, {70, 0xFFFF0000, "7"}};
    for (const auto& c : cases) {
        aircraft::ias = host_tokens[Token::Airspeed] = c.speed;
        for (int i = 0; i < 200; ++i) redraw();  // until the smoothed readings settle
        EXPECT_EQ(shown_at(-134, -5, c.color), c.tens) << c.speed;
    }
}

// Pointer ends and readout colours from the scale's bands: 750 ft/min is 40 + 250 x 0.036 = 49 units out, 1250 is
// 58 + 250 x 0.02 = 63, 1750 is 68 + 250 x 0.018 = 72.5, 3000 is 77 + 1000 x 0.016 = 93; the pointer stops at 144.
TEST(Eadi, VerticalSpeedPointerAndReadoutFollowTheBands) {
    const struct {
        double rate;
        int end;
        const char* readout;
        Color color;
        int readout_y;
    } cases[] = {
        {300, -24, "3", kGreen, -33},         {750, -49, "7", kGreen, -58},
        {1250, -63, "12", kGreen, -72},       {-1750, 72, "17", kGreen, 72},
        {3000, -93, "30", kGreen, -94},       {7000, -144, "70", kAmber, -94},  // beyond 6000 ft/min
        {-12000, 144, "120", 0xFFFF0000, 85},                                   // beyond 10000 ft/min
    };
    for (const auto& c : cases) {
        vs_sampled = c.rate;
        EXPECT_EQ(shown_at(125, c.readout_y, c.color), c.readout) << c.rate;
        EXPECT_TRUE(has_shape(MarkKind::Outline, kGreen, {{170, 0}, {115, c.end}})) << c.rate;
    }
}

// Each mark of the scale slants from the tape's edge toward the pointer's pivot, the same above and below zero.
TEST(Eadi, VerticalSpeedScaleMarksEveryHundredToFiveHundredThenEveryFiveHundred) {
    const struct {
        double y, end_x, end_y;
    } marks[] = {{8, 117, 8},   {16, 117, 16}, {24, 117, 24}, {32, 117, 32}, {40, 123, 34},
                 {58, 126, 47}, {68, 123, 58}, {77, 126, 62}, {85, 123, 73}};
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kWhite, {{108, 0}, {125, 0}}));
    for (const auto& mark : marks) {
        for (const int side : {-1, 1}) {
            EXPECT_TRUE(has_shape(MarkKind::Outline, kWhite, {{115, side * mark.y}, {mark.end_x, side * mark.end_y}}))
                << side * mark.y;
        }
    }
}

// 2 NM right of the leg puts the diamond 2 / 5 x 37 = 14.8 units left, truncated to 14.
TEST(Eadi, CrossTrackDiamondStandsOnTheSideOfTheTrack) {
    ehsi_crs_mode = 3;
    stpos = 1;
    ActWpt[0] = {"XAAA", 0, 10, "ONE", 0, 11};
    aircraft::lat = -2.0 / 60, aircraft::lon = 10.5;  // south of an eastbound leg
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kWhite, {{-14, 105}, {-9, 110}, {-14, 115}, {-19, 110}}));
}

// A VOR's pointer is a green triangle, a unit for each 2.54 of needle: 63.5 puts it 25 units right. The source label
// names the receiver that carries the station.
TEST(Eadi, AVorShowsItsDeviationAndReceiverInGreen) {
    connect_host();
    host_tokens[Token::Nav1Signal] = 1;
    vor1_needle_sampled = 63.5;
    EXPECT_EQ(shown_at(90, 100), "VOR1");
    EXPECT_TRUE(has_shape(MarkKind::Outline, kGreen, {{25, 120}, {29, 112}, {21, 112}}));
    split_knob_pos = 2;
    EXPECT_EQ(shown_at(90, 100), "VOR2");
}

// On an ILS both pointers are magenta boxes: the localizer's 25 units right, the glideslope's 25 units up.
TEST(Eadi, AnIlsShowsBothDeviationsInMagenta) {
    connect_host();
    host_tokens[Token::Nav1Signal] = 1;
    host_tokens[Token::Nav1Code] = 0xC0;  // a localizer with a glideslope
    host_tokens[Token::Nav1GlideslopeNeedle] = -63.5;
    vor1_needle_sampled = 63.5;
    EXPECT_EQ(shown_at(90, 100, kMagenta), "ILS1");
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{23, 113}, {26, 113}, {26, 120}, {23, 120}}));
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{94, -27}, {102, -27}, {102, -23}, {94, -23}}));
}

// A bug 10 kt above the speed stands (240 - 250) x 2.72 = -27.2 units from the index, truncated to -27.
TEST(Eadi, SpeedBugStandsAboveTheIndexWhenFaster) {
    aircraft::ias = 240, ap_spdbug = 250;
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Fill, 0xFF16EEFB, {{-105, -27}, {-97, -33}, {-97, -21}}));
}

// Mach in thousandths behind the point; V1 until 15 kt past it.
TEST(Eadi, MachAndV1Texts) {
    aircraft::ias = 140, v1 = 130;
    for (const auto& [mach, text] : {std::pair{0.78, "M.780"}, {1.2, "M1.200"}, {0.39, ""}}) {
        mach_sampled = mach;
        EXPECT_EQ(shown_at(-142, 115), text) << mach;
    }
    EXPECT_EQ(shown_at(-140, 97, kMagenta), "130");
    aircraft::ias = 146;
    EXPECT_EQ(shown_at(-140, 97, kMagenta), "");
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

// The later series marks 30 degrees of bank with a triangle and 45 with a long line; the classic one has long lines
// at 30 and short ones at 45. A mark turned by a degrees runs from 110 to its length out, at (r sin a, -r cos a).
TEST(Eadi, RollScaleMarksDifferBySeries) {
    const auto long_mark = [](double degrees) {
        const double s = std::sin(degrees * std::numbers::pi / 180), c = std::cos(degrees * std::numbers::pi / 180);
        return has_shape(MarkKind::Outline, kWhite, {{110 * s, -110 * c}, {120 * s, -120 * c}});
    };
    redraw();
    EXPECT_TRUE(long_mark(45) && long_mark(-45));
    EXPECT_FALSE(long_mark(30));
    classic_series = 1;
    redraw();
    EXPECT_TRUE(long_mark(30) && long_mark(-30));
    EXPECT_FALSE(long_mark(45));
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
    // Corner by corner, the V's right wing and then its left.
    const PointF v_bar[] = {{0, 42}, {60, 62},  {70, 52},  {70, 62},  {60, 62},  {70, 52},
                            {0, 42}, {-60, 62}, {-70, 52}, {-70, 62}, {-60, 62}, {-70, 52}};
    const auto pink = std::ranges::find(shapes, kPink, &Shape::color);
    ASSERT_NE(pink, shapes.end());
    ASSERT_GE(pink->corners.size(), std::size(v_bar));
    for (size_t i = 0; i < std::size(v_bar); ++i) {
        EXPECT_NEAR(pink->corners[i].x, v_bar[i].x, 0.1) << i;
        EXPECT_NEAR(pink->corners[i].y, v_bar[i].y, 0.1) << i;
    }
    EXPECT_TRUE(has_shape(MarkKind::Fill, 0xFFAB9527, {{0, 0}, {60, 20}, {-60, 20}}));  // the delta
    host_tokens[Token::FlightDirectorOn] = 0;
    redraw();
    EXPECT_FALSE(has_shape(MarkKind::Fill, kPink, {{0, 42}}));
}

TEST(Eadi, FlightDirectorBankBarGlidesAtAThirdOfADegree) {
    connect_host();
    host_tokens[Token::FlightDirectorOn] = 1;
    fd_bank_sampled = -10;  // the bar shows bank less command: 10 degrees, reached after 31 redraws
    for (int i = 0; i < 30; ++i) redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{41, -58}, {41, 58}}));  // 9.9 x 4.2 = 41.58
    redraw();
    EXPECT_TRUE(has_shape(MarkKind::Outline, kMagenta, {{42, -58}, {42, 58}}));
}

// The limit bars stand 37 units low at no angle and rise 80 units to 25000, where they stop at -40; each is drawn
// 5 units above its base.
TEST(Eadi, AngleOfAttackBarsRiseWithTheAngle) {
    connect_host();
    ra_ft_sampled = 1000;
    for (const auto& [angle, y] : {std::pair{12500.0, -8.0}, {30000.0, -45.0}}) {
        host_tokens[Token::AngleOfAttack] = angle;
        redraw();
        EXPECT_TRUE(has_shape(MarkKind::Outline, kWhite, {{15, y}, {40, y}})) << angle;
    }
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
    ldg_checklist_mode = 9;  // the last item; the title turns green only once it is done
    EXPECT_EQ(shown_at(75, 130, kYellow), "LDG LIGHTS ON");
    EXPECT_EQ(shown_at(-152, 130, kWhite), "LDG CHKLST");
    ldg_checklist_mode = 10;
    EXPECT_EQ(shown_at(-152, 130), "LDG CHKLST");
}

TEST(Eadi, WildValuesNeitherCrashNorHang) {
    for (const double value : {-1e300, -90.0, 90.0, 1e9, 1e300, HUGE_VAL, std::nan("")}) {
        aircraft::ias = pitch_sampled = bank_angle_sampled = vs_sampled = ra_ft_sampled = mach_sampled = value;
        EXPECT_EQ(shown_at(-110, -125, kWhite), "TO MAX") << value;
    }
}

}  // namespace
}  // namespace corvane
