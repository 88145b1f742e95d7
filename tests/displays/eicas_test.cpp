// Which of the EICAS's readouts each bus keeps alive. The engines stand still, so every reading is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/render.h"
#include "displays/state.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane {
namespace {

struct Text {
    std::string text;
    double x, y;
};
std::vector<Text> texts;

void redraw(int side = 1) {
    StandInSurface screen{nullptr, {254, 462}};
    screen.record = [](StandInSurface*, const DrawnMark* mark) {
        if (mark->kind == MarkKind::Text && mark->text[strspn(mark->text, " ")] != 0) {
            texts.push_back({mark->text, mark->points[0], mark->points[1]});
        }
    };
    DisplaySurface surface;
    texts.clear();
    render_eicas(surface, &screen, screen.size, side);
}

// Texts that are not blank, with their top left corner within the rows.
int shown_in_rows(double top, double bottom) {
    return static_cast<int>(std::ranges::count_if(texts, [&](const Text& t) { return t.y >= top && t.y <= bottom; }));
}

TEST(Eicas, EachReadoutGoesWithItsOwnBus) {
    WeightUnit = "LBS";
    const struct {
        int ess_ac, ess_dc, emer_dc;
        bool small_values, references_and_n1, cores, flow, fuel;
    } cases[] = {
        {1, 1, 1, true, true, true, true, true},
        {1, 1, 0, true, true, false, true, false},  // fuel flow and N1 keep to essential DC
        {1, 0, 1, true, false, true, false, true},
        {0, 0, 0, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        ess_ac_powered = c.ess_ac, ess_dc_powered = c.ess_dc, emer_dc_powered = c.emer_dc;
        redraw();
        SCOPED_TRACE(testing::Message() << c.ess_ac << c.ess_dc << c.emer_dc);
        EXPECT_EQ(shown_in_rows(20, 20), c.small_values ? 2 : 0);
        EXPECT_EQ(shown_in_rows(46, 46), c.references_and_n1 ? 2 : 0);
        EXPECT_EQ(shown_in_rows(80, 130) > 0, c.references_and_n1);  // N1 dials
        EXPECT_EQ(shown_in_rows(170, 300) > 0, c.cores);             // EGT and N2
        EXPECT_EQ(std::ranges::count(texts, "LBS", &Text::text), c.flow ? 2 : 0);
        EXPECT_EQ(shown_in_rows(418, 418), c.fuel ? 2 : 0);
    }
}

// The N1 needles and bugs want both DC buses, the core needles the emergency one, and the flow needles give way to
// the fuel-used readouts.
TEST(Eicas, EachNeedleGoesWithItsOwnBus) {
    const GaugeDef gauge = eicas_gauge();
    const auto shown = [&](std::string_view name) {
        const auto needle = std::ranges::find(gauge.elements, name, &ElementDef::name);
        return needle != gauge.elements.end() && needle->shown && needle->shown();
    };
    const struct {
        int ess_dc, emer_dc;
        double timer;
        bool n1, cores, flow;
    } cases[] = {{1, 1, 0, true, true, true},
                 {0, 1, 0, false, true, true},
                 {1, 0, 0, false, false, false},
                 {1, 1, 100, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ess_dc << c.emer_dc << " " << c.timer);
        ess_dc_powered = c.ess_dc, emer_dc_powered = c.emer_dc, fuel_used_display_timer = c.timer;
        for (const char* side : {"_l", "_r"}) {
            EXPECT_EQ(shown(std::string("eicas_n1_needle") + side), c.n1);
            EXPECT_EQ(shown(std::string("eicas_n1_bug") + side), c.n1);
            EXPECT_EQ(shown(std::string("eicas_egt_needle") + side), c.cores);
            EXPECT_EQ(shown(std::string("eicas_n2_needle") + side), c.cores);
            EXPECT_EQ(shown(std::string("eicas_ff_needle") + side), c.flow);
        }
    }
}

bool shown_at(std::string_view text, double x, double y) {
    return std::ranges::any_of(texts, [&](const Text& t) { return t.text == text && t.x == x && t.y == y; });
}

// The engines 3 and 4 instance: engine 3's own reference is set, engine 4 follows the common one.
TEST(Eicas, EachColumnShowsItsOwnEnginesReference) {
    ess_dc_powered = 1;
    trp_n1_ref = 95.2, trp_n1_ref3 = 91.5, trp_n1_ref4 = 88;
    n1_set_button3_pos = 1;
    redraw(2);
    EXPECT_TRUE(shown_at("M91.5", 50, 46));
    EXPECT_TRUE(shown_at(" 95.2", 164, 46));

    // The classic series marks no reference of its own, and takes the common one from the systems model.
    classic_series = 1;
    kv_n1_ref = 93.4;
    redraw(2);
    EXPECT_TRUE(shown_at(" 91.5", 50, 46));
    EXPECT_TRUE(shown_at(" 93.4", 164, 46));
}

// While the fuel-used button's timer runs, each flow dial shows its own engine's fuel used in hundreds of pounds:
// 3000 lb reads 30.00, its whole part drawn at 83 - 26.
TEST(Eicas, FuelUsedIsShownPerEngine) {
    WeightUnit = "LBS";
    ess_dc_powered = 1;
    fuel_used_display_timer = 100;
    eicas_fuel_used = {1000, 2000, 3000, 4000};
    redraw(2);
    EXPECT_TRUE(shown_at(" 30", 57, 362));
    EXPECT_TRUE(shown_at(" 40", 157, 362));
}

// The temperature dials read in tens of degrees: 652 C, which the host gives in degrees Rankine, shows 65 with the
// tenths drum on 2. The flow dials read in hundreds: 2350 lb/h shows 23 and 5, or, as 1065.9 kg/h, 10 and 6, the
// drum moved down by 1.5 units for each hundredth. Their whole parts stand 4 units further right than on the N1 dials.
TEST(Eicas, TemperatureAndFlowReadTheirOwnUnits) {
    static GaugeServices host{};
    host.read_token = [](ModuleVar* read) {
        read->value.number = read->token == Token::Engine1Egt        ? 652 * 1.8 + 491.69
                             : read->token == Token::Engine1Tgt      ? 703 * 1.8 + 491.69
                             : read->token == Token::Engine2FuelFlow ? 2350
                                                                     : 0;
    };
    ImportTable.entries[0].services = &host;
    emer_dc_powered = ess_dc_powered = 1;
    WeightUnit = "LBS";
    redraw();
    EXPECT_TRUE(shown_at(" 65", 57, 202));
    EXPECT_TRUE(shown_at("2", 83, 202));
    EXPECT_TRUE(shown_at(" 23", 157, 362));
    EXPECT_TRUE(shown_at("5", 183, 362));
    WeightUnit = "KGS";
    redraw();
    EXPECT_TRUE(shown_at(" 10", 157, 362));
    EXPECT_TRUE(shown_at("6", 183, 371));

    // The classic series reads the turbine gas temperature.
    classic_series = 1;
    redraw();
    EXPECT_TRUE(shown_at(" 70", 57, 202));
    EXPECT_TRUE(shown_at("3", 83, 202));
}

}  // namespace
}  // namespace corvane
