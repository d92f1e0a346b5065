/*
 * Draws a whole button from its window style, its BST_ state bits and an optional bitmap, and
 * keeps nothing between calls. Paint sorts the button type into one of three drawings (push
 * button, box with text, group box) and hands the style word down, from which the helpers read
 * alignment, flatness and kind of image. One translation from BS_ to DT_ bits serves both drawing
 * a text and measuring it, so the focus frame lands where the text does. The order within a
 * drawing matters, because each step paints over the one before.
 */
#include "platform/mfc/detail/ButtonPaint.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <string>

namespace Mfc::detail {

namespace {

constexpr LONG BoxSize = 13; // check boxes and radio buttons, at 96 dots per inch
constexpr LONG BoxGap = 4;   // between the box and its text
constexpr LONG CaptionIndent = 8;
constexpr LONG CaptionPadding = 2; // the frame line stops this far from the caption
constexpr LONG PushedShift = 1;
// Counted from the face after the default frame has shrunk it: a default button's focus frame lies
// 4 pixels inside the client area, a plain one's 3.
constexpr LONG FocusInset = 3; // a push button's focus frame, in from its face's outer edge

// Where a button's text goes from its BS_ alignment bits; the kinds differ only in their horizontal default.
UINT TextFormat(DWORD style, UINT horizontal)
{
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves both as the mask and as a case.
    // With neither bit set the caller's default applies: DT_CENTER for push buttons, DT_LEFT for
    // boxes and group boxes.
    switch (style & BS_CENTER) {
    case BS_LEFT:
        format |= DT_LEFT;
        break;
    case BS_RIGHT:
        format |= DT_RIGHT;
        break;
    case BS_CENTER:
        format |= DT_CENTER;
        break;
    default:
        format |= horizontal;
        break;
    }
    // BS_VCENTER likewise combines BS_TOP and BS_BOTTOM; here neither bit and both bits give the
    // same result, vertical centring.
    switch (style & BS_VCENTER) {
    case BS_TOP:
        return format | DT_TOP;
    case BS_BOTTOM:
        return format | DT_BOTTOM;
    default:
        return format | DT_VCENTER;
    }
}

// Gives the DFCS_ bits that push buttons and boxes have in common; the caller adds the shape and,
// for a box, the check.
UINT FrameState(DWORD style, bool enabled, bool pushed)
{
    return (enabled ? 0 : DFCS_INACTIVE) | (pushed ? DFCS_PUSHED : 0) | ((style & BS_FLAT) ? DFCS_FLAT : 0);
}

// The style decides what is drawn, not whether a bitmap was given: BS_BITMAP with a null bitmap
// does not fall back to the text. BS_BITMAP wins over BS_ICON, and BS_ICON alone draws nothing.
void Label(const ControlPainter& painter, DWORD style, HANDLE bitmap, const RECT& rect, UINT horizontal)
{
    if (style & BS_BITMAP)
        painter.DrawBitmap(bitmap, rect, true);
    else if (!(style & BS_ICON))
        painter.DrawText(painter.Text(), rect, TextFormat(style, horizontal));
}

// The dotted frame around a box's text, a pixel out from it.
void TextFocus(const ControlPainter& painter, DWORD style, const RECT& rect, UINT horizontal)
{
    const UINT format = TextFormat(style, horizontal);
    const SIZE size = painter.Measure(painter.Text(), rect, format);
    // Text larger than its area is framed at the size of the area.
    const LONG width = std::min(size.cx, rect.right - rect.left);
    const LONG height = std::min(size.cy, rect.bottom - rect.top);
    // DT_LEFT and DT_TOP are zero and cannot be tested with &, so they are the last branches. With
    // rect 17..100 across and a left-aligned text 40 wide, left is 17 and the frame runs from 16
    // to 58.
    const LONG left = (format & DT_CENTER)  ? (rect.left + rect.right - width) / 2
                      : (format & DT_RIGHT) ? rect.right - width
                                            : rect.left;
    const LONG top = (format & DT_BOTTOM)    ? rect.bottom - height
                     : (format & DT_VCENTER) ? (rect.top + rect.bottom - height) / 2
                                             : rect.top;
    RECT frame = {left - 1, top - 1, left + width + 1, top + height + 1};
    const RECT client = painter.Client();
    // The extra pixel can fall outside the window when the text reaches its edge; cutting the
    // frame to the client area keeps all its sides visible.
    frame = {std::max(frame.left, client.left), std::max(frame.top, client.top), std::min(frame.right, client.right),
             std::min(frame.bottom, client.bottom)};
    DrawFocusRect(painter.Dc(), &frame);
}

void PushButton(const ControlPainter& painter, DWORD style, bool enabled, bool pushed, bool isDefault, bool focused,
                HANDLE bitmap)
{
    RECT face = painter.Client();
    // The default frame takes one pixel on each side, and the face shrinks by as much so that its
    // raised edge does not cover the frame.
    if (isDefault) {
        FrameRect(painter.Dc(), &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        face = ControlPainter::Inset(face, 1);
    }
    DrawFrameControl(painter.Dc(), &face, DFC_BUTTON, DFCS_BUTTONPUSH | FrameState(style, enabled, pushed));
    // The label keeps clear of the face's edges. When pushed, its area moves without changing
    // size, so 3..72 becomes 4..73; the focus frame below is taken from the face and stays put.
    RECT inside = ControlPainter::Inset(face, 2);
    if (pushed)
        inside = {inside.left + PushedShift, inside.top + PushedShift, inside.right + PushedShift,
                  inside.bottom + PushedShift};
    Label(painter, style, bitmap, inside, DT_CENTER);
    if (focused) {
        const RECT frame = ControlPainter::Inset(face, FocusInset);
        DrawFocusRect(painter.Dc(), &frame);
    }
}

void Box(const ControlPainter& painter, DWORD style, bool enabled, UINT state, bool radio, HANDLE bitmap)
{
    const RECT client = painter.Client();
    painter.FillBackground(client);
    // Dropping the pushed and focus bits lets the check state be compared as a plain value.
    const WPARAM check = state & (BST_CHECKED | BST_INDETERMINATE);
    UINT look = radio ? DFCS_BUTTONRADIO : check == BST_INDETERMINATE ? DFCS_BUTTON3STATE : DFCS_BUTTONCHECK;
    // The indeterminate state gets the checked bit as well, on top of the 3-state shape.
    if (check != BST_UNCHECKED) look |= DFCS_CHECKED;
    const bool textFirst = (style & BS_LEFTTEXT) != 0;
    // In a client area 20 high the box gets top 3 and bottom 16.
    const LONG top = (client.top + client.bottom - BoxSize) / 2;
    RECT box = textFirst ? RECT{client.right - BoxSize, top, client.right, top + BoxSize}
                         : RECT{client.left, top, client.left + BoxSize, top + BoxSize};
    DrawFrameControl(painter.Dc(), &box, DFC_BUTTON, look | FrameState(style, enabled, (state & BST_PUSHED) != 0));
    // With a client area 100 wide the box takes 0..13 and the text 17..100; with BS_LEFTTEXT the
    // box takes 87..100 and the text 0..83.
    const RECT text = textFirst ? RECT{client.left, client.top, box.left - BoxGap, client.bottom}
                                : RECT{box.right + BoxGap, client.top, client.right, client.bottom};
    Label(painter, style, bitmap, text, DT_LEFT);
    if ((state & BST_FOCUS) && !(style & (BS_BITMAP | BS_ICON)) && !painter.Text().empty())
        TextFocus(painter, style, text, DT_LEFT);
}

// The frame runs through the middle of the caption's line; the caption sits on it with the background behind it.
void GroupBox(const ControlPainter& painter, DWORD style)
{
    const RECT client = painter.Client();
    const LONG line = painter.LineHeight();
    // With a line height of 16 the top edge is drawn 8 pixels down, and the area above it belongs
    // to the caption alone.
    RECT frame = {client.left, client.top + line / 2, client.right, client.bottom};
    DrawEdge(painter.Dc(), &frame, EDGE_ETCHED, BF_RECT);
    const std::string text = painter.Text();
    if (text.empty()) return;
    // A caption is one line at the top of the frame whatever the style says; just the horizontal
    // alignment survives from it.
    const UINT format = (TextFormat(style, DT_LEFT) & ~(DT_WORDBREAK | DT_VCENTER | DT_BOTTOM)) | DT_SINGLELINE;
    const RECT room = {client.left + CaptionIndent, client.top, client.right - CaptionIndent, client.top + line};
    const LONG width = std::min(painter.Measure(text, room, format).cx, room.right - room.left);
    const LONG left = (format & DT_CENTER)  ? (room.left + room.right - width) / 2
                      : (format & DT_RIGHT) ? room.right - width
                                            : room.left;
    // This wipes the frame line behind the caption, so it has to come after DrawEdge and before
    // DrawText. A left-aligned caption 40 wide in a client area starting at 0 clears 6..50 and is
    // drawn in 8..48.
    painter.FillBackground({left - CaptionPadding, room.top, left + width + CaptionPadding, room.bottom});
    painter.DrawText(text, {left, room.top, left + width, room.bottom}, format);
}

} // namespace

void ButtonPaint::Paint(HWND window, UINT state, HANDLE bitmap)
{
    const ControlPainter painter(window, WM_CTLCOLORBTN, COLOR_BTNFACE);
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const bool enabled = IsWindowEnabled(window) != FALSE;
    const bool pushed = (state & BST_PUSHED) != 0;
    const bool focused = (state & BST_FOCUS) != 0;
    // The button type is a number in the low style bits, not a set of flags, so the masked value
    // is compared as a whole.
    switch (style & BS_TYPEMASK) {
    case BS_OWNERDRAW:
        return;
    case BS_GROUPBOX:
        GroupBox(painter, style);
        return;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        const bool radio = (style & BS_TYPEMASK) == BS_RADIOBUTTON || (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
        // A push-like box is a push button that stays down while checked.
        if (style & BS_PUSHLIKE)
            PushButton(painter, style, enabled, pushed || (state & (BST_CHECKED | BST_INDETERMINATE)) != 0, false,
                       focused, bitmap);
        else
            Box(painter, style, enabled, state, radio, bitmap);
        return;
    }
    // Plain and default push buttons end here, and so does any type not listed above.
    default:
        PushButton(painter, style, enabled, pushed, (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON, focused, bitmap);
        return;
    }
}

} // namespace Mfc::detail
