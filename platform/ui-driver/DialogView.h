#pragma once
// A dialog as a person sees and works it. Controls are found by id or by their text (the '&' of a mnemonic left
// out); input goes through the paths real input takes: posted mouse and key messages, pumped through the dialog's
// keyboard handling, so the controls send the notifications Windows sends. A control that is missing, hidden or
// disabled, or a dialog that has closed, fails the action with UiDriverFailure and the dialog's dump.
//
// Verbs for further control families (selecting items in lists, trees and tabs) are members like these, each family
// in its own DialogView*.cpp beside this one, built on Usable, Settle and Fail; how a family's state reads in the dump
// goes into ControlHooks.

#include "platform/win/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CGridCtrl;
class CWnd;
struct GraphBarGeometry;
struct KeyStroke;
struct RichEditRun;

// "control 1001" or "control \"OK\"", for failure messages.
std::string DialogRefName(const char* word, bool byNumber, int number, const std::string& text);

// A thing of a dialog named by its number (a control's id, a tab's or an item's index) or by its text.
template <class Kind> class DialogRef
{
public:
    DialogRef(int number) : m_number(number), m_byNumber(true) {}
    DialogRef(const char* text) : DialogRef(std::string(text)) {}
    DialogRef(std::string text) : m_number(-1), m_byNumber(false), m_text(std::move(text)) {}

    bool ByNumber() const { return m_byNumber; }
    int Number() const { return m_number; }
    const std::string& Text() const { return m_text; }
    std::string Name() const { return DialogRefName(Kind::Word, m_byNumber, m_number, m_text); }

private:
    int m_number;
    bool m_byNumber;
    std::string m_text;
};

struct ControlWord
{
    static constexpr const char* Word = "control";
};
struct TabWord
{
    static constexpr const char* Word = "tab";
};
struct ItemWord
{
    static constexpr const char* Word = "item";
};
// Classes, not aliases, so callers can declare them ahead.
class ControlRef : public DialogRef<ControlWord>
{
public:
    using DialogRef::DialogRef;
};
class TabRef : public DialogRef<TabWord>
{
public:
    using DialogRef::DialogRef;
};
// An item of a combo box, list box or list view (a list view's label).
class ItemRef : public DialogRef<ItemWord>
{
public:
    using DialogRef::DialogRef;
};

// An item of a tree view, by the texts of the items from the root down to it.
using TreePath = std::vector<std::string>;

// Modifier keys held while a key is pressed.
enum KeyModifiers : unsigned
{
    NoModifiers = 0,
    WithShift = 1,
    WithControl = 2
};

class DialogView
{
public:
    explicit DialogView(HWND dialog);
    explicit DialogView(const CWnd& dialog);

    HWND Window() const;
    std::string Caption() const;
    // The window still exists and shows.
    bool IsOpen() const;
    std::string Dump() const;
    // Saves the dialog as a person sees it, frame and controls, and the popups it has open over it (a dropped list, a
    // menu, a message box, a dialog opened from it), as a PNG file; fails when the file cannot be written.
    void Snapshot(const std::string& path) const;
    // The same of the whole screen: every visible top-level window in z-order.
    static void SnapshotScreen(const std::string& path);

    // Every control of the dialog counts, also those of dialogs embedded in it; a name two controls answer to fails.
    HWND Control(const ControlRef& control) const;
    bool Has(const ControlRef& control) const;
    std::string Text(const ControlRef& control) const;
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int CheckState(const ControlRef& control) const;
    bool IsChecked(const ControlRef& control) const;
    bool IsEnabled(const ControlRef& control) const;
    bool IsVisible(const ControlRef& control) const;
    bool HasFocus(const ControlRef& control) const;
    // An edit's selection as byte offsets (start, end).
    std::pair<int, int> Selection(const ControlRef& control) const;

