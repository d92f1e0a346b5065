#pragma once
// The state a command-update handler (ON_UPDATE_COMMAND_UI) sets for one control of a dialog: whether it is
// enabled. CWnd::UpdateDialogControls makes one for each control.

#include "platform/win/WinTypes.h"

class CCmdTarget;
class CWnd;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);

    // Asks the target's handler of m_nID; without one, disables the control when disableIfNoHandler.
    void DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    // The control updated.
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
};
