/*
 * Implements GDI objects, device contexts and drawing calls without a screen, on top of an object
 * table and a context table. A call first resolves its handles through Context, Region or the
 * object table and answers its failure value when one is unknown. Drawing calls then build a
 * DrawOp from the context's state and pass it to the context's Emit, while block transfers also
 * store a copy of the source pixels in it. Selecting and setting calls change the DcState that
 * later drawing reads, so their order matters. The resolution in dots per inch is kept apart in
 * two globals, which ScreenDpi replaces for its lifetime.
 */
#include "platform/win/WinGdi.h"

#include "platform/win/detail/DeviceContext.h"
#include "platform/win/detail/GdiObjectTable.h"
#include "platform/win/detail/TextModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace {

// What GetDeviceCaps answers for LOGPIXELSX and LOGPIXELSY, the same for every context; only
// ScreenDpi changes it.
int g_dpiX = 96;
int g_dpiY = 96;

using Headless::DrawOp;
using Headless::DrawOpKind;
using Headless::detail::BitmapObject;
using Headless::detail::BrushObject;
using Headless::detail::DcState;
using Headless::detail::DeviceContext;
using Headless::detail::DeviceContextTable;
using Headless::detail::FontObject;
using Headless::detail::GdiObjectTable;
using Headless::detail::PenObject;
using Headless::detail::RectRegion;
using Headless::detail::RegionObject;

// Merges several lambdas into one visitor for std::visit. A lambda naming the object's type wins
// over one taking const auto&, so the generic one serves the kinds that are left.
template <class... Visitors> struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};
// clang 14 does not yet deduce aggregate template arguments by itself.
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

GdiObjectTable& Objects()
{
    return GdiObjectTable::Instance();
}

