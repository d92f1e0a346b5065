#pragma once
// The window of a message box while it waits for its answer: caption, icon, text and buttons laid out as Windows lays
// them out, the default button framed and holding the focus frame, centred over the box's owner.

#include "platform/win/detail/PopupWindow.h"

namespace Headless {
struct MessageBoxCall;
}

namespace Headless::detail {

class MessageBoxWindow
{
public:
    explicit MessageBoxWindow(const MessageBoxCall& box);

    HWND Handle() const { return m_window.Handle(); }

private:
    PopupWindow m_window;
};

} // namespace Headless::detail
