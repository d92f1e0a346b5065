// Tree views: where inserts put items, the navigation between them, check images as the library reads them, the
// caret selection (refusable, clearable) and expansion as the user and the program change them, deletions, check
// boxes, label editing, keys and drags.

#include "platform/mfc/CTreeCtrl.h"
#include "platform/mfc/CImageList.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/controls/ControlsFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ControlsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test starts with the roots Zones, Queue, Levels and Exit, in that order, with three
// children under a still collapsed Levels and an empty notification log. The tests change the tree
// through the control or through the driver that View() gives, then compare the tree's state and
// the dialog's trace.
class CTreeCtrlTest : public ControlsFixture
{
protected:
    // The base goes first because the tree is taken over from a control of the dialog. An ASSERT
    // that fails here ends SetUp, and the test body is then not run.
    void SetUp() override
    {
        ControlsFixture::SetUp();
        ASSERT_TRUE(tree.SubclassDlgItem(IDC_TREE, &dialog));
        levels = tree.InsertItem("Levels");
        // The texts come out of order, so TVI_SORT has to do the placing: "Level 1" goes before
        // "Level 2", and "level 10" lands between them because '1' is less than '2' at the seventh
        // character.
        for (const char* text : {"Level 2", "Level 1", "level 10"})
            tree.InsertItem(text, levels, TVI_SORT);
        // TVI_FIRST puts Zones ahead of Levels, which was there before it. Exit then goes to the
        // end, and Queue, given a handle in place of a TVI_ constant, goes right behind that item.
        zones = tree.InsertItem("Zones", TVI_ROOT, TVI_FIRST);
        exits = tree.InsertItem("Exit", TVI_ROOT, TVI_LAST);
        tree.InsertItem("Queue", TVI_ROOT, zones);
        // Drops whatever the filling logged, so that a trace holds just what the test itself
        // causes.
        dialog.ClearLog();
    }

    // Follows one row of siblings from the given item on and does not go down into children. A
    // null item, as from a parent without children or an empty tree, gives an empty list.
    std::vector<std::string> Texts(HTREEITEM first) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item))
            texts.emplace_back(tree.GetItemText(item).GetString());
        return texts;
    }

    // Both halves of a selection change in the order they came. A refused change leaves the
    // TVN_SELCHANGING entry alone.
    std::vector<std::string> Selection() const { return dialog.Trace(IDC_TREE, {"TVN_SELCHANGING", "TVN_SELCHANGED"}); }

    CTreeCtrl tree;
    // The handles stay good until their item is deleted, so a test that deletes one must not use
    // it afterwards.
    HTREEITEM levels = nullptr;
    HTREEITEM zones = nullptr;
    HTREEITEM exits = nullptr;
};

TEST_F(CTreeCtrlTest, InsertsGoFirstLastAfterAnItemOrInTextOrderIgnoringCase)
{
    EXPECT_THAT(Texts(tree.GetRootItem()), ElementsAre("Zones", "Queue", "Levels", "Exit"));
    EXPECT_THAT(Texts(tree.GetChildItem(levels)), ElementsAre("Level 1", "level 10", "Level 2"));
    // Four roots and three children: the count takes in items under collapsed parents too.
    EXPECT_EQ(7u, tree.GetCount());
    EXPECT_EQ(levels, tree.GetParentItem(tree.GetChildItem(levels)));
    EXPECT_EQ(nullptr, tree.GetParentItem(levels));
    EXPECT_EQ(zones, tree.GetPrevSiblingItem(tree.GetNextSiblingItem(zones)));
    EXPECT_TRUE(tree.ItemHasChildren(levels));
    EXPECT_FALSE(tree.ItemHasChildren(exits));
}

// A sorted insertion among siblings out of order, or renamed out of order, still lands before the first greater one.
TEST_F(CTreeCtrlTest, ASortedInsertionAmongUnsortedSiblingsGoesBeforeTheFirstGreaterOne)
{
    // "Gates" is less than "Zones", the very first root, so the search ends there even though
    // Exit, further on, is smaller.
    tree.InsertItem("Gates", TVI_ROOT, TVI_SORT);
    EXPECT_THAT(Texts(tree.GetRootItem()), ElementsAre("Gates", "Zones", "Queue", "Levels", "Exit"));
    // A rename leaves the item where it is. "Level 3" then meets "Level 9" first and goes before
    // it, although "Level 2" still stands at the end.
    tree.SetItemText(tree.GetChildItem(levels), "Level 9");
    tree.InsertItem("Level 3", levels, TVI_SORT);
    EXPECT_THAT(Texts(tree.GetChildItem(levels)), ElementsAre("Level 3", "Level 9", "level 10", "Level 2"));
}

