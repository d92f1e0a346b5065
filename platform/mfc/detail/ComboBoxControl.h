#pragma once
// The "ComboBox" window class: a selection field (an "Edit" child with id 1001 for the simple and drop-down kinds)
// over a list of items kept in a "ComboLBox" (a child for the simple kind, else a popup shown while dropped down).
// The user's choices reach the parent as Windows sends them: CBN_DROPDOWN, then CBN_SELCHANGE, CBN_SELENDOK and
// CBN_CLOSEUP for an item picked from the dropped list; CBN_EDITUPDATE and CBN_EDITCHANGE for typing; what the
// program sets (CB_SETCURSEL, the window text) is not reported.

#include "platform/mfc/detail/ControlWindow.h"

struct COMBOBOXINFO;

namespace Mfc::detail {

struct ComboBoxState;

class ComboBoxControl : private ControlWindow<ComboBoxState>
{
public:
    static constexpr LPCTSTR ClassName = "ComboBox";
    static constexpr int EditId = 1001;
    static constexpr int ListId = 1000;
    static void Register();

    // The user released the mouse on an item of the dropped list: the list closes, accepting it.
    static void ListPicked(HWND combo);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CreateParts(HWND window, ComboBoxState& state);
    static LRESULT ListMessage(HWND window, ComboBoxState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static void ChildNotification(HWND window, ComboBoxState& state, WPARAM wParam, LPARAM lParam);
    static void ShowSelection(ComboBoxState& state);
    static void DropDown(HWND window, ComboBoxState& state);
    static void CloseUp(HWND window, ComboBoxState& state, bool accept);
    static void PressKey(HWND window, ComboBoxState& state, WPARAM key);
    static void SelectByUser(HWND window, ComboBoxState& state, int index);
    static void FillInfo(HWND window, const ComboBoxState& state, COMBOBOXINFO& info);
};

} // namespace Mfc::detail
