/*
 * Turns a context's selected handles and modes into drawing operations for its surface. MakeShape
 * and MakeText copy the current pen, brush, font and colours into the operation, so later
 * selections do not alter it; Emit then adds clipping and origin and passes it on. A context holds
 * just handles, so a selected object must stay in GdiObjectTable for as long as it is selected.
 */
#include "platform/win/detail/DeviceContext.h"

#include "platform/win/detail/GdiObjectTable.h"

namespace Headless::detail {

// Starts with stock objects, so Pen, Brush and Font find something to read before anything is
// selected.
DeviceContext::DeviceContext()
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    m_state.pen = static_cast<HPEN>(objects.Stock(BLACK_PEN));
    m_state.brush = static_cast<HBRUSH>(objects.Stock(WHITE_BRUSH));
    m_state.font = static_cast<HFONT>(objects.Stock(SYSTEM_FONT));
    m_state.palette = static_cast<HPALETTE>(objects.Stock(DEFAULT_PALETTE));
}

int DeviceContext::Save()
{
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::Restore(int level)
{
    const int count = static_cast<int>(m_saved.size());
    // A positive level counts from 1 at the oldest save, a negative one back from the newest: with
    // three saved, 3 and -1 both mean index 2. The restored level and all later ones are dropped,
    // so restoring 1 empties the stack.
    const int index = level < 0 ? count + level : level - 1;
    if (level == 0 || index < 0 || index >= count) return false;
    m_state = m_saved[index];
    m_saved.resize(index);
    return true;
}

LOGPEN DeviceContext::Pen() const
{
    return GdiObjectTable::Instance().Find<PenObject>(m_state.pen)->pen;
}

LOGBRUSH DeviceContext::Brush() const
{
    return GdiObjectTable::Instance().Find<BrushObject>(m_state.brush)->brush;
}

LOGFONT DeviceContext::Font() const
{
    return GdiObjectTable::Instance().Find<FontObject>(m_state.font)->font;
}

DrawOp DeviceContext::MakeShape(DrawOpKind kind) const
{
    DrawOp op;
    op.kind = kind;
    op.pen = Pen();
    op.brush = Brush();
    return op;
}

DrawOp DeviceContext::MakeText(std::string text, POINT origin) const
{
    DrawOp op;
    op.kind = DrawOpKind::Text;
    op.points = {origin};
    op.text = std::move(text);
    op.font = Font();
    op.textColour = m_state.textColour;
    op.bkColour = m_state.bkColour;
    op.bkMode = m_state.bkMode;
    return op;
}

std::optional<RectRegion> DeviceContext::Clip(const RECT* limit)
{
    std::optional<RectRegion> clip = Bounds();
    // No clip so far means unlimited, so the first area is taken whole and later ones are
    // intersected with it. (0, 0)-(50, 50) narrowed to (40, 40)-(90, 90) leaves (40, 40)-(50, 50).
    const auto narrow = [&clip](const RectRegion& area) { clip = clip ? clip->Intersect(area) : area; };
    if (m_state.clip) narrow(*m_state.clip);
    if (limit) narrow(RectRegion(*limit));
    return clip;
}

void DeviceContext::Emit(DrawOp op, const RECT* limit)
{
    if (const std::optional<RectRegion> clip = Clip(limit)) op.clip = clip->Rects();
    op.origin = Origin();
    Target().Draw(std::move(op));
}

MemoryContext::MemoryContext()
{
    // A memory context needs a bitmap to draw on from the start; Target and Extent follow
    // whichever one is selected at the time.
    State().bitmap = GdiObjectTable::Instance().DefaultBitmap();
}

Surface& MemoryContext::Target()
{
    return GdiObjectTable::Instance().Find<BitmapObject>(State().bitmap)->surface;
}

RECT MemoryContext::Extent()
{
    const Picture& picture = Target().Painted();
    return {0, 0, picture.width, picture.height};
}

DeviceContextTable& DeviceContextTable::Instance()
{
    // Never destroyed, so wrappers with static storage can still delete their contexts at exit.
    static DeviceContextTable* table = new DeviceContextTable;
    return *table;
}

HDC DeviceContextTable::Add(std::unique_ptr<DeviceContext> context)
{
    const HDC handle = reinterpret_cast<HDC>(m_nextHandle);
    // Context handles run 0x1008, 0x1018 and object handles 0x1000, 0x1010, so the two kinds never
    // share a value. Changing either start or step can break that.
    m_nextHandle += 0x10;
    m_contexts.emplace(handle, std::move(context));
    return handle;
}

DeviceContext* DeviceContextTable::Find(HDC handle)
{
    const auto found = m_contexts.find(handle);
    return found == m_contexts.end() ? nullptr : found->second.get();
}

void DeviceContextTable::Remove(HDC handle)
{
    m_contexts.erase(handle);
}

bool DeviceContextTable::Selects(HGDIOBJ object, HDC except) const
{
    for (const auto& [handle, context] : m_contexts) {
        if (handle == except) continue;
        // Looks at current states; an object held just in a saved state does not count.
        const DcState& state = context->State();
        if (object == state.pen || object == state.brush || object == state.font || object == state.bitmap ||
            object == state.palette)
            return true;
    }
    return false;
}

} // namespace Headless::detail
