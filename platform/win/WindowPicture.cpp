/*
 * Builds pictures by replaying drawing operations into a pixel array. Shown lists the windows from
 * back to front, Draw has them paint what is pending and sets up the pixels, and Compose
 * rasterises each window's frame, then its recorded drawing, then its children by calling itself.
 * Later operations land on top of earlier ones, so the order of these lists and steps produces the
 * z-order. Screen positions become picture positions by subtracting the top left corner of the
 * pictured area, and each level of children narrows the clipping rectangle further.
 */
#include "platform/win/WindowPicture.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinScrollBar.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/Rasteriser.h"
#include "platform/win/detail/TextModel.h"
#include "platform/win/detail/WindowSurface.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Headless {

namespace {

// Pixels between the left end of the caption band and its text.
constexpr int CaptionTextIndent = 4;

// Rectangles that do not meet give crossed edges, not zeros: {0, 0, 10, 10} and {20, 0, 30, 10}
// give left 20 and right 10. Callers must compare the edges before they use the result, as Compose
// does.
RECT Overlap(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

DrawOp Part(DrawOpKind kind, const RECT& rect, int colourIndex)
{
    DrawOp op;
    op.kind = kind;
    op.rect = rect;
    op.brush = {BS_SOLID, GetSysColor(colourIndex), 0};
    return op;
}

// For an Edge, type and state carry the edge style and the BF_ flags; for a FrameControl, the
// control type and its DFCS_ state.
DrawOp Look(DrawOpKind kind, const RECT& rect, UINT type, UINT state)
{
    DrawOp op = Part(kind, rect, COLOR_BTNFACE);
    op.type = type;
    op.state = state;
    return op;
}

// Same thickness as the window manager gives the frame when it places the client area.
LONG FrameThickness(DWORD style, DWORD exStyle)
{
    // The first match wins, thickest first. WS_CAPTION includes the bits of WS_DLGFRAME and
    // WS_BORDER, so a captioned window without a sizing border gets the dialog frame's thickness,
    // not the thin border's.
    if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
    return (style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

DrawOp CaptionText(HWND window, const RECT& band)
{
    LOGFONT font{};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfWeight = FW_BOLD;
    // Measured after the weight is set, so the centring below uses the bold font's height.
    const int height = detail::FontMetrics::Of(font).height;

    DrawOp text = Part(DrawOpKind::Text, band, COLOR_ACTIVECAPTION);
    // One character more than the text for the terminator GetWindowText writes; the resize to the
    // returned count drops it again. "Open" needs a buffer of 5 and ends up with 4.
    std::string caption(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    caption.resize(static_cast<std::size_t>(GetWindowText(window, caption.data(), static_cast<int>(caption.size()))));
    text.text = caption;
    text.font = font;
    text.textColour = GetSysColor(COLOR_CAPTIONTEXT);
    text.bkMode = TRANSPARENT;
    // Centred vertically: in a band from 3 to 21 a font 13 high starts at 3 + (18 - 13) / 2 = 5.
    text.points = {{band.left + CaptionTextIndent, band.top + (band.bottom - band.top - height) / 2}};
    // Cuts off a caption that is wider than the band.
    text.clip = std::vector<RECT>{band};
    return text;
}

// What the window manager draws around the client area: frame, caption, client edge and scroll bars.
std::vector<DrawOp> Frame(HWND window)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLong(window, GWL_EXSTYLE));
    const SIZE size = detail::WindowSize(window);
    const POINT offset = detail::ClientOffset(window);
    RECT client{};
    GetClientRect(window, &client);
    client = {client.left + offset.x, client.top + offset.y, client.right + offset.x, client.bottom + offset.y};
    const RECT whole = {0, 0, size.cx, size.cy};
    const LONG frame = FrameThickness(style, exStyle);

    std::vector<DrawOp> ops;
    // The fill covers the whole window rectangle, so it has to come before all other parts. A
    // frame of exactly one pixel is a plain outline without a fill, and a thickness of 0 adds
    // nothing.
    if (frame > 1) {
        ops.push_back(Part(DrawOpKind::Fill, whole, COLOR_BTNFACE));
        ops.push_back(Look(DrawOpKind::Edge, whole, EDGE_RAISED, BF_RECT));
    } else if (frame == 1) {
        ops.push_back(Part(DrawOpKind::Frame, whole, COLOR_WINDOWFRAME));
    }
    LONG top = frame;
    // WS_CAPTION is two bits, so both must be compared; a plain non-zero test would also give a
    // caption to a window that has just WS_BORDER.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        const RECT band = {frame, frame, size.cx - frame, frame + GetSystemMetrics(SM_CYCAPTION)};
        ops.push_back(Part(DrawOpKind::Fill, band, COLOR_ACTIVECAPTION));
        ops.push_back(CaptionText(window, band));
        // The client edge starts below the caption: a frame of 3 and a caption of 18 put it at 21.
        top = band.bottom;
    }
    if (exStyle & WS_EX_CLIENTEDGE)
        ops.push_back(Look(DrawOpKind::Edge, {frame, top, size.cx - frame, size.cy - frame}, EDGE_SUNKEN, BF_RECT));
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const ScrollBarParts parts = ScrollBarPartsOf(window, bar);
        if (!parts.shown) continue;
        ops.push_back(Part(DrawOpKind::Fill, parts.bar, COLOR_SCROLLBAR));
        const bool vertical = bar == SB_VERT;
        // The same two flags serve both directions: LTUP is the left or up arrow, RTDN the right
        // or down one.
        const UINT upInactive = (parts.disabled & ESB_DISABLE_LTUP) ? DFCS_INACTIVE : 0;
        const UINT downInactive = (parts.disabled & ESB_DISABLE_RTDN) ? DFCS_INACTIVE : 0;
        ops.push_back(Look(DrawOpKind::FrameControl, parts.lineUp, DFC_SCROLL,
                           (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | upInactive));
        ops.push_back(Look(DrawOpKind::FrameControl, parts.lineDown, DFC_SCROLL,
                           (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | downInactive));
        // A thumb rectangle without width means there is no thumb to draw.
        if (parts.thumb.right > parts.thumb.left)
            ops.push_back(Look(DrawOpKind::Edge, parts.thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE));
    }
    return ops;
}

// `at` is where the window's top left corner lies in the picture, and `bounds` is the part of the
// picture it may touch, also in picture coordinates.
void Compose(Picture& picture, HWND window, POINT at, const RECT& bounds)
{
    const SIZE size = detail::WindowSize(window);
    const RECT area = Overlap(bounds, {at.x, at.y, at.x + size.cx, at.y + size.cy});
    // Children are limited to a part of this area, so when it is empty the whole subtree can be
    // skipped.
    if (area.right <= area.left || area.bottom <= area.top) return;
    // The frame goes first, so that what the window itself drew over its frame stays visible.
    for (const DrawOp& op : Frame(window))
        detail::Rasterise(picture, op, at, area);
    for (const DrawOp& op : RecordOf(window))
        detail::Rasterise(picture, op, at, area);

    const POINT offset = detail::ClientOffset(window);
    RECT client{};
    GetClientRect(window, &client);
    // The client area in picture coordinates. A window at (10, 10) with offset (3, 21) and a
    // client area of 100 x 50 limits its children to (13, 31)-(113, 81).
    const RECT clientArea = Overlap(
        area, {at.x + offset.x, at.y + offset.y, at.x + offset.x + client.right, at.y + offset.y + client.bottom});
    RECT frame{};
    GetWindowRect(window, &frame);
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    // Bottom of the z-order first, so the topmost child ends up on top.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Tests the child's own style bit; IsWindowVisible would also ask the ancestors and so
        // leave out the children of a hidden window that is being pictured. Skipping a child skips
        // its descendants too.
        if (!(GetWindowLong(*child, GWL_STYLE) & WS_VISIBLE)) continue;
        RECT rect{};
        GetWindowRect(*child, &rect);
        // Both rectangles are in screen coordinates, so their difference is the child's place
        // within its parent, wherever the parent stands in the picture.
        Compose(picture, *child, {at.x + rect.left - frame.left, at.y + rect.top - frame.top}, clientArea);
    }
}

bool IsTopLevel(HWND window)
{
    return !(GetWindowLong(window, GWL_STYLE) & WS_CHILD);
}

// Follows the whole chain of owners, so a message box owned by a dialog that `owner` owns counts
// as well. A window does not count as owned by itself, which is why Shown compares handles
// separately.
bool IsOwnedBy(HWND window, HWND owner)
{
    for (HWND above = GetWindow(window, GW_OWNER); above != nullptr; above = GetWindow(above, GW_OWNER))
        if (above == owner) return true;
    return false;
}

// The visible top-level windows the picture shows, bottom of the z-order first: the window and the popups it owns,
// or, without a window, every one.
std::vector<HWND> Shown(HWND window)
{
    if (window != nullptr && !IsTopLevel(window)) return {window};
    std::vector<HWND> shown;
    const std::vector<detail::Window*> all = detail::AllWindows();
    // Any window without a parent will do: it is just the way into the list of top-level siblings.
    const auto top = std::find_if(all.begin(), all.end(), [](const detail::Window* w) { return w->parent == nullptr; });
    if (top == all.end()) return shown;
    const std::vector<detail::Window*>& topLevel = detail::SiblingsOf(**top);
    for (auto record = topLevel.rbegin(); record != topLevel.rend(); ++record) {
        const HWND handle = (*record)->handle;
        if (!((*record)->style & WS_VISIBLE)) continue;
        if (window == nullptr || handle == window || IsOwnedBy(handle, window)) shown.push_back(handle);
    }
    // A hidden window fails the visibility test above but is still pictured when asked for,
    // beneath its popups. This also keeps the list from being empty, which Bounds relies on.
    if (window != nullptr && std::find(shown.begin(), shown.end(), window) == shown.end())
        shown.insert(shown.begin(), window);
    return shown;
}

// The list must not be empty. The union starts from the first window's rectangle, because starting
// from zeros would pull the screen's corner (0, 0) into the bounds.
RECT Bounds(const std::vector<HWND>& windows)
{
    RECT bounds{};
    GetWindowRect(windows.front(), &bounds);
    for (HWND window : windows) {
        RECT rect{};
        GetWindowRect(window, &rect);
        bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top), std::max(bounds.right, rect.right),
                  std::max(bounds.bottom, rect.bottom)};
    }
    return bounds;
}

