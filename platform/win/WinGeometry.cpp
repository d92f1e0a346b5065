/*
 * Keeps the position, size and z-order of windows in the Window records that Find looks up by
 * handle, and answers geometry questions from them. A record's rect is relative to its parent's
 * client area, so screen positions are worked out on demand instead of being stored. MoveWindow
 * and SetWindowPlacement both go through SetWindowPos, which updates the rectangle before it sends
 * messages, so handlers see the new geometry. ClientToScreen and ScreenToClient are
 * MapWindowPoints with the screen as one end.
 */
#include "platform/win/WinGeometry.h"

#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/PaintState.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>

using Headless::detail::Find;
using Headless::detail::Height;
using Headless::detail::Width;
using Headless::detail::Window;

namespace {

// The front of the sibling list is the top of the z-order, the back is the bottom.
void Reorder(Window& window, HWND insertAfter)
{
    auto& siblings = Headless::detail::SiblingsOf(window);
    const auto after = std::find_if(siblings.begin(), siblings.end(),
                                    [insertAfter](const Window* sibling) { return sibling->handle == insertAfter; });
    const bool toBottom = insertAfter == HWND_BOTTOM;
    const bool toTop = insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST;
    // Leaving before the erase keeps the order untouched when insertAfter is no sibling or is the
    // window itself.
    if (!toTop && !toBottom && (after == siblings.end() || *after == &window)) return;
    // Erasing invalidates after, so the target is searched for again below. With A, B, C, putting
    // A after C first leaves B, C, then inserts at position 2 and gives B, C, A.
    siblings.erase(std::find(siblings.begin(), siblings.end(), &window));
    if (toTop)
        siblings.insert(siblings.begin(), &window);
    else if (toBottom)
        siblings.push_back(&window);
    else
        siblings.insert(std::find(siblings.begin(), siblings.end(), Find(insertAfter)) + 1, &window);
}

POINT OriginOf(HWND window)
{
    // Without a record the answer is (0, 0), which serves as the screen's origin in
    // MapWindowPoints.
    const Window* record = Find(window);
    return record != nullptr ? Headless::detail::ClientOriginOnScreen(*record) : POINT{0, 0};
}

} // namespace

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* record = Find(window);
    if (record == nullptr) return FALSE;
    if ((flags & SWP_NOZORDER) == 0) Reorder(*record, insertAfter);
    const RECT before = record->rect;
    // The old size travels with the new corner: 10, 10, 110, 60 moved to (30, 40) becomes 30, 40,
    // 130, 90.
    if ((flags & SWP_NOMOVE) == 0) record->rect = RECT{x, y, x + Width(before), y + Height(before)};
    if ((flags & SWP_NOSIZE) == 0) {
        // Measured from the left and top as they are after the move, so one call can do both; a
        // negative size becomes 0.
        record->rect.right = record->rect.left + std::max(cx, 0);
        record->rect.bottom = record->rect.top + std::max(cy, 0);
    }
    // Results are compared, not flags, so a call that repeats the present geometry sends neither
    // WM_MOVE nor WM_SIZE.
    const bool moved = record->rect.left != before.left || record->rect.top != before.top;
    const bool sized = Width(record->rect) != Width(before) || Height(record->rect) != Height(before);
    if (flags & SWP_SHOWWINDOW) record->style |= WS_VISIBLE;
    if ((flags & SWP_NOREDRAW) == 0 && (moved || sized || (flags & SWP_SHOWWINDOW)))
        Headless::detail::Invalidate(*record, nullptr, true);
    if (flags & SWP_HIDEWINDOW) {
        record->style &= ~WS_VISIBLE;
        // Focus must not stay on a hidden window or inside it, so it passes to the parent, or to
        // no window when there is none.
        const HWND focus = GetFocus();
        if (focus == window || IsChild(window, focus))
            SetFocus(record->parent != nullptr ? record->parent->handle : nullptr);
    }
    if (moved) {
        // WM_MOVE carries the corner of the client area, not of the window, hence the insets.
        const RECT insets = Headless::detail::NonClientInsets(record->style, record->exStyle);
        SendMessage(window, WM_MOVE, 0, MAKELPARAM(record->rect.left + insets.left, record->rect.top + insets.top));
    }
    // The WM_MOVE handler may have destroyed the window, so from here on the handle is used and
    // record is not.
    if (sized && IsWindow(window)) {
        RECT client{};
        GetClientRect(window, &client);
        SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    const Window* record = Find(window);
    if (record == nullptr || rect == nullptr) return FALSE;
    *rect = record->rect;
    // A parent client origin of 100 turns a child's left of 5 into 105; a top-level rect is in
    // screen coordinates already.
    if (record->parent != nullptr) {
        const POINT origin = Headless::detail::ClientOriginOnScreen(*record->parent);
        rect->left += origin.x;
        rect->right += origin.x;
        rect->top += origin.y;
        rect->bottom += origin.y;
    }
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    const Window* record = Find(window);
    if (record == nullptr || rect == nullptr) return FALSE;
    const RECT insets = Headless::detail::NonClientInsets(record->style, record->exStyle);
    *rect = RECT{0, 0, std::max<LONG>(Width(record->rect) - insets.left - insets.right, 0),
                 std::max<LONG>(Height(record->rect) - insets.top - insets.bottom, 0)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    // Null has to be refused here because MapWindowPoints would take it for the screen and leave
    // the point unchanged.
    if (!IsWindow(window) || point == nullptr) return FALSE;
    MapWindowPoints(window, nullptr, point, 1);
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    if (!IsWindow(window) || point == nullptr) return FALSE;
    MapWindowPoints(nullptr, window, point, 1);
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    if ((from != nullptr && !IsWindow(from)) || (to != nullptr && !IsWindow(to))) return 0;
    const POINT fromOrigin = OriginOf(from);
    const POINT toOrigin = OriginOf(to);
    // Going through the screen adds one origin and subtracts the other: from (100, 50) to (30, 20)
    // the shift is (70, 30), so point (5, 5) becomes (75, 35).
    const LONG dx = fromOrigin.x - toOrigin.x;
    const LONG dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Each shift is cut to 16 bits, so -10 is returned as 0xFFF6. Two windows with the same origin
    // also give 0, the failure value.
    return MAKELONG(dx, dy);
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle)
{
    if (rect == nullptr) return FALSE;
    // Works from styles alone, before a window exists. Insets of 4 left and 20 top turn a corner
    // of (0, 0) into (-4, -20).
    const RECT insets = Headless::detail::FrameInsets(style, exStyle);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, LPWINDOWPLACEMENT placement)
{
    const Window* record = Find(window);
    if (record == nullptr || placement == nullptr) return FALSE;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
    placement->showCmd = (record->style & WS_VISIBLE) ? SW_SHOWNORMAL : SW_HIDE;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // Stays in the parent's coordinates, unlike GetWindowRect, so SetWindowPlacement can take it
    // back unchanged.
    placement->rcNormalPosition = record->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement)
{
    // The caller must fill in length beforehand; the flags and the minimum and maximum positions
    // are ignored.
    if (!IsWindow(window) || placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    const RECT& rect = placement->rcNormalPosition;
    SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, static_cast<int>(placement->showCmd));
    return TRUE;
}
