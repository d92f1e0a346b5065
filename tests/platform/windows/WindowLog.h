#pragma once
// Windows for tests of the window manager: a class whose procedure writes each message to the current log before
// the default handling, with a name per window so a trace reads as text ("child WM_DESTROY").

#include "platform/win/WinStyles.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct LoggedMessage
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowLog
{
public:
    static constexpr const char* ClassName = "TestLoggedWindow";

    // Registers the class on first use and becomes the log the class writes to.
    WindowLog();
    // Destroys the windows still alive.
    ~WindowLog();
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    HWND Top(const std::string& name, DWORD style = WS_POPUP | WS_VISIBLE, HWND owner = nullptr,
             RECT rect = {100, 100, 400, 300});
    HWND Child(const std::string& name, HWND parent, int id = 0, DWORD style = WS_VISIBLE,
               RECT rect = {10, 10, 110, 60});

    // "name MESSAGE" for each logged message of the kinds asked for, in order; windows without a name show as "?".
    std::vector<std::string> Trace(std::initializer_list<UINT> messages) const;
    const std::vector<LoggedMessage>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

    // Sees each message before the default handling; an answer replaces the default handling's.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> onMessage;

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND Create(const std::string& name, DWORD style, HWND parent, HMENU menu, RECT rect);

    std::vector<LoggedMessage> m_messages;
    std::map<HWND, std::string> m_names;
    std::optional<std::string> m_pendingName;
    std::vector<HWND> m_created;
    WindowLog* m_outer;
};
