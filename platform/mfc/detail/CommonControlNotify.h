#pragma once
// How a common control tells its parent: WM_NOTIFY with the record of the notification, its header naming the
// control, its id and the code.

#include "platform/win/WinNotifications.h"

namespace Mfc::detail {

// The parent's answer; 0 when the control has no parent.
LRESULT SendNotifyHeader(HWND control, UINT code, NMHDR& header);

// A notification that is its header alone (NM_CLICK, NM_SETFOCUS, ...).
LRESULT SendNotifyCode(HWND control, UINT code);

// Every notification record begins with its header, named hdr.
template <typename Record> LRESULT SendNotify(HWND control, UINT code, Record& record)
{
    return SendNotifyHeader(control, code, record.hdr);
}

} // namespace Mfc::detail