    // A left click in the middle of the control.
    void Click(const ControlRef& control);
    // Clicks a check box or radio button until it shows the state; fails when clicking cannot get there.
    void SetCheck(const ControlRef& control, int state);
    void Check(const ControlRef& control);
    void Uncheck(const ControlRef& control);
    // Clicks into the control, selects all its text with Home and Shift+End, and types the new text over it (an
    // empty text deletes it).
    void SetText(const ControlRef& control, std::string_view text);
    // Clicks into the control (the caret lands after the text) and types.
    void Type(const ControlRef& control, std::string_view text);
    // Types into whatever has the focus; "\n" is the Enter key.
    void Type(std::string_view text);
    // A key pressed and released where the focus is.
    void PressKey(int virtualKey, unsigned modifiers = NoModifiers);
    // A key going down, and held until it is let go, where the focus is at each moment (Ctrl held through a drag).
    void HoldKey(int virtualKey);
    void ReleaseKey(int virtualKey);
    // Clicks OK, or Cancel; fails when the dialog has no such button.
    void Ok();
    void Cancel();
    // The close box of the caption.
    void Close();

    // The tabs of the dialog's property sheet: the dialog itself, or a sheet embedded in it.
    std::vector<std::string> Tabs() const;
    // -1 when no tab is selected.
    int SelectedTab() const;
    bool IsTabEnabled(const TabRef& tab) const;
    // Clicks the tab. A disabled tab fails the action after the click, which the tab control must have ignored.
    void SelectTab(const TabRef& tab);
    // Clicks the sheet's Apply button; fails when the sheet has none or it is disabled.
    void Apply();

    // Presses the left button in the middle of the source, moves the mouse beyond the drag distance and on to the
    // middle of the target, and releases it there; fails when the source starts no drag (nothing takes the mouse).
    // What is dragged is what the source has selected.
    void DragAndDrop(const ControlRef& from, const ControlRef& to);
    // The same from the middle of the list view's item, which it selects as the press does.
    void DragItem(const ControlRef& from, const ItemRef& item, const ControlRef& to);

    // Combo boxes (extended ones too), list boxes and list views: the items' texts (a list view's labels), and the
    // selected items (the first of them, -1 for none).
    std::vector<std::string> Items(const ControlRef& control) const;
    int SelectedItem(const ControlRef& control) const;
    std::vector<int> SelectedItems(const ControlRef& control) const;
    // A list view's text in a column.
    std::string ItemText(const ControlRef& control, const ItemRef& item, int column) const;
    // Picks the item as a person does: a combo box is dropped down and the item clicked in its list; an item of a
    // list box or list view is scrolled into view and clicked.
    void SelectItem(const ControlRef& control, const ItemRef& item);
    // Control+click: adds the item to the selection of a multiple-selection list box or list view, or takes it out.
    void ToggleItem(const ControlRef& control, const ItemRef& item);
    void DoubleClickItem(const ControlRef& control, const ItemRef& item);
    // A list view's cell in the column (from 0) of the item's row.
    void DoubleClickCell(const ControlRef& control, const ItemRef& item, int column);
    void RightClickItem(const ControlRef& control, const ItemRef& item);
    // Renames a list view item in its label edit: opened with F2 (unless the program opened it), the text typed over
    // the old one, Enter pressed. Fails when no edit opens, as when the parent refuses the edit.
    void EditItemLabel(const ControlRef& control, const ItemRef& item, std::string_view text);

