/*
 * Delivers messages on one thread, either by calling the window's procedure directly or through a
 * shared queue. Only posted messages sit in that queue; paints and timer ticks are looked for on
 * request when no posted message fits. A pump turn takes one message, offers it to the class
 * library's hook and dispatches it if the hook declines, which may post more.
 */
#include "platform/win/WinMessageQueue.h"

#include "platform/win/ClassLibraryHooks.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/MessageQueueState.h"
#include "platform/win/detail/PaintState.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <deque>
#include <string>
#include <strings.h>
#include <vector>

namespace {

std::deque<MSG>& Posted()
{
    static std::deque<MSG> posted;
    return posted;
}

// Bounds of 0 and 0 admit any message; otherwise both ends are included, so 0x0100 to 0x0109
// admits WM_CHAR (0x0102) but not WM_PAINT (0x000F).
bool Admits(HWND filter, UINT first, UINT last, HWND window, UINT message)
{
    const bool anyMessage = first == 0 && last == 0;
    return (filter == nullptr || filter == window) && (anyMessage || (message >= first && message <= last));
}

// A posted message keeps the time and cursor of its posting, not of the later taking.
MSG Stamped(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG stamped{window, message, wParam, lParam, Headless::detail::MessageTime(), POINT{}};
    GetCursorPos(&stamped.pt);
    return stamped;
}

} // namespace

namespace Headless::detail {

void DiscardPostedFor(HWND window)
{
    auto& posted = Posted();
    posted.erase(std::remove_if(posted.begin(), posted.end(), [window](const MSG& m) { return m.hwnd == window; }),
                 posted.end());
}

} // namespace Headless::detail

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Headless::detail::Window* record = Headless::detail::Find(window);
    if (record == nullptr) return 0;
    return record->proc(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window != nullptr && !IsWindow(window)) return FALSE;
    Posted().push_back(Stamped(window, message, wParam, lParam));
    return TRUE;
}

BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window)) return FALSE;
    SendMessage(window, message, wParam, lParam);
    return TRUE;
}

BOOL PeekMessage(LPMSG message, HWND filter, UINT first, UINT last, UINT remove)
{
    if (message == nullptr) return FALSE;
    const bool take = (remove & PM_REMOVE) != 0;
    auto& posted = Posted();
    // The oldest match wins, so a filtered call can take a message from the middle and leave
    // earlier ones queued.
    const auto found = std::find_if(posted.begin(), posted.end(),
                                    [&](const MSG& m) { return Admits(filter, first, last, m.hwnd, m.message); });
    if (found != posted.end()) {
        *message = *found;
        if (take) posted.erase(found);
        return TRUE;
    }
    // The window filter is null here because NextWindowToPaint receives it instead. PM_REMOVE
    // makes no difference to a paint, as there is no queue entry to erase.
    if (Admits(nullptr, first, last, nullptr, WM_PAINT))
        if (const Headless::detail::Window* window = Headless::detail::NextWindowToPaint(filter)) {
            *message = Stamped(window->handle, WM_PAINT, 0, 0);
            return TRUE;
        }
    if (Admits(nullptr, first, last, nullptr, WM_TIMER) && Headless::detail::TakeDueTimer(filter, take, *message))
        return TRUE;
    if (take) Headless::detail::SettleClock();
    return FALSE;
}

LRESULT DispatchMessage(const MSG* message)
{
    if (message == nullptr) return 0;
    // lParam holds the timer procedure's address, and the window's own procedure is not called.
    if (message->message == WM_TIMER && message->lParam != 0) {
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, message->time);
        return 0;
    }
    if (message->message == WM_PAINT) {
        Headless::detail::DeliverPaint(message->hwnd);
        return 0;
    }
    return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

UINT RegisterWindowMessage(LPCTSTR name)
{
    static std::vector<std::string> names;
    if (name == nullptr || *name == '\0') return 0;
    constexpr UINT FirstRegistered = 0xC000;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(names[i].c_str(), name) == 0) return FirstRegistered + static_cast<UINT>(i);
    // Names are only ever appended, so an index and its id stay fixed: the third distinct name
    // gets 0xC002.
    names.emplace_back(name);
    return FirstRegistered + static_cast<UINT>(names.size() - 1);
}

namespace Headless {

bool PumpMessage()
{
    MSG message{};
    if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    const auto preTranslate = detail::CurrentClassLibraryHooks().preTranslate;
    if (preTranslate == nullptr || !preTranslate(&message)) DispatchMessage(&message);
    return true;
}

void PumpWaitingMessages()
{
    // Messages posted by a handler are taken in the same run, so a handler that always posts
    // another would keep this from returning.
    while (PumpMessage()) {
    }
}

} // namespace Headless