TEST_F(CTreeCtrlTest, VisibleNavigationSkipsTheItemsOfCollapsedParents)
{
    // Levels is collapsed, so the next visible item is its sibling Exit. Visible here means that
    // no parent is collapsed, and the same rule gives the last item.
    EXPECT_EQ(exits, tree.GetNextVisibleItem(levels));
    EXPECT_EQ(exits, tree.GetLastVisibleItem());
    tree.Expand(levels, TVE_EXPAND);
    EXPECT_EQ(tree.GetChildItem(levels), tree.GetNextVisibleItem(levels));
    EXPECT_EQ(levels, tree.GetPrevVisibleItem(tree.GetChildItem(levels)));
    EXPECT_EQ(zones, tree.GetFirstVisibleItem());
}

// GetCheck is the state image's index less one: an item in the third, mixed, image and an item without any image
// both read as checked.
TEST_F(CTreeCtrlTest, CheckStatesReadAsTheStateImageLessOne)
{
    // Bold is set first so that the loop can show that a change under the state image mask leaves
    // the other state bits alone.
    tree.SetItemState(exits, TVIS_BOLD, TVIS_BOLD);
    struct CheckCase
    {
        UINT image;
        BOOL check;
    };
    // The image index sits in bits 12 to 15. Image 3 gives 0x3000, which shifts down to 3 and
    // reads as 2; image 0 reads as -1, which is nonzero and so counts as true.
    constexpr CheckCase kCases[] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}};
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.image);
        tree.SetItemState(exits, INDEXTOSTATEIMAGEMASK(c.image), TVIS_STATEIMAGEMASK);
        EXPECT_EQ(c.check, tree.GetCheck(exits));
        EXPECT_EQ(INDEXTOSTATEIMAGEMASK(c.image) | TVIS_BOLD,
                  tree.GetItemState(exits, TVIS_STATEIMAGEMASK | TVIS_BOLD));
    }
    // SetCheck checks by default and picks image 2, hence 0x2000. FALSE picks image 1, an
    // unchecked box, and not image 0, which would show no box at all.
    tree.SetCheck(exits);
    EXPECT_EQ(0x2000u, tree.GetItemState(exits, TVIS_STATEIMAGEMASK));
    tree.SetCheck(exits, FALSE);
    EXPECT_EQ(0x1000u, tree.GetItemState(exits, TVIS_STATEIMAGEMASK));
    EXPECT_EQ(static_cast<UINT>(TVIS_BOLD), tree.GetItemState(exits, TVIS_BOLD));
}

TEST_F(CTreeCtrlTest, AClickIsToldBeforeTheSelectionMovesAndAnItemInsideIsReachedThroughItsParentsButton)
{
    // "Level 2" is hidden at first, so the driver opens Levels before it clicks the item. The
    // trace has a single NM_CLICK, after the expansion, so opening the parent logs no click of its
    // own.
    View().SelectTreeItem(IDC_TREE, {"Levels", "Level 2"});
    EXPECT_THAT(
        dialog.Trace(IDC_TREE,
                     {"TVN_ITEMEXPANDING", "TVN_ITEMEXPANDED", "NM_CLICK", "TVN_SELCHANGING", "TVN_SELCHANGED"}),
        ElementsAre("TVN_ITEMEXPANDING \"Levels\" expand", "TVN_ITEMEXPANDED \"Levels\" expand", "NM_CLICK",
                    "TVN_SELCHANGING none -> \"Level 2\" by mouse", "TVN_SELCHANGED none -> \"Level 2\" by mouse"));
    EXPECT_EQ((TreePath{"Levels", "Level 2"}), View().SelectedTreeItem(IDC_TREE));
    EXPECT_EQ(static_cast<UINT>(TVIS_SELECTED), tree.GetItemState(tree.GetSelectedItem(), TVIS_SELECTED));
}

