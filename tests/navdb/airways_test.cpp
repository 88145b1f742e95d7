// Looking an airway up from a fix of the route.
#include "base/text.h"
#include "fms/state.h"
#include "gnsxls/state.h"
#include "navdb/navdata_folder.h"

namespace corvane {
namespace {

// Both helpers use the route under view 0, where the entry fix is read from mod_route at
// mod_route_stpos.
class Airways : public NavdataFolder {
protected:
    static std::string airway(const char* name, const char* fix_prefix, int fixes) {
        // Numbering starts at 1, so fix F3 is the third of its airway, at latitude 3 and longitude
        // -3.5.
        return repeated(fixes, [&](int i) { return format("%s %d %s%d %d -%d.5\n", name, i, fix_prefix, i, i, i); });
    }

    static void look_up(const char* text, const char* entry_fix) {
        gnsxls_fpl_view = 0;
        mod_route_stpos = 1;
        mod_route[1].ident = entry_fix;
        LookupAirway(text);
    }
};

TEST_F(Airways, FindsTheEntryAndTheExit) {
    // A1 comes in two stretches with LONG between them, so a search that stops at the first
    // stretch would miss the G fixes.
    write("awys.txt",
          airway("A1", "F", 20) + "\n" + airway("LONG", "L", 260) + airway("A1", "G", 3) + airway("Z9", "Z", 2));
    // Reading stops after the stretch in which both ends are known, or at 250 fixes. G2 is
    // therefore 20 + 2 = 22 of 23, and L251 is out of reach. Without an exit the entry serves as
    // one. A page holds 16 fixes, so entry 17 is on page 2 and entry 250 on page 16. If either end
    // is 0 the title gets its N/A.
    const struct {
        const char *text, *entry_fix;
        int fixes, entry, exit, page;
        const char* title;
    } cases[] = {
        {"#A1", "F1", 20, 1, 1, 1, "A1"},
        {"A1", "F16", 20, 16, 16, 1, "A1"},
        {"A1+", "F17", 20, 17, 17, 2, "A1"},
        {"#A1+F9", "F3", 20, 3, 9, 1, "A1"},
        {"#A1+F2", "F18", 20, 18, 2, 2, "A1"},
        {"#A1", "G2", 23, 22, 22, 2, "A1"},  // in the second stretch of that name
        {"#Z9", "Z2", 2, 2, 2, 1, "Z9"},
        {"#LONG", "L250", 250, 250, 250, 16, "LONG"},
        {"#LONG", "L251", 250, 0, 0, 1, "LONG (N/A)"},
        {"#A1+NONE", "F3", 23, 3, 0, 1, "A1 (N/A)"},
        {"#a1", "F3", 0, 0, 0, 1, "a1 (N/A)"},
        {"#+F3", "F3", 0, 0, 0, 1, "+F3 (N/A)"},
        {"#", "", 0, 0, 0, 1, " (N/A)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(format("%s from %s", c.text, c.entry_fix));
        look_up(c.text, c.entry_fix);
        EXPECT_EQ(wpt_candidates_count, c.fixes);
        EXPECT_EQ(airway_entry_index, c.entry);
        EXPECT_EQ(airway_exit_index, c.exit);
        EXPECT_EQ(airway_subpage, c.page);
        EXPECT_EQ(airway_name_text, c.title);
    }
}

TEST_F(Airways, TheFixesBecomeTheCandidates) {
    // CUT has no longitude and is skipped, so TWO moves up to candidate 2.
    write("awys.txt", "A1 1 ONE 1 2\n\nA1 2 CUT 3\nA1 3 TWO -4.5 6\nA1 4 THREE 7 8\n");
    // A type left over from an earlier search must not cling to the fix that takes this place.
    wpt_candidates[2].type = "APT";
    look_up("A1+ONE", "TWO");
    EXPECT_EQ(idents(wpt_candidates, wpt_candidates_count), "ONE TWO THREE");
    const NavRecord& fix = wpt_candidates[2];
    EXPECT_EQ(fix.airway + format("|%g|%g|", fix.lat, fix.lon) + fix.type, "A1|-4.5|6|");
    EXPECT_EQ(airway_pick, 1);
    EXPECT_EQ(FindCandidateIndex("THREE"), 3);
    // Positions count from 1, 0 means not found, and capitals matter.
    EXPECT_EQ(FindCandidateIndex("three"), 0);
}

TEST_F(Airways, TheEntryFixComesFromTheRouteOnShow) {
    write("awys.txt", airway("A1", "F", 5));
    FlightPlan[2].ident = "F4";
    // View 1 reads FlightPlan, not mod_route with its F5. The starred leg is passed over
    // backwards, so F4 at 2 becomes the entry and mod_route_stpos follows it.
    FlightPlan[3].ident = "******";
    mod_route[3].ident = "F5";
    mod_route_stpos = 3;
    gnsxls_fpl_view = 1;
    LookupAirway("A1");
    EXPECT_EQ(airway_entry_index, 4);
    EXPECT_EQ(mod_route_stpos, 2);

    // At a negative position there is no leg to take a fix from, so no entry is found.
    mod_route_stpos = -1;
    LookupAirway("A1");
    EXPECT_EQ(airway_entry_index, 0);
}

TEST_F(Airways, WithoutTheFileTheListIsEmptyAndTheTitleStays) {
    // No awys.txt is written here: the old candidates must go, but the title is not touched.
    airway_name_text = "OLD";
    wpt_candidates_count = 3;
    look_up("A1", "F1");
    EXPECT_EQ(wpt_candidates_count, 0);
    EXPECT_EQ(airway_name_text, "OLD");
}

}  // namespace
}  // namespace corvane
