/*
 * Breaks edges and frame controls down into plain fills, polygons, ellipses and lines. ExpandLook
 * chooses a routine by kind and type, and the routine appends parts through a LookBuilder in
 * painting order, so later parts lie on top. Parts take over the clip and origin of the operation
 * they come from and thus land in the same place. EdgeInterior runs the same edge code without a
 * list, so measured and drawn edges can't differ.
 */
#include "platform/win/detail/StandardLook.h"

#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

#include <algorithm>

namespace Headless::detail {

namespace {

// These separate the kind of control from flags such as pushed or checked in the same state value.
// Buttons need five bits because DFCS_BUTTONPUSH is 0x10.
constexpr UINT ButtonKindMask = 0x001F;
constexpr UINT ScrollKindMask = 0x000F;

// System colour indexes for one layer of an edge, a single pixel thick.
struct Border
{
    int topLeft;
    int bottomRight;
};

// With a null list it draws nothing and serves for measuring. The base operation is held by
// reference and must outlive the builder.
class LookBuilder
{
public:
    LookBuilder(const DrawOp& base, std::vector<DrawOp>* ops) : m_base(base), m_ops(ops) {}

    void Fill(const RECT& rect, int colourIndex)
    {
        // Edges of very small rectangles can shrink to nothing or turn inside out; such fills are
        // dropped.
        if (!m_ops || rect.right <= rect.left || rect.bottom <= rect.top) return;
        DrawOp op = Part(DrawOpKind::Fill, colourIndex);
        op.rect = rect;
        m_ops->push_back(std::move(op));
    }

    // The outline is a solid pen one pixel wide. Points or rectangle may stay empty, depending on
    // what the kind uses.
    void Shape(DrawOpKind kind, std::vector<POINT> points, RECT rect, int penIndex, int brushIndex)
    {
        if (!m_ops) return;
        DrawOp op = Part(kind, brushIndex);
        op.pen = {PS_SOLID, {1, 0}, GetSysColor(penIndex)};
        op.points = std::move(points);
        op.rect = rect;
        m_ops->push_back(std::move(op));
    }

    // Draws the borders of the edge and answers what is inside them.
    RECT Edge(RECT rect, UINT edge, UINT flags)
    {
        // Outermost layer first, as each one drawn shrinks the rectangle for the next.
        std::vector<Border> layers;
        if (flags & BF_MONO) {
            if (edge & BDR_OUTER) layers.push_back({COLOR_WINDOWFRAME, COLOR_WINDOWFRAME});
            if (edge & BDR_INNER) layers.push_back({COLOR_WINDOW, COLOR_WINDOW});
        } else if (flags & BF_FLAT) {
            if (edge & BDR_OUTER) layers.push_back({COLOR_BTNSHADOW, COLOR_BTNSHADOW});
            if (edge & BDR_INNER) layers.push_back({COLOR_BTNFACE, COLOR_BTNFACE});
        } else {
            // For each layer the raised flag wins if the sunken one is set as well.
            if (edge & BDR_RAISEDOUTER)
                layers.push_back({COLOR_3DLIGHT, COLOR_3DDKSHADOW});
            else if (edge & BDR_SUNKENOUTER)
                layers.push_back({COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT});
            if (edge & BDR_RAISEDINNER)
                layers.push_back({COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW});
            else if (edge & BDR_SUNKENINNER)
                layers.push_back({COLOR_3DDKSHADOW, COLOR_3DLIGHT});
        }
        for (const Border& border : layers) {
            // Right and bottom come after left and top, so the corners they share take the
            // bottomRight colour.
            if (flags & BF_LEFT) Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, border.topLeft);
            if (flags & BF_TOP) Fill({rect.left, rect.top, rect.right, rect.top + 1}, border.topLeft);
            if (flags & BF_RIGHT) Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, border.bottomRight);
            if (flags & BF_BOTTOM) Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, border.bottomRight);
            // Moves in just on the sides that are drawn. {0,0,20,20} with both layers and all four
            // sides ends as {2,2,18,18}.
            rect = {rect.left + ((flags & BF_LEFT) ? 1 : 0), rect.top + ((flags & BF_TOP) ? 1 : 0),
                    rect.right - ((flags & BF_RIGHT) ? 1 : 0), rect.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
        }
        // Fills what the layers left over, so it must follow the loop.
        if (flags & BF_MIDDLE) Fill(rect, (flags & (BF_MONO | BF_FLAT)) ? COLOR_WINDOW : COLOR_BTNFACE);
        return rect;
    }

private:
    // Sets what all parts have in common; the callers add the geometry.
    DrawOp Part(DrawOpKind kind, int brushIndex) const
    {
        DrawOp op;
        op.kind = kind;
        op.brush = {BS_SOLID, GetSysColor(brushIndex), 0};
        op.clip = m_base.clip;
        op.origin = m_base.origin;
        return op;
    }

    const DrawOp& m_base;
    std::vector<DrawOp>* m_ops;
};

