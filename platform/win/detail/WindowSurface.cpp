/*
 * Stores drawing on a window as a list of operations and turns it into pixels only when someone
 * asks for the picture. WindowSurface::Of finds the one surface of each window, so separate
 * contexts on the same window add to the same record. A WindowContext supplies the offset, extent
 * and bounds that fit its drawing to the client area or the whole window.
 */
#include "platform/win/detail/WindowSurface.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/Rasteriser.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace Headless::detail {

WindowSurface& WindowSurface::Of(HWND window)
{
    // Never destroyed, so windows closed by objects with static storage at exit still find theirs.
    static auto& surfaces = *new std::map<HWND, WindowSurface>;
    if (window && !IsWindow(window)) {
        std::ostringstream message;
        message << "WindowSurface::Of: " << static_cast<const void*>(window) << " is no window";
        throw std::invalid_argument(message.str());
    }
    // Handles are never reused, so the surfaces of destroyed windows can go whenever a new one comes.
    auto found = surfaces.find(window);
    if (found == surfaces.end()) {
        // The null entry is the screen's and is kept, though it is no window.
        std::erase_if(surfaces, [](const auto& entry) { return entry.first && !IsWindow(entry.first); });
        found = surfaces.emplace(window, WindowSurface(window)).first;
    }
    return found->second;
}

void WindowSurface::Draw(DrawOp op)
{
    m_record.push_back(std::move(op));
    // The cached picture is dropped, so a reference Painted returned earlier must not be used
    // after this.
    m_picture.reset();
}

const Picture& WindowSurface::Painted()
{
    if (!m_picture) {
        const SIZE size = WindowSize(m_window);
        m_picture = Picture{size.cx, size.cy, std::vector<std::uint32_t>(static_cast<std::size_t>(size.cx) * size.cy)};
        // Replayed in drawing order, so later operations cover earlier ones.
        for (const DrawOp& op : m_record)
            Rasterise(*m_picture, op, {0, 0}, {0, 0, size.cx, size.cy});
    }
    return *m_picture;
}

void WindowSurface::Clear()
{
    m_record.clear();
    m_picture.reset();
}

WindowContext::WindowContext(HWND window, bool clientArea, std::optional<RECT> paintArea)
    : m_window(window), m_paintArea(paintArea)
{
    const SIZE size = WindowSize(window);
    m_extent = {0, 0, size.cx, size.cy};
    // For a whole window or the screen the origin stays at 0, 0, as its coordinates are already
    // the surface's.
    if (clientArea && window) {
        m_origin = ClientOffset(window);
        GetClientRect(window, &m_extent);
    }
}

std::optional<RectRegion> WindowContext::Bounds() const
{
    RectRegion bounds(m_extent);
    // The paint area can only narrow the extent, never widen it.
    if (m_paintArea) bounds = bounds.Intersect(RectRegion(*m_paintArea));
    return bounds;
}

POINT ClientOffset(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // Both corners are in screen coordinates: a frame at (100, 50) with its client area at (104,
    // 73) gives (4, 23).
    return {client.x - frame.left, client.y - frame.top};
}

SIZE WindowSize(HWND window)
{
    if (!window) return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace Headless::detail
