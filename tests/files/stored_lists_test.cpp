// The stored-file lists when their folders are missing, and the names that the panel list shows.
#include "files/files.h"
#include "files/state.h"
#include "link/temp_root.h"

namespace corvane {
namespace {

// Scans the stored flight plans and panel states, first with their folders missing and then with a
// few panel files, and checks counts, names and numbering. Both scans fill global lists that count
// from 1.
TEST(StoredLists, MissingFoldersLeaveOnlyTheNewPlanEntry) {
    TempRoot root;
    // A leftover count shows that scanning a missing folder resets it to 0.
    stored_pnl_count = 7;
    EXPECT_EQ(scan_flight_plan_files(), 1);
    ASSERT_EQ(stored_fpl_count, 1);
    EXPECT_EQ(stored_fpl_list[1].name, "NEW FPL");
    EXPECT_EQ(stored_fpl_list[1].origin, "NEXT FPL");
    EXPECT_EQ(stored_fpl_filtered_count, 1);
    EXPECT_EQ(fpl_list_pages, 1);
    scan_panel_state_files();
    EXPECT_EQ(stored_pnl_count, 0);
}

TEST(StoredLists, PanelStatesAreListedInUpperCaseWithTheirExtension) {
    TempRoot root;
    root.write("Tessivar/PanelStates/KV317/LastSavedPanelState.pnl", "");
    root.write("Tessivar/PanelStates/KV317/notes.txt", "");
    root.write("Tessivar/PanelStates/KV317/egll-lfpg.pnl", "");
    scan_panel_state_files();
    ASSERT_EQ(stored_pnl_count, 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(stored_pnl_list[i].index, i);
    const std::string names = stored_pnl_list[1].name + " " + stored_pnl_list[2].name;
    // Either order is accepted, because the test does not rely on the order in which the folder is
    // read.
    EXPECT_TRUE(names == "LASTSAVEDPANELSTATE.PNL EGLL-LFPG.PNL" || names == "EGLL-LFPG.PNL LASTSAVEDPANELSTATE.PNL")
        << names;
}

}  // namespace
}  // namespace corvane
