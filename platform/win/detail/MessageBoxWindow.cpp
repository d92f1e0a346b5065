/*
 * Turns a message box call into a laid-out popup window and paints it. LayOut measures the text
 * and the caption and sets every rectangle in client coordinates, Place turns the client size into
 * a window rectangle over the owner, and Paint draws from the same Layout. Measuring and drawing
 * have to agree on font and format flags, or the text would wrap differently from the room kept
 * for it. The regular text relies on DEFAULT_GUI_FONT, which PopupWindow selects before it calls
 * the painter.
 */
#include "platform/win/detail/MessageBoxWindow.h"

#include "platform/win/MessageBoxService.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Headless::detail {

namespace {

constexpr LONG Margin = 12;
constexpr LONG IconSize = 32;
constexpr LONG IconGap = 12;     // between the icon and the text
constexpr LONG TextWidest = 420; // longer lines are wrapped
constexpr LONG ButtonWidth = 75;
constexpr LONG ButtonHeight = 23;
constexpr LONG ButtonGap = 8;
constexpr LONG ButtonsGap = 14; // between the text and the buttons
// Added to the caption's measured width, so a long caption widens the box beyond what text and
// buttons need.
constexpr LONG CaptionRoom = 40;
// Shared by measuring and painting so that both break lines alike. DT_NOPREFIX shows an ampersand
// in the message as it is, while the button labels are drawn without that flag and underline the
// letter after it.
constexpr UINT TextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;
// Place computes the frame from these same styles that the window is created with; if they
// differed, the client area would not come out at the size of the layout.
constexpr DWORD Style = WS_POPUP | WS_CAPTION;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;

// Any id without its own case, IDOK included, reads "OK".
const char* ButtonText(int button)
{
    switch (button) {
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "&Abort";
    case IDRETRY:
        return "&Retry";
    case IDIGNORE:
        return "&Ignore";
    case IDYES:
        return "&Yes";
    case IDNO:
        return "&No";
    case IDTRYAGAIN:
        return "&Try Again";
    case IDCONTINUE:
        return "&Continue";
    default:
        return "OK";
    }
}

// All rectangles are in client coordinates. The buttons stand in the order of ButtonsOf, and Paint
// pairs the two lists by index.
struct Layout
{
    SIZE client{};
    RECT icon{};
    RECT text{};
    std::vector<RECT> buttons;
};

// DT_CALCRECT draws nothing and fits the rectangle to the text: a word-broken text grows downwards
// within the widest width given, a single line grows to the right. The font must leave the DC
// before it is deleted.
SIZE TextSize(const std::string& text, UINT format, LONG widest, bool bold)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    LOGFONT font{};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    if (bold) font.lfWeight = FW_BOLD;
    const HFONT made = CreateFontIndirect(&font);
    const HGDIOBJ before = SelectObject(dc, made);
    RECT rect = {0, 0, widest, 0};
    DrawText(dc, text.c_str(), -1, &rect, format | DT_CALCRECT);
    SelectObject(dc, before);
    DeleteObject(made);
    DeleteDC(dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// For example, a text of 100 by 13 with an icon and two buttons: the text starts at x 12 + 32 + 12
// = 56, the buttons need 2 * 75 + 8 = 158, and with a short caption the client is max(168, 182) =
// 182 wide and 58 + 23 + 12 = 93 high.
Layout LayOut(const MessageBoxCall& box)
{
    Layout layout;
    const bool icon = (box.type & MB_ICONMASK) != 0;
    const SIZE text = TextSize(box.text, TextFormat, TextWidest, false);
    const LONG textLeft = Margin + (icon ? IconSize + IconGap : 0);
    const LONG contentHeight = std::max(text.cy, icon ? IconSize : 0);
    // Set even without an icon; Paint uses it only when the type has icon bits.
    layout.icon = {Margin, Margin, Margin + IconSize, Margin + IconSize};
    // Centres a short text beside the icon: 13 rows next to 32 start at 12 + 19 / 2 = 21. A text
    // taller than the icon starts at the margin.
    const LONG textTop = Margin + (contentHeight - text.cy) / 2;
    layout.text = {textLeft, textTop, textLeft + text.cx, textTop + text.cy};

    const std::vector<int> buttons = ButtonsOf(box.type);
    const auto count = static_cast<LONG>(buttons.size());
    const LONG buttonsWidth = count * ButtonWidth + (count - 1) * ButtonGap;
    // The caption is measured bold and on one line, so the large width never causes a wrap.
    const LONG captionWidth = TextSize(box.caption, DT_SINGLELINE | DT_NOPREFIX, 10000, true).cx + CaptionRoom;
    layout.client.cx = std::max({textLeft + text.cx + Margin, buttonsWidth + 2 * Margin, captionWidth});
    const LONG buttonsTop = Margin + contentHeight + ButtonsGap;
    layout.client.cy = buttonsTop + ButtonHeight + Margin;
    // The buttons stand together in the middle.
    LONG left = (layout.client.cx - buttonsWidth) / 2;
    for (LONG i = 0; i < count; ++i, left += ButtonWidth + ButtonGap)
        layout.buttons.push_back({left, buttonsTop, left + ButtonWidth, buttonsTop + ButtonHeight});
    return layout;
}

// The pen has the brush's colour, so the disc shows no separate outline.
void Disc(HDC dc, const RECT& rect, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// Leaves the text colour changed, so the caller has to set its own before drawing more text.
void Mark(HDC dc, const RECT& rect, const char* mark, COLORREF colour)
{
    LOGFONT font{};
    // A negative height asks for characters 20 units high, without the internal leading that a
    // positive one would count in.
    font.lfHeight = -20;
    font.lfWeight = FW_BOLD;
    const HFONT made = CreateFontIndirect(&font);
    const HGDIOBJ before = SelectObject(dc, made);
    SetTextColor(dc, colour);
    RECT place = rect;
    DrawText(dc, mark, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, before);
    DeleteObject(made);
}

// Drawn pictures of the four icons: a red disc with a cross, a yellow triangle with "!", blue discs with "?" and "i".
void Icon(HDC dc, const RECT& rect, UINT type)
{
    // The icon is a number within the mask, not a set of flags: the bits of MB_ICONEXCLAMATION are
    // those of MB_ICONHAND and MB_ICONQUESTION together, so testing single bits would confuse
    // them.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: {
        Disc(dc, rect, RGB(200, 30, 30));
        const HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
        const HGDIOBJ before = SelectObject(dc, pen);
        // With 32 pixels this is 10, so the cross spans from 10 to 22 in both directions.
        const LONG in = IconSize / 3;
        MoveToEx(dc, rect.left + in, rect.top + in, nullptr);
        LineTo(dc, rect.right - in, rect.bottom - in);
        MoveToEx(dc, rect.right - in, rect.top + in, nullptr);
        LineTo(dc, rect.left + in, rect.bottom - in);
        SelectObject(dc, before);
        DeleteObject(pen);
        return;
    }
    case MB_ICONEXCLAMATION: {
        const HBRUSH brush = CreateSolidBrush(RGB(250, 200, 0));
        const HGDIOBJ oldBrush = SelectObject(dc, brush);
        const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        const POINT corners[] = {{(rect.left + rect.right) / 2, rect.top + 1},
                                 {rect.right - 1, rect.bottom - 2},
                                 {rect.left, rect.bottom - 2}};
        Polygon(dc, corners, 3);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(brush);
        // Starting 6 rows lower moves the mark's centre from row 16 to row 19, into the broad part
        // of the triangle.
        Mark(dc, {rect.left, rect.top + 6, rect.right, rect.bottom}, "!", RGB(0, 0, 0));
        return;
    }
    case MB_ICONQUESTION:
        Disc(dc, rect, RGB(30, 90, 200));
        Mark(dc, rect, "?", RGB(255, 255, 255));
        return;
    default:
        Disc(dc, rect, RGB(30, 90, 200));
        Mark(dc, rect, "i", RGB(255, 255, 255));
        return;
    }
}

void Paint(HDC dc, const MessageBoxCall& box, const Layout& layout)
{
    if (box.type & MB_ICONMASK) Icon(dc, layout.icon, box.type);
    // Set after the icon because Mark leaves its own colour in the DC.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT text = layout.text;
    DrawText(dc, box.text.c_str(), -1, &text, TextFormat);
    const std::vector<int> buttons = ButtonsOf(box.type);
    const int chosen = DefaultButtonOf(box.type);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        RECT face = layout.buttons[i];
        const bool isDefault = buttons[i] == chosen;
        if (isDefault) {
            FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
            // The frame takes the outer pixel and the face shrinks by it, so the default button
            // fills the same room as the others.
            face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
        }
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        RECT label = face;
        DrawText(dc, ButtonText(buttons[i]), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The default button has the focus as the box opens.
        if (isDefault) {
            const RECT frame = {face.left + 3, face.top + 3, face.right - 3, face.bottom - 3};
            DrawFocusRect(dc, &frame);
        }
    }
}

// Without a live owner the box is centred on the screen.
RECT Place(const MessageBoxCall& box, SIZE client)
{
    RECT over = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (IsWindow(box.owner)) {
        // The owner may be a control inside a window, so this climbs to the first window that is
        // not a child and centres over that one.
        HWND top = box.owner;
        while (GetWindowLong(top, GWL_STYLE) & WS_CHILD)
            top = GetParent(top);
        GetWindowRect(top, &over);
    }
    // Placed at the origin only to learn the outer size: right and bottom are then the width and
    // height, frame included. The second call does the real placing and keeps the box on the
    // screen. An owner from 100 to 500 and a box 200 wide give left (600 - 200) / 2 = 200.
    const RECT size = PopupWindow::Around(client, Style, ExStyle, {0, 0});
    return PopupWindow::Around(client, Style, ExStyle,
                               {(over.left + over.right - size.right) / 2, (over.top + over.bottom - size.bottom) / 2});
}

} // namespace

// LayOut runs twice, for the window's size and for the painter, and both results agree because
// they depend on the box alone. The painter holds its own copies of the box and the layout, since
// it is called for as long as the window lives.
MessageBoxWindow::MessageBoxWindow(const MessageBoxCall& box)
    : m_window(box.owner, Place(box, LayOut(box).client), Style, ExStyle, box.caption.c_str(),
               [box, layout = LayOut(box)](HDC dc, const RECT&) { Paint(dc, box, layout); })
{
}

} // namespace Headless::detail
