#pragma once
// The base of everything that handles messages: it routes a command or notification through the message maps of
// its class and its bases.

#include "platform/mfc/CObject.h"
#include "platform/mfc/MessageMap.h"

class CCmdTarget : public CObject
{
public:
    // nID is the control or command id; nCode carries the notification code in its low word and the message in its
    // high word (0 for WM_COMMAND, WM_NOTIFY, or either plus WM_REFLECT_BASE). The first matching entry, from the
    // most derived map down, handles it; the answer is TRUE, or the _EX handler's own answer. With pHandlerInfo the
    // handler is only found, not called.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    DECLARE_DYNAMIC(CCmdTarget)
};
