/*
 * Paints a static control by the type bits of its style: a filled or framed shape, an etched edge,
 * a bitmap or text. Paint picks the branch, ShapeColour turns a shape style into a system colour
 * index, and TextFormat turns style bits into DrawText flags. The sunken edge comes last, so that
 * no background fill covers it.
 */
#include "platform/mfc/detail/StaticPaint.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

namespace Mfc::detail {

namespace {

// Black, grey and white rectangles and frames, in the 3-D colours.
int ShapeColour(DWORD shade)
{
    // Indexed by the distance from the black style, so shade must be 0 to 2 and the three styles
    // must have consecutive values: SS_GRAYFRAME - SS_BLACKFRAME is 1, the shadow colour.
    constexpr int Colours[] = {COLOR_3DDKSHADOW, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT};
    return Colours[shade];
}

UINT TextFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    // Line ends in the text still break lines; long lines are not broken between words.
    case SS_LEFTNOWORDWRAP:
        break;
    case SS_SIMPLE:
        format |= DT_SINGLELINE;
        break;
    default:
        format |= DT_WORDBREAK;
        break;
    }
    if (style & SS_CENTERIMAGE) format |= DT_VCENTER;
    // An ellipsis style keeps the text on one line. The text model cuts at the end whatever the word.
    switch (style & SS_ELLIPSISMASK) {
    case SS_PATHELLIPSIS:
        return (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_PATH_ELLIPSIS;
    case SS_ENDELLIPSIS:
    case SS_WORDELLIPSIS:
        // The word break set above has to go again: SS_CENTER with SS_ENDELLIPSIS ends up centred,
        // on a single line and cut at the end.
        return (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
    default:
        return format;
    }
}

} // namespace

void StaticPaint::Paint(HWND window, HANDLE image)
{
    const ControlPainter painter(window, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    RECT client = painter.Client();
    const HDC dc = painter.Dc();
    const DWORD type = style & SS_TYPEMASK;
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        FillRect(dc, &client, GetSysColorBrush(ShapeColour(type - SS_BLACKRECT)));
        break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        FrameRect(dc, &client, GetSysColorBrush(ShapeColour(type - SS_BLACKFRAME)));
        break;
    case SS_ETCHEDHORZ:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP);
        break;
    case SS_ETCHEDVERT:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_LEFT);
        break;
    case SS_ETCHEDFRAME:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
        break;
    // Returning here skips the sunken edge as well as the background.
    case SS_OWNERDRAW:
        return;
    case SS_ICON:
        painter.FillBackground(client);
        break;
    case SS_BITMAP:
        painter.FillBackground(client);
        painter.DrawBitmap(image, client, (style & SS_CENTERIMAGE) != 0);
        break;
    default:
        painter.FillBackground(client);
        painter.DrawText(painter.Text(), client, TextFormat(style));
        break;
    }
    if (style & SS_SUNKEN) DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
}

} // namespace Mfc::detail
