/*
 * Runs the dialog window class: it makes a template's controls, tracks the default button, and
 * turns Tab, Enter, Escape and the close box into focus moves and WM_COMMAND messages. Keys come
 * in through IsDialogMessage ahead of the control, which sends the dialog messages that Procedure
 * takes up. The default id and the template font live in one DialogState per window, reached
 * through StateOf; without it CreateControls sets no font and Procedure falls back to the default
 * procedure.
 */
#include "platform/mfc/detail/DialogWindow.h"

#include "platform/mfc/KeyTranslation.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/DialogNavigation.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinSystem.h"
#include "resources/ResourceTable.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Mfc::detail {

struct DialogState : ControlState
{
    UINT defId = 0; // 0 until DM_SETDEFID: the first default push button counts
    // Owned here and only lent to the controls; stays null when the template names no typeface.
    HFONT templateFont = nullptr;
};

namespace {

constexpr int ScreenDpi = 96;
constexpr int PointsPerInch = 72;

LRESULT DialogCodeOf(HWND control)
{
    return SendMessage(control, WM_GETDLGCODE, 0, 0);
}

bool IsPushButton(HWND control)
{
    return (DialogCodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Moves a push button between the default and the plain look, keeping its other style bits.
void SetPushStyle(HWND button, DWORD type)
{
    // BM_SETSTYLE takes the low 16 style bits. A button with style 0x50010001 gives 0x0001 here,
    // and asking for BS_PUSHBUTTON turns that into 0x0000.
    const auto style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & 0xFFFFu;
    SendMessage(button, BM_SETSTYLE, (style & ~BS_TYPEMASK) | type, TRUE);
}

bool IsDialog(HWND window)
{
    TCHAR name[16] = {};
    return window != nullptr && GetClassName(window, name, sizeof name) > 0 &&
           std::string_view(name) == DialogWindow::ClassName;
}

void ClickFromDialog(HWND dialog, int id, HWND button)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

} // namespace

void DialogWindow::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
}

void DialogWindow::MapDialogRect(RECT& rect)
{
    // A dialog unit is a quarter of the average character width and an eighth of the character height.
    const LONG units = GetDialogBaseUnits();
    const int x = LOWORD(static_cast<std::uintmax_t>(units));
    const int y = HIWORD(static_cast<std::uintmax_t>(units));
    rect = RECT{MulDiv(rect.left, x, 4), MulDiv(rect.top, y, 8), MulDiv(rect.right, x, 4), MulDiv(rect.bottom, y, 8)};
}

RECT DialogWindow::Pixels(const Resources::DialogRect& rect)
{
    // The far edges are added up in dialog units and converted afterwards, so two controls that
    // touch in the template round to the same pixel edge.
    RECT pixels{rect.x, rect.y, rect.x + rect.cx, rect.y + rect.cy};
    MapDialogRect(pixels);
    return pixels;
}

void DialogWindow::CreateControls(HWND dialog, const Resources::DialogTemplate& dialogTemplate)
{
    DialogState* state = StateOf(dialog);
    if (state != nullptr && dialogTemplate.font.face != nullptr) {
        // Negative asks CreateFont for a character height, without the internal leading. 8 points
        // give 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so the height is -11.
        const int height = -MulDiv(dialogTemplate.font.pointSize, ScreenDpi, PointsPerInch);
        state->templateFont =
            CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, dialogTemplate.font.face);
        SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state->templateFont), FALSE);
    }
    const HFONT font = state != nullptr ? state->templateFont : nullptr;
    for (const Resources::DialogControl& control : dialogTemplate.controls) {
        const RECT rect = Pixels(control.rect);
        const HWND created =
            CreateWindowEx(control.exStyle, control.className, control.text, control.style | WS_CHILD, rect.left,
                           rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr, nullptr);
        // Controls made before the failing one stay children of the dialog, so whoever catches
        // this still has the window to destroy.
        if (created == nullptr)
            throw std::invalid_argument("dialog template " + std::to_string(dialogTemplate.id) + ": control " +
                                        std::to_string(control.id) + " of window class \"" + control.className +
                                        "\" could not be created");
        if (font != nullptr) SendMessage(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

HWND DialogWindow::DefaultButton(HWND dialog, const DialogState& state)
{
    // A set id wins even when no control carries it; the answer is then null and the search below
    // is not tried.
    if (state.defId != 0) return GetDlgItem(dialog, static_cast<int>(state.defId));
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (DialogCodeOf(child) & DLGC_DEFPUSHBUTTON) return child;
    return nullptr;
}

void DialogWindow::SetDefaultId(HWND dialog, DialogState& state, UINT id)
{
    // Has to be looked up before defId changes, since DefaultButton reads it.
    const HWND previous = DefaultButton(dialog, state);
    const HWND next = GetDlgItem(dialog, static_cast<int>(id));
    if (previous != nullptr && previous != next && (DialogCodeOf(previous) & DLGC_DEFPUSHBUTTON))
        SetPushStyle(previous, BS_PUSHBUTTON);
    if (next != nullptr && (DialogCodeOf(next) & DLGC_UNDEFPUSHBUTTON)) SetPushStyle(next, BS_DEFPUSHBUTTON);
    // Recorded even when no push button has this id. Recording 0 brings back the search for the
    // first default-looking button.
    state.defId = id;
}

// Enter presses the push button that has the focus, else the default button; a disabled one ignores it.
void DialogWindow::PressEnter(HWND dialog)
{
    HWND button = GetFocus();
    int id = 0;
    if (button != nullptr && IsChild(dialog, button) && IsPushButton(button)) {
        id = GetDlgCtrlID(button);
    } else {
        // The high word tells a real answer from 0. When id 5 is the default it holds DC_HASDEFID
        // and the low word gives 5; with no default, Enter means IDOK.
        const auto defId = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
        id = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
        button = GetDlgItem(dialog, id);
    }
    // Only a button that exists and is disabled stops the command. With none, WM_COMMAND still
    // goes out, so a dialog without an OK button hears IDOK.
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(MB_OK);
        return;
    }
    ClickFromDialog(dialog, id, button);
}

// Escape and WM_CLOSE both end here. IDCANCEL is sent even when the dialog has no such button;
// only a disabled one holds it back.
void DialogWindow::PressCancel(HWND dialog)
{
    const HWND button = GetDlgItem(dialog, IDCANCEL);
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(MB_OK);
        return;
    }
    ClickFromDialog(dialog, IDCANCEL, button);
}

