#pragma once
// A static text of several lines, each line centred and the block centred top to bottom in the control, as a hint
// that fills an empty area of a dialog.

#include "platform/mfc/CStatic.h"

class CMultilineCentredStatic : public CStatic
{
public:
    CMultilineCentredStatic();

protected:
    afx_msg void OnPaint();

    DECLARE_DYNAMIC(CMultilineCentredStatic)
    DECLARE_MESSAGE_MAP()
};
