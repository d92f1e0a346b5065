#pragma once
// The "Button" window class: push buttons, check boxes, 3-state boxes, radio buttons and group boxes, with the check
// state, pushed state and notifications Windows gives them. Auto check boxes and auto radio buttons change their own
// state before they notify; an auto radio button clears the other radio buttons of its group.

#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct ButtonState;

class ButtonControl : private ControlWindow<ButtonState>
{
public:
    static constexpr LPCTSTR ClassName = "Button";
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void Press(HWND window, ButtonState& state);
    static void Release(HWND window, ButtonState& state, bool click);
    static void SetCheck(HWND window, ButtonState& state, WPARAM check);
    static void ClearOtherRadios(HWND window);
    static LRESULT DialogCode(DWORD style);
};

} // namespace Mfc::detail