// Null for a handle that is no context, which is how the functions below check their HDC argument.
DeviceContext* Context(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

// A field of the context's state, or `failure` for a handle that is no context.
template <class Value> Value StateOf(HDC dc, Value DcState::*field, Value failure)
{
    // The failure value has the field's own type, so it should be one that the field does not hold
    // in normal use, such as CLR_INVALID for a colour.
    DeviceContext* context = Context(dc);
    return context ? context->State().*field : failure;
}

// Sets the field and answers its previous value; `failure` when the handle is no context or the value is refused.
template <class Value>
Value ChangeState(HDC dc, Value DcState::*field, Value value, Value failure, bool accepted = true)
{
    DeviceContext* context = Context(dc);
    // A refused value leaves the field as it was, and the caller sees the same failure value as
    // for a bad handle.
    return context && accepted ? std::exchange(context->State().*field, value) : failure;
}

// The pointer leads into the object table, so writing through it changes the region behind the
// handle. Null when the handle is no region.
RectRegion* Region(HRGN region)
{
    RegionObject* object = Objects().Find<RegionObject>(region);
    return object ? &object->region : nullptr;
}

// Puts the corners in order, so callers may give them either way round: (10, 20, 4, 5) becomes {4,
// 5, 10, 20}.
RECT Normalised(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// A null buffer asks for the size needed. A buffer that is too small gets nothing and the answer
// is 0; a larger one is filled only up to the size of the description.
template <class Description> int CopyOut(const Description& description, int size, LPVOID buffer)
{
    constexpr int needed = sizeof(Description);
    if (!buffer) return needed;
    if (size < needed) return 0;
    std::memcpy(buffer, &description, needed);
    return needed;
}

// Transfer refuses any other raster operation, so a new one has to be added here before it can
// reach a DrawOp.
bool IsKnownRop(DWORD rop)
{
    constexpr DWORD known[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, BLACKNESS, WHITENESS};
    return std::find(std::begin(known), std::end(known), rop) != std::end(known);
}

// The common path of BitBlt, StretchBlt and TransparentBlt. Both rectangles must have a positive
// width and height, even for BLACKNESS and WHITENESS, which read no source; a negative size fails
// and does not mirror. The operation is emitted only after every check has passed, so a failed
// transfer records nothing.
BOOL Transfer(HDC destination, RECT target, HDC source, RECT from, DWORD rop, COLORREF transparent)
{
    DeviceContext* to = Context(destination);
    if (!to || !IsKnownRop(rop) || target.right <= target.left || target.bottom <= target.top ||
        from.right <= from.left || from.bottom <= from.top)
        return FALSE;
    DrawOp op;
    op.kind = DrawOpKind::Blt;
    op.rect = target;
    op.source = from;
    op.rop = rop;
    // The mode comes from the destination context; the one set on the source has no effect.
    op.stretchMode = to->State().stretchMode;
    op.transparent = transparent;
    // BLACKNESS and WHITENESS need no source pixels, so the source handle may be null for them.
    if (rop != BLACKNESS && rop != WHITENESS) {
        DeviceContext* sourceContext = Context(source);
        if (!sourceContext) return FALSE;
        const POINT origin = sourceContext->Origin();
        // Moves the source rectangle from the context's coordinates to those of its surface: with
        // an origin of (5, 20), {0, 0, 10, 10} becomes {5, 20, 15, 30}.
        const RECT onSurface = {from.left + origin.x, from.top + origin.y, from.right + origin.x,
                                from.bottom + origin.y};
        // The operation owns a copy of the pixels as they are now, so later drawing on the source
        // does not alter it. The copy is made before Emit, which matters when source and
        // destination share a surface.
        op.image = std::make_shared<Headless::Picture>(sourceContext->Target().Read(onSurface));
        // The source's whole record is copied, not just the part inside the rectangle.
        op.sourceRecord = std::make_shared<Headless::DrawingRecord>(sourceContext->Target().Recorded());
    }
    to->Emit(std::move(op));
    return TRUE;
}

// The bitmap as a transfer of all its pixels, so its record says where they came from; the canvas holds them already.
void RecordPixelsSet(BitmapObject& bitmap, LONG rows)
{
    DrawOp op;
    op.kind = DrawOpKind::Blt;
    // Covers full rows from the top, so the caller passes the number of rows it touched, counting
    // a partly written one.
    op.rect = {0, 0, bitmap.surface.Canvas().width, rows};
    op.source = op.rect;
    op.image = std::make_shared<Headless::Picture>(bitmap.surface.Read(op.rect));
    bitmap.surface.Record(std::move(op));
}

// Turns an offset by an escapement in tenths of a degree, counterclockwise on a surface whose y
// grows downwards. With 900, a quarter turn, (40, 0) becomes (0, -40) and (0, 16) becomes (16, 0).
// Results are rounded to whole pixels.
POINT Rotated(double dx, double dy, LONG escapement)
{
    const double angle = escapement * std::numbers::pi / 1800.0;
    return {static_cast<LONG>(std::lround(dx * std::cos(angle) + dy * std::sin(angle))),
            static_cast<LONG>(std::lround(-dx * std::sin(angle) + dy * std::cos(angle)))};
}

} // namespace

HGDIOBJ GetStockObject(int index)
{
    return Objects().Stock(index);
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!Objects().Find(object)) return FALSE;
    // Deleting a stock object reports success but leaves it in place, since its handle is shared
    // by everyone who asks for it.
    if (Objects().IsStock(object)) return TRUE;
    // Windows refuses to delete what a context still uses.
    if (DeviceContextTable::Instance().Selects(object)) return FALSE;
    Objects().Remove(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer)
{
    Headless::detail::GdiObject* found = Objects().Find(object);
    if (!found) return 0;
    // Pens, brushes, fonts and bitmaps have a description to copy; regions and palettes fall to
    // the last lambda and answer 0.
    return std::visit(Overloaded{[&](const PenObject& pen) { return CopyOut(pen.pen, size, buffer); },
                                 [&](const BrushObject& brush) { return CopyOut(brush.brush, size, buffer); },
                                 [&](const FontObject& font) { return CopyOut(font.font, size, buffer); },
                                 [&](BitmapObject& bitmap) {
                                     const Headless::Picture& pixels = bitmap.surface.Painted();
                                     // Each pixel takes 4 bytes, so a row is width * 4 bytes
                                     // without padding. The bits pointer stays null; the pixels
                                     // are read with GetBitmapBits.
                                     const BITMAP description{0, pixels.width, pixels.height, pixels.width * 4,
                                                              1, 32,           nullptr};
                                     return CopyOut(description, size, buffer);
                                 },
                                 [](const auto&) { return 0; }},
                      *found);
}

DWORD GetObjectType(HGDIOBJ handle)
{
    // Contexts live in a table of their own, so they are tried before the object table.
    if (DeviceContext* context = Context(static_cast<HDC>(handle)))
        return dynamic_cast<Headless::detail::MemoryContext*>(context) ? OBJ_MEMDC : OBJ_DC;
    const Headless::detail::GdiObject* found = Objects().Find(handle);
    // In the order of the object kinds.
    constexpr DWORD types[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, OBJ_PAL};
    // Checks only that the counts agree. Whoever reorders the variant's alternatives must reorder
    // the array too, because index() picks the answer.
    static_assert(std::size(types) == std::variant_size_v<Headless::detail::GdiObject>);
    return found ? types[found->index()] : 0;
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    // A range check, so it accepts every style numbered from PS_SOLID to PS_INSIDEFRAME.
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    return static_cast<HPEN>(Objects().Add(PenObject{{static_cast<UINT>(style), {width, 0}, colour}}));
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return static_cast<HBRUSH>(Objects().Add(BrushObject{{BS_SOLID, colour, 0}}));
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font) return nullptr;
    LOGFONT copy = *font;
    // The caller's face name may fill the whole array, so the copy is cut to LF_FACESIZE - 1
    // characters to be sure that it ends.
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(Objects().Add(FontObject{copy}));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so the name ends
    // with a null. Without a name it stays empty.
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // Only one format exists, one plane of 32 bits; GetObject and GetDeviceCaps report the same.
    if (width < 0 || height < 0 || planes != 1 || bitsPerPixel != 32) return nullptr;
    // As on Windows, an empty size gives a 1 x 1 bitmap.
    if (width == 0 || height == 0) width = height = 1;
    const HBITMAP bitmap = static_cast<HBITMAP>(Objects().Add(BitmapObject{{width, height}}));
    // Goes through SetBitmapBits so that the initial pixels also appear in the bitmap's record.
    if (bits) SetBitmapBits(bitmap, static_cast<DWORD>(width) * height * 4, bits);
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    return Context(dc) ? CreateBitmap(width, height, 1, 32, nullptr) : nullptr;
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits)
{
    BitmapObject* object = Objects().Find<BitmapObject>(bitmap);
    if (!object || !bits || size < 0) return 0;
    const Headless::Picture& pixels = object->surface.Painted();
    // Copies no more than the bitmap holds: a 4 x 2 bitmap has 32 bytes, so a size of 100 copies
    // 32 and a size of 10 copies 10.
    const LONG count = std::min<LONG>(size, static_cast<LONG>(pixels.pixels.size() * 4));
    std::memcpy(bits, pixels.pixels.data(), count);
    return count;
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits)
{
    BitmapObject* object = Objects().Find<BitmapObject>(bitmap);
    if (!object || !bits) return 0;
    Headless::Picture& pixels = object->surface.Canvas();
    const LONG rowBytes = pixels.width * 4;
    const LONG count = static_cast<LONG>(std::min<std::size_t>(size, pixels.pixels.size() * 4));
    std::memcpy(pixels.pixels.data(), bits, count);
    // Rounds up to whole rows: with a width of 4 a row is 16 bytes, so 40 bytes touch (40 + 15) /
    // 16 = 3 rows.
    RecordPixelsSet(*object, (count + rowBytes - 1) / rowBytes);
    return count;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return static_cast<HRGN>(Objects().Add(RegionObject{RectRegion(Normalised(left, top, right, bottom))}));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    RectRegion* found = Region(region);
    if (!found) return FALSE;
    *found = RectRegion(Normalised(left, top, right, bottom));
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode)
{
    RectRegion* target = Region(destination);
    const RectRegion* a = Region(first);
    const RectRegion* b = Region(second);
    // RGN_COPY reads only the first region, so the second may be null or unknown for it alone.
    if (!target || !a || (mode != RGN_COPY && !b)) return ERROR;
    // The operands are read through const pointers and each result is worked out before it is
    // assigned, so the destination may also be one of the sources. An unknown mode leaves it
    // unchanged.
    switch (mode) {
    case RGN_AND:
        *target = a->Intersect(*b);
        break;
    case RGN_OR:
        *target = a->Union(*b);
        break;
    case RGN_XOR:
        *target = a->Xor(*b);
        break;
    case RGN_DIFF:
        *target = a->Subtract(*b);
        break;
    case RGN_COPY:
        *target = *a;
        break;
    default:
        return ERROR;
    }
    return target->Complexity();
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    RectRegion* found = Region(region);
    if (!found) return ERROR;
    found->Offset(dx, dy);
    // Answers the kind of the resulting region, as the other region calls do, so a caller can tell
    // an empty result from ERROR.
    return found->Complexity();
}

