/*
 * Carries objects from one window to another with a tracker window that is never shown and
 * captures the mouse. Begin creates the tracker; releasing the button there leads to Drop, which
 * ends the drag, finds the target through TargetAt and sends a message to the target and then one
 * to the source. A single shared instance holds the registered windows and the state of the one
 * drag, and a non-null m_tracker marks that drag as running.
 */
#include "platform/quendra/CGenericDragDropWindowManager.h"

#include "platform/mfc/CWnd.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericDragDropWnd.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>

namespace {

constexpr LPCTSTR TrackerClass = "GenericDragDropTracker";

HWND TopLevelOf(HWND window)
{
    // The style is tested because GetParent answers the owner for a popup: without the test, an
    // owned dialog would resolve to the window that owns it.
    while (window != nullptr && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

bool Contains(HWND window, POINT screen)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // The right and bottom edges lie outside, so a point where two windows adjoin belongs to one
    // of them.
    return screen.x >= rect.left && screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom;
}

// The deepest visible window under the point, children above their parents and in z-order, as the mouse finds it.
HWND WindowAt(HWND window, POINT screen)
{
    if (!IsWindowVisible(window) || !Contains(window, screen)) return nullptr;
    // GW_CHILD starts at the topmost child, so the first hit is the one in front.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (const HWND hit = WindowAt(child, screen)) return hit;
    return window;
}

} // namespace

CGenericDragDropWindowManager::CGenericDragDropWindowManager() = default;

CGenericDragDropWindowManager& CGenericDragDropWindowManager::GetDragDropWindowManager()
{
    static CGenericDragDropWindowManager manager;
    return manager;
}

void CGenericDragDropWindowManager::ResetDropTargetClasses()
{
    m_validTargetClasses.clear();
}

void CGenericDragDropWindowManager::AddValidDropTargetClass(CRuntimeClass* windowClass)
{
    if (windowClass != nullptr) m_validTargetClasses.push_back(windowClass);
}

CWnd* CGenericDragDropWindowManager::GetDragSource() const
{
    // Set only while Drop sends its messages; during the drag itself this is null.
    return m_deliveringFrom;
}

CWnd* CGenericDragDropWindowManager::GetDropTarget() const
{
    return m_deliveringTo;
}

bool CGenericDragDropWindowManager::IsDragging() const
{
    return m_tracker != nullptr;
}

void CGenericDragDropWindowManager::RegisterTarget(CWnd* window)
{
    m_targets[window->GetSafeHwnd()] = window;
}

void CGenericDragDropWindowManager::RevokeTarget(HWND window)
{
    m_targets.erase(window);
}

LRESULT CGenericDragDropWindowManager::TrackerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& manager = GetDragDropWindowManager();
    switch (message) {
    case WM_LBUTTONUP: {
        // The position is packed in 16-bit halves, and the captured mouse may be left of or above
        // the tracker. The cast to SHORT keeps the sign: 0xFFF6 is -10, not 65526.
        POINT screen{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        ClientToScreen(window, &screen);
        manager.Drop(screen);
        return 0;
    }
    // Another window took the mouse: the drag is over without a drop.
    case WM_CAPTURECHANGED:
        if (window == manager.m_tracker) manager.EndDrag();
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

bool CGenericDragDropWindowManager::Begin(CWnd* source, CGenericObjectArray* objects)
{
    EndDrag();
    // The window class is registered at the first drag, and the result, failure included, is kept
    // for later ones.
    static const bool registered = [] {
        WNDCLASS tracker{};
        tracker.lpfnWndProc = &TrackerProcedure;
        tracker.hCursor = LoadCursor(nullptr, IDC_ARROW);
        tracker.lpszClassName = TrackerClass;
        return RegisterClass(&tracker) != 0;
    }();
    if (!registered) return false;
    m_tracker = CreateWindowEx(0, TrackerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (m_tracker == nullptr) return false;
    // Kept as a handle, so that Drop can look the window up again and find out whether it still
    // exists.
    m_dragSource = source->GetSafeHwnd();
    m_dragged = objects;
    SetCapture(m_tracker);
    return true;
}

void CGenericDragDropWindowManager::EndDrag()
{
    // The state is cleared before the capture is released, because ReleaseCapture sends
    // WM_CAPTURECHANGED to the tracker. TrackerProcedure then finds m_tracker null and does not
    // enter EndDrag a second time.
    const HWND tracker = m_tracker;
    m_tracker = nullptr;
    m_dragSource = nullptr;
    m_dragged = nullptr;
    if (tracker == nullptr) return;
    if (GetCapture() == tracker) ReleaseCapture();
    DestroyWindow(tracker);
}

void CGenericDragDropWindowManager::Drop(POINT screen)
{
    // Source and objects are read first because EndDrag clears both. The drag is over before any
    // message goes out, so a handler that begins another drag does not disturb this delivery.
    CWnd* source = CWnd::FromHandlePermanent(m_dragSource);
    CGenericObjectArray* objects = m_dragged;
    EndDrag();
    if (source == nullptr || objects == nullptr) return;
    CWnd* target = TargetAt(source->GetSafeHwnd(), screen, *objects);
    if (target == nullptr) return;

    m_deliveringFrom = source;
    m_deliveringTo = target;
    // The id and the source's handle are read before the first send, since the target's handler
    // may destroy either window.
    const auto targetId = static_cast<WPARAM>(target->GetDlgCtrlID());
    const HWND sourceWindow = source->GetSafeHwnd();
    target->SendMessage(GenericObjectMessages::DragArrayAvailable(), targetId, reinterpret_cast<LPARAM>(objects));
    // The target's answer may have closed the source's dialog.
    if (IsWindow(sourceWindow) && CWnd::FromHandlePermanent(sourceWindow) == source)
        source->SendMessage(GenericObjectMessages::DropComplete(), targetId, reinterpret_cast<LPARAM>(objects));
    m_deliveringFrom = nullptr;
    m_deliveringTo = nullptr;
}

// The first top-level window under the point decides, the source's own first: a dialog in front hides the windows
// behind it.
CWnd* CGenericDragDropWindowManager::TargetAt(HWND source, POINT screen, const CGenericObjectArray& objects) const
{
    // The source's own top-level window comes first; the others follow in the order of m_targets,
    // each listed once.
    std::vector<HWND> roots{TopLevelOf(source)};
    for (const auto& entry : m_targets)
        if (std::find(roots.begin(), roots.end(), TopLevelOf(entry.first)) == roots.end())
            roots.push_back(TopLevelOf(entry.first));
    const auto takes = [&](HWND window) -> CWnd* {
        // Both callers pass a handle found in m_targets, so at() does not throw here.
        CWnd* target = m_targets.at(window);
        const auto* dropWindow = dynamic_cast<const CGenericDragDropWnd*>(target);
        const bool taken = CWnd::FromHandlePermanent(window) == target && IsWindowEnabled(window) &&
                           dropWindow != nullptr && IsValidTargetClass(*target) && dropWindow->AcceptsDrop(objects);
        return taken ? target : nullptr;
    };
    for (const HWND root : roots) {
        HWND window = WindowAt(root, screen);
        if (window == nullptr) continue;
        // Climbs from the deepest window to the nearest registered one, whose answer is final: if
        // it refuses the objects, its parents are not asked.
        for (; window != nullptr; window = GetParent(window))
            if (m_targets.count(window) != 0) return takes(window);
        // A frame control drawn beneath a page (a sheet's tab control) comes first among the page's siblings; the
        // registered window that shows at the point is the one the drop is meant for.
        for (const auto& [handle, target] : m_targets)
            if (TopLevelOf(handle) == root && IsWindowVisible(handle) && Contains(handle, screen)) return takes(handle);
        return nullptr;
    }
    return nullptr;
}

bool CGenericDragDropWindowManager::IsValidTargetClass(const CWnd& window) const
{
    // An empty list restricts nothing. Once a class is added, a window must be of a listed class
    // or derived from one.
    return m_validTargetClasses.empty() ||
           std::any_of(m_validTargetClasses.begin(), m_validTargetClasses.end(),
                       [&](const CRuntimeClass* windowClass) { return window.IsKindOf(windowClass); });
}
