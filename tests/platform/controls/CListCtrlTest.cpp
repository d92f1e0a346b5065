// List views: columns and sub-items, each item's change told before and after (and refusable before), the
// selection a click or the program makes, sorting by the items' data, deletions, label editing and activation.

#include "platform/mfc/CListCtrl.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;


// Exercises a report-style list view with three items in two columns, mostly by comparing the
// order of notifications the dialog logs with the state the list ends in. The program's side goes
// through CListCtrl and the user's side through a DialogView on the same dialog. Where a test
// needs the parent to answer a notification, it sets dialog.onNotify: a value is the answer, and
// nullopt leaves the notification unanswered. Tests clear the log after their own preparations,
// because the traces are compared exactly. Sorted and single-selection behaviour needs other
// creation styles, so those tests create a second list under their own id.
class CListCtrlTest : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(report.SubclassDlgItem(IDC_REPORT, &dialog));
        report.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        report.InsertColumn(1, "Capacity", LVCFMT_LEFT, 80);
        for (const auto& [text, data] : {std::pair{"Gate A", 10}, std::pair{"Gate B", 20}, std::pair{"Gate C", 30}}) {
            // Each item's data is the number shown in its second column, so a test can tell
            // whether data, label and sub-item still belong together after items move.
            const int item = report.InsertItem(LVIF_TEXT | LVIF_PARAM, report.GetItemCount(), text, 0, 0, 0, data);
            report.SetItemText(item, 1, (std::to_string(data) + " p").c_str());
        }
        dialog.ClearLog();
    }

    // Narrows the log to selection and click traffic, so that unrelated notifications such as
    // focus changes cannot upset an exact comparison.
    std::vector<std::string> Changes() const
    {
        return dialog.Trace(IDC_REPORT, {"LVN_ITEMCHANGING", "LVN_ITEMCHANGED", "NM_CLICK"});
    }

    std::vector<std::string> Labels() const { return View().Items(IDC_REPORT); }
    DialogView View() const { return DialogView(dialog.GetSafeHwnd()); }

    CListCtrl report;
};

TEST_F(CListCtrlTest, ItemsKeepTheirSubItemsAndDataAndSubItemTextChangesQuietly)
{
    EXPECT_EQ("Gate B", std::string(report.GetItemText(1, 0).GetString()));
    EXPECT_EQ("20 p", std::string(report.GetItemText(1, 1).GetString()));
    EXPECT_EQ(30u, report.GetItemData(2));
    EXPECT_EQ(80, report.GetColumnWidth(1));
    EXPECT_TRUE(report.SetItemText(1, 1, "25 p"));
    EXPECT_EQ("25 p", View().ItemText(IDC_REPORT, "Gate B", 1));
    EXPECT_THAT(dialog.Trace(IDC_REPORT), IsEmpty());
    // The label and the data are the item's own: changing them is told.
    EXPECT_TRUE(report.SetItemText(1, 0, "Gate Z"));
    EXPECT_TRUE(report.SetItemData(1, 21));
    EXPECT_THAT(Changes(), ElementsAre("LVN_ITEMCHANGING item 1 text", "LVN_ITEMCHANGED item 1 text",
                                       "LVN_ITEMCHANGING item 1 data", "LVN_ITEMCHANGED item 1 data"));
}

TEST_F(CListCtrlTest, AutoSizedColumnsFitTheirWidestText)
{
    report.SetColumnWidth(1, LVSCW_AUTOSIZE);
    const int fitted = report.GetColumnWidth(1);
    report.SetItemText(0, 1, "a much longer capacity text");
    report.SetColumnWidth(1, LVSCW_AUTOSIZE);
    EXPECT_GT(report.GetColumnWidth(1), fitted);
    report.SetItemText(0, 1, "1");
    report.SetColumnWidth(1, LVSCW_AUTOSIZE);
    // The last column with its header fills the rest of the list.
    report.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    RECT client{};
    report.GetClientRect(&client);
    // With two columns, the room left for the second is the client width less the first column.
    EXPECT_EQ(client.right - report.GetColumnWidth(0), report.GetColumnWidth(1));
}

