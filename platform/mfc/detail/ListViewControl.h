#pragma once
// The "SysListView32" window class, laid out as a report in every view: items with sub-items in columns, images,
// states, selection (single or multiple), check boxes, label editing, sorting and scrolling. Every change of an
// item asks the parent first (LVN_ITEMCHANGING, which it may refuse) and tells it after (LVN_ITEMCHANGED), one item
// at a time, so a refused change leaves the other items' changes standing; programmatic state changes are
// reported too, as Windows reports them.

#include "platform/mfc/detail/ControlWindow.h"

#include <string>

struct LVITEM;

namespace Mfc::detail {

struct ListViewState;
struct ListViewItem;

class ListViewControl : private ControlWindow<ListViewState>
{
public:
    static constexpr LPCTSTR ClassName = "SysListView32";
    static constexpr int HeaderHeight = 20;
    static constexpr int RowHeight = 18;
    static constexpr int ImageSize = 16;
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ColumnMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ItemMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ViewMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Input(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam);

    static int InsertItem(HWND window, ListViewState& state, const LVITEM& item);
    static BOOL DeleteItem(HWND window, ListViewState& state, int index);
    static BOOL DeleteAllItems(HWND window, ListViewState& state);
    static BOOL GetItem(HWND window, const ListViewState& state, LVITEM& item);
    // Sub-item texts change quietly; anything else of the item goes through LVN_ITEMCHANGING and LVN_ITEMCHANGED.
    static BOOL SetItem(HWND window, ListViewState& state, const LVITEM& item);
    // Applies the state bits under mask to one item (index >= 0) or to all (-1), keeping the selection single in
    // LVS_SINGLESEL and the focus on one item.
    static BOOL SetItemState(HWND window, int index, UINT state, UINT mask);
    // One item's change, reported; false when the parent refused it.
    static bool ChangeItem(HWND window, int index, const ListViewItem& changed, UINT fields);
    static void Sort(HWND window, ListViewState& state, WPARAM parameter, LPARAM compare, bool byIndex);

    // The user's input.
    static void SelectByUser(HWND window, int index, bool toggle, bool extend);
    static void ToggleCheck(HWND window, int index);
    static void PressKey(HWND window, WPARAM key);
    static void Activate(HWND window, UINT code, int index, POINT at, int subItem = 0);
    static HWND EditLabel(HWND window, int index);
    static void LabelEdited(HWND window, const std::string* text);

    // Geometry of the report, in client coordinates.
    static RECT ItemRect(HWND window, const ListViewState& state, int index, int part);
    static int HitTest(HWND window, const ListViewState& state, POINT at, UINT& flags, int& subItem);
    static int RowsPerPage(HWND window);
    static void EnsureVisible(HWND window, ListViewState& state, int index);
    static std::string TextOf(HWND window, const ListViewState& state, int index, int subItem);
    static void Paint(HWND window, const ListViewState& state);
};

} // namespace Mfc::detail
