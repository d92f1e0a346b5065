#pragma once
// The paint context of a standard control's WM_PAINT: the control's font, the colours and background its parent
// chooses through WM_CTLCOLOR..., as Windows asks for them, and grey text while the control is disabled.

#include "platform/win/WinWindowDC.h"

#include <string>
#include <string_view>

struct HIMAGELIST__;

namespace Mfc::detail {

class ControlPainter
{
public:
    // colourMessage is the WM_CTLCOLOR... message the control's kind sends, 0 for a kind that asks nothing; face is
    // the system colour of its background when the parent chooses no brush.
    ControlPainter(HWND window, UINT colourMessage, int face);
    ~ControlPainter();
    ControlPainter(const ControlPainter&) = delete;
    ControlPainter& operator=(const ControlPainter&) = delete;

    HDC Dc() const;
    RECT Client() const;
    // The text the window manager keeps, not what a subclass might answer.
    std::string Text() const;
    // The height of a line in the control's font.
    int LineHeight() const;
    void FillBackground(const RECT& rect) const;
    // The size DrawText gives the text in the control's font.
    SIZE Measure(std::string_view text, const RECT& rect, UINT format) const;
    // DrawText in the text colour over what is there; DT_VCENTER and DT_BOTTOM also place a block of several lines.
    void DrawText(std::string_view text, const RECT& rect, UINT format) const;
    // An item's text, one line, a little in from the rectangle's sides; a selected item on the highlight over the
    // whole rectangle (the face while the control is disabled, as its text is grey).
    void DrawItem(std::string_view text, const RECT& rect, UINT format, bool selected) const;
    // An image of the list in the middle of the rectangle; no list or a bad index draws nothing.
    void DrawImage(HIMAGELIST__* images, int index, const RECT& rect) const;
    // A bitmap at the rectangle's top left, or in its middle; a handle that is no bitmap draws nothing.
    void DrawBitmap(HANDLE image, const RECT& rect, bool centred) const;

    static RECT Inset(const RECT& rect, LONG by);

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HGDIOBJ m_previousFont = nullptr;
    HBRUSH m_background = nullptr;
};

} // namespace Mfc::detail
