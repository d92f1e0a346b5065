/*
 * Provides a minimal button and the means to operate it from a test. Its window procedure turns a
 * left-button release into a WM_COMMAND for the parent, and writes key presses to the journal that
 * test windows share. Click goes through the message queue, while Notify calls the parent
 * directly.
 */
#include "TestControls.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <stdexcept>

namespace {

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP) {
        SendMessage(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                    reinterpret_cast<LPARAM>(window));
        return 0;
    }
    if (message == WM_KEYDOWN) {
        // Window texts beyond 63 characters are cut to leave room for the terminator.
        char text[64];
        GetWindowText(window, text, sizeof text);
        Journal().push_back(std::string(text) + " key " + std::to_string(wParam));
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

std::vector<std::string>& Journal()
{
    // Built on first use and kept until the program ends, so tests must clear it themselves.
    static std::vector<std::string> journal;
    return journal;
}

HWND CreateTestButton(HWND parent, int id, const char* text)
{
    // Registers once, on the first call; registering the same name again would fail.
    static const bool registered = [] {
        const WNDCLASS wc{0, &ButtonProcedure, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "TestButton"};
        return RegisterClass(&wc) != 0;
    }();
    if (!registered) throw std::logic_error("TestButton: the class could not be registered");
    // For a child window the menu argument carries the control id.
    return CreateWindowEx(0, "TestButton", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 24, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void Click(HWND window)
{
    PostMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Headless::PumpWaitingMessages();
}

LRESULT Notify(HWND control, UINT code)
{
    // The header may live on the stack because SendMessage returns only after the parent has
    // handled it.
    NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
    return SendMessage(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}