TEST_F(CTreeCtrlTest, ARefusedSelectionChangeKeepsTheOldOneAndANullItemClearsIt)
{
    tree.SelectItem(zones);
    // A nonzero answer to TVN_SELCHANGING refuses the change. The return type is spelled out
    // because TRUE and std::nullopt have no common type for the lambda to deduce.
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == TVN_SELCHANGING) return TRUE;
        return std::nullopt;
    };
    View().SelectTreeItem(IDC_TREE, {"Exit"});
    EXPECT_EQ(zones, tree.GetSelectedItem());
    // With the handler still in place the clearing below would be refused as well, and without
    // ClearLog the refused attempt would show up in the trace.
    dialog.onNotify = nullptr;
    dialog.ClearLog();
    EXPECT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(nullptr, tree.GetSelectedItem());
    EXPECT_EQ(0u, tree.GetItemState(zones, TVIS_SELECTED));
    // "unknown" is the action of a selection the program makes, as opposed to one made by mouse or
    // keyboard.
    EXPECT_THAT(Selection(),
                ElementsAre("TVN_SELCHANGING \"Zones\" -> none unknown", "TVN_SELCHANGED \"Zones\" -> none unknown"));
}

TEST_F(CTreeCtrlTest, TheProgramsExpandIsToldTheFirstTimeOnly)
{
    EXPECT_TRUE(tree.Expand(levels, TVE_EXPAND));
    EXPECT_TRUE(tree.Expand(levels, TVE_COLLAPSE));
    // The toggle opens Levels again without a notification, since the item was expanded once
    // before.
    EXPECT_TRUE(tree.Expand(levels, TVE_TOGGLE));
    EXPECT_FALSE(tree.Expand(exits, TVE_EXPAND));
    // Without a list of codes the trace is the tree's whole log. Two entries therefore prove that
    // the collapse, the toggle and the failed expansion of the childless Exit said nothing.
    EXPECT_THAT(dialog.Trace(IDC_TREE),
                ElementsAre("TVN_ITEMEXPANDING \"Levels\" expand", "TVN_ITEMEXPANDED \"Levels\" expand"));
    EXPECT_TRUE(View().IsTreeItemExpanded(IDC_TREE, {"Levels"}));
}

TEST_F(CTreeCtrlTest, AParentRefusingAnExpansionKeepsTheItemClosed)
{
    // Any nonzero answer to TVN_ITEMEXPANDING stops the expansion, and Expand reports that as
    // FALSE.
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == TVN_ITEMEXPANDING) return TRUE;
        return std::nullopt;
    };
    EXPECT_FALSE(tree.Expand(levels, TVE_EXPAND));
    EXPECT_FALSE(View().IsTreeItemExpanded(IDC_TREE, {"Levels"}));
}

TEST_F(CTreeCtrlTest, CollapsingAroundTheSelectionMovesItUpToTheCollapsedItem)
{
    // Selecting an item under a collapsed parent opens the parent first. That may log expansions,
    // so the log is cleared before the collapse under test.
    tree.SelectItem(tree.GetChildItem(levels));
    EXPECT_TRUE(View().IsTreeItemExpanded(IDC_TREE, {"Levels"}));
    dialog.ClearLog();
    View().CollapseTreeItem(IDC_TREE, {"Levels"});
    EXPECT_EQ(levels, tree.GetSelectedItem());
    // The driver does the collapsing, yet the action reads "unknown": the tree moves the selection
    // itself, because the selected item would otherwise be hidden.
    EXPECT_THAT(Selection(), ElementsAre("TVN_SELCHANGING \"Level 1\" -> \"Levels\" unknown",
                                         "TVN_SELCHANGED \"Level 1\" -> \"Levels\" unknown"));
}

TEST_F(CTreeCtrlTest, DeletingToldChildrenFirstAndTheSelectionMovesToTheNextSibling)
{
    // The selection sits inside the branch to be deleted, so it has to leave the whole branch:
    // Exit is the sibling that follows Levels.
    tree.SelectItem(tree.GetChildItem(levels));
    dialog.ClearLog();
    EXPECT_TRUE(tree.DeleteItem(levels));
    EXPECT_EQ(exits, tree.GetSelectedItem());
    // The selection moves before anything is deleted, and each item is told while its text can
    // still be read. Children come before their parent.
    EXPECT_THAT(dialog.Trace(IDC_TREE, {"TVN_SELCHANGED", "TVN_DELETEITEM"}),
                ElementsAre("TVN_SELCHANGED \"Level 1\" -> \"Exit\" unknown", "TVN_DELETEITEM \"Level 1\"",
                            "TVN_DELETEITEM \"level 10\"", "TVN_DELETEITEM \"Level 2\"", "TVN_DELETEITEM \"Levels\""));
    EXPECT_FALSE(View().HasTreeItem(IDC_TREE, {"Levels"}));
    dialog.ClearLog();
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(0u, tree.GetCount());
    EXPECT_EQ(nullptr, tree.GetSelectedItem());
    // Zones, Queue and Exit are what the first deletion left.
    EXPECT_EQ(3u, dialog.Trace(IDC_TREE, {"TVN_DELETEITEM"}).size());
}

