#pragma once
// The "ComboBoxEx32" window class: an inner "ComboBox" holding the items' texts and data, and beside them each
// item's images. The CB_ messages go on to the inner combo box, and its notifications come out as the extended
// combo box's own.

#include "platform/mfc/detail/ControlWindow.h"

struct COMBOBOXEXITEM;

namespace Mfc::detail {

struct ComboBoxExState;

class ComboBoxExControl : private ControlWindow<ComboBoxExState>
{
public:
    static constexpr LPCTSTR ClassName = "ComboBoxEx32";
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT InsertItem(HWND window, ComboBoxExState& state, const COMBOBOXEXITEM& item);
    static LRESULT DeleteItem(HWND window, ComboBoxExState& state, int index);
    static BOOL GetItem(const ComboBoxExState& state, COMBOBOXEXITEM& item);
    static BOOL SetItem(ComboBoxExState& state, const COMBOBOXEXITEM& item);
};

} // namespace Mfc::detail
