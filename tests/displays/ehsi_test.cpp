// The EHSI's route and map layers, drawn from the FMS state. The aircraft heads east along the equator at 10 E.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "autoflight/state.h"
#include "classic/state.h"
#include "cockpit/efis_selectors.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/map_symbols.h"
#include "displays/render.h"
#include "fms/guidance_state.h"
#include "fms/route_fixture.h"
#include "fms/samples.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/state.h"
#include "platform/host.h"

namespace corvane {
namespace {

struct Mark {
    Color color;
    std::string text;
    double size;
    std::vector<PointF> points;
};

std::vector<Mark> marks;

void Redraw() {
    marks.clear();
    StandInSurface screen{nullptr, {660, 620}};
    screen.record = [](StandInSurface*, const DrawnMark* drawn) {
        const auto& [kind, color, text, size, dashed, count, xy, visible] = *drawn;
        Mark& mark = marks.emplace_back(color, text ? text : "", size);
        for (int i = 0; i < count; ++i) mark.points.emplace_back(xy[2 * i], xy[2 * i + 1]);
    };
    DisplaySurface surface;
    render_ehsi(surface, &screen, screen.size, ViewKind::Normal, CockpitKind::Panel);
}

// Positions are design units from the centre of the map, to within the rounding of the drawing.
bool Near(PointF drawn, PointF expected) {
    return std::hypot(drawn.x - 165 - expected.x, drawn.y - 240 - expected.y) < 1.5;
}

bool HasLine(Color color, PointF from, PointF to) {
    return std::ranges::any_of(marks, [&](const Mark& m) {
        return m.color == color && m.text.empty() && m.points.size() > 1 && Near(m.points[0], from) &&
               Near(m.points[1], to);
    });
}

bool HasText(std::string_view text, Color color, PointF at) {
    return std::ranges::any_of(
        marks, [&](const Mark& m) { return m.text == text && m.color == color && Near(m.points[0], at); });
}

bool HasText(std::string_view text) { return std::ranges::count(marks, text, &Mark::text) > 0; }

// The FMS course shown as the second course, with the aircraft 7 NM right of the leg from XAAA to ONE: beyond full
// scale.
void FlySevenMilesRightOfTheFirstLeg() {
    equator::FlyRoute("XAAA ONE XBBB");
    ActWpt[0] = {"XAAA", 0, 10, "ONE", 0, 11};
    ehsi_nav_source = kSecondCourseFms;
    aircraft::lat = -7.0 / 60;
}

class Ehsi : public testing::Test {
    void SetUp() override {
        efis_powered = 1;
        ehsi_brightness = 1;
        ehsi_rng = 320;  // a degree is 37.5 units on the map
        aircraft::lon = 10;
        aircraft::hdg = true_heading_sampled = trk_mag = 90;
    }
};

TEST_F(Ehsi, ADiscontinuityLeavesAGapButKeepsTheFixesOnBothSides) {
    equator::FlyRoute("XAAA ONE DISCO TWO XBBB");
    Redraw();
    EXPECT_TRUE(HasText("ONE", kSymbolMagenta, {7, -44.5}));
    EXPECT_TRUE(HasLine(kSymbolWhite, {0, 0}, {0, -37.5}));
    EXPECT_TRUE(HasLine(kSymbolWhite, {0, -112.5}, {0, -150}));
    EXPECT_FALSE(HasText("DISCO"));

    stpos = 3;
    Redraw();
    EXPECT_TRUE(HasText("TWO", kSymbolMagenta, {7, -119.5}));
    EXPECT_FALSE(std::ranges::any_of(marks, [](const Mark& m) {
        return m.text.empty() && m.points.size() == 2 && Near(m.points[1], {0, -112.5});
    }));
}

TEST_F(Ehsi, ADirectToStartsAtItsOwnOriginUnmarkedAfterAGap) {
    equator::FlyRoute("XAAA ONE DISCO TWO XBBB");
    for (const int leg : {0, 1, 3}) {
        stpos = leg;
        ActWpt[0] = {"DIRECT", -1, 10};
        Redraw();
        EXPECT_EQ(HasText("DCT", kSymbolWhite, {44.5, -7}), leg != 3) << leg;
        EXPECT_TRUE(HasLine(kSymbolWhite, {37.5, 0}, {0, -37.5 * leg})) << leg;
        EXPECT_EQ(HasText("ONE"), leg <= 1) << leg;
    }
}

TEST_F(Ehsi, PlanModeDrawsRouteHoldAndAircraftAtOneScaleAroundTheChosenFix) {
    equator::FlyRoute("XAAA ONE TWO XBBB");
    ehsi_mode = kEhsiPlan;
    ehsi_rng = 80;  // a degree is 75 units
    gnlu_map_ctr_leg = 1;
    FlightPlan[1].crs = 45;
    ActWpt[0] = {"XAAA", 0.5, 10.5};
    mod_holds[1] = {.leg = 2, .turn = kHoldTurnRight, .leg_dist = 32, .inbound = 90, .points = {{0, 12}}};
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolWhite, {-37.5, -37.5}, {0, 0}));
    EXPECT_TRUE(HasLine(kSymbolWhite, {0, 0}, {75, 0}));
    EXPECT_TRUE(HasLine(kSymbolAmber, {-75 + 12, 0}, {-75 + 8, 2}));      // the nose
    EXPECT_TRUE(HasLine(kSymbolMagenta, {75 + 8.5, 30}, {75 - 34, 30}));  // outbound, south of the fix
    EXPECT_TRUE(HasText(" 40", kSymbolCyan, {-68, -5}));                  // the ring, at half the range
}