BOOL DialogWindow::IsDialogMessage(HWND dialog, MSG& message)
{
    // FALSE leaves the message to the caller's own dispatch; after TRUE it must not be dispatched
    // again.
    if (message.hwnd != dialog && !IsChild(dialog, message.hwnd)) return FALSE;
    if (message.message != WM_KEYDOWN) return FALSE;
    // An embedded dialog is part of its parent's keyboard world: Tab, Enter and Escape act on the outermost one.
    while ((GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) &&
           (GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && IsDialog(GetParent(dialog)))
        dialog = GetParent(dialog);
    const LRESULT code = SendMessage(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    // A control that claims all keys, such as a multi-line edit with ES_WANTRETURN, gets Escape as
    // well as Tab and Enter.
    if (!(code & DLGC_WANTALLKEYS)) {
        switch (message.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) break;
            // The zero lParam marks wParam as a direction, 1 for backwards, and not as a window
            // handle.
            SendMessage(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
            return TRUE;
        case VK_RETURN:
            PressEnter(dialog);
            return TRUE;
        case VK_ESCAPE:
            PressCancel(dialog);
            return TRUE;
        default:
            break;
        }
    }
    KeyTranslation::Translate(message);
    DispatchMessage(&message);
    return TRUE;
}

LRESULT CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Done ahead of HandleLifeAndFont, while the state can still be read. WM_NCDESTROY comes after
    // the child windows are destroyed, so no control is left drawing with the font.
    if (message == WM_NCDESTROY)
        if (const DialogState* state = StateOf(window); state != nullptr && state->templateFont != nullptr)
            DeleteObject(state->templateFont);
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    DialogState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case DM_GETDEFID: {
        const HWND button = DefaultButton(window, *state);
        const UINT id = state->defId != 0 ? state->defId : static_cast<UINT>(GetDlgCtrlID(button));
        return id != 0 ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        SetDefaultId(window, *state, static_cast<UINT>(wParam));
        return TRUE;
    case WM_NEXTDLGCTL: {
        const HWND target = lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                        : DialogNavigation::NextTabStop(window, GetFocus(), wParam != 0);
        if (target != nullptr) DialogNavigation::Focus(target);
        return 0;
    }
    // The close box cancels, as Escape does.
    case WM_CLOSE:
        // The default procedure would destroy the window; here the dialog only gets the command,
        // and closing is up to whoever handles it.
        PressCancel(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
