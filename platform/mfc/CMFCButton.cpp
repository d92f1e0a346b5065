/*
 * Paints a push button by hand: face, then border, then caption, with state, font and style read
 * afresh from the window at each paint. A colour given to SetTextColor is kept in a field and
 * shows at the next paint.
 */
#include "platform/mfc/CMFCButton.h"

#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

IMPLEMENT_DYNAMIC(CMFCButton, CButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr LONG Padding = 3;

} // namespace

CMFCButton::CMFCButton() : m_textColour(GetSysColor(COLOR_BTNTEXT)) {}

void CMFCButton::SetTextColor(COLORREF clrText)
{
    m_textColour = clrText;
    // The colour may be set before the window exists; the first paint then picks it up.
    if (m_hWnd != nullptr) Invalidate();
}

void CMFCButton::OnPaint()
{
    CPaintDC dc(this);
    RECT face{};
    GetClientRect(&face);
    const bool enabled = IsWindowEnabled() != FALSE;
    const bool pushed = (GetState() & BST_PUSHED) != 0;
    dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    if (m_nFlatStyle == BUTTONSTYLE_3D)
        dc.DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    else if (m_nFlatStyle != BUTTONSTYLE_NOBORDERS)
        dc.DrawEdge(&face, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_FLAT);
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    // A window with no font set answers null, and the stock font stands in.
    const HGDIOBJ before = ::SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? m_textColour : GetSysColor(COLOR_GRAYTEXT));
    const UINT align = m_nAlignStyle == ALIGN_LEFT ? DT_LEFT : m_nAlignStyle == ALIGN_RIGHT ? DT_RIGHT : DT_CENTER;
    // DT_VCENTER works only together with DT_SINGLELINE, so multi-line text starts at the top.
    const UINT lines = (GetStyle() & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    RECT text = {face.left + Padding, face.top + Padding, face.right - Padding, face.bottom - Padding};
    CString caption;
    GetWindowText(caption);
    dc.DrawText(caption, &text, align | lines | DT_NOPREFIX);
    ::SelectObject(dc, before);
}
