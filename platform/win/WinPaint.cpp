/*
 * Keeps one pending update per window and turns it into WM_PAINT. InvalidateRect and RedrawWindow
 * merge areas into the window's paint state; NextWindowToPaint then picks a window whose update
 * can be shown, while UpdateNow delivers it straight away. Both ask CanPaint, so a hidden, locked
 * or redraw-off window keeps its update for later. DeliverPaint runs the handler and then clears
 * the update.
 */
#include "platform/win/WinPaint.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/PaintState.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

using Headless::detail::Find;
using Headless::detail::Window;

namespace {

HWND g_locked = nullptr;

bool IsLocked(const Window& window)
{
    // Climbs from the window to its topmost ancestor, so a lock on a parent also holds back
    // everything below it.
    for (const Window* ancestor = &window; ancestor != nullptr; ancestor = ancestor->parent)
        if (ancestor->handle == g_locked) return true;
    return false;
}

bool CanPaint(const Window& window)
{
    return window.paint.invalid && window.paint.redraw && IsWindowVisible(window.handle) && !IsLocked(window);
}

RECT ClientArea(const Window& window)
{
    RECT client{};
    GetClientRect(window.handle, &client);
    return client;
}

RECT Union(const RECT& a, const RECT& b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Counts the request even when nothing is pending, then paints the window before its children.
// Child handles are copied first, because the paint handler may create or destroy windows and
// leave the child list and the window reference stale.
void UpdateNow(Window& window, bool allChildren)
{
    const HWND handle = window.handle;
    std::vector<HWND> children;
    if (allChildren)
        for (const Window* child : window.children)
            children.push_back(child->handle);
    ++window.paint.updates;
    if (CanPaint(window)) Headless::detail::DeliverPaint(handle);
    for (HWND child : children)
        if (Window* record = Find(child)) UpdateNow(*record, true);
}

void ForEachInTree(Window& window, bool allChildren, void (*action)(Window&, const RECT*, bool), const RECT* rect,
                   bool erase)
{
    action(window, rect, erase);
    // Children get nullptr, their whole client area, because rect is in the parent's client
    // coordinates and would mean another place in theirs.
    if (allChildren)
        for (Window* child : window.children)
            ForEachInTree(*child, true, action, nullptr, erase);
}

void CountedInvalidate(Window& window, const RECT* rect, bool erase)
{
    ++window.paint.invalidations;
    if (erase) ++window.paint.erases;
    Headless::detail::Invalidate(window, rect, erase);
}

void ValidateAll(Window& window, const RECT*, bool)
{
    Headless::detail::Validate(window);
}

} // namespace

namespace Headless::detail {

void Invalidate(Window& window, const RECT* rect, bool erase)
{
    const RECT area = rect != nullptr ? *rect : ClientArea(window);
    // The old rectangle counts only while an update is pending; otherwise the zero rectangle left
    // by Validate would stretch the union to the origin. Pending 0, 0, 10, 10 joined with 20, 20,
    // 30, 30 gives 0, 0, 30, 30.
    window.paint.updateRect = window.paint.invalid ? Union(window.paint.updateRect, area) : area;
    window.paint.invalid = true;
    window.paint.erasePending = window.paint.erasePending || erase;
}

// The update is over once the handler returns, whatever it did, so one that never validates cannot make the pump spin.
void DeliverPaint(HWND window)
{
    if (Window* record = Find(window)) ++record->paint.paints;
    SendMessage(window, WM_PAINT, 0, 0);
    if (Window* record = Find(window)) Validate(*record);
}

void Validate(Window& window)
{
    window.paint.invalid = false;
    window.paint.erasePending = false;
    window.paint.updateRect = RECT{};
}

Window* NextWindowToPaint(HWND filter)
{
    if (filter != nullptr) {
        Window* record = Find(filter);
        return record != nullptr && CanPaint(*record) ? record : nullptr;
    }
    for (Window* window : AllWindows())
        if (CanPaint(*window)) return window;
    return nullptr;
}

void ForgetLock(HWND window)
{
    // A lock left on a dead window would make LockWindowUpdate refuse other windows until a null
    // call.
    if (g_locked == window) g_locked = nullptr;
}

} // namespace Headless::detail

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    Window* record = Find(window);
    if (record == nullptr) return FALSE;
    CountedInvalidate(*record, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*)
{
    Window* record = Find(window);
    if (record == nullptr) return FALSE;
    Headless::detail::Validate(*record);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* updateRect, HRGN, UINT flags)
{
    Window* record = Find(window);
    if (record == nullptr) return FALSE;
    const bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
    // RDW_INVALIDATE wins when both flags are given.
    if (flags & RDW_INVALIDATE)
        ForEachInTree(*record, allChildren, CountedInvalidate, updateRect, (flags & RDW_ERASE) != 0);
    else if (flags & RDW_VALIDATE)
        ForEachInTree(*record, allChildren, ValidateAll, nullptr, false);
    // Comes last, so an area invalidated by the same call is painted at once.
    if (flags & RDW_UPDATENOW) UpdateNow(*record, allChildren);
    return TRUE;
}

BOOL UpdateWindow(HWND window)
{
    Window* record = Find(window);
    if (record == nullptr) return FALSE;
    UpdateNow(*record, false);
    return TRUE;
}

BOOL LockWindowUpdate(HWND window)
{
    if (window == nullptr) {
        const HWND unlocked = g_locked;
        g_locked = nullptr;
        // Goes past CountedInvalidate, so the repaint after unlocking does not show in the
        // invalidation counts.
        if (Window* record = Find(unlocked)) Headless::detail::Invalidate(*record, nullptr, true);
        return TRUE;
    }
    if (!IsWindow(window) || (g_locked != nullptr && g_locked != window)) return FALSE;
    g_locked = window;
    return TRUE;
}

namespace Headless {

PaintRecord GetPaintRecord(HWND window)
{
    const detail::Window* record = detail::Find(window);
    if (record == nullptr) throw std::invalid_argument("GetPaintRecord: not a window");
    return record->paint;
}

} // namespace Headless
