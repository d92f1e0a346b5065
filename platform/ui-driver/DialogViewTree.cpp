/*
 * Reads and drives tree views, with items named by the path of texts from the root. Verbs that act
 * go through Reach, which opens the collapsed items above the target with Toggle; verbs that only
 * read use the path as it is and open nothing. Existing turns a missing item into a failure, so
 * its callers get a handle that is not null. Clicks go to places that TreeItems gives, and these
 * are asked for only after Reach, as opening items moves others.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/ui-driver/PointerInput.h"
#include "platform/ui-driver/TreeItems.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinWindow.h"

namespace {

// Builds the name for messages, each text quoted: a path of A and B reads as item "A" > "B".
std::string NameOf(const TreePath& path)
{
    std::string name = "item";
    for (std::size_t i = 0; i < path.size(); ++i)
        name += (i == 0 ? " " : " > ") + WindowDump::Quoted(path[i]);
    return name;
}

// Returns the window it was given, so the check can wrap the lookup in one expression.
HWND TreeOf(const DialogView& view, HWND window, const ControlRef& control)
{
    if (!TreeItems::Handles(window)) view.Fail(control.Name() + " is no tree view");
    return window;
}

HTREEITEM Existing(const DialogView& view, HWND tree, const ControlRef& control, const TreePath& path)
{
    const HTREEITEM item = TreeItems(tree).Find(path);
    if (item == nullptr) view.Fail(control.Name() + " has no " + NameOf(path));
    return item;
}

// Opens or closes the item: its button, or a double click on its label when there is none.
void Toggle(const DialogView& view, HWND tree, const TreePath& path, HTREEITEM item, bool expand)
{
    const TreeItems items(tree);
    // A click would flip the state, so an item already in the wanted one is left alone. This also
    // lets an item without children be closed without a failure.
    if (items.IsExpanded(item) == expand) return;
    if (!items.HasChildren(item)) view.Fail("cannot open " + NameOf(path) + ": it has no items under it");
    const POINT button = items.Button(item);
    // The hit test tells whether a button is really drawn at that place.
    if (items.PartAt(button) & TVHT_ONITEMBUTTON)
        PointerInput::Click(tree, button);
    else
        PointerInput::DoubleClick(tree, items.Label(item));
    // Handlers may destroy or refill the tree during the click. So the window is tested first,
    // then the path must still lead to the same item, and only then is its handle used again.
    if (!IsWindow(tree) || TreeItems(tree).Find(path) != item || items.IsExpanded(item) != expand)
        view.Fail("cannot " + std::string(expand ? "open " : "close ") + NameOf(path) + ": the tree refused");
}

// The item, each collapsed item above it opened on the way.
HTREEITEM Reach(const DialogView& view, HWND tree, const ControlRef& control, const TreePath& path)
{
    if (path.empty()) view.Fail("an empty path names no item of " + control.Name());
    // Stops short of the target itself: for A > B > C it opens A, then A > B. Each level is looked
    // up after the one above was opened, so items added on opening are found.
    for (std::size_t depth = 1; depth < path.size(); ++depth) {
        const TreePath above(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth));
        Toggle(view, tree, above, Existing(view, tree, control, above), true);
    }
    return Existing(view, tree, control, path);
}

} // namespace

bool DialogView::HasTreeItem(const ControlRef& control, const TreePath& path) const
{
    return TreeItems(TreeOf(*this, Control(control), control)).Find(path) != nullptr;
}

TreePath DialogView::SelectedTreeItem(const ControlRef& control) const
{
    const TreeItems items(TreeOf(*this, Control(control), control));
    const HTREEITEM selected = items.Selected();
    // No selection gives an empty path, which names no item.
    return selected != nullptr ? items.PathOf(selected) : TreePath{};
}

bool DialogView::IsTreeItemExpanded(const ControlRef& control, const TreePath& path) const
{
    const HWND tree = TreeOf(*this, Control(control), control);
    return TreeItems(tree).IsExpanded(Existing(*this, tree, control, path));
}

int DialogView::TreeCheckState(const ControlRef& control, const TreePath& path) const
{
    const HWND tree = TreeOf(*this, Control(control), control);
    // Gives the number of the state image as it is; SetTreeCheck counts 1 as unchecked and 2 as
    // checked.
    return TreeItems(tree).StateImage(Existing(*this, tree, control, path));
}

void DialogView::ExpandTreeItem(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "open an item of"), control);
    Toggle(*this, tree, path, Reach(*this, tree, control, path), true);
}

void DialogView::CollapseTreeItem(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "close an item of"), control);
    // The items above are opened even to close this one, and they stay open.
    Toggle(*this, tree, path, Reach(*this, tree, control, path), false);
}

void DialogView::SelectTreeItem(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "select an item of"), control);
    // Reach is an argument of Label and so runs first; the label is measured once the items above
    // are open.
    PointerInput::Click(tree, TreeItems(tree).Label(Reach(*this, tree, control, path)));
}

void DialogView::DragTreeItem(const ControlRef& from, const TreePath& path, const ControlRef& to)
{
    const HWND tree = TreeOf(*this, Usable(from, "drag an item of"), from);
    DragFrom(tree, TreeItems(tree).Label(Reach(*this, tree, from, path)), from, to);
}

void DialogView::ToggleTreeItem(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "select an item of"), control);
    // Ctrl is held during the click, as in ToggleItem.
    PointerInput::Click(tree, TreeItems(tree).Label(Reach(*this, tree, control, path)), PointerInput::Button::Left,
                        WithControl);
}

void DialogView::DoubleClickTreeItem(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "double-click an item of"), control);
    PointerInput::DoubleClick(tree, TreeItems(tree).Label(Reach(*this, tree, control, path)));
}

void DialogView::ClickTreeCheckBox(const ControlRef& control, const TreePath& path)
{
    const HWND tree = TreeOf(*this, Usable(control, "check an item of"), control);
    const TreeItems items(tree);
    const POINT box = items.StateIcon(Reach(*this, tree, control, path));
    // An item without a check box has no state icon at that point, so the hit test fails before a
    // click could land elsewhere on the item.
    if (!(items.PartAt(box) & TVHT_ONITEMSTATEICON)) Fail("cannot check " + NameOf(path) + ": it has no check box");
    PointerInput::Click(tree, box);
}

void DialogView::SetTreeCheck(const ControlRef& control, const TreePath& path, bool checked)
{
    const int wanted = checked ? 2 : 1;
    // The state is read again after each click, as a box may go through more than two states: from
    // 2 over 3 to 1 takes two clicks. The limit of three ends the loop if the box does not follow.
    for (int clicks = 0; clicks < 3 && TreeCheckState(control, path) != wanted; ++clicks)
        ClickTreeCheckBox(control, path);
    if (TreeCheckState(control, path) != wanted)
        Fail("clicking the check box of " + NameOf(path) + " does not make it " + (checked ? "checked" : "unchecked"));
}

void DialogView::EditTreeLabel(const ControlRef& control, const TreePath& path, std::string_view text)
{
    const HWND tree = TreeOf(*this, Usable(control, "rename an item of"), control);
    auto edit = reinterpret_cast<HWND>(SendMessage(tree, TVM_GETEDITCONTROL, 0, 0));
    if (edit == nullptr) {
        // Selecting also opens the items above and clicks the label, after which F2 is meant for
        // this item. The edit is then asked for again, and a null answer is left to
        // TypeIntoLabelEdit to report.
        SelectTreeItem(control, path);
        PressKey(VK_F2);
        edit = reinterpret_cast<HWND>(SendMessage(tree, TVM_GETEDITCONTROL, 0, 0));
    }
    TypeIntoLabelEdit(edit, "the label of " + NameOf(path) + " of " + control.Name(), text);
}
