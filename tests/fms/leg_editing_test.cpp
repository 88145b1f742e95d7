// What the pilot types: fixes in all their forms, deletions and restrictions.
#include "fms/leg_editing.h"

#include <gtest/gtest.h>

#include "fms/guidance_state.h"
#include "fms/route_fixture.h"
#include "fms/samples.h"
#include "fms/waypoint_entry.h"
#include "gnlu/state.h"

namespace corvane::equator {
namespace {

// ABC stands in three tables at three places, so a bare ABC is ambiguous, while DEF and NB each
// have one record. The counters go up before each store, so records are numbered from 1 and a
// table's count is also its last index.
void LoadSmallDatabase() {
    navaid_table[++navaid_count] = Item("ABC", 40, 40, "V");
    navaid_table[++navaid_count] = Item("DEF", 1, 21, "V");
    navaid_table[++navaid_count] = Item("NB", 0, 30, "N");
    int_table[++int_count] = Item("ABC", 0, 20);
    apt_table[++apt_count] = Item("ABC", 50, 50, "APT");
}

// Returns the number of matches. The matches themselves stay in wpt_candidates from index 1, where
// a following EditLegEntry takes up the fix.
int Parse(const char* text, int source = kSearchAll) {
    wpt_entry_text = text;
    ParseWaypointEntry(source);
    return wpt_candidates_count;
}

// Degrees and minutes become decimal degrees: N4530.5 is 45 + 30.5/60 = 45.508333. In the short
// forms the closing letter sets both signs, and a letter in the middle adds 100 to the longitude,
// so 50N20 lies at 120 west. DEF090/10 still gives DEF's own position, since bearing and distance
// are applied when the leg is entered. Two bearings give their crossing: 090 from ABC at 0/20
// meets 180 from DEF at 1/21 in 0/21.
TEST(WaypointEntry, EveryFormGivesItsPosition) {
    LoadSmallDatabase();
    const struct {
        const char *text, *ident;
        double lat, lon;
    } cases[] = {
        {"N4530.5W12245.3", "WPT01", 45.508333, -122.755},
        {"S0130.0E00215.0", "WPT01", -1.5, 2.25},
        {"5020N", "5020N", 50, -20},
        {"5020E", "5020E", 50, 20},
        {"5020S", "5020S", -50, 20},
        {"5020W", "5020W", -50, -20},
        {"50N20", "50N20", 50, -120},
        {"DEF090/10", "DEF", 1, 21},
        {"ABC090/DEF180", "DEF", 0, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(Parse(c.text), 1);
        EXPECT_EQ(wpt_candidates[1].ident, c.ident);
        EXPECT_NEAR(wpt_candidates[1].lat, c.lat, 1e-4);
        EXPECT_NEAR(wpt_candidates[1].lon, c.lon, 1e-4);
    }
}

// Some of these are well formed but lead nowhere. XYZ is in no table, latitude 99 lies beyond the
// pole, and 360 from DEF runs north, away from the 090 line out of ABC, so the two do not meet
// ahead.
TEST(WaypointEntry, BadEntriesGiveNoCandidate) {
    LoadSmallDatabase();
    for (const char* text : {"", "AB", "/", "A/5", "ABC090/", "ABC090/DEF", "ABC-90/10", "ABCDEFGHIJK/1", "5020X",
                             "ABC090/XYZ180", "XYZ090/DEF180", "ABC090/DEF360", "N9930.0E01000.0"})
        EXPECT_EQ(Parse(text), 0) << text;
}

// The joined types show the order in one comparison: the waypoint at 0/20, the navaid at 40/40,
// the airport at 50/50. Filling the waypoint table up to 300 makes 302 matches with the other two,
// well past the limit.
TEST(WaypointEntry, DuplicatesComeNearestFirstAndAtMost250) {
    LoadSmallDatabase();
    ASSERT_EQ(Parse("ABC"), 3);
    EXPECT_EQ(wpt_candidates[1].type + wpt_candidates[2].type + wpt_candidates[3].type, "IVAPT");
    ASSERT_EQ(Parse("ABC", kSearchAirports), 1);
    EXPECT_EQ(wpt_candidates[1].type, "APT");
    while (int_count < 300) int_table[++int_count] = Item("ABC", 1, 1);
    EXPECT_EQ(Parse("ABC"), 250);
}

// WPT04 is in the route from the start, so the entered position has to become WPT05. Bearings are
// magnetic: with 10 degrees of variation DEF170/30 runs 180 true, and 30 NM south of latitude 1 is
// 0.5. NB080/60 runs 090 true and ends one degree east, at 31. Each fix goes in just before DEST,
// and no gap is made there.
TEST(LegEditing, MadeUpFixesGetNumberedNames) {
    LoadSmallDatabase();
    EnterRoute("ORIG WPT04 DEST");
    mag_var_used = 10;
    for (const char* text : {"N0100.0E01200.0", "DEF", "DEF170/30", "ABC090/DEF180", "NB080/60"}) {
        ASSERT_EQ(Parse(text), 1) << text;
        EditLegEntry(mod_route_last, 1);
    }
    EXPECT_EQ(Modified(), "ORIG WPT04 WPT05 DEF DEF01 DEF02 NB01 DEST");
    EXPECT_NEAR(mod_route[4].lat, 0.5, 1e-6);
    EXPECT_NEAR(mod_route[6].lon, 31, 1e-6);
}

// XYZ fails the lookup, but its text also holds a bearing and a distance. If these stayed pending,
// DEF would be shifted; longitude 21 shows it at its database place.
TEST(LegEditing, AFailedPlaceBearingEntryDoesNotMoveTheNextFix) {
    LoadSmallDatabase();
    EnterRoute("ORIG A B DEST");
    Parse("XYZ090/10");
    Parse("DEF");
    EditLegEntry(2, 1);
    EXPECT_EQ(Modified(), "ORIG A DEF DISCO B DEST");
    EXPECT_EQ(mod_route[2].lon, 21);
}

// ABCDE lies at longitude 11. A distance of 30 NM puts a fix behind it at 11.5, and -15 NM puts
// one before it at 10.75. Names take the first three letters of the reference fix and the next
// free number.
TEST(LegEditing, AlongTrackFixesLieOnTheRoute) {
    EnterRoute("ORIG ABCDE DISCO B DEST");
    along_track_dist = 30;
    EditLegEntry(1, 0);
    along_track_dist = -15;
    EditLegEntry(1, 0);
    EXPECT_NEAR(mod_route[1].lon, 10.75, 1e-6);
    EXPECT_NEAR(mod_route[3].lon, 11.5, 1e-6);

    // No route lies beyond DEST to place a fix on. The refused distance must also be cleared, or
    // it would act on the next entry.
    along_track_dist = 10;
    EditLegEntry(mod_route_last, 0);
    EXPECT_EQ(gnlu_scratchpad_msg, "INVALID ENTRY");
    EXPECT_EQ(Modified(), "ORIG ABC02 ABCDE ABC01 DISCO B DEST");
    EXPECT_EQ(along_track_dist, 0);
}

// With keep at 0, a fix taken from between two fixes leaves DISCO, but not beside an existing gap,
// directly behind the origin or directly before the destination. With keep at 1 the neighbours are
// joined. Deleting the gap itself joins A and C, and the destination or an index past the end
// changes nothing.
TEST(LegEditing, DeletingLeavesAGapOnlyBetweenTwoFixes) {
    const struct {
        const char* before;
        int leg, keep;
        const char* after;
    } cases[] = {
        {"O A B C D", 2, 0, "O A DISCO C D"},
        {"O A DISCO C D", 2, 0, "O A C D"},
        {"O A B DISCO C D", 2, 0, "O A DISCO C D"},
        {"O A B C D", 2, 1, "O A C D"},
        {"O A B C D", 1, 0, "O B C D"},
        {"O A B C D", 3, 0, "O A B D"},
        {"O A B C D", 9, 0, "O A B C D"},
        {"O D", 1, 0, "O D"},
    };
    for (const auto& c : cases) {
        EnterRoute(c.before);
        DeleteLeg(c.leg, c.keep);
        EXPECT_EQ(Modified(), c.after) << c.before << " leg " << c.leg;
    }
}

// Index 2 names B. Two placeholders push B to 4 and their removal brings it back, so the index has
// to follow both ways to end at 2.
TEST(LegEditing, PlaceholdersComeAndGo) {
    EnterRoute("ORIG A B DEST");
    mod_route_bod_pos = 2;
    gnlu_scratchpad = "UL9";
    InsertThenLeg(2);
    InsertThenLeg(2);
    EXPECT_EQ(Modified(), "ORIG A THEN THEN B DEST");
    EXPECT_EQ(mod_route[2].via, "UL9");
    RemoveThenLegs();
    EXPECT_EQ(Modified(), "ORIG A B DEST");
    EXPECT_EQ(mod_route_bod_pos, 2);
}

TEST(LegEditing, Restrictions) {
    const struct {
        const char* text;
        bool accepted;
        double ias, alt;
        int kind, sense;
    } cases[] = {
        {"FL250", true, -999, 25000, 1, 0},   {"090", true, -999, 90, 1, 0},
        {"250/", true, 250, -999, 2, 0},      {"250/10000", true, 250, 10000, 3, 0},
        {"12000A", true, -999, 12000, 0, 1},  {"8000A", true, -999, 8000, 1, 1},
        {"/5000B", true, -999, 5000, 1, 2},   {"900", false, -999, -999, 0, 0},
        {"99/", false, -999, -999, 0, 0},     {"X", false, -999, -999, 0, 0},
        {"250/-10", false, -999, -999, 0, 0}, {"500/7000", false, -999, 7000, 1, 0},
    };
    cruise_alt = 30000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EnterRoute("ORIG A B DEST");
        // The leg before gives the entry an altitude to compare with: 12000A lies above 10000 and
        // gets kind 0, 8000A lies below and gets kind 1.
        mod_route[1].alt = 10000;
        gnlu_scratchpad = c.text;
        // A refusal in one case would otherwise still be showing when a later, accepted case
        // expects no message.
        gnlu_scratchpad_msg.clear();
        EnterLegRestriction(2);
        EXPECT_EQ(gnlu_scratchpad_msg, c.accepted ? "" : "INVALID ENTRY");
        EXPECT_EQ(gnlu_scratchpad, c.accepted ? "" : c.text);
        const RouteLeg& leg = mod_route[2];
        EXPECT_EQ(std::tie(leg.ias, leg.alt, leg.Restr, leg.alt_type), std::tie(c.ias, c.alt, c.kind, c.sense));
    }
}

// The second entry has a speed but no altitude. It must replace only the 250, leaving 10000 and
// the combined kind as they were.
TEST(LegEditing, ANewSpeedKeepsTheAltitudeRestriction) {
    EnterRoute("ORIG A B DEST");
    for (const char* text : {"250/10000", "240/"}) {
        gnlu_scratchpad = text;
        EnterLegRestriction(2);
    }
    const RouteLeg& leg = mod_route[2];
    EXPECT_EQ(std::tie(leg.ias, leg.alt, leg.Restr), std::tuple(240.0, 10000.0, kRestrSpeedAndAltitude));
}

}  // namespace
}  // namespace corvane::equator
