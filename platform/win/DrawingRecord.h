#pragma once
// What was drawn: every drawing call on a device context leaves one operation, in the context's own coordinates, in
// the record of the surface it drew on (a bitmap, a window), so tests can check what a control drew and a picture of
// a window can be made from it.

#include "platform/win/WinGdi.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Headless {

enum class DrawOpKind
{
    Line,         // points: the vertices, two for LineTo; pen
    Polygon,      // points: the vertices; pen and brush
    Rectangle,    // rect; pen and brush
    Ellipse,      // rect: the bounding box; pen and brush
    Fill,         // rect; brush (FillRect, FillSolidRect)
    Frame,        // rect; brush: one-pixel frame (FrameRect)
    Pixel,        // points: the pixel; colour in pen
    Text,         // text as shown; points: where the line starts (top left); rect: DrawText's rectangle or the text box
    Edge,         // rect; type: the edge, state: the BF_ flags (DrawEdge)
    FrameControl, // rect; type and state of DrawFrameControl
    Blt,          // rect: destination; source: the source rectangle; image: its pixels, of the source's size; rop
    FocusRect,    // rect: the dotted frame DrawFocusRect inverts
};

// A colour as bitmap memory holds it: 0x00RRGGBB.
constexpr std::uint32_t PixelOf(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// Pixels, each 0x00RRGGBB, rows top-down: a bitmap's, a block transfer's source, a window's picture.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    COLORREF At(int x, int y) const;
};

struct DrawOp
{
    DrawOpKind kind = DrawOpKind::Line;
    std::vector<POINT> points;
    RECT rect{};
    LOGPEN pen{};
    LOGBRUSH brush{};
    // Text.
    std::string text;
    LOGFONT font{};
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    int bkMode = OPAQUE;
    UINT format = 0; // DT_ flags for DrawText; 0 for TextOut
    // Edge and frame control.
    UINT type = 0;
    UINT state = 0;
    // Block transfer.
    RECT source{};
    std::shared_ptr<const Picture> image;
    DWORD rop = SRCCOPY;
    int stretchMode = BLACKONWHITE;
    COLORREF transparent = CLR_INVALID;
    std::shared_ptr<const std::vector<DrawOp>> sourceRecord; // what had been drawn into the source
    // Where the context's (0, 0) lies on the surface: a window's client area is offset from its frame.
    POINT origin{};
    // The context's clipping rectangles when it clips, in the same coordinates.
    std::optional<std::vector<RECT>> clip;
};

using DrawingRecord = std::vector<DrawOp>;

// What was drawn into a bitmap since it was last filled whole (a fill covering the bitmap starts a new record).
// std::invalid_argument when the handle is no bitmap.
const DrawingRecord& RecordOf(HBITMAP bitmap);
// What was drawn on a window since the last repaint of its whole client area; a null window is the screen.
// std::invalid_argument when the handle is no window.
const DrawingRecord& RecordOf(HWND window);

} // namespace Headless
