#include "platform/win/WinUserDraw.h"

#include "platform/win/WinGdi.h"
#include "platform/win/detail/DeviceContext.h"
#include "platform/win/detail/TextModel.h"

#include <cstring>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;
using Headless::detail::DeviceContext;

DeviceContext* Context(HDC dc)
{
    return Headless::detail::DeviceContextTable::Instance().Find(dc);
}

int FillOrFrame(HDC dc, const RECT* rect, HBRUSH brush, DrawOpKind kind)
{
    DeviceContext* context = Context(dc);
    LOGBRUSH description{};
    if (!context || !rect || GetObject(brush, sizeof description, &description) != sizeof description) return 0;
    DrawOp op;
    op.kind = kind;
    op.rect = *rect;
    op.brush = description;
    context->Emit(std::move(op));
    return 1;
}

} // namespace

int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format)
{
    DeviceContext* context = Context(dc);
    if (!context || !text || !rect) return 0;
    const std::string_view shown(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
    const Headless::detail::TextLayout layout =
        Headless::detail::LayOutText(shown, *rect, format, Headless::detail::FontMetrics::Of(context->Font()));
    if (format & DT_CALCRECT) {
        *rect = layout.bounds;
        return layout.height;
    }
    for (const Headless::detail::TextLine& line : layout.lines) {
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
