/*
 * Paints the control's text on WM_PAINT in two passes: the first measures the wrapped block at the
 * client width, the second draws it moved down by half the spare height.
 */
#include "platform/quendra/CMultilineCentredStatic.h"

#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

IMPLEMENT_DYNAMIC(CMultilineCentredStatic, CStatic)

BEGIN_MESSAGE_MAP(CMultilineCentredStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CMultilineCentredStatic::CMultilineCentredStatic() = default;

void CMultilineCentredStatic::OnPaint()
{
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    const HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (font != nullptr) ::SelectObject(dc.GetSafeHdc(), font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));

    CRect client;
    GetClientRect(&client);
    constexpr UINT Format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    // DT_CALCRECT overwrites the rectangle it is given and draws nothing, so it gets a copy of the
    // client area.
    CRect measured = client;
    const int height = dc.DrawText(text, &measured, Format | DT_CALCRECT);
    CRect shown = client;
    // A client 100 high with text 40 high starts at 30; text 140 high starts at -20, losing as
    // much at the top as at the bottom.
    shown.top += (client.Height() - height) / 2;
    dc.DrawText(text, &shown, Format);
}
