// List boxes: sorted inserts, the user's clicks reported only with LBS_NOTIFY, multiple selection by Control+click,
// and the selection following deletions.

#include "platform/mfc/CListBox.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;

// Plays the same three texts through two list boxes in one dialog: one taken over from the
// dialog's template, and one created here with sorting and extended selection. Tests change the
// boxes through the MFC wrapper or act as the user through a DialogView, then compare the
// wrapper's answers with the notifications the dialog logged. The log is emptied once both boxes
// are filled, so a trace holds only what the test itself caused.
constexpr int IdQuiet = 3005;

class CListBoxTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(choices.SubclassDlgItem(IDC_CHOICES, &dialog));
        // LBS_NOTIFY is left out, which is what the click test relies on to find this box silent.
        ASSERT_TRUE(quiet.Create(WS_VISIBLE | WS_BORDER | LBS_SORT | LBS_EXTENDEDSEL, RECT{300, 300, 450, 400}, &dialog,
                                 IdQuiet));
        for (const char* text : {"Walk", "Run", "Stand"}) {
            choices.AddString(text);
            quiet.AddString(text);
        }
        dialog.ClearLog();
    }

    CListBox choices;
    CListBox quiet;
};

TEST_F(CListBoxTest, ASortedListBoxPlacesEachItemByTextAndTheDataStaysWithIt)
{
    EXPECT_THAT(View().Items(IdQuiet), ElementsAre("Run", "Stand", "Walk"));
    EXPECT_THAT(View().Items(IDC_CHOICES), ElementsAre("Walk", "Run", "Stand"));
    // The search ignores case, so "walk" finds "Walk" at index 2. Once "crawl" goes in at 0, the
    // same item and its 7 are at index 3.
    quiet.SetItemData(quiet.FindStringExact(-1, "walk"), 7);
    EXPECT_EQ(0, quiet.AddString("crawl"));
    EXPECT_EQ(7u, quiet.GetItemData(3));
    CString text;
    quiet.GetText(0, text);
    EXPECT_EQ("crawl", std::string(text.GetString()));
    quiet.SetHorizontalExtent(400);
    EXPECT_EQ(400, quiet.GetHorizontalExtent());
}

TEST_F(CListBoxTest, ClicksAreReportedOnlyByAListBoxThatNotifies)
{
    DialogView d = View();
    d.SelectItem(IDC_CHOICES, "Run");
    d.SelectItem(IDC_CHOICES, "Run");
    d.DoubleClickItem(IDC_CHOICES, "Stand");
    EXPECT_EQ(2, choices.GetCurSel());
    EXPECT_THAT(dialog.Trace(IDC_CHOICES), ElementsAre("LBN_SETFOCUS", "LBN_SELCHANGE", "LBN_SELCHANGE", "LBN_DBLCLK"));
    d.SelectItem(IdQuiet, "Walk");
    EXPECT_THAT(dialog.Trace(IdQuiet), ElementsAre("LBN_SETFOCUS"));
    // Passing -1 clears the selection, and LB_ERR is the normal answer to that, not a sign of
    // failure.
    EXPECT_EQ(LB_ERR, choices.SetCurSel(-1));
    EXPECT_EQ(LB_ERR, choices.GetCurSel());
}

TEST_F(CListBoxTest, ControlClicksBuildAMultipleSelection)
{
    DialogView d = View();
    d.SelectItem(IdQuiet, "Run");
    d.ToggleItem(IdQuiet, "Walk");
    // The second Control+click on "Run" takes it out again, leaving only "Walk", index 2 in sorted
    // order.
    d.ToggleItem(IdQuiet, "Run");
    EXPECT_THAT(d.SelectedItems(IdQuiet), ElementsAre(2));
    EXPECT_EQ(1, quiet.GetSelCount());
    // SetCurSel works on single-selection boxes only, so it fails here; SetSel with index -1
    // selects every item instead.
    EXPECT_EQ(LB_ERR, quiet.SetCurSel(0));
    quiet.SetSel(-1, TRUE);
    int selected[4] = {};
    EXPECT_EQ(3, quiet.GetSelItems(4, selected));
    EXPECT_EQ(2, selected[2]);
    EXPECT_THROW(d.ToggleItem(IDC_CHOICES, "Run"), UiDriverFailure);
}

TEST_F(CListBoxTest, DeletingItemsMovesTheSelectionWithItsItemOrDropsIt)
{
    // Index 2 is "Stand". Removing "Walk" before it shifts the selection to 1, while removing the
    // selected item itself leaves none.
    choices.SetCurSel(2);
    choices.DeleteString(0);
    EXPECT_EQ(1, choices.GetCurSel());
    choices.DeleteString(1);
    EXPECT_EQ(LB_ERR, choices.GetCurSel());
    // "Run" is the one item left, at index 0, so "Row 11" lands at 12. Selecting it has to scroll
    // the box.
    for (int i = 0; i < 12; ++i)
        choices.AddString(("Row " + std::to_string(i)).c_str());
    View().SelectItem(IDC_CHOICES, "Row 11");
    EXPECT_EQ(12, choices.GetCurSel());
    EXPECT_GT(choices.GetTopIndex(), 0);
}

} // namespace
