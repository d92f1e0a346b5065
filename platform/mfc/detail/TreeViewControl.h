#pragma once
// The "SysTreeView32" window class: items under items, each with a label, images, state bits (bold, state image
// for check boxes) and data; expansion, a caret selection, label editing, sorting and scrolling. The user's moves
// ask the parent first where Windows asks (TVN_SELCHANGING, TVN_ITEMEXPANDING, which it may refuse). A program's
// TVM_EXPAND reports only an item's first expansion, as on Windows; its caret changes are always reported.

#include "platform/mfc/detail/ControlWindow.h"
#include "platform/win/WinTreeView.h"

#include <string>

namespace Mfc::detail {

struct TreeViewState;
struct TreeNode;

class TreeViewControl : private ControlWindow<TreeViewState>
{
public:
    static constexpr LPCTSTR ClassName = "SysTreeView32";
    static constexpr int DefaultIndent = 19;
    static constexpr int DefaultItemHeight = 18;
    static constexpr int ImageSize = 16;
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ItemMessage(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ViewMessage(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Input(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam);

    static HTREEITEM Insert(HWND window, TreeViewState& state, const TVINSERTSTRUCT& insert);
    static BOOL Delete(HWND window, HTREEITEM item);
    static BOOL GetItem(HWND window, const TreeViewState& state, TVITEM& item);
    static BOOL SetItem(HWND window, TreeViewState& state, const TVITEM& item);
    // notify: the parent hears TVN_ITEMEXPANDING (and may refuse) and TVN_ITEMEXPANDED.
    static BOOL Expand(HWND window, HTREEITEM item, UINT code, bool notify);
    static BOOL SelectCaret(HWND window, HTREEITEM item, UINT action);
    static void EnsureVisible(HWND window, HTREEITEM item);
    static HTREEITEM Next(const TreeViewState& state, HTREEITEM item, UINT code);
    static void ToggleCheck(HWND window, HTREEITEM item);
    static HWND EditLabel(HWND window, HTREEITEM item);
    static void LabelEdited(HWND window, const std::string* text);
    static void PressKey(HWND window, WPARAM key);
    static void EnsureCheckBoxes(HWND window, TreeViewState& state);

    static std::string TextOf(HWND window, const TreeNode& node);
    // The item's row and its parts, in client coordinates; false when a collapsed parent hides it.
    static bool ItemRect(HWND window, const TreeViewState& state, const TreeNode& node, bool labelOnly, RECT& rect);
    static HTREEITEM HitTest(HWND window, const TreeViewState& state, POINT at, UINT& flags);
    static int RowsPerPage(HWND window, const TreeViewState& state);
    static void Paint(HWND window, const TreeViewState& state);
};

} // namespace Mfc::detail
