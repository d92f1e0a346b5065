#pragma once
// A control bar laid out by a dialog template, for a window or a dialog (a property page among them) to hold as one
// of its children: its controls take part in the host's keyboard handling, and their commands reach the bar's map
// first, then the host.

#include "platform/mfc/CControlBar.h"

class CDataExchange;

class CDialogBar : public CControlBar
{
public:
    CDialogBar();

    // A child of pParentWnd with the id nID, at the top left of its client area, its controls from the template and
    // loaded from the members (data exchange in the loading direction). nStyle's window bits count (WS_VISIBLE).
    // std::invalid_argument for a template id that is not in the resource tables.
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

    // FALSE when a check failed (the user has been told, and the focus is on the control).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    DECLARE_DYNAMIC(CDialogBar)
};
