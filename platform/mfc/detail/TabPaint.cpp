#include "platform/mfc/detail/TabPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

namespace Mfc::detail {

namespace {

constexpr LONG EdgeWidth = 2;
constexpr UINT TabFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawTab(const ControlPainter& painter, const PaintedTab& tab, RECT frame)
{
    DrawEdge(painter.Dc(), &frame, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_MIDDLE);
    const RECT inside = ControlPainter::Inset(tab.rect, EdgeWidth);
    painter.DrawText(tab.text, {inside.left, inside.top, inside.right, tab.rect.bottom}, TabFormat);
}

} // namespace

void TabPaint::Paint(HWND window, const std::vector<PaintedTab>& tabs, int selected, LONG areaTop)
{
    // Unlike the older controls, a tab control asks its parent for no colours.
    const ControlPainter painter(window, 0, COLOR_BTNFACE);
    const RECT client = painter.Client();
    RECT area = {client.left, areaTop, client.right, client.bottom};
    DrawEdge(painter.Dc(), &area, EDGE_RAISED, BF_RECT);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (static_cast<int>(i) != selected) DrawTab(painter, tabs[i], tabs[i].rect);
    // Drawn last, over its neighbours, and down over the frame's top edge so that it joins the display area.
    if (selected >= 0 && selected < static_cast<int>(tabs.size())) {
        const RECT& rect = tabs[static_cast<std::size_t>(selected)].rect;
        DrawTab(painter, tabs[static_cast<std::size_t>(selected)],
                {rect.left - EdgeWidth, rect.top - EdgeWidth, rect.right + EdgeWidth, areaTop + EdgeWidth});
    }
}

} // namespace Mfc::detail
