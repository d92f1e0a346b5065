#pragma once
// What was drawn: every drawing call on a device context leaves one operation, in the context's own coordinates, in
// the record of the surface it drew on (a bitmap, a window), so tests can check what a control drew and a picture of
// a window can be made from it.

#include "platform/win/WinGdi.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drawing {

enum class OpKind
{
    Line,         // points: from, to (LineTo, and each segment of Polyline)
    Polygon,      // points: the vertices; pen and brush
    Rectangle,    // rect; pen and brush
    Ellipse,      // rect: the bounding box; pen and brush
    Fill,         // rect; brush (FillRect, FillSolidRect)
    Frame,        // rect; brush: one-pixel frame (FrameRect)
    Pixel,        // points: the pixel; colour in pen
    Text,         // text as shown; points: where the line starts (top left); rect: DrawText's rectangle or the text box
    Edge,         // rect; edge and flags of DrawEdge
    FrameControl, // rect; type and state of DrawFrameControl
    Blt,          // rect: destination; source: the source rectangle; image: the source pixels; rop
};

// The source pixels of a block transfer, each 0x00RRGGBB, rows top-down.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    COLORREF At(int x, int y) const;
};

struct Op
{
    OpKind kind = OpKind::Line;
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
    // Edge and frame control: edge / type in first, flags / state in second.
    UINT first = 0;
    UINT second = 0;
    // Block transfer.
    RECT source{};
    std::shared_ptr<const Image> image;
    DWORD rop = SRCCOPY;
    int stretchMode = BLACKONWHITE;
    COLORREF transparent = CLR_INVALID;
    // The context's clipping rectangles when it clips, in the same coordinates.
    std::optional<std::vector<RECT>> clip;
};

using Record = std::vector<Op>;

// What was drawn into a bitmap since it was last filled whole (a fill covering the bitmap starts a new record).
const Record& RecordOf(HBITMAP bitmap);

} // namespace Drawing
