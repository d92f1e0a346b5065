#pragma once
// A device context behind an HDC: the selected objects, colours, modes and clipping, and the surface its drawing
// goes to (a bitmap for a memory context, a window for the others).

#include "platform/win/detail/RectRegion.h"
#include "platform/win/detail/Surface.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Headless::detail {

struct DcState
{
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_TOP | TA_LEFT;
    int stretchMode = BLACKONWHITE;
    POINT position{};
    std::optional<RectRegion> clip; // in the context's coordinates; none: the whole surface
};

class DeviceContext
{
public:
    DeviceContext();
    virtual ~DeviceContext() = default;

    virtual Surface& Target() = 0;
    // The surface's area in the context's coordinates.
    virtual RECT Extent() = 0;
    // Where the context's (0, 0) lies on the surface.
    virtual POINT Origin() const { return {0, 0}; }

    DcState& State() { return m_state; }
    int Save();
    bool Restore(int level);

    LOGPEN Pen() const;
    LOGBRUSH Brush() const;
    LOGFONT Font() const;
    // An operation of `kind` with the current pen and brush.
    DrawOp MakeShape(DrawOpKind kind) const;
    // A line of text starting (top left) at `origin`, in the current font, colours and background mode.
    DrawOp MakeText(std::string text, POINT origin) const;
    // The area the next operation is limited to, narrowed further to `limit` when given; none when unlimited.
    std::optional<RectRegion> Clip(const RECT* limit = nullptr);
    // Stamps the operation with the clipping area and origin and hands it to the surface.
    void Emit(DrawOp op, const RECT* limit = nullptr);

protected:
    // The area the context itself limits drawing to (a window's update region), in its coordinates.
    virtual std::optional<RectRegion> Bounds() const { return std::nullopt; }

private:
    DcState m_state;
    std::vector<DcState> m_saved;
};

// A context compatible with the screen whose drawing lands in its selected bitmap.
class MemoryContext : public DeviceContext
{
public:
    MemoryContext();

    Surface& Target() override;
    RECT Extent() override;
};

class DeviceContextTable
{
public:
    static DeviceContextTable& Instance();

    HDC Add(std::unique_ptr<DeviceContext> context);
    DeviceContext* Find(HDC handle);
    void Remove(HDC handle);
    // Whether a context other than `except` has the object selected now.
    bool Selects(HGDIOBJ object, HDC except = nullptr) const;

private:
    std::unordered_map<HDC, std::unique_ptr<DeviceContext>> m_contexts;
    std::uintptr_t m_nextHandle = 0x1008;
};

} // namespace Headless::detail
