#include "platform/mfc/detail/TreeViewPaint.h"

#include "platform/mfc/detail/ControlPainter.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

namespace Mfc::detail {

namespace {

constexpr LONG ButtonSize = 9;
constexpr LONG ImageGap = 3; // between the image and the label
constexpr LONG SignInset = 2;

// A framed square on the window colour with a minus, and a plus while the children are hidden.
void DrawButton(HDC dc, LONG centreX, LONG centreY, bool expanded)
{
    const LONG left = centreX - ButtonSize / 2;
    const LONG top = centreY - ButtonSize / 2;
    const RECT box = {left, top, left + ButtonSize, top + ButtonSize};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    const HBRUSH sign = GetSysColorBrush(COLOR_WINDOWTEXT);
    const RECT across = {left + SignInset, centreY, left + ButtonSize - SignInset, centreY + 1};
    FillRect(dc, &across, sign);
    if (expanded) return;
    const RECT down = {centreX, top + SignInset, centreX + 1, top + ButtonSize - SignInset};
    FillRect(dc, &down, sign);
}

} // namespace

void TreeViewPaint::Paint(HWND window, const std::vector<PaintedTreeItem>& shown, HIMAGELIST images,
                          HIMAGELIST stateImages, int indent, int imageSize)
{
    // A tree view asks its parent for no colours.
    const ControlPainter painter(window, 0, COLOR_WINDOW);
    const RECT client = painter.Client();
    painter.FillBackground(client);
    for (const PaintedTreeItem& item : shown) {
        if (item.label.top >= client.bottom) return;
        LONG x = item.label.left;
        const auto imageAt = [&](LONG left) { return RECT{left, item.label.top, left + imageSize, item.label.bottom}; };
        if (images != nullptr) {
            x -= imageSize + ImageGap;
            painter.DrawImage(images, item.image, imageAt(x));
        }
        if (stateImages != nullptr) {
            x -= imageSize;
            if (item.stateImage > 0) painter.DrawImage(stateImages, item.stateImage, imageAt(x));
        }
        // A root item has its button only where TVS_LINESATROOT leaves an indent for it.
        if (item.button && x >= indent)
            DrawButton(painter.Dc(), x - indent / 2, (item.label.top + item.label.bottom) / 2, item.expanded);
        painter.DrawItem(item.text, item.label, DT_LEFT, item.selected);
        if (item.focused) DrawFocusRect(painter.Dc(), &item.label);
    }
}

} // namespace Mfc::detail
