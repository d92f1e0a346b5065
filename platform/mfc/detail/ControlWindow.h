#pragma once
// What the window procedures of the standard controls share: each control window's own state, made at WM_NCCREATE
// and freed at WM_NCDESTROY, its font, a repaint when it is enabled or disabled, and the WM_COMMAND notifications it
// sends its parent.

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <memory>
#include <unordered_map>

namespace Mfc::detail {

struct ControlState
{
    HFONT font = nullptr;
};

template <typename State> class ControlWindow
{
protected:
    // Null outside the window's life (before WM_NCCREATE, after WM_NCDESTROY).
    static State* StateOf(HWND window)
    {
        const auto found = States().find(window);
        return found != States().end() ? found->second.get() : nullptr;
    }

    // Creation, destruction, the font and the enabled state; true when the message was one of those, with its answer
    // in result.
    static bool HandleLifeAndFont(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        switch (message) {
        case WM_NCCREATE:
            States()[window] = std::make_unique<State>();
            break;
        case WM_NCDESTROY:
            States().erase(window);
            break;
        // Controls look different while disabled.
        case WM_ENABLE:
            InvalidateRect(window, nullptr, TRUE);
            break;
        case WM_SETFONT:
            if (State* state = StateOf(window)) state->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<std::uintmax_t>(lParam)) != 0) InvalidateRect(window, nullptr, TRUE);
            result = 0;
            return true;
        case WM_GETFONT: {
            const State* state = StateOf(window);
            result = reinterpret_cast<LRESULT>(state != nullptr ? state->font : nullptr);
            return true;
        }
        default:
            return false;
        }
        result = DefWindowProc(window, message, wParam, lParam);
        return true;
    }

    static void NotifyParent(HWND control, UINT code)
    {
        SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(static_cast<UINT>(GetDlgCtrlID(control)), code),
                    reinterpret_cast<LPARAM>(control));
    }

    static DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

    // Controls paint their own background, or let their parent's show through; a dialog's class erases with a brush.
    static void Register(LPCTSTR className, WNDPROC procedure, HCURSOR cursor, HBRUSH background = nullptr)
    {
        WNDCLASS windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hCursor = cursor;
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = className;
        RegisterClass(&windowClass);
    }

private:
    static std::unordered_map<HWND, std::unique_ptr<State>>& States()
    {
        static std::unordered_map<HWND, std::unique_ptr<State>> states;
        return states;
    }
};

} // namespace Mfc::detail
