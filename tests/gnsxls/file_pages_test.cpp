// The file name of the two save pages, and the sub-pages of the saved panels.
#include <gtest/gtest.h>

#include "files/state.h"
#include "gnsxls/keys.h"
#include "gnsxls/page_kit.h"

namespace corvane {
namespace {

// The page acts on a pending key while it draws. Clearing the one-shot flags afterwards keeps that
// key from acting again at the next redraw.
void redraw(CduPageFn page) {
    Canvas canvas(nullptr);
    page({495, 400}, canvas);
    ClearGnsxlsOneshotFlags();
}

void press(CduPageFn page, int line_key) {
    gnsxls_key_line(line_key);
    redraw(page);
}

void enter(CduPageFn page) {
    gnsxls_key_enter();
    redraw(page);
}

TEST(GnsxlsSavePages, TakeATypedNameUnlessTheEditIsAbandoned) {
    const struct {
        int id;
        CduPageFn page;
        std::string& name;
        // What A and B leave in the name: the flight plan's stays padded to ten characters, the
        // panel's is stored without blanks.
        const char* typed;
    } cases[] = {{GnsxlsPageId::SaveActiveFpl, GnsxlsSaveActiveFplPage, default_fpl_name, "AB        "},
                 {GnsxlsPageId::SavePanelState, GnsxlsSavePanelStatePage, default_panel_name, "AB"}};
    for (const auto& c : cases) {
        gnsxls_page = c.id;
        c.name = "XALDXBRK";
        press(c.page, GnsxlsLsk::L2);
        gnsxls_key_character('Q');
        // A second L2 closes the field, so the Q is dropped and the old name stands.
        press(c.page, GnsxlsLsk::L2);
        EXPECT_EQ(c.name, "XALDXBRK");

        press(c.page, GnsxlsLsk::L2);
        gnsxls_key_character('A');
        gnsxls_key_character('B');
        enter(c.page);
        EXPECT_EQ(c.name, c.typed);
        EXPECT_EQ(gnsxls_page, c.id) << "saving takes a second ENTER";
    }
}

TEST(GnsxlsSavedPanels, AnEmptyRowRestoresNothing) {
    const CduPageFn page = GnsxlsSavedPanelsListPage;
    gnsxls_page = GnsxlsPageId::SavedPanelsList;
    // Eleven panels put a single one on sub-page 2, so the second L3 there reaches an empty row,
    // and ENTER must stay on the list.
    stored_pnl_count = 11;
    gnsxls_key_prev();
    press(page, GnsxlsLsk::L3);  // the eleventh
    ASSERT_EQ(gnsxls_panels_subpage, 2);
    press(page, GnsxlsLsk::L3);  // the row below it
    enter(page);
    EXPECT_EQ(gnsxls_page, GnsxlsPageId::SavedPanelsList);
}

}  // namespace
}  // namespace corvane
