// Panel-state files: their layout, the acceptance gate, and what follows a restore.
#include <map>
#include <regex>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/switch_state.h"
#include "files/files.h"
#include "files/folders.h"
#include "fms/flight_fixture.h"
#include "fms/holds.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/temp_root.h"
#include "platform/system.h"

namespace corvane {
namespace {

using namespace equator;

// Tests here put panel-state text in a temporary folder, load it with LoadPanelState and inspect
// the globals it sets, or save those globals and read the file back as lines. Restore writes and
// loads in one step and Saved saves and rereads, so a round trip is Restore followed by Saved. The
// route, autopilot and panel values are shared globals, so a test sets the ones it depends on
// before it loads or saves.
class PanelStateFile : public Flight {
protected:
    TempRoot root;

    // Writing a file makes the folder exist before a test saves into it. Without an extension it
    // never matches a *.PNL listing.
    PanelStateFile() { Write("keep", ""); }

    void Write(const std::string& name, const std::string& text) {
        root.write("Tessivar/PanelStates/KV317/" + name, text);
    }
    int Restore(const std::string& text) {
        Write("a.pnl", text);
        return LoadPanelState("a.pnl");
    }
    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        LineReader file(path);
        for (std::string_view line; file.next(line);) lines.emplace_back(line);
        return lines;
    }
    // The name "b" comes back as B.PNL: saving puts it in upper case and adds the extension. A
    // second call replaces the first file.
    static std::vector<std::string> Saved() {
        SavePanelState("b");
        return Lines(panel_state_folder() + "B.PNL");
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::ranges::count(lines, line) > 0;
    }
};

// panel_layout.txt is the format that pilots' files have. Each key gets a value of its own, so two keys on one global
// show up too.
TEST_F(PanelStateFile, EveryKeyKeepsItsPlaceFormatAndValue) {
    // These five are indexes with a limited range, so they get small values. Any other key gets
    // the map's size plus 20 when first met: 25, then 26 and so on, while a repeated key keeps its
    // number.
    std::map<std::string, int> values = {
        {"stpos", 7}, {"bod_pos", 8}, {"fms_dep_rwy_pos", 9}, {"fms_dest_rwy_pos", 10}, {"appr_trans_sel_lst_pos", 11}};
    // Never applied, or worked out afresh when the restored state is published. The bottom of descent is kept only
    // where it lies on a route, and this file brings none.
    const std::regex live(
        "(aircraft|alt|gsp|hdg|ias|lat|lon|on_ground|ap_master|AutoCalcToVSpeeds|throttle_locked|dist_.*|bod_pos|"
        "gnsxls_tod_alt|ActWpt.*|gnlu_scratchpad_msg|set_spd_bugs_flag|kv_.*|"
        "v1|vr|v2|vcross|vdot|(wing|logo|beacon|strobe|nav)_lights_switch)=.*");
    std::vector<std::string> expected = Lines(CORVANE_SOURCE_DIR "/tests/files/panel_layout.txt");
    std::string text;
    for (std::string& line : expected) {
        if (const int equals = position_of(line, "="); equals > 0) {
            const int value = values.try_emplace(left(line, equals), values.size() + 20).first->second;
            // The layout line is itself the printf format, so its last letter decides which
            // argument type may be passed: text, integer or floating point.
            if (line.ends_with('s'))
                line = format(line.c_str(), format("A %d", value).c_str());
            else if (line.ends_with('d'))
                line = format(line.c_str(), value);
            else
                line = format(line.c_str(), value + 0.123456);
        }
        text += line + "\n";
    }
    ASSERT_EQ(Restore(text), 1);
    const auto saved = Saved();
    ASSERT_EQ(saved.size(), expected.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        // For a live key only the part up to and including the equals sign is compared, which
        // still checks its place in the file. The others are compared with their values.
        const int compared = std::regex_match(expected[i], live) ? position_of(expected[i], "=") + 1 : 999;
        EXPECT_EQ(left(saved[i], compared), left(expected[i], compared));
    }
}

TEST_F(PanelStateFile, LegsAreWrittenOnlyWithAnActiveLeg) {
    const std::string airport = "FPLN=KJFK,40.639751,-73.778925,APT,,,,,,-999,0,-999,-1,0,0";
    const std::string fix = "FPLN=MID,41.000000,-72.000000,V,114.50,FAF,UA1,STAR,12:30,9000,3,250,95,1,2";
    aircraft::hdg = 5, aircraft::ias = 250.4, aircraft::lat = 40.6397514;
    stpos = 1;
    // The trailing "extra" field must be ignored, and the END leg stops after its type, so short
    // and long lines are both read.
    Restore(airport + "\n" + fix + ",extra\nFPLN=END,42,-71,APT\nDepAptId=KJFK\n");
    EXPECT_EQ(FlightPlan[1].freq + FlightPlan[1].note2 + FlightPlan[1].via, "114.50FAFUA1");
    // The airport line is expected with -999 in its altitude field, which is how kNoRestriction is
    // written.
    FlightPlan[0].alt = kNoRestriction;
    for (const std::string& line : {airport, fix, std::string("ToId=MID"), std::string("hdg=005"),
                                    std::string("ias=250"), std::string("lat=40.639751")})
        EXPECT_TRUE(Has(Saved(), line)) << line;

    stpos = kNoActiveLeg;
    for (const std::string& line : Saved())
        EXPECT_FALSE(line.starts_with("FPLN") || line.starts_with("to_lat")) << line;
}

TEST_F(PanelStateFile, NamesAndRefusedSaves) {
    const struct {
        const char *name, *origin, *destination, *message;
    } cases[] = {
        {"lastsaved", "EGLL", "LFPG", "LASTSAVEDPANELSTATE.PNL OK"},
        {"", "------", "------", R"(SAVPNL_\d{6}.PNL OK)"},
        {"", "------", "LFPG", R"(------LFPG_\d{6}.PNL OK)"},
        {"../x", "EGLL", "LFPG", "before"},
        {"", "..\\", "LFPG", "before"},
        {"folder", "EGLL", "LFPG", "before"},
    };
    // This makes FOLDER.PNL a directory, so the save named "folder" cannot create its file.
    Write("FOLDER.PNL/in the way", "");
    for (const auto& [name, origin, destination, message] : cases) {
        DepAptId = origin;
        DestAptId = destination;
        // A refused save leaves the message alone, so rows that expect "before" are the refusals.
        gnlu_scratchpad_msg = "before";
        SavePanelState(name);
        EXPECT_TRUE(std::regex_match(gnlu_scratchpad_msg, std::regex(message))) << name << gnlu_scratchpad_msg;
    }
    // Only the two generated names contain an underscore, one with both airports unset and one
    // with the destination alone.
    EXPECT_EQ(list_folder(panel_state_folder(), "*_*.PNL").size(), 2u);
    EXPECT_TRUE(list_folder(panel_state_folder() + "..", "*.PNL").empty());
    EXPECT_EQ(LoadPanelState("lastsavedpanelstate"), 0);
    EXPECT_EQ(gnlu_scratchpad_msg, "PANEL STATE LOAD FAIL");

    // A generated name carries the route and today's date in universal time: year, month and day.
    const CalendarTime today = utc_time();
    DepAptId = "EGLL", DestAptId = "LFPG";
    SavePanelState("");
    EXPECT_EQ(gnlu_scratchpad_msg, format("EGLLLFPG_%02d%02d%02d.PNL OK", today.year % 100, today.month, today.day));
}

// An empty name loads the last saved state, but only if aircraft, altitude, heading and position
// agree with the present ones. Against 5000 ft, heading 5 and latitude 0.01, a difference of 150
// ft passes and 200 ft fails; heading 353 is 12 degrees away through north and passes, 352 is 13
// and fails; latitude 0.035 is 1.5 NM away and passes, 0.045 is 2.1 NM and fails. A saved latitude
// of 0 is refused although it is only 0.6 NM away. The title is compared without regard to case.
TEST_F(PanelStateFile, TheLastSavedStateIsTakenOnlyWhereItWasSaved) {
    const struct {
        const char* title;
        double alt, hdg, lat;
        int taken;
    } cases[] = {
        {"Lanric LX70", 5150, 355, 0.035, 1}, {"Lanric LX85", 5000, 5, 0.01, 0},  {"Lanric LX70", 4800, 5, 0.01, 0},
        {"Lanric LX70", 5000, 352, 0.01, 0},  {"Lanric LX70", 5000, 5, 0.045, 0}, {"Lanric LX70", 5000, 5, 0, 0},
        {"Lanric LX70", 5000, 353, 0.01, 1},
    };
    aircraft_title = "lanric lx70";
    altitude = 5000, heading = 5, lat = 0.01;
    Tick();
    for (const auto& c : cases) {
        const std::string text =
            format("aircraft=%s\nalt=%f\nhdg=%f\nlat=%f\nlon=10\nPTU_switch=0\n", c.title, c.alt, c.hdg, c.lat);
        Write("LASTSAVEDPANELSTATE.PNL", text);
        ptu_switch = 1;
        gnlu_scratchpad_msg.clear();
        EXPECT_EQ(LoadPanelState(""), c.taken) << text;
        // The file holds PTU_switch=0 and the switch starts at 1, so a refused file must leave it
        // at 1. The refusal is also silent.
        EXPECT_EQ(ptu_switch, 1 - c.taken);
        EXPECT_EQ(gnlu_scratchpad_msg, c.taken ? "PANEL STATE LOADED OK" : "");
    }
    EXPECT_EQ(LoadPanelState("LastSavedPanelState.pnl"), 1);
    EXPECT_EQ(ptu_switch, 0);
}

TEST_F(PanelStateFile, KeysBringTheHostIntoLine) {
    panel_state_latch = 0;
    climb_ias = cruise_ias = descent_ias = 200;
    descent_ias_default = 250;
    Restore(
        ";ap_master=1\nap_master=0\nap_master=1\nap_master=0\nap_spdbug=250.7\nap_mach_bug=0.7\n"
        "eng2_thrott=1\neng3_thrott=2\neng1_thrott=2\neng2_thrott=2\neng4_thrott=2\n"
        "vnav=0\ncruise_ias=290\ncost_index = 50\nlast_nav1_freq=0123456789ABCDEFG\n");
    const decltype(sent) events = {{KeyEvent(65792), 0}, {KeyEvent(66037), 250}, {KeyEvent(65916), 0},
                                   {KeyEvent(65997), 0}, {KeyEvent(65944), 0},   {KeyEvent(65987), 0},
                                   {KeyEvent(65932), 0}, {KeyEvent(65992), 0},   {KeyEvent(65938), 0},
                                   {KeyEvent(66002), 0}, {KeyEvent(65950), 0}};
    // Only the leading events are compared, in order. If fewer had been sent, resize would add
    // empty ones and the comparison would fail.
    sent.resize(events.size());
    EXPECT_EQ(sent, events);
    EXPECT_TRUE(ap_master_sampled == 1 && panel_vnav_activate && vnav_activate && panel_state_latch);
    // descent_ias takes the default of 250 instead of its earlier 200. The cost_index line, with
    // spaces round its equals sign, does not bring in 50.
    EXPECT_EQ(std::tuple(climb_ias, cruise_ias, descent_ias, cost_index), std::tuple(270, 290, 250, 0));
    // The 17 characters in the file are cut to 15.
    EXPECT_EQ(last_nav1_freq, "0123456789ABCDE");
}

TEST_F(PanelStateFile, IndexesOutOfRangeReadAsNone) {
    // 212 is the first leg index out of range, since 211 is still accepted in the runway test
    // below.
    Restore("stpos=212\nbod_pos=212\nfms_dep_rwy_pos=23\nfms_dest_rwy_pos=-1\nappr_trans_sel_lst_pos=41\n");
    EXPECT_EQ(stpos, kNoActiveLeg);
    // The values are joined with OR, so the result is 0 only if each of them is 0.
    EXPECT_EQ(bod_pos | fms_dep_rwy_pos | fms_dest_rwy_pos | appr_trans_sel_lst_pos, 0);
}

TEST_F(PanelStateFile, HoldsReplaceTheOldOnesAndStopAtTen) {
    FlyRoute("AAAA B C D EEEE");
    AddHold(2, kHoldQuietly);
    FmsExecute();
    Saved();
    // The same file is loaded twice on top of a route that already has the hold. The count must
    // stay 1, so a load replaces the holds and does not add to them.
    for (classic_series = 0; classic_series <= 1; ++classic_series) {
        LoadPanelState("b.pnl");
        EXPECT_EQ(Active(), "AAAA B C#1 D EEEE");
        EXPECT_EQ(std::tuple(mod_holds_count, mod_holds[1].leg, mod_holds[1].leg_time), std::tuple(1, 2, 1.0));
    }

    std::string text;
    for (int i = 0; i < 205; ++i) text += format("FPLN=W%d,1,%f,I,,,,,,-999,0,-999,-1,3,0\n", i, i / 10.0);
    Restore(text);
    EXPECT_EQ(flight_plan_last, 200);
    // Each line carries the same 3, yet the holds are numbered afresh: legs 1 to 10 get 1 to 10.
    // Leg 0 and the legs after 10 get none. The last four of the 205 legs are dropped.
    for (int i = 0; i <= 200; ++i) EXPECT_EQ(FlightPlan[i].hold_no, i <= 10 ? i : 0);
}

TEST_F(PanelStateFile, TwoLegsNamedForRunwaysComeBackWithTheirAirports) {
    root.write("Tessivar/Navdata/apts.txt", "AAAA A 10 1 10 09_9000_1_10_90_X\nBBBB B 10 1 12 27_9000_1_12_270_X\n");
    const std::string legs = "stpos=1\nFPLN=RW09,1,10,APT\nFPLN=RW27,1,12,APT\nDepAptId=AAAA\nDestAptId=BBBB\n";
    // The legs bear runway names, so the airports can only come from DepAptId and DestAptId. With
    // state 2 the file gives no active route; with state 3 the same legs become active.
    Restore("fms_fpln_active=2\n" + legs);
    EXPECT_EQ(Active(), "");
    Restore("fms_fpln_active=3\n" + legs);
    EXPECT_EQ(Active(), "RW09 RW27");
    EXPECT_EQ(departure_airport().runways[1].ident + destination_airport().runways[1].ident, "0927");

    // The later stpos wins over the one in legs. 211 lies beyond the last possible leg, 200, so
    // the active waypoint comes from the ToId and FrId keys instead of the route.
    Restore(legs + "stpos=211\nToId=FAR\nto_lat=3\nto_lon=11\nFrId=DIRECT\nfr_lat=1\nfr_lon=11\n");
    EXPECT_EQ(std::tuple(stpos, ActWpt[0].ToId, ActWpt[0].to_lat, ActWpt[0].FrId),
              std::tuple(211, "FAR", 3.0, "DIRECT"));
}

}  // namespace
}  // namespace corvane
