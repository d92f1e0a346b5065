/*
 * Runs one update of a control: DoUpdate clears m_bEnableChanged, the target's handler may call
 * Enable, which sets it, and the flag then decides whether the default applies.
 */
#include "platform/mfc/CCmdUI.h"

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/MessageMap.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    // Both sides are reduced to true or false first, since any nonzero BOOL means enabled;
    // EnableWindow is called only for a real change.
    if (m_pOther != nullptr && (m_pOther->IsWindowEnabled() != FALSE) != (bOn != FALSE)) m_pOther->EnableWindow(bOn);
}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    const BOOL handled = target != nullptr && target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler that answered FALSE but called Enable keeps its choice.
    if (!handled && disableIfNoHandler && !m_bEnableChanged) Enable(FALSE);
}
