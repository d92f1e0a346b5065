/*
 * Drives grid controls through the mouse and keyboard, while the CGridCtrl object behind the
 * window serves to scroll, to find rectangles and to read cells. Nearly every action gets its
 * point from GridCellCentre, which scrolls the cell into sight and fails for one that cannot be
 * pointed at. Editing and picking then go on in the grid's in-place editor, found as a child
 * window, and end with Enter.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/halvix/CGridCellCheck.h"
#include "platform/halvix/CGridCtrl.h"
#include "platform/ui-driver/ComboListItems.h"
#include "platform/ui-driver/GridCells.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinWindow.h"

namespace {

std::string CellName(int row, int column, const ControlRef& control)
{
    return "cell " + std::to_string(row) + ", " + std::to_string(column) + " of " + control.Name();
}

// The grid's open in-place editor; null when none is.
HWND InPlaceEditor(HWND grid)
{
    // A hidden editor counts as none, so callers can take a non-null result as an edit the user
    // could see.
    const HWND editor = GetDlgItem(grid, static_cast<int>(CGridCtrl::IDC_INPLACE_CONTROL));
    return editor != nullptr && IsWindowVisible(editor) ? editor : nullptr;
}

} // namespace

CGridCtrl& DialogView::GridControl(HWND window, const ControlRef& name) const
{
    CGridCtrl* grid = GridCells::Of(window);
    if (grid == nullptr) Fail(name.Name() + " is no grid control");
    return *grid;
}

POINT DialogView::GridCellCentre(HWND grid, const ControlRef& name, int row, int column) const
{
    CGridCtrl& control = GridControl(grid, name);
    // As a person scrolls to a cell before pointing at it.
    control.EnsureVisible(row, column);
    // The scroll has to be delivered before the rectangle is read, or the click could land where
    // the cell used to be.
    Settle();
    CRect rect;
    if (!control.GetCellRect(row, column, &rect))
        Fail("cannot point at " + CellName(row, column, name) + ": there is no such cell");
    RECT client{};
    GetClientRect(grid, &client);
    const POINT centre = rect.CenterPoint();
    // The client's right and bottom edges lie outside it: in a client 300 wide, a centre at x =
    // 300 is already out of sight.
    if (centre.x >= client.right || centre.y >= client.bottom)
        Fail("cannot point at " + CellName(row, column, name) + ": it is out of sight");
    return centre;
}

void DialogView::ClickGridCell(const ControlRef& control, int row, int column, unsigned modifiers)
{
    const HWND grid = Usable(control, "click a cell of");
    PointerInput::Click(grid, GridCellCentre(grid, control, row, column), PointerInput::Button::Left, modifiers);
}

void DialogView::DoubleClickGridCell(const ControlRef& control, int row, int column)
{
    const HWND grid = Usable(control, "double-click a cell of");
    PointerInput::DoubleClick(grid, GridCellCentre(grid, control, row, column));
}

void DialogView::ClickGridCheckBox(const ControlRef& control, int row, int column)
{
    const HWND grid = Usable(control, "tick a cell of");
    // Scrolls the cell into sight first, or fails.
    GridCellCentre(grid, control, row, column);
    CGridCtrl& gridControl = GridControl(grid, control);
    // The cast gives null both for a cell of another class and for no cell at all.
    auto* check = dynamic_cast<CGridCellCheck*>(gridControl.GetCell(row, column));
    if (check == nullptr) Fail("cannot tick " + CellName(row, column, control) + ": it has no check box");
    CRect cell;
    gridControl.GetCellRect(row, column, &cell);
    // The box is worked out from the cell's size alone, relative to the cell's corner, so it is
    // shifted into the grid: a box starting at 3 in a cell whose left is 80 starts at 83.
    CRect box = check->CheckBoxRect(cell.Size());
    box.OffsetRect(cell.left, cell.top);
    PointerInput::Click(grid, box.CenterPoint(), PointerInput::Button::Left, NoModifiers);
}

void DialogView::EditGridControlCell(HWND grid, const ControlRef& name, int row, int column, std::string_view text)
{
    const std::string cell = CellName(row, column, name);
    // The click puts the cell in place for the keys that follow, which go to whatever has the
    // focus rather than to a named window.
    ClickAt(grid, GridCellCentre(grid, name, row, column));
    // F2 opens the edit on the shown text, which is then selected and deleted; a typed character opens it on itself.
    if (text.empty())
        PressKey(VK_F2);
    else
        Type(text);
    const HWND editor = InPlaceEditor(grid);
    if (editor == nullptr) Fail("cannot edit " + cell + ": no edit began");
    if (text.empty()) {
        PressKey(VK_HOME);
        PressKey(VK_END, WithShift);
        PressKey(VK_DELETE);
    }
    PressKey(VK_RETURN);
    // Only the handle is compared, so an editor that Enter has closed is never touched, and a
    // different one opened in its place is no failure.
    if (InPlaceEditor(grid) == editor) Fail("the edit of " + cell + " stays open after Enter");
}

void DialogView::PickGridComboItem(const ControlRef& control, int row, int column, const ItemRef& item)
{
    const HWND grid = Usable(control, "pick from a cell of");
    const std::string cell = CellName(row, column, control);
    PointerInput::DoubleClick(grid, GridCellCentre(grid, control, row, column));
    const HWND list = InPlaceEditor(grid);
    if (list == nullptr || !ComboListItems::Handles(list) || !ComboListItems(list).IsComboBox())
        Fail("cannot pick from " + cell + ": no list opens");
    const ComboListItems items(list);
    // A number is taken as the index; a text is compared whole with each item, and the first of
    // several equal ones wins because the loop stops once index is set.
    int index = item.ByNumber() ? item.Number() : -1;
    for (int i = 0; i < items.Count() && index < 0; ++i)
        if (items.Text(i) == item.Text()) index = i;
    if (index < 0 || index >= items.Count()) Fail("the list of " + cell + " has no " + item.Name());
    PickItem(list, index, item.Name(), "the list of " + cell);
    // Enter goes to the focus, so if the pick had already closed the list, the key would reach
    // some other window.
    if (!IsWindow(list) || !IsWindowVisible(list)) Fail("the list of " + cell + " closed before Enter");
    PressKey(VK_RETURN);
}

unsigned DialogView::GridCellState(const ControlRef& control, int row, int column) const
{
    // Reading needs only that the control is found, not that it is usable, so the state of a
    // disabled or hidden grid can be asked for too. Nothing is scrolled; the cell is just checked
    // to exist.
    const CGridCtrl& grid = GridControl(Control(control), control);
    if (!grid.IsValid(row, column)) Fail("there is no " + CellName(row, column, control));
    return grid.GetItemState(row, column);
}