TEST_F(Ehsi, TheVnavDiamondFollowsThePathAndSurvivesAPathWithoutLength) {
    ehsi_crs_mode = kCourseFms;
    init_tod = 1;
    gnsxls_tod_alt = 20000, cross_at_elev = 4000, dist_to_bod = 25;
    const struct {
        int mode;
        double path_length, altitude, y;
    } cases[] = {
        {kEhsiArc, 50, 12200, -39}, {kEhsiArc, 50, 11800, -91}, {kEhsiMap, 50, 13000, -10}, {kEhsiArc, 0, 4000, -65}};
    for (const auto& c : cases) {
        ehsi_mode = c.mode, tod_to_bod_dist = c.path_length, indicated_altitude = c.altitude;
        Redraw();
        EXPECT_TRUE(HasLine(c.mode == kEhsiArc ? kSymbolMagenta : kSymbolWhite, {130, c.y}, {135, c.y - 5})) << c.y;
    }
}

TEST_F(Ehsi, FmsPointersTurnWithTheCourseAndShowTheTrackOnTheCorrectSide) {
    FlySevenMilesRightOfTheFirstLeg();
    ehsi_mode = kEhsiArc;
    ehsi_crs_mode = kCourseFms;
    wpt_crs = 90;
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolWhite, {-40, -100}, {-40, 130}));
    EXPECT_TRUE(HasLine(kSymbolCyan, {0, -130}, {5, -120}));

    // Without an active leg the arc keeps its course pointer, straight up and centred, and loses the second one;
    // the rose, 85 units higher, loses both.
    stpos = kNoActiveLeg;
    wpt_crs = 135;
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolWhite, {0, -100}, {0, 130}));
    for (const auto& [from, to] : {std::pair{-120, -190}, {-100, -120}, {110, 140}, {130, 190}})  // shafts, tails
        EXPECT_TRUE(HasLine(kSymbolWhite, {0, from}, {0, to})) << from;
    EXPECT_FALSE(HasLine(kSymbolCyan, {0, -130}, {5, -120}));
    ehsi_mode = kEhsiFullCompass;
    Redraw();
    EXPECT_FALSE(std::ranges::any_of(marks, [](const Mark& m) {  // the pointer's head, its tip 65 units out
        return m.color == kSymbolWhite && m.points.size() == 3 &&
               std::abs(std::hypot(m.points[0].x - 165, m.points[0].y - 155) - 65) < 1;
    }));
    EXPECT_FALSE(std::ranges::any_of(marks, [](const Mark& m) { return m.color == kSymbolCyan && m.size == 2; }));
}