TEST_F(CListCtrlTest, AClickTellsTheItemLosingTheSelectionFirstThenTheOneGainingIt)
{
    // Gives "Gate B" the selection and the focus first, so the click under test has an item to
    // take them from.
    View().SelectItem(IDC_REPORT, "Gate B");
    dialog.ClearLog();
    View().SelectItem(IDC_REPORT, "Gate C");
    // Each item is asked about and then reported before the next one is touched, and the click
    // itself is told last, when the selection is already final.
    EXPECT_THAT(Changes(), ElementsAre("LVN_ITEMCHANGING item 1 selected|focused -> 0",
                                       "LVN_ITEMCHANGED item 1 selected|focused -> 0",
                                       "LVN_ITEMCHANGING item 2 0 -> selected|focused",
                                       "LVN_ITEMCHANGED item 2 0 -> selected|focused", "NM_CLICK item 2"));
    EXPECT_EQ(2, report.GetSelectionMark());
    EXPECT_EQ(2, report.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(2, report.GetNextItem(-1, LVNI_FOCUSED));
}

// The editor refuses a selection change while the current object's pages fail their exchange: once for the item
// losing the selection, and once more, through a one-shot flag, for the item that would gain it.
TEST_F(CListCtrlTest, RefusedChangesKeepTheOldSelection)
{
    View().SelectItem(IDC_REPORT, "Gate A");
    bool refuseNext = false;
    // TRUE in answer to LVN_ITEMCHANGING refuses the change. Clicking "Gate C" first asks about
    // item 0 going from selected and focused to nothing, which is refused and raises the flag. The
    // next question, item 2 gaining both, meets the flag, lowers it and is refused too. Without
    // the second refusal "Gate C" could be selected although "Gate A" had kept its selection.
    dialog.onNotify = [&refuseNext](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code != LVN_ITEMCHANGING) return std::nullopt;
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (refuseNext) {
            refuseNext = false;
            return TRUE;
        }
        if ((change.uOldState & LVIS_FOCUSED) && change.uNewState == 0) {
            refuseNext = true;
            return TRUE;
        }
        return std::nullopt;
    };
    dialog.ClearLog();
    View().SelectItem(IDC_REPORT, "Gate C");
    EXPECT_THAT(View().SelectedItems(IDC_REPORT), ElementsAre(0));
    EXPECT_EQ(0, report.GetNextItem(-1, LVNI_FOCUSED));
    // No LVN_ITEMCHANGED appears, since neither change took place, but the click is still
    // reported.
    EXPECT_THAT(Changes(), ElementsAre("LVN_ITEMCHANGING item 0 selected|focused -> 0",
                                       "LVN_ITEMCHANGING item 2 0 -> selected|focused", "NM_CLICK item 2"));
}

TEST_F(CListCtrlTest, TheProgramsStateChangesAreToldAndASingleSelectionListKeepsOne)
{
    CListCtrl single;
    ASSERT_TRUE(single.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, RECT{10, 300, 200, 400}, &dialog, 3001));
    single.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    for (const char* text : {"One", "Two"})
        single.InsertItem(single.GetItemCount(), text);
    dialog.ClearLog();
    // The mask names only LVIS_SELECTED, so the focus stays out of it and the trace reads
    // "selected" alone.
    EXPECT_TRUE(single.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(single.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(1u, single.GetSelectedCount());
    // Selecting item 1 makes the list drop item 0 by itself, and that loss is reported before the
    // gain.
    EXPECT_THAT(dialog.Trace(3001, {"LVN_ITEMCHANGED"}),
                ElementsAre("LVN_ITEMCHANGED item 0 0 -> selected", "LVN_ITEMCHANGED item 0 selected -> 0",
                            "LVN_ITEMCHANGED item 1 0 -> selected"));

    // Item -1 stands for all items; this list allows several selected at once, unlike the one
    // above.
    EXPECT_TRUE(report.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED));
    std::vector<int> walked;
    // GetNextSelectedItem returns the item at the position and moves the position on, to null
    // after the last one, so the loop needs no step of its own.
    for (POSITION at = report.GetFirstSelectedItemPosition(); at != nullptr;)
        walked.push_back(report.GetNextSelectedItem(at));
    EXPECT_THAT(walked, ElementsAre(0, 1, 2));
}

