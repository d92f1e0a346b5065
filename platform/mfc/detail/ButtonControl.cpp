/*
 * Implements the button window class: one procedure serves push buttons, check boxes, radios and
 * group boxes, telling them apart by the type in the window style. Mouse and space bar both go
 * through Press and Release, which share the pushed flag and the mouse capture. A completed click
 * updates the check state of the auto types and then notifies the parent. The state is kept per
 * window and may vanish whenever a call lets other code run, so it is fetched again after a focus
 * change.
 */
#include "platform/mfc/detail/ButtonControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ButtonPaint.h"
#include "platform/mfc/detail/DialogNavigation.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinPaint.h"

#include <algorithm>

namespace Mfc::detail {

struct ButtonState : ControlState
{
    // Stays within MaxCheck of the type at the time SetCheck stored it.
    WPARAM check = BST_UNCHECKED;
    bool pushed = false; // held down by the mouse or the space bar
    bool focused = false;
    HANDLE bitmap = nullptr;
    HANDLE icon = nullptr;
};

namespace {

DWORD TypeOf(DWORD style)
{
    // The type is a number, not a set of flags, so compare it whole: BS_AUTORADIOBUTTON (9) also
    // has the bit of BS_DEFPUSHBUTTON (1).
    return style & BS_TYPEMASK;
}

// The highest check state a button of this type keeps: push buttons keep none, two-state boxes and radios one.
WPARAM MaxCheck(DWORD type)
{
    switch (type) {
    case BS_3STATE:
    case BS_AUTO3STATE:
        return BST_INDETERMINATE;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return BST_CHECKED;
    default:
        return BST_UNCHECKED;
    }
}

bool IsRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// What BM_GETSTATE answers.
UINT StateBits(const ButtonState& state)
{
    // The parts occupy separate bits: a checked button with the focus answers 1 | 8 = 9.
    return static_cast<UINT>(state.check) | (state.pushed ? BST_PUSHED : 0) | (state.focused ? BST_FOCUS : 0);
}

} // namespace

void ButtonControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// Besides the dialog's navigation, ClearOtherRadios depends on these answers: it recognises a
// radio button by DLGC_RADIOBUTTON.
LRESULT ButtonControl::DialogCode(DWORD style)
{
    switch (TypeOf(style)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

void ButtonControl::Press(HWND window, ButtonState& state)
{
    // A held space bar repeats WM_KEYDOWN; the repeats end here.
    if (state.pushed) return;
    state.pushed = true;
    SetCapture(window);
    InvalidateRect(window, nullptr, FALSE);
}

// A release inside the button is a click: auto buttons take their new state, then the parent hears BN_CLICKED.
void ButtonControl::Release(HWND window, ButtonState& state, bool click)
{
    if (!state.pushed) return;
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED,
    // which then finds nothing left to cancel.
    state.pushed = false;
    if (GetCapture() == window) ReleaseCapture();
    InvalidateRect(window, nullptr, FALSE);
    if (!click) return;
    switch (TypeOf(StyleOf(window))) {
    case BS_AUTOCHECKBOX:
        SetCheck(window, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        SetCheck(window, state, (state.check + 1) % (BST_INDETERMINATE + 1));
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(window, state, BST_CHECKED);
        ClearOtherRadios(window);
        break;
    default:
        break;
    }
    // Comes last, so the parent reads the new check state and may destroy the window without state
    // being touched afterwards.
    NotifyParent(window, BN_CLICKED);
}

void ButtonControl::SetCheck(HWND window, ButtonState& state, WPARAM check)
{
    const DWORD style = StyleOf(window);
    // Setting 2 on a two-state box keeps 1, and on a push button 0.
    const WPARAM kept = std::min(check, MaxCheck(TypeOf(style)));
    // The checked radio button of a group is the one Tab stops at.
    if (IsRadio(TypeOf(style)))
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(kept ? style | WS_TABSTOP : style & ~WS_TABSTOP));
    // The tab stop is settled above this return, so a radio told its present state still gets the
    // right style.
    if (kept == state.check) return;
    state.check = kept;
    InvalidateRect(window, nullptr, FALSE);
}

void ButtonControl::ClearOtherRadios(HWND window)
{
    // Reached only from a click: a program that sends BM_SETCHECK to one radio must clear the
    // others itself. The messages sent here set off no further clearing and no BN_CLICKED.
    for (HWND other : DialogNavigation::GroupOf(window))
        if (other != window && (SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
}

LRESULT CALLBACK ButtonControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Goes first because it may settle the message by itself, before any state is looked up.
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    ButtonState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    const bool groupBox = TypeOf(StyleOf(window)) == BS_GROUPBOX;

    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(StyleOf(window));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (groupBox) return 0;
        SetFocus(window);
        // Whoever lost the focus may have closed the dialog.
        if ((state = StateOf(window)) != nullptr) Press(window, *state);
        return 0;
    case WM_LBUTTONUP: {
        RECT client{};
        GetClientRect(window, &client);
        // The capture lets the mouse go up left of or above the button, so the words are read as
        // signed: 0xFFFB is -5, outside, and cancels the click.
        const int x = static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)));
        const int y = static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)));
        Release(window, *state, x >= client.left && x < client.right && y >= client.top && y < client.bottom);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !groupBox) Press(window, *state);
        return 0;
    case WM_KEYUP:
        // The key has no position, so its release counts as a click wherever the mouse is.
        if (wParam == VK_SPACE) Release(window, *state, true);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture: the press is dropped without a click, and the later
        // button-up finds pushed already false.
        if (reinterpret_cast<HWND>(lParam) != window && state->pushed) {
            state->pushed = false;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_SETFOCUS:
        state->focused = true;
        InvalidateRect(window, nullptr, FALSE);
        if (StyleOf(window) & BS_NOTIFY) NotifyParent(window, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        InvalidateRect(window, nullptr, FALSE);
        // Losing the focus while held gives up the press and the capture without a click.
        Release(window, *state, false);
        if (StyleOf(window) & BS_NOTIFY) NotifyParent(window, BN_KILLFOCUS);
        return 0;
    case WM_SETTEXT:
        InvalidateRect(window, nullptr, TRUE);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_PAINT:
        ButtonPaint::Paint(window, StateBits(*state), state->bitmap);
        return 0;
    case BM_GETCHECK:
        return static_cast<LRESULT>(state->check);
    case BM_SETCHECK:
        SetCheck(window, *state, wParam);
        return 0;
    case BM_GETSTATE:
        return static_cast<LRESULT>(StateBits(*state));
    case BM_SETSTATE:
        // Changes the pushed look only; it takes no capture and notifies nobody.
        if (state->pushed != (wParam != 0)) {
            state->pushed = wParam != 0;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case BM_SETSTYLE: {
        // Keeps the window's general styles in the high word: 0x50010000 with wParam 1 becomes
        // 0x50010001.
        const DWORD style = (StyleOf(window) & 0xFFFF0000u) | (static_cast<DWORD>(wParam) & 0xFFFFu);
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style));
        if (LOWORD(static_cast<std::uintmax_t>(lParam)) != 0) InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case BM_CLICK:
        if (!IsWindowEnabled(window) || groupBox) return 0;
        // Plays a real click at client point (0, 0), which lies inside any button that is not
        // empty, so the focus moves too.
        SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(window, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? state->icon : state->bitmap);
    case BM_SETIMAGE: {
        // Any kind but IMAGE_ICON means the bitmap. The handle replaced is returned, not
        // destroyed.
        HANDLE& slot = wParam == IMAGE_ICON ? state->icon : state->bitmap;
        HANDLE previous = slot;
        slot = reinterpret_cast<HANDLE>(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