int GetRgnBox(HRGN region, LPRECT box)
{
    const RectRegion* found = Region(region);
    if (!found || !box) return ERROR;
    *box = found->Box();
    return found->Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    const RectRegion* found = Region(region);
    return found && found->Contains(x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    const RectRegion* found = Region(region);
    return found && rect && found->Intersects(*rect);
}

HDC CreateCompatibleDC(HDC reference)
{
    // A null reference is allowed, but a handle that is no context is refused. The new context
    // takes nothing from the reference.
    if (reference && !Context(reference)) return nullptr;
    return DeviceContextTable::Instance().Add(std::make_unique<Headless::detail::MemoryContext>());
}

BOOL DeleteDC(HDC dc)
{
    if (!Context(dc)) return FALSE;
    DeviceContextTable::Instance().Remove(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* context = Context(dc);
    Headless::detail::GdiObject* found = Objects().Find(object);
    if (!context || !found) return nullptr;
    DcState& state = context->State();
    // Stores the new handle and answers the one it replaces, which callers keep so that they can
    // select it back before deleting their own object. The cast restores the handle type that the
    // slot was declared with.
    const auto swap = [object](auto& slot) {
        const HGDIOBJ previous = slot;
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(object);
        return previous;
    };
    return std::visit(Overloaded{[&](const PenObject&) { return swap(state.pen); },
                                 [&](const BrushObject&) { return swap(state.brush); },
                                 [&](const FontObject&) { return swap(state.font); },
                                 [&](const BitmapObject&) -> HGDIOBJ {
                                     // Only memory contexts hold bitmaps, and a bitmap sits in one context at a time.
                                     const bool shared = object == Objects().DefaultBitmap();
                                     if (!dynamic_cast<Headless::detail::MemoryContext*>(context) ||
                                         (!shared && DeviceContextTable::Instance().Selects(object, dc)))
                                         return nullptr;
                                     return swap(state.bitmap);
                                 },
                                 [&](const RegionObject&) {
                                     // A region becomes the clip and is not held as a selected
                                     // object, so the answer is the complexity code from
                                     // SelectClipRgn in the shape of a handle, not a previous
                                     // region.
                                     return reinterpret_cast<HGDIOBJ>(
                                         static_cast<LONG_PTR>(SelectClipRgn(dc, static_cast<HRGN>(object))));
                                 },
                                 [](const Headless::detail::PaletteObject&) -> HGDIOBJ { return nullptr; }},
                      *found);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    DeviceContext* context = Context(dc);
    if (!context) return nullptr;
    const DcState& state = context->State();
    switch (type) {
    case OBJ_PEN:
        return state.pen;
    case OBJ_BRUSH:
        return state.brush;
    case OBJ_FONT:
        return state.font;
    case OBJ_BITMAP:
        return state.bitmap;
    case OBJ_PAL:
        return state.palette;
    default:
        return nullptr;
    }
}

int SaveDC(HDC dc)
{
    DeviceContext* context = Context(dc);
    return context ? context->Save() : 0;
}

BOOL RestoreDC(HDC dc, int level)
{
    DeviceContext* context = Context(dc);
    return context && context->Restore(level);
}

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    return ChangeState(dc, &DcState::textColour, colour, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc)
{
    return StateOf(dc, &DcState::textColour, CLR_INVALID);
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    return ChangeState(dc, &DcState::bkColour, colour, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc)
{
    return StateOf(dc, &DcState::bkColour, CLR_INVALID);
}

int SetBkMode(HDC dc, int mode)
{
    // Any mode but TRANSPARENT and OPAQUE is refused with 0 and the current one stays.
    return ChangeState(dc, &DcState::bkMode, mode, 0, mode == TRANSPARENT || mode == OPAQUE);
}

int GetBkMode(HDC dc)
{
    return StateOf(dc, &DcState::bkMode, 0);
}

UINT SetTextAlign(HDC dc, UINT align)
{
    return ChangeState(dc, &DcState::textAlign, align, GDI_ERROR);
}

UINT GetTextAlign(HDC dc)
{
    return StateOf(dc, &DcState::textAlign, GDI_ERROR);
}

int SetStretchBltMode(HDC dc, int mode)
{
    // Accepts the modes numbered from BLACKONWHITE to HALFTONE; others answer 0 and change
    // nothing.
    return ChangeState(dc, &DcState::stretchMode, mode, 0, mode >= BLACKONWHITE && mode <= HALFTONE);
}

int GetStretchBltMode(HDC dc)
{
    return StateOf(dc, &DcState::stretchMode, 0);
}

int GetDeviceCaps(HDC dc, int index)
{
    if (!Context(dc)) return 0;
    switch (index) {
    case LOGPIXELSX:
        return g_dpiX;
    case LOGPIXELSY:
        return g_dpiY;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    default:
        return 0;
    }
}

// Keeps the palette handle in the context and answers the previous one. The last argument is
// ignored.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL)
{
    DeviceContext* context = Context(dc);
    if (!context || !Objects().Find<Headless::detail::PaletteObject>(palette)) return nullptr;
    return std::exchange(context->State().palette, palette);
}

UINT RealizePalette(HDC dc)
{
    // No palette entries are ever remapped, so a valid context answers 0.
    return Context(dc) ? 0 : GDI_ERROR;
}

int SelectClipRgn(HDC dc, HRGN region)
{
    DeviceContext* context = Context(dc);
    const RectRegion* found = Region(region);
    if (!context || (region && !found)) return ERROR;
    // Copies the region into the context, so changing or deleting the caller's region afterwards
    // does not affect the clip. A null handle removes the clip.
    context->State().clip = region ? std::optional<RectRegion>(*found) : std::nullopt;
    // Reads Clip() after the change; a context left without a clip counts as one plain rectangle.
    return context->Clip() ? context->Clip()->Complexity() : SIMPLEREGION;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Context(dc);
    if (!context) return ERROR;
    std::optional<RectRegion>& clip = context->State().clip;
    // An unclipped context starts from its full extent, so the first call leaves the part of the
    // rectangle that lies inside it. Later calls can only shrink the clip.
    clip = clip.value_or(RectRegion(context->Extent())).Intersect(RectRegion(Normalised(left, top, right, bottom)));
    return clip->Complexity();
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Context(dc);
    if (!context) return ERROR;
    std::optional<RectRegion>& clip = context->State().clip;
    // Without a clip there is nothing to cut from, so the full extent stands in: excluding {0, 0,
    // 10, 10} from a 100 x 50 extent leaves the rest of it.
    clip = clip.value_or(RectRegion(context->Extent())).Subtract(RectRegion(Normalised(left, top, right, bottom)));
    return clip->Complexity();
}

int GetClipBox(HDC dc, LPRECT box)
{
    DeviceContext* context = Context(dc);
    if (!context || !box) return ERROR;
    // Cuts the clip to the extent, since a region set by SelectClipRgn may reach beyond it.
    // Without a clip the box is the extent itself.
    const RectRegion visible =
        RectRegion(context->Extent()).Intersect(context->Clip().value_or(RectRegion(context->Extent())));
    *box = visible.Box();
    return visible.Complexity();
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous)
{
    DeviceContext* context = Context(dc);
    if (!context) return FALSE;
    // The old position is handed out before the next line overwrites it.
    if (previous) *previous = context->State().position;
    context->State().position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    DeviceContext* context = Context(dc);
    if (!context) return FALSE;
    DrawOp op = context->MakeShape(DrawOpKind::Line);
    // The line starts at the current position, so the operation has to take it before the position
    // moves to the end point.
    op.points = {context->State().position, {x, y}};
    context->State().position = {x, y};
    context->Emit(std::move(op));
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Context(dc);
    // Needs at least two points. Unlike LineTo, this neither uses nor moves the current position,
    // and all points go into a single Line operation.
    if (!context || !points || count < 2) return FALSE;
    DrawOp op = context->MakeShape(DrawOpKind::Line);
    op.points.assign(points, points + count);
    context->Emit(std::move(op));
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Context(dc);
    if (!context || !points || count < 2) return FALSE;
    DrawOp op = context->MakeShape(DrawOpKind::Polygon);
    op.points.assign(points, points + count);
    context->Emit(std::move(op));
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Context(dc);
    if (!context) return FALSE;
    DrawOp op = context->MakeShape(DrawOpKind::Rectangle);
    op.rect = Normalised(left, top, right, bottom);
    context->Emit(std::move(op));
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Context(dc);
    if (!context) return FALSE;
    DrawOp op = context->MakeShape(DrawOpKind::Ellipse);
    op.rect = Normalised(left, top, right, bottom);
    context->Emit(std::move(op));
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    DeviceContext* context = Context(dc);
    if (!context) return CLR_INVALID;
    DrawOp op;
    op.kind = DrawOpKind::Pixel;
    op.points = {{x, y}};
    // The colour travels in a one-pixel solid pen made here, so the pen selected in the context
    // plays no part.
    op.pen = {PS_SOLID, {1, 0}, colour};
    context->Emit(std::move(op));
    return colour;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    DeviceContext* context = Context(dc);
    if (!context) return CLR_INVALID;
    const POINT origin = context->Origin();
    // The pixel is looked up on the surface, so the context's origin is added first: with an
    // origin of (5, 20), pixel (1, 2) is read at (6, 22).
    return context->Target().Painted().At(x + origin.x, y + origin.y);
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    // Source and destination have the same size, so nothing is scaled. CLR_INVALID stands for no
    // transparent colour.
    return Transfer(destination, {x, y, x + width, y + height}, source,
                    {sourceX, sourceY, sourceX + width, sourceY + height}, rop, CLR_INVALID);
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop)
{
    return Transfer(destination, {x, y, x + width, y + height}, source,
                    {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, rop, CLR_INVALID);
}

BOOL TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent)
{
    // The raster operation is fixed to SRCCOPY; the colour to leave out is carried in the
    // operation beside the pixels.
    return Transfer(destination, {x, y, x + width, y + height}, source,
                    {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}, SRCCOPY, transparent);
}

BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int length)
{
    DeviceContext* context = Context(dc);
    if (!context || !text || length < 0) return FALSE;
    DcState& state = context->State();
    const LOGFONT font = context->Font();
    const Headless::detail::FontMetrics metrics = Headless::detail::FontMetrics::Of(font);
    const std::string_view shown(text, length);
    const int width = metrics.Width(shown);
    // TA_CENTER and TA_BASELINE contain the bits of TA_RIGHT and TA_BOTTOM, so they serve as
    // masks, and the result must be compared for equality rather than tested for being nonzero.
    const UINT horizontal = state.textAlign & TA_CENTER;
    const UINT vertical = state.textAlign & TA_BASELINE;
    // With TA_UPDATECP the text starts from the current position and the x and y arguments are
    // ignored.
    const POINT reference = (state.textAlign & TA_UPDATECP) ? state.position : POINT{x, y};
    // Finds the top left of the text from the reference point. For a width of 40, centred text
    // moves by -20 and right-aligned text by -40; the vertical shift works the same way with the
    // ascent or the height.
    const int dx = horizontal == TA_CENTER ? -width / 2 : horizontal == TA_RIGHT ? -width : 0;
    const int dy = vertical == TA_BASELINE ? -metrics.ascent : vertical == TA_BOTTOM ? -metrics.height : 0;
    // The alignment shift is turned with the text, so that rotated text still meets the reference
    // point.
    const POINT shift = Rotated(dx, dy, font.lfEscapement);
    DrawOp op = context->MakeText(std::string(shown), {reference.x + shift.x, reference.y + shift.y});
    // Starts as an empty box at the text's first corner and grows to take in the other three. For
    // a 40 x 16 text at (100, 100) turned by 900 those are (100, 60), (116, 100) and (116, 60),
    // giving {100, 60, 116, 100}.
    op.rect = {op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
    for (const POINT corner : {Rotated(width, 0, font.lfEscapement), Rotated(0, metrics.height, font.lfEscapement),
                               Rotated(width, metrics.height, font.lfEscapement)}) {
        op.rect.left = std::min(op.rect.left, op.points[0].x + corner.x);
        op.rect.top = std::min(op.rect.top, op.points[0].y + corner.y);
        op.rect.right = std::max(op.rect.right, op.points[0].x + corner.x);
        op.rect.bottom = std::max(op.rect.bottom, op.points[0].y + corner.y);
    }
    if (state.textAlign & TA_UPDATECP) {
        // Moves the position along the baseline direction by the text's width, backwards for
        // right-aligned text and not at all for centred text, so that successive calls join up. It
        // counts from the reference point, not from the shifted corner.
        const POINT advance = Rotated(horizontal == TA_CENTER  ? 0
                                      : horizontal == TA_RIGHT ? -width
                                                               : width,
                                      0, font.lfEscapement);
        state.position = {reference.x + advance.x, reference.y + advance.y};
    }
    context->Emit(std::move(op));
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int length, LPSIZE size)
{
    DeviceContext* context = Context(dc);
    if (!context || !text || length < 0 || !size) return FALSE;
    // Uses the same metrics as TextOut, so measured and drawn sizes agree. The font's escapement
    // is not applied: the size is that of the unrotated text.
    const Headless::detail::FontMetrics metrics = Headless::detail::FontMetrics::Of(context->Font());
    *size = {metrics.Width(std::string_view(text, length)), metrics.height};
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics)
{
    DeviceContext* context = Context(dc);
    if (!context || !metrics) return FALSE;
    const LOGFONT font = context->Font();
    *metrics = Headless::detail::FontMetrics::Of(font).ToTextMetric(font);
    return TRUE;
}

namespace Headless {

// Saves the current values before replacing them, so these objects can be nested as long as they
// are destroyed in reverse order; otherwise an older value would be put back too late.
ScreenDpi::ScreenDpi(int x, int y) : m_previousX(g_dpiX), m_previousY(g_dpiY)
{
    g_dpiX = x;
    g_dpiY = y;
}

ScreenDpi::~ScreenDpi()
{
    g_dpiX = m_previousX;
    g_dpiY = m_previousY;
}

// Reads the object table's own count. Device contexts are kept in a separate table.
std::size_t LiveGdiObjects()
{
    return Objects().LiveCount();
}

} // namespace Headless