TEST_F(CTreeCtrlTest, CheckBoxesToggleAfterTheClickIsToldAndLeaveTheSelection)
{
    // A second tree, made a child of the dialog under an id outside the template, so that its
    // notifications reach the same log and the same onNotify.
    CTreeCtrl boxes;
    ASSERT_TRUE(boxes.Create(WS_VISIBLE | WS_BORDER | TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_LINESATROOT,
                             RECT{300, 300, 500, 420}, &dialog, 3002));
    const HTREEITEM gate = boxes.InsertItem("Gate");
    boxes.InsertItem("Queue");
    // With TVS_CHECKBOXES a new item gets image 1, which reads as 0. An item without an image
    // would read as -1 and fail here.
    EXPECT_FALSE(boxes.GetCheck(gate));
    boxes.SelectItem(gate);
    // An unchecked box reads as 0, so -1 would show that the handler never ran.
    int checkAtClick = -1;
    dialog.onNotify = [&](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == NM_CLICK) checkAtClick = boxes.GetCheck(boxes.GetNextSiblingItem(gate));
        return std::nullopt;
    };
    DialogView d = View();
    d.ClickTreeCheckBox(3002, {"Queue"});
    EXPECT_EQ(0, checkAtClick);
    // The driver reports the state image itself, 2 for checked and 1 for unchecked, where GetCheck
    // gives one less.
    EXPECT_EQ(2, d.TreeCheckState(3002, {"Queue"}));
    EXPECT_EQ(gate, boxes.GetSelectedItem());
    d.SetTreeCheck(3002, {"Queue"}, false);
    EXPECT_EQ(1, d.TreeCheckState(3002, {"Queue"}));
    // Space toggles the selected item, which is still Gate, and not Queue, whose box was clicked
    // last.
    d.PressKey(VK_SPACE);
    EXPECT_TRUE(boxes.GetCheck(gate));
    // Check boxes added to the style later give the items there an unchecked box too.
    tree.ModifyStyle(0, TVS_CHECKBOXES);
    EXPECT_FALSE(tree.GetCheck(exits));
}

// A tree that keeps its own three check images toggles them when the parent sees a click on the state image.
TEST_F(CTreeCtrlTest, ATreeWithItsOwnCheckImagesFindsTheClickedStateImage)
{
    CImageList checks;
    // Four images make three usable ones, since state image 0 means that the item has none.
    ASSERT_TRUE(checks.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0));
    checks.SetImageCount(4);
    tree.SetImageList(&checks, TVSIL_STATE);
    tree.SetItemState(exits, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    dialog.onNotify = [this](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code != NM_CLICK) return std::nullopt;
        // NM_CLICK brings only the plain header for a tree, so the place of the click comes from
        // the cursor. That is a screen point, and HitTest wants client coordinates.
        POINT at{};
        ::GetCursorPos(&at);
        tree.ScreenToClient(&at);
        UINT flags = 0;
        const HTREEITEM hit = tree.HitTest(at, &flags);
        // A click beside the state image, or beside any item, is left to the tree.
        if (hit == nullptr || !(flags & TVHT_ONITEMSTATEICON)) return std::nullopt;
        tree.SetCheck(hit, !tree.GetCheck(hit));
        // The nonzero answer keeps the tree from handling the click any further; the test checks
        // below that nothing got selected.
        return TRUE;
    };
    View().SetTreeCheck(IDC_TREE, {"Exit"}, true);
    EXPECT_TRUE(tree.GetCheck(exits));
    EXPECT_EQ(nullptr, tree.GetSelectedItem());
}

