// Popup menus: built item by item, shown with TrackPopupMenu and answered by the UI script; the command posted to
// the owner or handed back, grayed items that cannot be chosen, and a context menu reached by a right click.

#include "platform/mfc/CMenu.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/PopupMenuService.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds one four-item popup menu and follows what happens to a choice made in it. The answers are
// queued on the UI script before TrackPopupMenu is called, since that call does not return until
// the menu has been answered. Depending on the flags, the command is posted to the owner, and seen
// only after its messages are processed, or returned to the caller. Tests that finish the script's
// part also look at the menus it recorded, and the last test tracks a menu with no script at all.
constexpr UINT IdOpen = 41001;
constexpr UINT IdDelete = 41002;
constexpr UINT IdProperties = 41003;

// Gives the positions the tests count on: 0 "Open", 1 the separator, 2 "Delete" and 3
// "Properties". It returns void because ASSERT_TRUE leaves the function with a bare return.
void Build(CMenu& menu)
{
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, IdOpen, "&Open");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, IdDelete, "&Delete\tDel");
    menu.AppendMenu(MF_STRING | MF_CHECKED, IdProperties, "Properties");
}

class CMenuTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        Build(menu);
    }

    CMenu menu;
};

TEST_F(CMenuTest, ItemsKeepTheirStatesAndTextsByCommandOrPosition)
{
    EXPECT_EQ(4u, menu.GetMenuItemCount());
    // EnableMenuItem and CheckMenuItem return the state before the call, so each expectation names
    // what the item was, not what it becomes. An unknown command gives -1.
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), menu.EnableMenuItem(IdDelete, MF_ENABLED));
    EXPECT_EQ(static_cast<UINT>(MF_ENABLED), menu.EnableMenuItem(IdDelete, MF_GRAYED));
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), menu.CheckMenuItem(IdProperties, MF_UNCHECKED));
    EXPECT_EQ(0u, menu.GetMenuState(IdProperties, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(static_cast<UINT>(-1), menu.EnableMenuItem(99, MF_GRAYED));
    EXPECT_EQ(0u, menu.GetMenuItemID(1));
    // The new item goes in before "Delete", taking position 2; GetMenuString then returns the 6
    // characters of "Rename".
    EXPECT_TRUE(menu.InsertMenu(IdDelete, MF_BYCOMMAND | MF_STRING, 41004, "Rename"));
    CString text;
    EXPECT_EQ(6, menu.GetMenuString(2, text, MF_BYPOSITION));
    EXPECT_EQ("Rename", std::string(text.GetString()));
    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    // With "Open" gone, the separator is at 0 and "Rename" has moved up to 1.
    EXPECT_EQ(41004u, menu.GetMenuItemID(1));
}

TEST_F(CMenuTest, TheChosenCommandIsPostedToTheOwnerOrHandedBack)
{
    ui.ExpectPopupMenu().Choose("Open");
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 300, 200, &dialog));
    // Without TPM_RETURNCMD the command is posted, so the owner has not seen it when the call
    // returns. It arrives once Settle has run the waiting messages.
    EXPECT_TRUE(dialog.Trace(IdOpen).empty());
    DialogView::Settle();
    EXPECT_THAT(dialog.Trace(IdOpen), ElementsAre("COMMAND"));

    // Both answers are queued ahead and used in order, one for each TrackPopupMenu call below.
    ui.ExpectPopupMenu().Choose(IdProperties);
    ui.ExpectPopupMenu().Dismiss();
    EXPECT_EQ(static_cast<BOOL>(IdProperties), menu.TrackPopupMenu(TPM_RETURNCMD, 300, 200, &dialog));
    // A dismissed menu returns 0, which is why 0 cannot serve as a command id with TPM_RETURNCMD.
    EXPECT_EQ(0, menu.TrackPopupMenu(TPM_RETURNCMD, 300, 200, &dialog));
    DialogView::Settle();
    EXPECT_TRUE(dialog.Trace(IdProperties).empty());
    const auto& shown = ui.CommonDialogs().PopupMenus();
    // Three menus were shown in this test; index 0 is the posted "Open", so index 1 is the one
    // that returned "Properties".
    ASSERT_EQ(3u, shown.size());
    EXPECT_EQ(IdProperties, shown[1].chosen);
    EXPECT_EQ(dialog.GetSafeHwnd(), shown[1].owner);
    EXPECT_EQ(300, shown[1].at.x);
}

TEST_F(CMenuTest, AGrayedItemOrAMenuNobodyExpectsFailsTheScript)
{
    // The script names the item by its plain text, without the ampersand or the shortcut after the
    // tab.
    ui.ExpectPopupMenu().Choose("Delete");
    try {
        menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &dialog);
        FAIL() << "a grayed item was chosen";
    } catch (const UiDriverFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("cannot choose \"Delete\": it is grayed or disabled"));
    }
    try {
        // The one queued answer was used up by the failed choice, so this second menu comes
        // unexpected.
        menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &dialog);
        FAIL() << "an unexpected menu was answered";
    } catch (const UiDriverFailure& failure) {
        EXPECT_STREQ("unexpected popup menu \"Open\" | - | \"Delete\" (grayed) | \"Properties\" (checked)",
                     failure.what());
    }
}

TEST_F(CMenuTest, ARightClickOnAnItemOpensTheOwnersContextMenu)
{
    CListCtrl report;
    ASSERT_TRUE(report.SubclassDlgItem(IDC_REPORT, &dialog));
    report.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    for (const char* text : {"Gate A", "Gate B"})
        report.InsertItem(report.GetItemCount(), text);
    // Clearing the log inside the handler drops what the right click caused before the menu,
    // leaving the command to be traced.
    dialog.onContextMenu = [this](CWnd* clicked, CPoint at) {
        dialog.ClearLog();
        EXPECT_EQ(IDC_REPORT, clicked->GetDlgCtrlID());
        menu.TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, &dialog);
    };
    // The fixture builds "Delete" grayed, and a grayed item could not be chosen by the script.
    menu.EnableMenuItem(IdDelete, MF_ENABLED);
    ui.ExpectPopupMenu().Choose("Delete");
    View().RightClickItem(IDC_REPORT, "Gate B");
    // The right click selects the item under it, so a command from the menu acts on "Gate B".
    EXPECT_EQ(1, View().SelectedItem(IDC_REPORT));
    EXPECT_THAT(dialog.Trace(IdDelete), ElementsAre("COMMAND"));
}

// Uses plain TEST because the fixture would bring a UI script along. With nobody to answer, the
// fallback service dismisses the menu and records 0 as the choice.
TEST(CMenuWithoutDriverTest, AMenuNobodyAnswersIsDismissed)
{
    CMenu menu;
    Build(menu);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    EXPECT_EQ(0, menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner));
    EXPECT_EQ(0u, Headless::PopupMenuService::Fallback().Menus().back().chosen);
}

} // namespace
