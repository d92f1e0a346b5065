#pragma once
// The "ListBox" window class, single or multiple selection, sorted or not, with item data, and the "ComboLBox"
// class built on it: the list of a combo box, which a combo box keeps its items in. A ComboLBox tells its combo box
// of every choice the user makes there, whatever its styles.

#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct ListBoxState;

class ListBoxControl : private ControlWindow<ListBoxState>
{
public:
    static constexpr LPCTSTR ClassName = "ListBox";
    static constexpr LPCTSTR ComboListClassName = "ComboLBox";
    static constexpr int DefaultItemHeight = 16;
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ItemMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SelectionMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static void Notify(HWND window, const ListBoxState& state, UINT code);
    // The user's choice of an item: the selection follows the list box's kind and the keys held; the parent hears
    // LBN_SELCHANGE when anything changed.
    static void ChooseByUser(HWND window, ListBoxState& state, int index, bool toggle, bool extend);
    static void PressKey(HWND window, ListBoxState& state, WPARAM key);
    static int ItemAt(HWND window, const ListBoxState& state, LPARAM point);
};

} // namespace Mfc::detail
