#pragma once
// What the window procedures of the standard controls share: each control window's own state, made at WM_NCCREATE
// and freed at WM_NCDESTROY, its font, and the WM_COMMAND notifications it sends its parent.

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

    // Creation, destruction and the font; true when the message was one of those, with its answer in result.
    static bool HandleLifeAndFont(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        switch (message) {
        case WM_NCCREATE:
            States()[window] = std::make_unique<State>();
            break;
        case WM_NCDESTROY:
            States().erase(window);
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

    static void Register(LPCTSTR className, WNDPROC procedure, HCURSOR cursor)
    {
        WNDCLASS windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hCursor = cursor;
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