TEST_F(Ehsi, NearListsAreRebuiltOnlyAfterFiftyMiles) {
    ehsi_show_airports = 1;
    apt_table[apt_count = 1] = equator::Item("XFAR", 0, 13.5, "APT");  // 210 NM: beyond the fine list
    for (const auto& [flown, shown] : {std::pair{0, false}, {49, false}, {51, true}}) {
        aircraft::lon = 10 + flown / 60.0;
        Redraw();
        EXPECT_EQ(HasText("XFAR"), shown) << flown;
    }
    // The ident stands 10 units above the corner of the airport's ring (drawn through its four extremes), whose top
    // lies 8 horizontal units higher: 8 x 310 / 330 vertical ones.
    const auto ident = std::ranges::find(marks, "XFAR", &Mark::text);
    ASSERT_NE(ident, marks.end());
    const auto ring = std::ranges::find_if(marks, [&](const Mark& m) {
        return m.text.empty() && m.points.size() == 4 &&
               std::hypot(m.points[0].x - ident->points[0].x, m.points[0].y - ident->points[0].y) < 20;
    });
    ASSERT_NE(ring, marks.end());
    const double top = std::ranges::min(ring->points, {}, &PointF::y).y;
    EXPECT_NEAR(top - ident->points[0].y, 10 - 8 * 310.0 / 330, 0.2);
}

TEST_F(Ehsi, FixInfoAndTheDescentArc) {
    ehsi_rng = 40;
    fix_info[2] = {"MID", 0, 10 + 20.1 / 60, "V", {{{360, 5}, {0, 20}}}};
    DisplayDescentArc = 1;
    ap_master_sampled = althold_sampled = 1;
    indicated_altitude = 9000, alt_selected_sampled = 5000, vs_sampled = -1000, fms_ground_speed = 240;
    Redraw();
    EXPECT_TRUE(HasText("5.0", kMapGreen, {-6, -74}));
    EXPECT_TRUE(
        HasText("20.0", kMapGreen, {103, -107}));  // reaching below y -10, labelled at its right: x + r + 3, y - 7
    EXPECT_TRUE(HasText("000", kMapGreen, {-35, -100}));
    EXPECT_TRUE(HasLine(kMapGreen, {0, -100}, {-1800, -100}));
    EXPECT_TRUE(HasLine(kMapGreen, {-50, -80 + 13.4}, {-25.9, -80 + 3.4}));  // 16 NM ahead
    // A VOR gets its ring alone; any other fix a cyan triangle in it as well, 3 units above the fix.
    EXPECT_FALSE(HasLine(kSymbolCyan, {0, -103}, {3, -98}));
    fix_info[2].type = "WPT";
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolCyan, {0, -103}, {3, -98}));

    // In pitch hold the arc wants the altitude capture armed.
    althold_sampled = 0, ap_pitch_hold = 1;
    for (const int armed : {0, 1}) {
        alt_arm_state = armed;
        Redraw();
        EXPECT_EQ(HasLine(kMapGreen, {-50, -80 + 13.4}, {-25.9, -80 + 3.4}), armed == 1) << armed;
    }
}

// A wind from 290 true, 260 magnetic with 30 degrees of east variation, blows toward 080: 10 degrees left of the nose.
// The arrow's tip, 8 units from its centre (275, 263), then stands at (275 - 8 sin 10, 263 - 8 cos 10).
TEST_F(Ehsi, WindArrowPointsWhereTheWindBlowsAgainstTheMagneticHeading) {
    ehsi_data_select = kDataWind;
    wind_speed_sampled = 25, wind_dir_sampled = 290, wind_dir_mag = 260;
    Redraw();
    EXPECT_TRUE(HasText(" 25", kSymbolWhite, {280 - 165, 258 - 240}));
    EXPECT_TRUE(std::ranges::any_of(marks, [](const Mark& m) {
        return m.color == kSymbolWhite && m.points.size() == 3 && Near(m.points[0], {273.61 - 165, 255.12 - 240});
    }));
}

