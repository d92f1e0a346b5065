#pragma once
// A button that paints itself: a text colour of its own, a border style down to none at all (the status lines are
// such buttons, used as coloured text), and its text aligned left, right or in the middle, on several lines under
// BS_MULTILINE. Clicks and states are the plain button's.

#include "platform/mfc/CButton.h"

class CMFCButton : public CButton
{
public:
    enum FlatStyle
    {
        BUTTONSTYLE_3D,
        BUTTONSTYLE_FLAT,
        BUTTONSTYLE_SEMIFLAT,
        BUTTONSTYLE_NOBORDERS
    };
    enum AlignStyle
    {
        ALIGN_LEFT,
        ALIGN_RIGHT,
        ALIGN_CENTER
    };

    CMFCButton();

    // The colour of the text while the button is enabled; a disabled one shows grey text.
    void SetTextColor(COLORREF clrText);

    FlatStyle m_nFlatStyle = BUTTONSTYLE_3D;
    AlignStyle m_nAlignStyle = ALIGN_CENTER;

protected:
    afx_msg void OnPaint();

private:
    COLORREF m_textColour;

    DECLARE_DYNAMIC(CMFCButton)
    DECLARE_MESSAGE_MAP()
};