void ScrollArrow(LookBuilder& look, const RECT& rect, UINT state)
{
    const bool pushed = (state & DFCS_PUSHED) != 0;
    look.Edge(rect, EDGE_RAISED, BF_RECT | BF_MIDDLE | ((pushed || (state & DFCS_FLAT)) ? BF_FLAT : 0));
    // A quarter of the shorter side, but at least 2. A 16 by 16 button at the origin gives size 4
    // and half 2, so the up arrow has its corners at (4,10), (12,10) and (8,6).
    const LONG size = std::max<LONG>(2, std::min(rect.right - rect.left, rect.bottom - rect.top) / 4);
    const LONG half = size / 2;
    // A pushed button shows its arrow one pixel further right and down.
    const LONG x = (rect.left + rect.right) / 2 + (pushed ? 1 : 0);
    const LONG y = (rect.top + rect.bottom) / 2 + (pushed ? 1 : 0);
    std::vector<POINT> arrow;
    switch (state & ScrollKindMask) {
    case DFCS_SCROLLUP:
        arrow = {{x - size, y + half}, {x + size, y + half}, {x, y + half - size}};
        break;
    case DFCS_SCROLLLEFT:
        arrow = {{x + half, y - size}, {x + half, y + size}, {x + half - size, y}};
        break;
    case DFCS_SCROLLRIGHT:
        arrow = {{x - half, y - size}, {x - half, y + size}, {x - half + size, y}};
        break;
    default: // down, and the combo box's button
        arrow = {{x - size, y - half}, {x + size, y - half}, {x, y - half + size}};
        break;
    }
    const int colour = (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT;
    look.Shape(DrawOpKind::Polygon, std::move(arrow), {}, colour, colour);
}

void Button(LookBuilder& look, const RECT& rect, UINT state)
{
    const bool pushed = (state & DFCS_PUSHED) != 0;
    const bool inactive = (state & DFCS_INACTIVE) != 0;
    const bool checked = (state & DFCS_CHECKED) != 0;
    // Grey face while pushed or disabled, window colour otherwise. The push button doesn't use it,
    // as its middle is filled by Edge.
    const int face = (pushed || inactive) ? COLOR_BTNFACE : COLOR_WINDOW;
    const int mark = (inactive || (state & DFCS_BUTTON3STATE)) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    switch (state & ButtonKindMask) {
    case DFCS_BUTTONPUSH:
        look.Edge(rect, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | ((state & DFCS_FLAT) ? BF_FLAT : 0));
        break;
    case DFCS_BUTTONRADIO: {
        look.Shape(DrawOpKind::Ellipse, {}, rect, COLOR_BTNSHADOW, face);
        // The dot takes the middle third: a 13 pixel circle has an inset of 4 and a dot of 5.
        const LONG inset = std::min(rect.right - rect.left, rect.bottom - rect.top) / 3;
        if (checked)
            look.Shape(DrawOpKind::Ellipse, {},
                       {rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset}, mark, mark);
        break;
    }
    default: { // check box, two- or three-state
        // Asked for without BF_MIDDLE, as the inside gets its own face colour next.
        const RECT inside = look.Edge(rect, EDGE_SUNKEN, BF_RECT);
        look.Fill(inside, face);
        if (!checked) break;
        // A tick three pixels thick: down to the right, then up to the far corner.
        const LONG size = std::min(inside.right - inside.left, inside.bottom - inside.top);
        // Both strokes run at 45 degrees. An inside of {2,2,11,11} has size 9, so the tick goes
        // from (3,5) down to (6,8) and up to (10,4).
        const POINT start = {inside.left + 1, inside.top + size / 2 - 1};
        const POINT corner = {inside.left + size / 3 + 1, start.y + size / 3};
        const POINT end = {inside.left + size - 1, corner.y - (size - 2 - size / 3)};
        // The same line drawn three times, each a row lower, makes the thickness.
        for (LONG dy = 0; dy < 3; ++dy)
            look.Shape(DrawOpKind::Line, {{start.x, start.y + dy}, {corner.x, corner.y + dy}, {end.x, end.y + dy}}, {},
                       mark, mark);
        break;
    }
    }
}

} // namespace

// Gives an empty list for other kinds, and for frame controls of a type not handled here.
std::vector<DrawOp> ExpandLook(const DrawOp& op)
{
    std::vector<DrawOp> parts;
    LookBuilder look(op, &parts);
    if (op.kind == DrawOpKind::Edge)
        look.Edge(op.rect, op.type, op.state);
    else if (op.kind == DrawOpKind::FrameControl && op.type == DFC_SCROLL)
        ScrollArrow(look, op.rect, op.state);
    else if (op.kind == DrawOpKind::FrameControl && op.type == DFC_BUTTON)
        Button(look, op.rect, op.state);
    return parts;
}

RECT EdgeInterior(const RECT& rect, UINT edge, UINT flags)
{
    // Needed just to satisfy the constructor: without a list, Fill returns before the base is
    // read.
    const DrawOp none;
    return LookBuilder(none, nullptr).Edge(rect, edge, flags);
}

// Has to name the same types as the branches in ExpandLook, or its answer won't match what gets
// drawn.
bool DrawsFrameControl(UINT type)
{
    return type == DFC_SCROLL || type == DFC_BUTTON;
}

} // namespace Headless::detail
