#pragma once
// The data exchange of a hosted control that takes the place of a placeholder control of a dialog template: the
// placeholder is hidden and keeps its id, and the control is created over it with the same id.

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinStyles.h"

class CQuendraWinFormsCtrlHost;

namespace PlaceholderExchange {

// The placeholder's rectangle in the dialog's client coordinates, the placeholder hidden; false when the control
// has its window or its object already. CNotSupportedException when the dialog has no control of the id.
bool TakePlace(CDataExchange* pDX, int nIDC, CQuendraWinFormsCtrlHost& control, CRect& rect);
// A control that could not be created fails the exchange with a message, rather than leave every later call to
// go through a null interface.
void RequireCreated(CDataExchange* pDX, BOOL created);

template <class Control> void Exchange(CDataExchange* pDX, int nIDC, Control& control)
{
    CRect rect;
    if (TakePlace(pDX, nIDC, control, rect))
        RequireCreated(pDX, control.Create(pDX->m_pDlgWnd, rect, nIDC, WS_VISIBLE));
}

} // namespace PlaceholderExchange
