/*
 * Turns user-level drawing calls into DrawOp records and hands them to the device context found
 * for the HDC. Fills and frames share one helper that resolves the brush, while edges, focus
 * rectangles and frame controls share another that carries just a type and state. Text is laid out
 * first and then emitted line by line. An unknown context or a null rectangle yields a zero result
 * and emits nothing.
 */
#include "platform/win/WinUserDraw.h"

#include "platform/win/WinGdi.h"
#include "platform/win/WinSystem.h"
#include "platform/win/detail/DeviceContext.h"
#include "platform/win/detail/GdiObjectTable.h"
#include "platform/win/detail/StandardLook.h"
#include "platform/win/detail/TextModel.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;
using Headless::detail::DeviceContext;

DeviceContext* Context(HDC dc)
{
    return Headless::detail::DeviceContextTable::Instance().Find(dc);
}

// Brushes may be given as a system colour index plus one.
constexpr std::uintptr_t LastSystemColourBrush = COLOR_MENUBAR + 1;

int FillOrFrame(HDC dc, const RECT* rect, HBRUSH brush, DrawOpKind kind)
{
    DeviceContext* context = Context(dc);
    const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(brush);
    // The offset of one keeps colour index 0 apart from a null brush: a value of 6 means index 5.
    if (value != 0 && value <= LastSystemColourBrush) brush = GetSysColorBrush(static_cast<int>(value - 1));
    LOGBRUSH description{};
    // The size comparison refuses a handle that does not yield a full LOGBRUSH.
    if (!context || !rect || GetObject(brush, sizeof description, &description) != sizeof description) return 0;
    DrawOp op;
    op.kind = kind;
    op.rect = *rect;
    op.brush = description;
    context->Emit(std::move(op));
    return 1;
}

bool EmitLook(HDC dc, const RECT* rect, DrawOpKind kind, UINT type, UINT state)
{
    DeviceContext* context = Context(dc);
    if (!context || !rect) return false;
    DrawOp op;
    op.kind = kind;
    op.rect = *rect;
    op.type = type;
    op.state = state;
    context->Emit(std::move(op));
    return true;
}

} // namespace

int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format)
{
    DeviceContext* context = Context(dc);
    if (!context || !text || !rect) return 0;
    // A negative length means the text ends at its terminating null; otherwise exactly length
    // bytes are taken.
    const std::string_view shown(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
    const Headless::detail::TextLayout layout =
        Headless::detail::LayOutText(shown, *rect, format, Headless::detail::FontMetrics::Of(context->Font()));
    // Measuring overwrites the caller's rectangle with the layout's bounds and returns before
    // anything is emitted.
    if (format & DT_CALCRECT) {
        *rect = layout.bounds;
        return layout.height;
    }
    for (const Headless::detail::TextLine& line : layout.lines) {
        // Each line becomes its own op with its own origin, yet all carry the whole rectangle and
        // format.
        DrawOp op = context->MakeText(line.text, line.origin);
        op.rect = *rect;
        op.format = format;
        context->Emit(std::move(op), (format & DT_NOCLIP) ? nullptr : rect);
    }
    return layout.height;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    return FillOrFrame(dc, rect, brush, DrawOpKind::Fill);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    return FillOrFrame(dc, rect, brush, DrawOpKind::Frame);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    return EmitLook(dc, rect, DrawOpKind::FocusRect, 0, 0) ? TRUE : FALSE;
}

HBRUSH GetSysColorBrush(int index)
{
    // The map is never destroyed, and each index gets its brush on first request, so later calls
    // return the same handle.
    static auto& brushes = *new std::map<int, HBRUSH>;
    HBRUSH& brush = brushes[index];
    if (!brush)
        brush = static_cast<HBRUSH>(Headless::detail::GdiObjectTable::Instance().AddStock(
            Headless::detail::BrushObject{{BS_SOLID, GetSysColor(index), 0}}));
    return brush;
}

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags)
{
    if (!EmitLook(dc, rect, DrawOpKind::Edge, edge, flags)) return FALSE;
    // Shrinking the rectangle comes after the emit, so the op keeps the outer bounds while the
    // caller gets the interior.
    if (flags & BF_ADJUST) *rect = Headless::detail::EdgeInterior(*rect, edge, flags);
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
    // An unsupported type stops at the first test, so no op is emitted for it.
    return Headless::detail::DrawsFrameControl(type) && EmitLook(dc, rect, DrawOpKind::FrameControl, type, state);
}
