/*
 * Records the messages its windows receive, so tests can check their order and contents. The
 * windows share one class and one static procedure, which finds the newest log through g_current;
 * logs therefore nest and must be destroyed in the reverse order of their creation. Create lends
 * the window's name to the procedure while the window is being made, and Trace later turns the
 * records into lines such as "top WM_PAINT". A test's onMessage may answer a message in place of
 * the default procedure.
 */
#include "WindowLog.h"

#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Null while no log exists; messages then go straight to the default procedure.
WindowLog* g_current = nullptr;

const char* NameOf(UINT message)
{
    static const std::map<UINT, const char*> names = {
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_CREATE, "WM_CREATE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_PAINT, "WM_PAINT"},
        {WM_TIMER, "WM_TIMER"},
        {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_USER, "WM_USER"},
        {WM_USER + 1, "WM_USER+1"},
        {WM_USER + 2, "WM_USER+2"},
    };
    const auto found = names.find(message);
    // A message missing from the table still appears in a trace, as "WM_?".
    return found != names.end() ? found->second : "WM_?";
}

} // namespace

WindowLog::WindowLog() : m_outer(g_current)
{
    static const bool registered = [] {
        const WNDCLASS wc{CS_DBLCLKS, &WindowLog::Procedure, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                          ClassName};
        return RegisterClass(&wc) != 0;
    }();
    if (!registered) throw std::logic_error("WindowLog: the class could not be registered");
    g_current = this;
}

WindowLog::~WindowLog()
{
    // A test's handler may capture what is already gone.
    onMessage = nullptr;
    // Newest first, so children go before their parents. The check skips windows a test has
    // already destroyed.
    for (auto window = m_created.rbegin(); window != m_created.rend(); ++window)
        if (IsWindow(*window)) DestroyWindow(*window);
    // Restored last, so the messages of the destruction above still come to this log.
    g_current = m_outer;
}

HWND WindowLog::Top(const std::string& name, DWORD style, HWND owner, RECT rect)
{
    return Create(name, style, owner, nullptr, rect);
}

HWND WindowLog::Child(const std::string& name, HWND parent, int id, DWORD style, RECT rect)
{
    return Create(name, style | WS_CHILD, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), rect);
}

HWND WindowLog::Create(const std::string& name, DWORD style, HWND parent, HMENU menu, RECT rect)
{
    // The handle is not known before the first message, so the procedure names the window on WM_NCCREATE.
    m_pendingName = name;
    const HWND window = CreateWindowEx(0, ClassName, name.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                                       rect.bottom - rect.top, parent, menu, nullptr, nullptr);
    // Cleared once creation ends, so a window made by other means is not given this name.
    m_pendingName.reset();
    if (window != nullptr) m_created.push_back(window);
    return window;
}

std::vector<std::string> WindowLog::Trace(std::initializer_list<UINT> messages) const
{
    std::vector<std::string> trace;
    for (const LoggedMessage& logged : m_messages) {
        // Filters without reordering: lines stay in order of arrival.
        if (std::find(messages.begin(), messages.end(), logged.message) == messages.end()) continue;
        const auto name = m_names.find(logged.window);
        trace.push_back((name != m_names.end() ? name->second : std::string("?")) + " " + NameOf(logged.message));
    }
    return trace;
}

LRESULT WindowLog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowLog* log = g_current;
    if (log != nullptr) {
        // Trace looks names up here, and the entry outlives the window, so a destroyed window can
        // still be named.
        if (log->m_pendingName && message == WM_NCCREATE) log->m_names.emplace(window, *log->m_pendingName);
        // Logged before it is handled, so a message sent from within a handler follows the one
        // that caused it.
        log->m_messages.push_back(LoggedMessage{window, message, wParam, lParam});
        if (log->onMessage)
            if (const std::optional<LRESULT> answer = log->onMessage(window, message, wParam, lParam)) return *answer;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