TEST_F(CListCtrlTest, ControlClicksAddToTheSelectionAndTakeAway)
{
    DialogView d = View();
    d.SelectItem(IDC_REPORT, "Gate A");
    d.ToggleItem(IDC_REPORT, "Gate C");
    EXPECT_THAT(d.SelectedItems(IDC_REPORT), ElementsAre(0, 2));
    d.ToggleItem(IDC_REPORT, "Gate A");
    EXPECT_THAT(d.SelectedItems(IDC_REPORT), ElementsAre(2));
    // Control+click moves the focus to the clicked item even when it takes that item out of the
    // selection: item 0 has the focus while only item 2 is selected.
    EXPECT_EQ(0, report.GetNextItem(-1, LVNI_FOCUSED));
}

// Puts the larger data first: 30 against 10 gives -1, so 30 comes earlier. The third argument is
// the value handed to SortItems, here the address of a vector that records every pair compared.
int CALLBACK ByDataDescending(LPARAM first, LPARAM second, LPARAM seen)
{
    reinterpret_cast<std::vector<LPARAM>*>(seen)->insert(reinterpret_cast<std::vector<LPARAM>*>(seen)->end(),
                                                         {first, second});
    return first > second ? -1 : first < second ? 1 : 0;
}

TEST_F(CListCtrlTest, SortingGivesTheCallbackTheItemsDataAndTheSelectionMovesWithItsItem)
{
    View().SelectItem(IDC_REPORT, "Gate A");
    std::vector<LPARAM> seen;
    // The vector only has to outlive this call, because the callback runs inside SortItems and not
    // later.
    ASSERT_TRUE(report.SortItems(&ByDataDescending, reinterpret_cast<DWORD_PTR>(&seen)));
    EXPECT_THAT(Labels(), ElementsAre("Gate C", "Gate B", "Gate A"));
    // "Gate A" has gone from index 0 to 2 with the smallest data, taking its selection, the
    // selection mark and its "10 p" along.
    EXPECT_THAT(View().SelectedItems(IDC_REPORT), ElementsAre(2));
    EXPECT_EQ(2, report.GetSelectionMark());
    EXPECT_EQ("10 p", View().ItemText(IDC_REPORT, "Gate A", 1));
    ASSERT_FALSE(seen.empty());
    // Had the callback been given item indexes, values such as 0, 1 or 2 would turn up here.
    for (const LPARAM data : seen)
        EXPECT_TRUE(data == 10 || data == 20 || data == 30) << data;
}

TEST_F(CListCtrlTest, ASortedListInsertsByTextIgnoringCase)
{
    CListCtrl sorted;
    ASSERT_TRUE(sorted.Create(WS_VISIBLE | LVS_REPORT | LVS_SORTASCENDING, RECT{10, 300, 200, 400}, &dialog, 3001));
    sorted.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    // Every insert asks for index 0, which in an unsorted list would give "Area", "gate", "Exit",
    // "queue". The sort style overrides the index that was asked for.
    for (const char* text : {"queue", "Exit", "gate", "Area"})
        sorted.InsertItem(0, text);
    EXPECT_THAT(View().Items(3001), ElementsAre("Area", "Exit", "gate", "queue"));
}

TEST_F(CListCtrlTest, ASortedListPutsARenamedItemInItsPlaceWithItsSelection)
{
    CListCtrl sorted;
    // LVS_EDITLABELS is what lets a label be edited at all, and LVS_SHOWSELALWAYS keeps the
    // selection visible while the focus is elsewhere.
    ASSERT_TRUE(sorted.Create(WS_VISIBLE | LVS_REPORT | LVS_SORTASCENDING | LVS_EDITLABELS | LVS_SHOWSELALWAYS,
                              RECT{10, 300, 200, 400}, &dialog, 3001));
    sorted.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    for (const char* text : {"Bench", "Desk", "Gate"})
        sorted.InsertItem(0, text);
    // A new label is taken only if the parent answers LVN_ENDLABELEDIT with TRUE, so without this
    // handler the renames below would be dropped.
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == LVN_ENDLABELEDIT) return TRUE;
        return std::nullopt;
    };
    // "Bench" starts at index 0; as "kiosk" it belongs after "Gate", at index 2, and the selection
    // has to go with it. Renaming it "Atrium" brings both back to 0.
    View().EditItemLabel(3001, "Bench", "kiosk");
    EXPECT_THAT(View().Items(3001), ElementsAre("Desk", "Gate", "kiosk"));
    EXPECT_THAT(View().SelectedItems(3001), ElementsAre(2));
    EXPECT_EQ(2, sorted.GetSelectionMark());
    View().EditItemLabel(3001, "kiosk", "Atrium");
    EXPECT_THAT(View().Items(3001), ElementsAre("Atrium", "Desk", "Gate"));
    EXPECT_THAT(View().SelectedItems(3001), ElementsAre(0));
}

