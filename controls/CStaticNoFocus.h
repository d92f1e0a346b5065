#pragma once
// A static control that never keeps the focus: a count line a page updates, which a click must not take the focus
// from the field being edited to.

#include "platform/mfc/CStatic.h"

class CStaticNoFocus : public CStatic
{
public:
    CStaticNoFocus();

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()
};