// Runway 08 lies 6 NM ahead on a heading of 080 magnetic, 090 true with 10 degrees of east variation, so its
// continued centre line runs straight up the map: from 0.7 of its 2 NM past the threshold, 7.4 NM ahead, to 18 NM
// beyond, at 5 units to the NM.
TEST_F(Ehsi, ExtendedRunwayCentreLineFollowsTheTrueHeading) {
    equator::FlyRoute("XAAA ONE XBBB");
    ehsi_mode = kEhsiMap, ehsi_rng = 40;
    DisplayExtRwy = 1;
    mag_var_used = 10;
    aircraft::hdg = trk_mag = 80;  // magnetic; the map turns with the true heading
    departure_airport().runways[fms_dep_rwy_pos = 1] = {
        .ident = "08", .lat = 0, .lon = 10.1, .length_ft = 10560, .heading = 80};
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolWhite, {0, -37}, {0, -127}));
    EXPECT_FALSE(HasText("08"));

    // The arrival runway's identifier stands 18 NM out on the approach, 7 degrees off its line: behind C, 0.4 NM
    // short of the threshold, on a course of 277, which puts it 12.3 NM behind the aircraft and 2.2 NM left.
    destination_airport().runways[fms_dest_rwy_pos = 1] = departure_airport().runways[1];
    ShowExtDestCtrlineRwyId = 1;
    Redraw();
    EXPECT_TRUE(HasText("08", kSymbolWhite, {-5 * 2.19 - 4, 5 * 12.27}));
}

// The course block names the course's source, and the distance to the fix or the station, left-aligned in four
// places. Crossed receivers read NAV 2's DME, which is silent here.
TEST_F(Ehsi, CourseBlockNamesItsSourceAndDistance) {
    wpt_dist = 5.27, dme1_distance_sampled = 7.46;
    const struct {
        int mode, knob;
        const char *label, *distance, *source;
        Color color, source_color;
    } cases[] = {{kCourseFms, 0, "DIST", "5.3 ", "LNAV1", kSymbolWhite, kSymbolWhite},
                 {kCourseVorLoc, 0, "DME1", "7.5 ", "VOR1", kMapGreen, kMapGreen},
                 {kCourseVorLoc, 1, "DME1", "7.5 ", "GPS1", kMapGreen, kSymbolMagenta},
                 {kCourseVorLoc, 2, "DME2", "----", "VOR2", kMapGreen, kMapGreen}};
    for (const auto& c : cases) {
        ehsi_crs_mode = c.mode, split_knob_pos = c.knob;
        Redraw();
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.knob);
        EXPECT_TRUE(HasText(c.label, c.color, {20 - 165, 20 - 240}));
        EXPECT_TRUE(HasText(c.distance, c.color, {20 - 165, 35 - 240}));
        EXPECT_TRUE(HasText(c.source, c.source_color, {280 - 165, 20 - 240}));
    }

    // A localizer turns the block magenta; crossed, it is NAV 2's, and so is the DME.
    static GaugeServices host{};
    host.read_token = [](ModuleVar* read) {
        read->value.number = read->token == Token::Dme2Distance ? 11.04 : 0;
        read->value.word = read->token == Token::Nav1Code ? 0x80 : 0;
    };
    host.is_window_visible = [](uint32_t) -> int32_t { return 0; };
    ImportTable.entries[0].services = &host;
    Redraw();
    EXPECT_TRUE(HasText("DME2", kSymbolMagenta, {20 - 165, 20 - 240}));
    EXPECT_TRUE(HasText("11.0", kSymbolMagenta, {20 - 165, 35 - 240}));
    EXPECT_TRUE(HasText("LOC2", kSymbolMagenta, {280 - 165, 20 - 240}));
}

// The data field's label stands at (270, 243) and its value, in three places, at (280, 258).
TEST_F(Ehsi, DataFieldShowsGroundSpeedAndDistanceToTheFix) {
    fms_ground_speed = 245.4, wpt_dist = 5.27;
    const auto shows = [](const char* label, const char* value) {
        Redraw();
        return HasText(label, kSymbolWhite, {270 - 165, 243 - 240}) && HasText(value, kSymbolWhite, {115, 18});
    };
    ehsi_data_select = kDataGroundSpeed;
    EXPECT_TRUE(shows("GSPD", "245"));
    ehsi_data_select = kDataDistance;
    EXPECT_TRUE(shows("DIST", "---"));
    equator::FlyRoute("XAAA ONE XBBB");
    wpt_dist = 5.27;
    EXPECT_TRUE(shows("DIST", "  5"));
}