TEST_F(CListCtrlTest, DeletionsAreToldItemByItemUnlessTheParentDeclines)
{
    EXPECT_TRUE(report.DeleteItem(1));
    EXPECT_THAT(Labels(), ElementsAre("Gate A", "Gate C"));
    // One answer to LVN_DELETEALLITEMS with the notifications expected to follow it. TRUE tells
    // the list not to send LVN_DELETEITEM for each item.
    struct Case
    {
        const char* label;
        LRESULT answer;
        std::vector<std::string> told;
    };
    const Case kCases[] = {
        {"told of each", 0, {"LVN_DELETEALLITEMS item -1", "LVN_DELETEITEM item 0", "LVN_DELETEITEM item 1"}},
        {"declined", TRUE, {"LVN_DELETEALLITEMS item -1"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        dialog.ClearLog();
        dialog.onNotify = [&c](NMHDR& header) -> std::optional<LRESULT> {
            if (header.code == LVN_DELETEALLITEMS) return c.answer;
            return std::nullopt;
        };
        for (const char* text : {"One", "Two"})
            report.InsertItem(report.GetItemCount(), text);
        // Brings both rounds to two items, as the expected traces assume. The first round starts
        // with the two gates and trims four items to two; the second starts empty and has nothing
        // to trim.
        while (report.GetItemCount() > 2)
            report.DeleteItem(0);
        // The trimming above logs its own LVN_DELETEITEM entries, which must not count towards the
        // result.
        dialog.ClearLog();
        EXPECT_TRUE(report.DeleteAllItems());
        // Holds for both answers: the parent declines the separate notifications, not the
        // deletion.
        EXPECT_EQ(0, report.GetItemCount());
        EXPECT_EQ(c.told, dialog.Trace(IDC_REPORT, {"LVN_DELETEALLITEMS", "LVN_DELETEITEM"}));
    }
}

TEST_F(CListCtrlTest, RenamingTakesTheTextOnlyWhenTheParentAcceptsIt)
{
    // The parent's answer to LVN_ENDLABELEDIT and the label that should be showing afterwards.
    struct Case
    {
        const char* label;
        LRESULT answer;
        const char* shown;
    };
    constexpr Case kCases[] = {{"accepted", TRUE, "Gate Z"}, {"declined", FALSE, "Gate B"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // The accepted round leaves "Gate Z" behind, so the old label is put back for the next
        // round to find.
        report.SetItemText(1, 0, "Gate B");
        dialog.onNotify = [&c](NMHDR& header) -> std::optional<LRESULT> {
            if (header.code == LVN_ENDLABELEDIT) return c.answer;
            return std::nullopt;
        };
        dialog.ClearLog();
        View().EditItemLabel(IDC_REPORT, "Gate B", "Gate Z");
        EXPECT_EQ(c.shown, std::string(report.GetItemText(1, 0).GetString()));
        // The typed text is reported in both rounds; only the answer decides whether it becomes
        // the label.
        EXPECT_THAT(dialog.Trace(IDC_REPORT, {"LVN_BEGINLABELEDIT", "LVN_ENDLABELEDIT"}),
                    ElementsAre("LVN_BEGINLABELEDIT item 1 \"Gate B\"", "LVN_ENDLABELEDIT item 1 \"Gate Z\""));
        EXPECT_EQ(nullptr, report.GetEditControl());
    }
}

TEST_F(CListCtrlTest, AnEditTheProgramOpensIsTypedIntoAndEscapeCancelsIt)
{
    // EditLabel hands back the list's edit control already holding the focus, which is why the
    // typing below reaches it without a click.
    CEdit* edit = report.EditLabel(2);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(edit->GetSafeHwnd(), ::GetFocus());
    DialogView d = View();
    d.Type("Exit");
    d.PressKey(VK_ESCAPE);
    // Escape ends the label edit only. If it went on to the dialog, it would close that as well.
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(nullptr, report.GetEditControl());
    EXPECT_THAT(dialog.Trace(IDC_REPORT, {"LVN_ENDLABELEDIT"}), ElementsAre("LVN_ENDLABELEDIT item 2 cancelled"));
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == LVN_ENDLABELEDIT) return TRUE;
        return std::nullopt;
    };
    report.EditLabel(2);
    // The edit on this item is already open, and the script types into it and commits, now with a
    // parent that accepts.
    d.EditItemLabel(IDC_REPORT, "Gate C", "Exit");
    EXPECT_EQ("Exit", std::string(report.GetItemText(2, 0).GetString()));
}

TEST_F(CListCtrlTest, ARefusedEditOpensNoEditAndFailsTheScript)
{
    // The two label notifications read TRUE in opposite ways: here it forbids the edit, while for
    // LVN_ENDLABELEDIT it accepts the text.
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == LVN_BEGINLABELEDIT) return TRUE;
        return std::nullopt;
    };
    EXPECT_EQ(nullptr, report.EditLabel(0));
    // A script that cannot get its edit fails loudly, so a refusal is not mistaken for a rename
    // that changed nothing.
    EXPECT_THROW(View().EditItemLabel(IDC_REPORT, "Gate A", "Gate Z"), UiDriverFailure);
    EXPECT_EQ("Gate A", std::string(report.GetItemText(0, 0).GetString()));
}