TEST_F(CTreeCtrlTest, RenamingTakesTheTextWhenTheParentAcceptsAndEscapeCancels)
{
    // The new text is taken only if the parent answers TVN_ENDLABELEDIT with a nonzero value; the
    // 0 given when nobody answers would drop "Roof".
    dialog.onNotify = [](NMHDR& header) -> std::optional<LRESULT> {
        if (header.code == TVN_ENDLABELEDIT) return TRUE;
        return std::nullopt;
    };
    View().EditTreeLabel(IDC_TREE, {"Levels", "Level 2"}, "Roof");
    EXPECT_TRUE(View().HasTreeItem(IDC_TREE, {"Levels", "Roof"}));
    // The first text of each entry is read from the tree and the second from the notification. At
    // the end of the edit the item still has its old name, so both show.
    EXPECT_THAT(dialog.Trace(IDC_TREE, {"TVN_BEGINLABELEDIT", "TVN_ENDLABELEDIT"}),
                ElementsAre("TVN_BEGINLABELEDIT \"Level 2\" \"Level 2\"", "TVN_ENDLABELEDIT \"Level 2\" \"Roof\""));
    dialog.ClearLog();
    // EditLabel gives back the edit control, or null if editing could not start. The handler above
    // still accepts everything, but a cancelled edit has no text to take.
    ASSERT_NE(nullptr, tree.EditLabel(exits));
    View().PressKey(VK_ESCAPE);
    EXPECT_EQ("Exit", std::string(tree.GetItemText(exits).GetString()));
    EXPECT_THAT(dialog.Trace(IDC_TREE, {"TVN_ENDLABELEDIT"}), ElementsAre("TVN_ENDLABELEDIT \"Exit\" cancelled"));
}

TEST_F(CTreeCtrlTest, KeysAreToldBeforeTheyMoveTheSelectionAndADragStartsOnceTheMouseMovesFar)
{
    tree.SelectItem(zones);
    tree.SetFocus();
    dialog.ClearLog();
    View().PressKey(VK_DOWN);
    // The key is logged even though there is nothing to open and the selection stays.
    View().PressKey(VK_RIGHT); // Queue has no children
    EXPECT_THAT(
        dialog.Trace(IDC_TREE, {"TVN_KEYDOWN", "TVN_SELCHANGED"}),
        ElementsAre("TVN_KEYDOWN key 40", "TVN_SELCHANGED \"Zones\" -> \"Queue\" by keyboard", "TVN_KEYDOWN key 39"));
    RECT label{};
    // TRUE asks for the rectangle of the text alone, so that its middle is sure to lie on the
    // label and not on empty space in the row.
    ASSERT_TRUE(tree.GetItemRect(exits, &label, TRUE));
    const POINT from{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    dialog.ClearLog();
    // Two pixels stay within the distance that still counts as a click, while the twenty of the
    // second drag go past it.
    PointerInput::Drag(tree, from, POINT{from.x + 2, from.y + 2});
    EXPECT_THAT(dialog.Trace(IDC_TREE, {"TVN_BEGINDRAG"}), IsEmpty());
    PointerInput::Drag(tree, from, POINT{from.x + 20, from.y + 20});
    EXPECT_THAT(dialog.Trace(IDC_TREE, {"TVN_BEGINDRAG"}), ElementsAre("TVN_BEGINDRAG \"Exit\""));
}

// A negative result puts the first item ahead, so smaller data comes first. The difference has to
// fit an int, as it does for the 0 to 3 used here. The last argument, the lParam of TVSORTCB, is
// not needed.
int CALLBACK ByData(LPARAM first, LPARAM second, LPARAM)
{
    return static_cast<int>(first - second);
}

TEST_F(CTreeCtrlTest, SortingByCallbackComparesTheItemsData)
{
    // Counts down along the roots: Zones gets 3, Queue 2, Levels 1 and Exit 0. Ascending data thus
    // turns the order round.
    int data = 3;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
        tree.SetItemData(item, static_cast<DWORD_PTR>(data--));
    // Sorts the direct children of the named parent, here the roots; items below them keep their
    // order.
    TVSORTCB sort{TVI_ROOT, &ByData, 0};
    EXPECT_TRUE(tree.SortChildrenCB(&sort));
    EXPECT_THAT(Texts(tree.GetRootItem()), ElementsAre("Exit", "Levels", "Queue", "Zones"));
}

} // namespace
