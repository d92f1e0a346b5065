/*
 * Answers the messages of a static control: it keeps one picture handle per window, tells the
 * parent of clicks and leaves the drawing to StaticPaint. Procedure offers each message to
 * HandleLifeAndFont first and looks up the state after that; the text stays with DefWindowProc.
 */
#include "platform/mfc/detail/StaticControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/StaticPaint.h"

namespace Mfc::detail {

struct StaticState : ControlState
{
    HANDLE image = nullptr;
};

void StaticControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

LRESULT CALLBACK StaticControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    StaticState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (StyleOf(window) & SS_NOTIFY) NotifyParent(window, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (StyleOf(window) & SS_NOTIFY) NotifyParent(window, STN_DBLCLK);
        return 0;
    case WM_SETTEXT:
        // This just marks the window as stale; the WM_PAINT that comes later finds the new text in
        // place.
        InvalidateRect(window, nullptr, TRUE);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_PAINT:
        StaticPaint::Paint(window, state->image);
        return 0;
    case STM_GETIMAGE:
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(state->image);
    case STM_SETIMAGE:
    case STM_SETICON: {
        HANDLE previous = state->image;
        // STM_SETICON brings the handle in wParam, STM_SETIMAGE in lParam. The old handle goes
        // back to the caller and is not freed here.
        state->image = reinterpret_cast<HANDLE>(message == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
        InvalidateRect(window, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
