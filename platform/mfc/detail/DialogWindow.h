#pragma once
// The dialog window class ("#32770") and the dialog manager around it: the controls a template lists, created in
// tab order in the template's font; the default button (DM_GETDEFID/DM_SETDEFID); focus moves (WM_NEXTDLGCTL); and
// the keys a dialog takes for itself, Tab, Enter and Escape, before the control with the focus sees them.

#include "platform/mfc/detail/ControlWindow.h"

namespace Resources {
struct DialogRect;
struct DialogTemplate;
} // namespace Resources

namespace Mfc::detail {

struct DialogState;

class DialogWindow : private ControlWindow<DialogState>
{
public:
    static constexpr LPCTSTR ClassName = "#32770";
    static void Register();

    // Dialog units to pixels with the dialog base units.
    static void MapDialogRect(RECT& rect);
    static RECT Pixels(const Resources::DialogRect& rect);
    // Gives the dialog the template's font and makes its controls; std::invalid_argument names a control whose
    // window class does not exist.
    static void CreateControls(HWND dialog, const Resources::DialogTemplate& dialogTemplate);
    // IsDialogMessage for the keyboard: TRUE when the message was the dialog's or its controls' and has been dealt
    // with (Tab, Enter and Escape by the dialog; other keys dispatched, with the characters they type posted).
    static BOOL IsDialogMessage(HWND dialog, MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static HWND DefaultButton(HWND dialog, const DialogState& state);
    static void SetDefaultId(HWND dialog, DialogState& state, UINT id);
    static void PressEnter(HWND dialog);
    static void PressCancel(HWND dialog);
};

} // namespace Mfc::detail