    // Tree views. An item inside collapsed ones is reached as a person reaches it: each collapsed item on the way is
    // opened with its button (a double click on its label when the tree has no buttons).
    bool HasTreeItem(const ControlRef& control, const TreePath& path) const;
    // Empty when nothing is selected.
    TreePath SelectedTreeItem(const ControlRef& control) const;
    bool IsTreeItemExpanded(const ControlRef& control, const TreePath& path) const;
    // The item's state image: 0 none, 1 unchecked, 2 checked, 3 the third image.
    int TreeCheckState(const ControlRef& control, const TreePath& path) const;
    void ExpandTreeItem(const ControlRef& control, const TreePath& path);
    void CollapseTreeItem(const ControlRef& control, const TreePath& path);
    void SelectTreeItem(const ControlRef& control, const TreePath& path);
    // Control+click on the item's label: a tree that selects many items adds it to its selection or takes it out.
    void ToggleTreeItem(const ControlRef& control, const TreePath& path);
    // Presses on the item's label and drags from there to the middle of the target, as DragAndDrop; the press does
    // not select, so what is dragged is what the tree had selected.
    void DragTreeItem(const ControlRef& from, const TreePath& path, const ControlRef& to);
    void DoubleClickTreeItem(const ControlRef& control, const TreePath& path);
    // One click on the item's state image, its check box.
    void ClickTreeCheckBox(const ControlRef& control, const TreePath& path);
    // Clicks the check box until it shows checked (state image 2) or unchecked (1); fails when clicking cannot.
    void SetTreeCheck(const ControlRef& control, const TreePath& path, bool checked);
    // As EditItemLabel, for the tree item.
    void EditTreeLabel(const ControlRef& control, const TreePath& path, std::string_view text);

    // Edits and rich edits: selects the text from start to end (byte offsets) as a person does, clicking into the
    // control, pressing Home, then the right arrow up to start and Shift+right arrow up to end. Fails when the caret
    // cannot get there.
    void SelectText(const ControlRef& control, int start, int end);
    // A rich edit's text in runs of one look each.
    std::vector<RichEditRun> Runs(const ControlRef& control) const;

    // Up-down controls and trackbars.
    int Position(const ControlRef& control) const;
    // Clicks the up arrow steps times, or the down arrow for negative steps.
    void Spin(const ControlRef& control, int steps);
    // Holds an arrow down (up for direction > 0) while the virtual clock moves on, so the control repeats its steps
    // with the increments of its acceleration table.
    void HoldSpin(const ControlRef& control, int direction, std::uint64_t milliseconds);
    // Drags the thumb to the position; the arrow keys finish the move when the channel has no pixel for it.
    void DragSlider(const ControlRef& control, int position);

    // A window's own scroll bars (bar SB_HORZ or SB_VERT): a click on an arrow or on the track beside the thumb, and
    // a drag of the thumb to a position. Fails when the bar is not shown or has no such part (no thumb while there is
    // nothing to scroll), and when the thumb cannot reach the position.
    enum class ScrollPart
    {
        LineUp,
        LineDown,
        PageUp,
        PageDown,
    };
    void Scroll(const ControlRef& control, int bar, ScrollPart part);
    void DragScrollThumb(const ControlRef& control, int bar, int position);

    // A right click in the middle of the control, the way to its context menu.
    void RightClick(const ControlRef& control);

