/*
 * Reads and drives the items of combo boxes, list boxes and list views. An ItemRef is turned into
 * an index by IndexOf, the index into a window and point by PlaceOf, and PointerInput acts there,
 * so the verbs share one lookup and one set of failures. Reading verbs take the window from
 * Control, acting ones from Usable. A combo box gets its list opened by PickItem before an item is
 * clicked, and label edits end in TypeIntoLabelEdit, which presses keys and so depends on the
 * focus.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/ui-driver/ComboListItems.h"
#include "platform/ui-driver/ListViewRows.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <algorithm>

namespace {

// Gathers the texts in index order, so that a place in the vector is the item's index; IndexOf
// builds on this. A window of another kind fails here, which spares the callers a check of their
// own.
std::vector<std::string> TextsOf(const DialogView& view, HWND window, const ControlRef& control)
{
    std::vector<std::string> texts;
    if (ComboListItems::Handles(window)) {
        const ComboListItems items(window);
        for (int i = 0; i < items.Count(); ++i)
            texts.push_back(items.Text(i));
    } else if (ListViewRows::Handles(window)) {
        const ListViewRows rows(window);
        for (int i = 0; i < rows.Count(); ++i)
            texts.push_back(rows.Text(i));
    } else {
        view.Fail(control.Name() + " has no items: it is no combo box, list box or list view");
    }
    return texts;
}

int IndexOf(const DialogView& view, HWND window, const ControlRef& control, const ItemRef& item)
{
    const std::vector<std::string> texts = TextsOf(view, window, control);
    // Numbers count from 0: with three items, 0 to 2 pass, and -1 and 3 fail.
    if (item.ByNumber()) {
        if (item.Number() < 0 || item.Number() >= static_cast<int>(texts.size()))
            view.Fail(control.Name() + " has no " + item.Name());
        return item.Number();
    }
    // The whole text must match exactly, case included. Of several items with the same text the
    // first is taken; the others can be reached by number.
    const auto found = std::find(texts.begin(), texts.end(), item.Text());
    if (found == texts.end()) view.Fail(control.Name() + " has no " + item.Name());
    return static_cast<int>(found - texts.begin());
}

// Where a person points to act on the item, in the client coordinates of the window returned.
std::pair<HWND, POINT> PlaceOf(HWND window, int index)
{
    // A list view is its own target, while the items of a combo box lie in its list window, so the
    // point is only valid together with the window returned.
    if (ListViewRows::Handles(window)) return {window, ListViewRows(window).Centre(index)};
    const ComboListItems items(window);
    return {items.ListWindow(), items.Centre(index)};
}

} // namespace

std::vector<std::string> DialogView::Items(const ControlRef& control) const
{
    return TextsOf(*this, Control(control), control);
}

std::vector<int> DialogView::SelectedItems(const ControlRef& control) const
{
    const HWND window = Control(control);
    // Called only for its failure: without it, a window that has no items would be handed to
    // ComboListItems below.
    TextsOf(*this, window, control);
    return ListViewRows::Handles(window) ? ListViewRows(window).Selected() : ComboListItems(window).Selected();
}

int DialogView::SelectedItem(const ControlRef& control) const
{
    const std::vector<int> selected = SelectedItems(control);
    // No selection gives -1, which no item has as its index; of several selected items the first
    // reported one counts.
    return selected.empty() ? -1 : selected.front();
}

std::string DialogView::ItemText(const ControlRef& control, const ItemRef& item, int column) const
{
    const HWND window = Control(control);
    if (!ListViewRows::Handles(window)) Fail(control.Name() + " has no columns: it is no list view");
    const ListViewRows rows(window);
    // Columns count from 0, and the check comes before the item is looked up, so a bad column is
    // reported first.
    if (column < 0 || column >= rows.Columns()) Fail(control.Name() + " has no column " + std::to_string(column));
    return rows.Text(IndexOf(*this, window, control, item), column);
}

void DialogView::SelectItem(const ControlRef& control, const ItemRef& item)
{
    const HWND window = Usable(control, "select an item of");
    PickItem(window, IndexOf(*this, window, control, item), item.Name(), control.Name());
}

// Clicks an item whose index the caller has already checked, as IndexOf does; the two names serve
// only the failure message. List boxes and list views skip the drop-down step and are clicked
// directly.
void DialogView::PickItem(HWND window, int index, const std::string& item, const std::string& name)
{
    if (ComboListItems::Handles(window) && ComboListItems(window).IsComboBox()) {
        const ComboListItems items(window);
        const HWND combo = items.Window();
        // A simple combo box shows its list all the time and has no button to drop it. The kind is
        // a value within the style bits, so it is masked out and compared rather than tested as a
        // flag.
        const bool simple = (GetWindowLong(combo, GWL_STYLE) & CBS_KINDMASK) == CBS_SIMPLE;
        // The button is clicked only while the list is closed, since a click on it with the list
        // open would close the list again.
        if (!simple && !SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) {
            COMBOBOXINFO info{};
            // The size must be filled in before the call, or the combo box rejects the structure.
            info.cbSize = sizeof info;
            SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
            // The button rectangle is in the client coordinates of the combo box: a button from 80
            // to 100 is clicked at 90.
            PointerInput::Click(combo, POINT{(info.rcButton.left + info.rcButton.right) / 2,
                                             (info.rcButton.top + info.rcButton.bottom) / 2});
            // Handlers run by the click may destroy the combo box, so the handle is tested before
            // a message is sent to it.
            if (!IsWindow(combo) || !SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0))
                Fail("cannot select " + item + " of " + name + ": its list does not drop down");
        }
    }
    // The place is asked for only now, with the list already open.
    const auto [target, point] = PlaceOf(window, index);
    PointerInput::Click(target, point);
}

void DialogView::ToggleItem(const ControlRef& control, const ItemRef& item)
{
    const HWND window = Usable(control, "select an item of");
    const int index = IndexOf(*this, window, control, item);
    // A list view allows several selected items unless a style forbids it, a list box only if one
    // of two styles asks for it, and a combo box not at all.
    const bool multiple = ListViewRows::Handles(window)
                              ? !(GetWindowLong(window, GWL_STYLE) & LVS_SINGLESEL)
                              : !ComboListItems(window).IsComboBox() &&
                                    (GetWindowLong(window, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
    if (!multiple) Fail("cannot add to the selection of " + control.Name() + ": it selects one item only");
    const auto [target, point] = PlaceOf(window, index);
    // With Ctrl held, the click changes this item and leaves the rest of the selection as it is.
    PointerInput::Click(target, point, PointerInput::Button::Left, WithControl);
}

void DialogView::DragItem(const ControlRef& from, const ItemRef& item, const ControlRef& to)
{
    const HWND window = Usable(from, "drag an item of");
    if (!ListViewRows::Handles(window)) Fail("cannot drag an item of " + from.Name() + ": it is no list view");
    // The window half of the place can be dropped here, because for a list view it is the window
    // passed in.
    DragFrom(window, PlaceOf(window, IndexOf(*this, window, from, item)).second, from, to);
}

void DialogView::DoubleClickItem(const ControlRef& control, const ItemRef& item)
{
    const HWND window = Usable(control, "double-click an item of");
    const auto [target, point] = PlaceOf(window, IndexOf(*this, window, control, item));
    PointerInput::DoubleClick(target, point);
}

void DialogView::DoubleClickCell(const ControlRef& control, const ItemRef& item, int column)
{
    const HWND window = Usable(control, "double-click a cell of");
    if (!ListViewRows::Handles(window))
        Fail("cannot double-click a cell of " + control.Name() + ": it is no list view");
    const ListViewRows rows(window);
    if (column < 0 || column >= rows.Columns()) Fail(control.Name() + " has no column " + std::to_string(column));
    PointerInput::DoubleClick(window, rows.Centre(IndexOf(*this, window, control, item), column));
}

void DialogView::RightClickItem(const ControlRef& control, const ItemRef& item)
{
    const HWND window = Usable(control, "right-click an item of");
    const auto [target, point] = PlaceOf(window, IndexOf(*this, window, control, item));
    PointerInput::Click(target, point, PointerInput::Button::Right);
}

void DialogView::RightClick(const ControlRef& control)
{
    const HWND window = Usable(control, "right-click");
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so half its right and bottom is the middle: 200 by 50
    // gives 100, 25.
    PointerInput::Click(window, POINT{client.right / 2, client.bottom / 2}, PointerInput::Button::Right);
}

void DialogView::EditItemLabel(const ControlRef& control, const ItemRef& item, std::string_view text)
{
    const HWND window = Usable(control, "rename an item of");
    if (!ListViewRows::Handles(window)) Fail("cannot rename an item of " + control.Name() + ": it is no list view");
    // An edit that is already open is typed into as it is; only without one is the item selected
    // and F2 pressed.
    auto edit = reinterpret_cast<HWND>(SendMessage(window, LVM_GETEDITCONTROL, 0, 0));
    if (edit == nullptr) {
        SelectItem(control, item);
        // A parent may move the focus away as the selection changes (into the page showing the item); a person
        // then clicks the item again, so F2 reaches the list.
        if (GetFocus() != window && IsWindow(window)) SelectItem(control, item);
        PressKey(VK_F2);
        edit = reinterpret_cast<HWND>(SendMessage(window, LVM_GETEDITCONTROL, 0, 0));
    }
    TypeIntoLabelEdit(edit, "the label of " + item.Name() + " of " + control.Name(), text);
}

// Replaces the text of an open label edit and closes it with Enter; the tree view verbs use it
// too. A null edit is accepted and reported as one that did not open, so callers can pass on the
// answer of their message unchecked.
void DialogView::TypeIntoLabelEdit(HWND edit, const std::string& name, std::string_view text)
{
    if (edit == nullptr) Fail("cannot rename " + name + ": no label edit opens");
    // Keys go to the focus and not to a given window, so without this check the text could land in
    // another control.
    if (GetFocus() != edit) Fail("cannot type into " + name + ": its edit does not have the focus");
    // Home and then Shift+End select the old text, which typing then replaces. An empty text types
    // nothing, so Delete has to remove the selection.
    PressKey(VK_HOME);
    PressKey(VK_END, WithShift);
    if (text.empty())
        PressKey(VK_DELETE);
    else
        Type(text);
    // An Enter pressed after the edit closed would reach the dialog's default button.
    if (!IsWindow(edit)) Fail("the edit of " + name + " closed before the text was complete");
    PressKey(VK_RETURN);
    // Enter normally destroys the edit, so a window that still exists means the label was not
    // accepted.
    if (IsWindow(edit)) Fail("the edit of " + name + " stays open after Enter");
}
