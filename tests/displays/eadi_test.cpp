// The EADI's rules that are hard to reach in flight: the order of the annunciations, drum carries and wild inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "frame/config.h"
#include "frame/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

constexpr Color kGreen = 0xFF00FA00, kWhite = 0xFFDEE6E9, kYellow = 0xFFFFFF00;

struct Text {
    std::string text;
    Color color;
    double x, y;  // from the centre of the sphere
};
std::vector<Text> texts;

void redraw() {
    const auto record = [](StandInSurface*, const DrawnMark* mark) {
        if (mark->kind != MarkKind::Text) return;
        texts.push_back({mark->text, mark->color, mark->points[0] - 165, mark->points[1] - 155});
    };
    StandInSurface context{nullptr, {330, 310}, record, nullptr};
    DisplaySurface surface{};
    efis_powered = 1;
    eadi_brightness = 1;
    texts.clear();
    render_eadi(surface, &context, context.size, ViewKind::Normal, CockpitKind::Panel);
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
