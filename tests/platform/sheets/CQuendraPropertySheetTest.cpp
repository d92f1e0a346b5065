#include "platform/quendra/CQuendraPropertySheet.h"

#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinInput.h"
#include "tests/platform/sheets/TestSheets.h"

#include <gtest/gtest.h>

namespace {

using namespace TestSheets;

constexpr const char* Caption = "Framework Sheet";

class CQuendraPropertySheetTest : public ::testing::Test, protected SheetScene<CQuendraPropertySheet>
{
protected:
    CQuendraPropertySheetTest() : SheetScene(Caption) {}
};

TEST_F(CQuendraPropertySheetTest, ADisabledTabCannotBeChosenByClickOrByArrowKeys)
{
    // Disabled before the sheet has a window, as an editor does while it loads its pages.
    sheet.GetTabCtrlWithDisable().DisableTab(1);
    ui.OnDialog(Caption, [&](DialogView& d) {
        EXPECT_EQ(&sheet.GetTabCtrlWithDisable(), sheet.GetTabControl());
        EXPECT_FALSE(d.IsTabEnabled("Options"));
        EXPECT_TRUE(d.IsTabEnabled(2));
        EXPECT_NE(std::string::npos, d.Dump().find("tab \"Options\" disabled"));

        EXPECT_THROW(d.SelectTab("Options"), UiDriverFailure);
        EXPECT_EQ(0, d.SelectedTab());
        EXPECT_EQ(nullptr, pages.options.GetSafeHwnd());

        // A click on the selected tab puts the focus on the tabs; the arrows then pass over the disabled one.
        d.SelectTab("Names");
        d.PressKey(VK_RIGHT);
        EXPECT_EQ(2, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_NOTE));
        d.PressKey(VK_LEFT);
        EXPECT_EQ(0, d.SelectedTab());
        EXPECT_EQ(nullptr, pages.options.GetSafeHwnd());

        sheet.GetTabCtrlWithDisable().EnableTab(1);
        sheet.RedrawTabCtrl();
        d.SelectTab("Options");
        EXPECT_EQ(1, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_OPTION));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST_F(CQuendraPropertySheetTest, TheProgramMayStillShowADisabledPage)
{
    sheet.GetTabCtrlWithDisable().DisableTab(2);
    ui.OnDialog(Caption, [&](DialogView& d) {
        EXPECT_TRUE(sheet.SetActivePage(2));
        EXPECT_EQ(2, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_NOTE));
        EXPECT_FALSE(d.IsTabEnabled(2));
        d.Cancel();
    });
    sheet.DoModal();
}

// Pages added with their tab state, before the window exists and while it shows; a tab turned on later can be chosen.
TEST(CQuendraPropertySheetTabsTest, PagesAddedEnabledOrDisabledKeepTheirStateAndUpdateTabChangesIt)
{
    UiDriver ui;
    Log log;
    ThreePages pages{log};
    CQuendraPropertySheet sheet(Caption);
    sheet.AddEnabledPage(&pages.names, true);
    sheet.AddEnabledPage(&pages.options, false);
    ui.OnDialog(Caption, [&](DialogView& d) {
        EXPECT_TRUE(d.IsTabEnabled("Names"));
        EXPECT_FALSE(d.IsTabEnabled("Options"));
        sheet.AddEnabledPage(&pages.notes, false);
        EXPECT_FALSE(d.IsTabEnabled("Notes"));
        EXPECT_THROW(d.SelectTab("Notes"), UiDriverFailure);
        sheet.UpdateTab(1, true);
        d.SelectTab("Options");
        EXPECT_TRUE(d.IsVisible(IDC_OPTION));
        sheet.UpdateTab(1, false);
        EXPECT_FALSE(d.IsTabEnabled("Options"));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

} // namespace
