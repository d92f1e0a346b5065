#pragma once
// Delivering messages: SendMessage calls the window procedure at once; PostMessage queues. The pump takes posted
// messages first, then paints, then due timers (WinTimers.h), as Windows orders them.

#include "platform/win/WinTypes.h"

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time; // the virtual clock, in milliseconds
    POINT pt;   // the cursor, in screen coordinates
};
using LPMSG = MSG*;

// 0 when the handle is not a window.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A null window posts to the thread: the message is taken by the pump and dispatched to no window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// There is one thread, so this is SendMessage answering whether the window existed.
BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
// Never waits. filter limits to one window (nullptr: all); first..last limits the messages (0, 0: all).
BOOL PeekMessage(LPMSG message, HWND filter, UINT first, UINT last, UINT remove);
// A WM_TIMER carrying a timer procedure calls it; any other message goes to its window's procedure.
LRESULT DispatchMessage(const MSG* message);

// One id per name, ignoring ASCII case, for the whole process; ids start at 0xC000. 0 for an empty name.
UINT RegisterWindowMessage(LPCTSTR name);

namespace Headless {

// One turn of the message loop: takes the next message, lets the class library pre-translate it, and dispatches it
// unless that handled it. False when there was nothing to do.
bool PumpMessage();
// Turns the loop until nothing is waiting.
void PumpWaitingMessages();

} // namespace Headless
