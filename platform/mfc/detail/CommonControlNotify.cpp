/*
 * Fills in a notification's header and sends it to the control's parent as WM_NOTIFY.
 */
#include "platform/mfc/detail/CommonControlNotify.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

namespace Mfc::detail {

LRESULT SendNotifyHeader(HWND control, UINT code, NMHDR& header)
{
    const HWND parent = GetParent(control);
    if (parent == nullptr) return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    // The send is synchronous, so a record on the caller's stack stays valid and can carry the
    // parent's changes back.
    return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT SendNotifyCode(HWND control, UINT code)
{
    NMHDR header{};
    return SendNotifyHeader(control, code, header);
}

} // namespace Mfc::detail
