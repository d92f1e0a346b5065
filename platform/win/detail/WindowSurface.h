#pragma once
// Windows as drawing surfaces: each window (and the screen, for a null handle) keeps what was drawn on it since its
// last full repaint, in window coordinates, and the contexts that draw on a window's client area or whole rectangle.

#include "platform/win/detail/DeviceContext.h"

#include <optional>

namespace Headless::detail {

class WindowSurface : public Surface
{
public:
    explicit WindowSurface(HWND window) : m_window(window) {}

    // Made on first use; std::invalid_argument when the handle is neither null nor a window.
    static WindowSurface& Of(HWND window);

    void Draw(DrawOp op) override;
    const DrawingRecord& Recorded() const override { return m_record; }
    // The record painted over black, at the window's size.
    const Picture& Painted() override;
    void Clear();

private:
    HWND m_window;
    DrawingRecord m_record;
    std::optional<Picture> m_picture; // the last painted, until the next drawing
};

class WindowContext : public DeviceContext
{
public:
    // A context on the client area (else the whole window), drawing only inside paintArea when one is given.
    WindowContext(HWND window, bool clientArea, std::optional<RECT> paintArea = std::nullopt);

    HWND Window() const { return m_window; }
    Surface& Target() override { return WindowSurface::Of(m_window); }
    RECT Extent() override { return m_extent; }
    POINT Origin() const override { return m_origin; }

protected:
    std::optional<RectRegion> Bounds() const override;

private:
    HWND m_window;
    POINT m_origin{};
    RECT m_extent{};
    std::optional<RECT> m_paintArea;
};

// What the default window procedure does with WM_PAINT (paints nothing, which ends the update) and WM_ERASEBKGND
// (fills the client area with the class background; FALSE when the class has none).
LRESULT DefaultPaint(HWND window, UINT message, WPARAM wParam, HBRUSH background);

// Where the client area's top left corner lies in the window's rectangle, and the window's size.
POINT ClientOffset(HWND window);
SIZE WindowSize(HWND window);

} // namespace Headless::detail
