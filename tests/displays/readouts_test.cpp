// The pressurisation quadrant's signs, the thrust rating panel's readout and the diagnostics page, drawn from their
// state.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "autoflight/state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "fms/samples.h"

namespace corvane {
namespace {

struct Mark {
    MarkKind kind;
    std::string text;
    double x, y;  // of its first point
    Color color;
};
std::vector<Mark> marks;

void record(StandInSurface*, const DrawnMark* mark) {
    if (mark->point_count == 0) return;  // a clear
    marks.push_back({mark->kind, mark->text ? mark->text : "", mark->points[0], mark->points[1], mark->color});
}

template <typename Render>
void redraw(PixelSize size, const Render& render) {
    StandInSurface context{nullptr, size, record, nullptr};
    DisplaySurface surface{};
    marks.clear();
    render(surface, &context, context.size);
}

std::vector<std::string> texts() {
    std::vector<std::string> result;
    for (const Mark& mark : marks)
        if (mark.kind == MarkKind::Text) result.push_back(mark.text);
    return result;
}

bool has_text_at(std::string_view text, double x, double y) {
    return std::ranges::any_of(marks, [&](const Mark& m) {
        return m.kind == MarkKind::Text && m.text == text && std::abs(m.x - x) < 0.5 && std::abs(m.y - y) < 0.5;
    });
}

bool has_outline_from(double x, double y) {
    return std::ranges::any_of(marks, [&](const Mark& m) {
        return m.kind == MarkKind::Outline && std::abs(m.x - x) < 0.5 && std::abs(m.y - y) < 0.5;
    });
}

// The triangle points up for a cabin above the outside pressure, and down, from (32, 68), below it.
TEST(Readouts, QuadrantShowsTheSizeOfThePressureDifferenceAndItsSignByTheTriangle) {
    ess_ac_powered = 1;
    cabin_rate = -250;
    const struct {
        double difference;
        const char* shown;
        double apex_y;
    } cases[] = {{-0.3, "0.3", 68}, {0, "0.0", 55}, {4.46, "4.5", 55}};
    for (const auto& c : cases) {
        diff_press = c.difference;
        redraw({191, 159}, render_quad);
        EXPECT_TRUE(has_text_at(c.shown, 103, 50)) << c.difference;
        EXPECT_TRUE(has_outline_from(32, c.apex_y)) << c.difference;
        EXPECT_TRUE(has_text_at("-250", 90, 15));
    }
    cabin_alt = 6500, landing_field_alt = 1200;
    redraw({191, 159}, render_quad);
    EXPECT_TRUE(has_text_at("6500", 87, 85));
    EXPECT_TRUE(has_text_at("1200", 87, 120));
}

// A segment for each 50 degrees from 50 to 550, the twelfth at 650, and the three red ones from 750 on.
TEST(Readouts, BrakeColumnLightsItsSegmentsByTheTemperatureBands) {
    const auto count = [](Color color) { return std::ranges::count(marks, color, &Mark::color); };
    ess_ac_powered = 1;
    brake_test_saved_l = 200;  // the temperature that the indicator test returns to
    const struct {
        double temperature;
        int test_state;
        int unlit, red;
    } cases[] = {{640, 0, 1 + 3, 0},
                 {720, 0, 3, 0},
                 {760, 0, 0, 3},
                 {100, 2, 11, 3},       // the test's sweep down: red whatever the temperature
                 {100, 4, 10 + 3, 0}};  // the test's way back, above freezing: not red
    for (const auto& c : cases) {
        brake_test_state = c.test_state;
        brake_temp_l_outer = c.temperature;  // a redraw cools it by a twentieth of a degree, or the test moves it by 4
        redraw({24, 153}, [](DisplaySurface& surface, DeviceContext context, PixelSize size) {
            render_brake_temp(surface, context, size, 1);
        });
        EXPECT_EQ(count(0xFF4A5454), c.unlit) << c.temperature;
        EXPECT_EQ(count(0xFFFF3700), c.red) << c.temperature;
    }
}

TEST(Readouts, ThrustRatingReadoutShowsTheKnobsValueOrDashes) {
    dc2_powered = 1;
    trp_n1_mode = 0;  // no rating: no limit is worked out
    const struct {
        int knob;
        double assumed_temp;
        int v1, vcross, vdot;
        const char* shown;  // null: no text
    } cases[] = {
        {1, -999, 0, 0, 0, "---"},    {2, -999, 0, 0, 0, "---"},      {2, -5, 0, 0, 0, "-05"},
        {2, 27, 0, 0, 0, "027"},      {3, 27, 0, 0, 0, "---"},        {3, 27, 132, 0, 0, "132"},
        {4, 27, 132, 0, 0, "---"},    {4, 27, 132, 95, 0, "095"},     {5, 27, 132, 95, 0, "---"},
        {5, 27, 132, 95, 230, "230"}, {6, 27, 132, 95, 230, nullptr},
    };
    for (const auto& c : cases) {
        trp_knob_pos = c.knob;
        trp_assumed_temp = c.assumed_temp;
        trp_v1 = c.v1;
        vcross = c.vcross;
        vdot = c.vdot;
        redraw({53, 27}, render_trp);
        const std::vector<std::string> shown = texts();
        if (c.shown) {
            EXPECT_EQ(shown, std::vector<std::string>{c.shown}) << "knob " << c.knob;
            EXPECT_TRUE(has_text_at(c.shown, 0, 0)) << "knob " << c.knob;
        } else {
            EXPECT_TRUE(shown.empty() || shown == std::vector<std::string>{""}) << "knob " << c.knob;
        }
    }
    // With a rating set, the first position shows the N1 limit worked out for it before the drawing. At sea level
    // and 15 degrees the take-off limit is 91.7 + 15 x 0.16833 = 94.22 and the normal climb one 84.6 + 15 x 0.15429
    // = 86.91.
    trp_knob_pos = 1;
    trp_assumed_temp = 15;
    indicated_altitude = 0;
    for (const auto& [rating, shown] : {std::pair{1, "94.2"}, {5, "86.9"}}) {
        trp_n1_mode = rating;
        trp_n1_ref = -1;
        redraw({53, 27}, render_trp);
        EXPECT_EQ(texts(), std::vector<std::string>{shown}) << rating;
    }
}

// The held pitch is kept nose down positive and shown nose up positive.
TEST(Readouts, DiagnosticsShowTheHeldPitchNoseUpTheSpeedsOnOneLineAndEachEnginesBleed) {
    ap_pitch_hold_val = 2.5;
    v1 = 118, vr = 124, v2 = 131;
    eng2_bleed_on = 0, eng3_bleed_on = 1;
    redraw({330, 310}, render_util);
    EXPECT_TRUE(has_text_at("AIR2=0", 170, 15));
    EXPECT_TRUE(has_text_at("AIR3=1", 170, 30));
    EXPECT_TRUE(has_text_at("ap_pth_hld_v=-2.50", 170, 210));
    EXPECT_TRUE(has_text_at("V1=118/VR=124/V2=131", 160, 106));
}

// One value a row, 15 units apart, each row by its start; the numbered neighbours are set apart so that each row
// shows its own. The right column's eighth row holds the speeds, further left.
TEST(Readouts, DiagnosticsListEachValueOnItsOwnRow) {
    gen1_online = 1, gen4_online = 0, ac1_powered = 1, ac2_powered = 0, dc1_powered = 0, dc2_powered = 1;
    ess_ac_powered = 1, ess_dc_powered = 0, emer_ac_powered = 0, emer_dc_powered = 1;
    eng1_bleed_on = 1, eng2_bleed_on = 0, eng3_bleed_on = 1, eng4_bleed_on = 0;
    const struct {
        double x;
        const char* rows;
    } columns[] = {
        {0,
         "BATT= APU_GEN= GEN1=1 GEN4=0 EXT_AC= AC1=1 AC2=0 DC1=0 DC2=1 ESS_AC=1 ESS_DC=0 EMER_AC=0 EMER_DC=1 STBY_INV= "
         "AC_PWR= STBY_GEN= toc_reached= tod_reached= cross_at_elev= target_ias="},
        {170,
         "AIR1=1 AIR2=0 AIR3=1 AIR4=0 APU_AIR= thrust_hold= att_hold()= - l_etry_drs_anun= loc_hold()= app_hold()= "
         "ap_pitch_hold= ap_bank_hold= flch= ap_pth_hld_v= spd_md_sel= fsv.flaps_angle()= app_mode= tcas_ptr="},
    };
    redraw({330, 310}, render_util);
    for (const auto& column : columns) {
        std::istringstream rows(column.rows);
        std::string start;
        for (int y = 0; rows >> start; y += 15) {
            if (start == "-") continue;
            EXPECT_TRUE(std::ranges::any_of(marks, [&](const Mark& m) {
                return m.kind == MarkKind::Text && m.x == column.x && m.y == y &&
                       (start.ends_with('=') ? m.text.starts_with(start) : m.text == start);
            })) << start;
        }
    }
}

}  // namespace
}  // namespace corvane