// The unit's message alert is the later series' alone; the selected heading and the plan's north arrow are always
// there.
TEST_F(Ehsi, MessageAlertSelectedHeadingAndNorthArrow) {
    gnlu_scratchpad_msg = "NOT IN DATABASE";
    hdg_window_val = 5;
    ehsi_mode = kEhsiPlan;
    for (const int series : {0, 1}) {
        classic_series = series;
        Redraw();
        EXPECT_EQ(HasText("MSG", kSymbolYellow, {60 - 165, 35 - 240}), series == 0) << series;
        EXPECT_TRUE(HasText("005\xB0", kSymbolCyan, {20 - 165, 50 - 240})) << series;
        EXPECT_TRUE(HasText("N", kSymbolWhite, {295 - 165, 160 - 240})) << series;
    }
    ehsi_mode = kEhsiMap;
    Redraw();
    EXPECT_FALSE(HasText("N"));
    // The alert goes out with the message.
    classic_series = 0;
    gnlu_scratchpad_msg.clear();
    Redraw();
    EXPECT_FALSE(HasText("MSG"));
}

// Crossed receivers swap which VOR each second-course setting names.
TEST_F(Ehsi, SecondCourseSourceNamesTheReceiverThatCarriesIt) {
    const struct {
        int source, knob;
        const char* name;
    } cases[] = {{kSecondCourseNav1, 0, "VOR1"},
                 {kSecondCourseNav1, 2, "VOR2"},
                 {kSecondCourseNav2, 0, "VOR2"},
                 {kSecondCourseNav2, 2, "VOR1"},
                 {kSecondCourseFms, 2, "LNAV1"}};
    for (const auto& c : cases) {
        ehsi_nav_source = c.source, split_knob_pos = c.knob;
        Redraw();
        EXPECT_TRUE(HasText(c.name, kSymbolCyan, {280 - 165, 35 - 240})) << c.source << " " << c.knob;
    }
}

// The rose stands 85 units above the map's centre. A course of 180 with the nose on 090 turns a pointer a quarter
// turn right, so its head lies on the right: (0, -55) becomes (55, 0). A full-scale deviation is 40 units.
constexpr double kRose = -85;

// The rose's labels are tens of degrees, 090 reading 09; turned with the card, north's stands upright 80 units up,
// east's on the right and west's on the left. The arc shows only the card within 65 degrees of the nose.
TEST_F(Ehsi, RoseLabelsAndTheArcsSector) {
    aircraft::hdg = 0;
    ehsi_mode = kEhsiFullCompass;
    Redraw();
    EXPECT_TRUE(HasText("0", kSymbolWhite, {-6, kRose - 80}));
    EXPECT_TRUE(HasText("09", kSymbolWhite, {80, kRose - 8}));
    EXPECT_TRUE(HasText("27", kSymbolWhite, {-80, kRose + 7}));
    EXPECT_FALSE(HasText("9"));

    aircraft::hdg = 350;
    ehsi_mode = kEhsiArc;
    Redraw();
    EXPECT_TRUE(HasText("30") && HasText("3"));
    EXPECT_FALSE(HasText("27") || HasText("6"));
}

// With the nose on 090, a selected heading of 120 turns its marker 30 degrees right, and a track of 100 the track
// diamond 10 degrees: a point (x, y) goes to (x cos a - y sin a, x sin a + y cos a). The marker is given by its tip
// and its outer right corner, 8 units out on the rose, 10 on the arc and 12 on the map.
TEST_F(Ehsi, HeadingMarkerAndTrackDiamondTurnWithTheirOwnValues) {
    hdg_window_val = 120, trk_mag = 100;
    const struct {
        int mode;
        double centre;
        PointF marker[2], diamond[2];
    } cases[] = {{kEhsiFullCompass, kRose, {{51, -88.33}, {61.43, -90.4}}, {{17.36, -98.48}, {19.28, -92.05}}},
                 {kEhsiArc, 0, {{100, -173.21}, {112.16, -174.27}}, {{34.73, -196.96}, {36.64, -190.53}}},
                 {kEhsiMap, 0, {{100, -173.21}, {113.89, -173.27}}, {{34.73, -196.96}, {36.64, -190.53}}}};
    for (const auto& c : cases) {
        ehsi_mode = c.mode;
        Redraw();
        const auto at = [&](PointF p) { return PointF{p.x, p.y + c.centre}; };
        EXPECT_TRUE(std::ranges::any_of(marks, [&](const Mark& m) {
            return m.color == kSymbolCyan && m.points.size() > 2 && Near(m.points[0], at(c.marker[0])) &&
                   Near(m.points[2], at(c.marker[1]));
        })) << c.mode;
        EXPECT_TRUE(HasLine(kMapGreen, at(c.diamond[0]), at(c.diamond[1]))) << c.mode;
    }
}