void RequireWindow(HWND window, const char* function)
{
    if (IsWindow(window)) return;
    std::ostringstream message;
    message << function << ": " << static_cast<const void*>(window) << " is no window";
    throw std::invalid_argument(message.str());
}

Picture Draw(const std::vector<HWND>& windows, const RECT& area, bool desktop)
{
    // All windows paint before any is composed, since Compose reads their records. Without
    // RDW_INVALIDATE this paints just what was already pending.
    for (HWND window : windows)
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // The pixels start as zeros, which remain as the backdrop when `desktop` is false.
    Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    if (desktop) std::fill(picture.pixels.begin(), picture.pixels.end(), PixelOf(GetSysColor(COLOR_DESKTOP)));
    for (HWND window : windows) {
        RECT rect{};
        GetWindowRect(window, &rect);
        Compose(picture, window, {rect.left - area.left, rect.top - area.top}, {0, 0, width, height});
    }
    return picture;
}

} // namespace

Picture PictureOf(HWND window)
{
    RequireWindow(window, "PictureOf");
    const std::vector<HWND> windows = Shown(window);
    // A single entry is the window itself, so its own rectangle is the picture and no desktop is
    // filled in.
    if (windows.size() == 1) {
        const SIZE size = detail::WindowSize(window);
        RECT rect{};
        GetWindowRect(window, &rect);
        return Draw(windows, {rect.left, rect.top, rect.left + size.cx, rect.top + size.cy}, false);
    }
    return Draw(windows, Bounds(windows), true);
}

Picture PictureOfScreen()
{
    // With no visible window the list is empty and the picture is the plain desktop colour.
    return Draw(Shown(nullptr), {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, true);
}

POINT PictureOrigin(HWND window)
{
    RequireWindow(window, "PictureOrigin");
    const std::vector<HWND> windows = Shown(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    // Uses the same list and bounds as PictureOf, so the two agree as long as no window moves,
    // opens or closes in between. A window at (100, 80) with a popup at (90, 120) gives (10, 0).
    const RECT bounds = Bounds(windows);
    return {rect.left - bounds.left, rect.top - bounds.top};
}

bool SavePng(const Picture& picture, const std::string& path)
{
    return detail::WritePng(picture, path);
}

} // namespace Headless
