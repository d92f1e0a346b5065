#pragma once
// The window of a popup menu while it waits for a choice: a raised frame round a column of items (check marks, texts,
// shortcut texts, submenu arrows, grey unavailable items, the default item bold, separators), where the menu was
// asked to show.

#include "platform/win/detail/PopupWindow.h"

namespace Headless {
struct PopupMenuCall;
}

namespace Headless::detail {

class PopupMenuWindow
{
public:
    explicit PopupMenuWindow(const PopupMenuCall& menu);

    HWND Handle() const { return m_window.Handle(); }

private:
    PopupWindow m_window;
};

} // namespace Headless::detail