// Only the receiver named by the selector and the split knob gives a second course on the rose. The arc shows
// either receiver's, its head (0, -130), (5, -120) turned with that receiver's course.
TEST_F(Ehsi, SecondRadioCourseFollowsItsReceiver) {
    static std::map<Token, double> tokens;
    static GaugeServices host{};
    host.read_token = [](ModuleVar* read) { read->value.number = tokens[read->token]; };
    host.is_window_visible = [](uint32_t) -> int32_t { return 0; };
    ImportTable.entries[0].services = &host;
    tokens[Token::Nav2Signal] = 1;
    ehsi_mode = kEhsiFullCompass;
    ehsi_nav_source = kSecondCourseNav2;
    vor1_obs_sampled = 90, vor1_needle_sampled = -127;
    vor2_obs_sampled = 180, vor2_needle_sampled = 127;  // full scale: the bar 40 units off the course
    for (const int knob : {0, 2}) {
        split_knob_pos = knob;
        Redraw();
        EXPECT_EQ(HasLine(kSymbolCyan, {55, kRose}, {85, kRose}), knob == 2) << knob;
        EXPECT_EQ(HasLine(kSymbolCyan, {35, kRose + 39}, {35, kRose + 41}), knob == 2) << knob;
    }

    tokens[Token::Nav1Signal] = 1;
    ehsi_mode = kEhsiArc;
    split_knob_pos = 0;
    for (const int source : {kSecondCourseNav1, kSecondCourseNav2}) {
        ehsi_nav_source = source;
        Redraw();
        EXPECT_EQ(HasLine(kSymbolCyan, {0, -130}, {5, -120}), source == kSecondCourseNav1) << source;
        EXPECT_EQ(HasLine(kSymbolCyan, {130, 0}, {120, 5}), source == kSecondCourseNav2) << source;
    }
}

// On the arc the glideslope scale is centred 65 units up: a full fly-down of 127 puts its box's top at
// 127 / 2.54 - 65 - 3 = -18. The scale stays when the inertial reference is lost; the localizer's pointer goes.
TEST_F(Ehsi, TheArcKeepsItsGlideslopeWithoutTheInertialReference) {
    static std::map<Token, double> tokens{{Token::Nav1Signal, 1},
                                          {Token::Nav1Code, 0xC0},  // a localizer with a glideslope
                                          {Token::HsiHasLocalizer, 1},
                                          {Token::Nav1GlideslopeNeedle, 127}};
    static GaugeServices host{};
    host.read_token = [](ModuleVar* read) {
        read->value.number = tokens[read->token];
        read->value.word = static_cast<uint32_t>(tokens[read->token]);
    };
    host.is_window_visible = [](uint32_t) -> int32_t { return 0; };
    ImportTable.entries[0].services = &host;
    ehsi_mode = kEhsiArc;
    ehsi_crs_mode = kCourseVorLoc;
    vor1_obs_sampled = 90;
    for (const int aligned : {1, 0}) {
        irs1 = aligned;
        Redraw();
        EXPECT_TRUE(HasLine(kSymbolMagenta, {130, -18}, {138, -18})) << aligned;
        EXPECT_EQ(HasLine(kSymbolMagenta, {0, -130}, {5, -120}), aligned == 1) << aligned;
    }
}

// Seven miles right of the leg, beyond full scale, the FMS bar stands 40 units to the left of the course.
TEST_F(Ehsi, TheRoseShowsTheFmsCourseAndTheBearingToTheActiveFix) {
    FlySevenMilesRightOfTheFirstLeg();
    ehsi_mode = kEhsiFullCompass;
    ehsi_brg_ptr = kBearingWaypoint;
    wpt_crs = 180;
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolCyan, {55, kRose}, {85, kRose}));
    EXPECT_TRUE(HasLine(kSymbolCyan, {35, kRose - 41}, {35, kRose - 39}));
    EXPECT_TRUE(HasLine(kMapGreen, {55, kRose}, {85, kRose}));
    EXPECT_TRUE(HasText("WPT", kMapGreen, {35 - 165, 250 - 240}));
}