TEST_F(CListCtrlTest, ADoubleClickIsToldThenActivatesTheItemAndKeysGoToTheParentFirst)
{
    View().DoubleClickItem(IDC_REPORT, "Gate B");
    EXPECT_THAT(dialog.Trace(IDC_REPORT, {"NM_CLICK", "NM_DBLCLK", "LVN_ITEMACTIVATE"}),
                ElementsAre("NM_CLICK item 1", "NM_DBLCLK item 1", "LVN_ITEMACTIVATE item 1"));
    dialog.ClearLog();
    View().PressKey(VK_DOWN);
    // Key 40 is VK_DOWN. The parent hears of the key before the selection moves from item 1 to
    // item 2.
    EXPECT_THAT(dialog.Trace(IDC_REPORT, {"LVN_KEYDOWN", "LVN_ITEMCHANGED"}),
                ElementsAre("LVN_KEYDOWN key 40", "LVN_ITEMCHANGED item 1 selected|focused -> 0",
                            "LVN_ITEMCHANGED item 2 0 -> selected|focused"));
}

TEST_F(CListCtrlTest, EnsureVisibleScrollsAnItemIntoViewSoItCanBeClicked)
{
    // The three gates come first, so "Row n" sits at index n + 3 and the list holds 23 items.
    for (int i = 0; i < 20; ++i)
        report.InsertItem(report.GetItemCount(), ("Row " + std::to_string(i)).c_str());
    const int perPage = report.GetCountPerPage();
    // The steps below need item 5 to be scrolled out above the view. With at most 9 rows a page,
    // showing item 15 puts the top at 7 or further down.
    ASSERT_LT(perPage, 10);
    EXPECT_TRUE(report.EnsureVisible(15, FALSE));
    // The list scrolls no further than it must, so item 15 becomes the bottom row: with 6 rows a
    // page the top would be 10.
    EXPECT_EQ(15 - perPage + 1, report.GetTopIndex());
    // "Row 2" is item 5, above the view, so selecting it scrolls up until it is the top row.
    View().SelectItem(IDC_REPORT, "Row 2");
    EXPECT_EQ(5, View().SelectedItem(IDC_REPORT));
    EXPECT_EQ(5, report.GetTopIndex());
}

TEST_F(CListCtrlTest, CheckBoxesReadAsTheStateImageLessOne)
{
    // With this style the state image carries the check: image 1 is unchecked and image 2 checked,
    // so GetCheck is the image number less one.
    report.SetExtendedStyle(LVS_EX_CHECKBOXES);
    EXPECT_FALSE(report.GetCheck(0));
    // Discards anything that switching the style on has logged, leaving only the change made by
    // SetCheck.
    dialog.ClearLog();
    EXPECT_TRUE(report.SetCheck(0));
    EXPECT_TRUE(report.GetCheck(0));
    EXPECT_THAT(dialog.Trace(IDC_REPORT, {"LVN_ITEMCHANGED"}),
                ElementsAre("LVN_ITEMCHANGED item 0 image 1 -> image 2"));
}

} // namespace