    // Hosted charts (chart and charted data-grid controls), pointed at by values: x on the category axis, y on the
    // value axis, wherever the chart draws them. Fails for a value outside the chart's plot.
    void ClickChart(const ControlRef& control, double x, double y);
    void DoubleClickChart(const ControlRef& control, double x, double y);
    void DragChart(const ControlRef& control, double fromX, double fromY, double toX, double toY);
    // A drag in steps: the press held, each move with the button down, the release where the mouse is. A move to a
    // pixel of the control (its client coordinates) can leave the chart's plot, as a person's mouse can.
    void PressChart(const ControlRef& control, double x, double y);
    void MoveChart(const ControlRef& control, double x, double y);
    void MoveChartToPixel(const ControlRef& control, POINT pixel);
    void ReleaseChart(const ControlRef& control);
    // Bar graphs (windows that answer where their bars lie, see platform/pruvel/GraphBarGeometry.h), pointed at by
    // bar and value. DragBar presses on the bar's end and lets go at the value, which may lie beyond the graph's
    // range; PaintBars presses at one bar's value and drags to another's. OpenBarValueEdit double-clicks the bar's
    // value label; the value edit then has the focus, with its text selected. Each fails for a bar out of view.
    void DragBar(const ControlRef& control, int bar, float value);
    void PaintBars(const ControlRef& control, int fromBar, float fromValue, int toBar, float toValue);
    void OpenBarValueEdit(const ControlRef& control, int bar);
    // Hosted data grids (also the grid of a charted data grid) and grid controls: clicks the cell, types the text
    // over its value and presses Enter. Fails when no edit begins (a read-only cell, or a handler refusing it); a
    // commit a hosted grid's handler refuses leaves the edit open, as it would for a person.
    void EditGridCell(const ControlRef& control, int row, int column, std::string_view text);
    // The text a grid cell shows.
    std::string GridCellText(const ControlRef& control, int row, int column) const;
    // Grid controls (rows and columns counted with the fixed ones). A click in the middle of the cell, with the
    // modifier keys held (Control adds to the selection, Shift extends it): the grid decides what it selects. The
    // grid is scrolled to the cell first; fails for a cell the grid does not have or cannot show.
    void ClickGridCell(const ControlRef& control, int row, int column, unsigned modifiers = NoModifiers);
    void DoubleClickGridCell(const ControlRef& control, int row, int column);
    // A click on the check box of a check cell (also one with editable text); fails for a cell without a box.
    void ClickGridCheckBox(const ControlRef& control, int row, int column);
    // Opens a combo cell's list with a double click, picks the item in it and presses Enter; fails when no list
    // opens or it has no such item.
    void PickGridComboItem(const ControlRef& control, int row, int column, const ItemRef& item);
    // The cell's state bits (GVIS_SELECTED, GVIS_READONLY, ...).
    unsigned GridCellState(const ControlRef& control, int row, int column) const;

    // The control, checked to be one a person can act on: it shows, and neither it nor a parent is disabled.
    HWND Usable(const ControlRef& control, const char* action) const;
    // Delivers everything the last input set off.
    static void Settle();
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void RequireOpen(const char* action) const;
    void CheckUsable(HWND control, const std::string& name, const char* action) const;
    void ClickWindow(HWND control) const;
    // point is in the control's client coordinates.
    void ClickAt(HWND control, POINT point) const;
    HWND SheetTabs() const;
    int TabIndex(HWND tabs, const TabRef& tab) const;
    // Moves the cursor to the point (in the screen's coordinates) and tells the window under it, or the one holding
    // the mouse, with the buttons held.
    static void MoveMouse(HWND under, POINT screen, UINT buttons);
    // The drag of DragAndDrop and DragItem, pressed at start (in the source's client coordinates).
    void DragFrom(HWND source, POINT start, const ControlRef& from, const ControlRef& to);
    void ClickInto(const ControlRef& control) const;
    void Stroke(const KeyStroke& stroke, unsigned modifiers) const;
    void PressOwnButton(int id, const char* name);
    // Replaces the text of the label edit that has the focus and presses Enter.
    void TypeIntoLabelEdit(HWND edit, const std::string& name, std::string_view text);
    // Where a bar graph shows a bar; fails when the control is no bar graph or the bar is out of view.
    GraphBarGeometry BarGeometry(HWND control, const ControlRef& name, int bar) const;
    // The control pixel of a chart value, checked to lie in the chart's plot.
    POINT ChartPoint(HWND control, const ControlRef& name, double x, double y) const;
    // The grid control of the window; fails when it is none.
    CGridCtrl& GridControl(HWND window, const ControlRef& name) const;
    // The middle of the cell in the grid's client coordinates, scrolled into sight.
    POINT GridCellCentre(HWND grid, const ControlRef& name, int row, int column) const;
    void EditGridControlCell(HWND grid, const ControlRef& name, int row, int column, std::string_view text);
    // Picks the item of a combo box, list box or list view as SelectItem does.
    void PickItem(HWND window, int index, const std::string& item, const std::string& name);

    HWND m_dialog;
};