// The ADF needle gives the station's bearing from the nose, here off the right wing, once its signal is above 1.
TEST_F(Ehsi, TheAdfBearingPointerWantsASignalAboveOne) {
    ehsi_mode = kEhsiFullCompass;
    ehsi_brg_ptr = kBearingAdf;
    adf_needle_sampled = 90;
    for (const double signal : {1.0, 1.01}) {
        adf_signal_sampled = signal;
        Redraw();
        EXPECT_EQ(HasLine(kMapGreen, {55, kRose}, {85, kRose}), signal > 1) << signal;
        EXPECT_TRUE(HasText("ADF", kMapGreen, {35 - 165, 250 - 240})) << signal;
    }
}

// A VOR 1 degree ahead, 37.5 units, and an NDB half as far: each symbol starts 3 units left of the station and
// 4 above it, the VOR with its right-hand vane (up and right), the NDB with its flat top.
TEST_F(Ehsi, NavaidsAreDrawnWithTheirOwnSymbols) {
    ehsi_show_navaids = 1;
    navaid_table[1] = equator::Item("XVOR", 0, 11, "V");
    navaid_table[navaid_count = 2] = equator::Item("XNDB", 0, 10.5, "N");
    Redraw();
    EXPECT_TRUE(HasLine(kSymbolCyan, {-3, -41.5}, {0, -44.5}));
    EXPECT_TRUE(HasLine(kSymbolCyan, {-1, -39}, {-3.5, -36.5}));  // the VOR's ring, from its right to its bottom
    EXPECT_TRUE(HasLine(kSymbolCyan, {-3, -22.75}, {1, -22.75}));
}

// The tops of climb and descent are marked on the map until they are passed. The top of descent lies 10 NM ahead,
// 6.25 units at this range; its label stands 8 units right of it and 7 up.
TEST_F(Ehsi, TopOfDescentIsMarkedUntilTheDescentBegins) {
    equator::FlyRoute("XAAA ONE XBBB");
    ehsi_mode = kEhsiMap;
    cruise_alt = 30000, toc = 1;
    tod_lat = 0, tod_lon = 10 + 10.0 / 60;
    for (const int begun : {0, 1}) {
        init_tod = begun;
        Redraw();
        EXPECT_EQ(HasText("T/D", kMapGreen, {8, -13.25}), begun == 0) << begun;
        EXPECT_FALSE(HasText("T/C"));
    }

    // Before it is passed, a top of climb 20 NM ahead.
    toc = 0;
    toc_lat = 0, toc_lon = 10 + 20.0 / 60;
    Redraw();
    EXPECT_TRUE(HasText("T/C", kMapGreen, {8, -12.5 - 7}));
}

TEST_F(Ehsi, TheTubeStandsOnBlack) {
    CRTDisplay = 1;
    Redraw();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().color, 0xFF000000);
}

TEST_F(Ehsi, ImpossibleValuesAreDrawnWithoutHarmAndDoNotSpoilTheNearLists) {
    equator::FlyRoute("XAAA ONE XBBB");
    apt_table[apt_count = 1] = equator::Item("XNEA", 0, 11, "APT");
    ehsi_show_airports = ehsi_show_fixes = ehsi_show_navaids = DisplayExtRwy = init_tod = mod_holds[1].leg = 1;
    ehsi_crs_mode = kCourseFms, ehsi_data_select = kDataEta, gnlu_map_ctr_leg = fms_dep_rwy_pos = 999;
    fix_info[1] = {"MID", 0, 10, "I", {{{1e30, 1e30}}}};
    for (const double value : {0.0, 90.0, -1e300, double(INFINITY), double(NAN)}) {
        aircraft::lat = aircraft::hdg = ehsi_rng = indicated_altitude = wpt_dist = fms_ground_speed = value;
        for (ehsi_mode = 0; ehsi_mode <= 5; ++ehsi_mode) Redraw();
    }
    aircraft::lat = 0, ehsi_rng = 80, ehsi_mode = kEhsiMap;
    Redraw();
    EXPECT_TRUE(HasText("XNEA"));
}

}  // namespace
}  // namespace corvane
