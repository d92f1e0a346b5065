/*
 * Creates and destroys windows and moves the focus and the capture between them, telling their
 * procedures through SendMessage. A handle becomes a record through Find; text calls travel as
 * messages and end in that record when the procedure leaves them to DefWindowProc. A handler may
 * destroy windows in the middle of a call, so the handle is kept across a send and the record
 * looked up again. Destruction has a fixed order: mark the subtree, hide the window, take focus
 * and capture away, send WM_DESTROY downwards, then free children before parents.
 */
#include "platform/win/WinWindow.h"

#include "platform/win/ClassLibraryHooks.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindowClass.h"
#include "platform/win/detail/MessageQueueState.h"
#include "platform/win/detail/PaintState.h"
#include "platform/win/detail/ScrollBarTracking.h"
#include "platform/win/detail/WindowClassTable.h"
#include "platform/win/detail/WindowSurface.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

using Headless::detail::Find;
using Headless::detail::Window;

namespace {

HWND g_focus = nullptr;
HWND g_capture = nullptr;

// Copies handles rather than record pointers, because the callers send messages while they walk
// the list: a stale handle can be looked up again, a stale pointer cannot.
std::vector<HWND> ChildHandles(const Window& window)
{
    std::vector<HWND> handles;
    handles.reserve(window.children.size());
    for (const Window* child : window.children)
        handles.push_back(child->handle);
    return handles;
}

bool IsSelfOrDescendant(HWND root, HWND window)
{
    return window != nullptr && (window == root || IsChild(root, window));
}

// Marks the whole subtree, so that a handler calling DestroyWindow on the window or a descendant
// during the teardown gets FALSE instead of starting a second one.
void MarkDestroying(Window& window)
{
    window.destroying = true;
    for (Window* child : window.children)
        MarkDestroying(*child);
}

HWND ParentOrNull(const Window& window)
{
    return window.parent != nullptr ? window.parent->handle : nullptr;
}

void SendDestroy(HWND window)
{
    SendMessage(window, WM_DESTROY, 0, 0);
    const Window* record = Find(window);
    if (record == nullptr) return;
    for (HWND child : ChildHandles(*record))
        if (Find(child) != nullptr) SendDestroy(child);
}

// Works from the bottom up, so a record outlives the children that point to it. WM_NCDESTROY goes
// out while the handle can still be used; the windowDestroyed hook runs last, when Find no longer
// knows it.
void FreeWindow(HWND window)
{
    const Window* record = Find(window);
    if (record == nullptr) return;
    for (HWND child : ChildHandles(*record))
        FreeWindow(child);
    SendMessage(window, WM_NCDESTROY, 0, 0);
    Headless::detail::KillTimersOf(window);
    Headless::detail::DiscardPostedFor(window);
    Headless::detail::ForgetLock(window);
    // The WM_NCDESTROY handler may have taken focus or capture again, so both are dropped here
    // without a message.
    if (g_focus == window) g_focus = nullptr;
    if (g_capture == window) g_capture = nullptr;
    Headless::detail::RemoveWindow(window);
    if (auto destroyed = Headless::detail::CurrentClassLibraryHooks().windowDestroyed) destroyed(window);
}

void TakeFocusAway(HWND window)
{
    if (!IsSelfOrDescendant(window, g_focus)) return;
    const Window* record = Find(window);
    const HWND parent = record != nullptr ? ParentOrNull(*record) : nullptr;
    // The focus is inside the window here, so SetFocus has a previous window to answer with;
    // nullptr therefore means the parent refused, being disabled itself or inside a disabled
    // window.
    if (parent == nullptr || SetFocus(parent) == nullptr) SetFocus(nullptr);
    // A focus handler may have put the focus back inside; the dying windows cannot keep it.
    if (IsSelfOrDescendant(window, g_focus)) g_focus = nullptr;
}

// Reads the low word as signed, since a position can lie left of the origin: 0xFFF6 becomes -10
// and not 65526.
int SignedLow(LPARAM value)
{
    return static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(value)));
}

int SignedHigh(LPARAM value)
{
    return static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(value)));
}

} // namespace

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    const Headless::detail::ClassRecord* windowClass = Headless::detail::FindClass(className);
    if (windowClass == nullptr) return nullptr;
    const bool child = (style & WS_CHILD) != 0;
    Window* parentRecord = parent != nullptr ? Find(parent) : nullptr;
    if ((child && parentRecord == nullptr) || (parent != nullptr && parentRecord == nullptr)) return nullptr;
    // An owner is always a top-level window.
    Window* owner = child ? nullptr : parentRecord;
    // A child given as owner is replaced by its top-level ancestor: for a button in a dialog, the
    // dialog.
    while (owner != nullptr && owner->parent != nullptr)
        owner = owner->parent;
    // WS_VISIBLE is held back from a top-level window's record so that ShowWindow later sees a
    // change and sends WM_SHOWWINDOW. A child keeps the bit from the start and gets no such
    // message.
    const bool showWhenCreated = !child && (style & WS_VISIBLE) != 0;

    Window& record = Headless::detail::AddWindow(*windowClass, child ? parentRecord : nullptr);
    record.owner = owner != nullptr ? owner->handle : nullptr;
    record.style = showWhenCreated ? style & ~WS_VISIBLE : style;
    record.exStyle = exStyle;
    record.id = child ? reinterpret_cast<UINT_PTR>(menu) : 0;
    record.text = windowName != nullptr ? windowName : "";
    // A negative size counts as zero: x 10 with width -5 gives left 10 and right 10.
    record.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    Headless::detail::Invalidate(record, nullptr, true);
    const HWND window = record.handle;

    if (auto created = Headless::detail::CurrentClassLibraryHooks().windowCreated) created(window);
    CREATESTRUCT cs{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                    windowName, className, exStyle};
    // A refused WM_NCCREATE skips WM_CREATE. Either refusal goes through DestroyWindow, so the
    // procedure still gets WM_DESTROY and WM_NCDESTROY.
    if (SendMessage(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == FALSE ||
        SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // The handlers may have destroyed the window. Size and origin are both read before WM_SIZE
    // goes out, because its handler may do so too and leave the pointer dangling. A left edge of
    // 100 with an inset of 3 makes WM_MOVE report 103.
    if (const Window* created = Find(window)) {
        RECT client{};
        GetClientRect(window, &client);
        const RECT insets = Headless::detail::NonClientInsets(created->style, created->exStyle);
        const LONG clientX = created->rect.left + insets.left;
        const LONG clientY = created->rect.top + insets.top;
        SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        SendMessage(window, WM_MOVE, 0, MAKELPARAM(clientX, clientY));
    }
    if (showWhenCreated) ShowWindow(window, SW_SHOW);
    return IsWindow(window) ? window : nullptr;
}

BOOL DestroyWindow(HWND window)
{
    const Window* record = Find(window);
    if (record == nullptr || record->destroying) return FALSE;
    // CreateWindowEx stores top-level owners, so a window with a parent skips the search. Handles
    // are gathered first, since destroying one window may take others on the list with it.
    if (record->parent == nullptr) {
        std::vector<HWND> owned;
        for (const Window* other : Headless::detail::AllWindows())
            if (other->parent == nullptr && other->owner == window) owned.push_back(other->handle);
        for (HWND other : owned)
            DestroyWindow(other);
    }
    // A handler of an owned window may have destroyed this one meanwhile, which counts as success.
    Window* doomed = Find(window);
    if (doomed == nullptr || doomed->destroying) return TRUE;
    MarkDestroying(*doomed);
    // Hiding a child through ShowWindow also gives a focus inside it to the parent; a top-level
    // window loses the bit without a message.
    if (doomed->style & WS_VISIBLE) {
        if (doomed->style & WS_CHILD)
            ShowWindow(window, SW_HIDE);
        else
            doomed->style &= ~WS_VISIBLE;
    }
    // Done while the subtree is still in the table: the descendant test walks parent pointers, and
    // the losing windows must still receive their messages.
    TakeFocusAway(window);
    if (IsSelfOrDescendant(window, g_capture)) ReleaseCapture();
    SendDestroy(window);
    FreeWindow(window);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return Find(window) != nullptr;
}

// WS_CHILD wins over WS_POPUP. A window with neither style answers nullptr even when it has an
// owner, which GetWindow with GW_OWNER still reports.
HWND GetParent(HWND window)
{
    const Window* record = Find(window);
    if (record == nullptr) return nullptr;
    if (record->style & WS_CHILD) return ParentOrNull(*record);
    return (record->style & WS_POPUP) ? record->owner : nullptr;
}

BOOL IsChild(HWND parent, HWND window)
{
    const Window* record = Find(window);
    if (record == nullptr) return FALSE;
    for (const Window* ancestor = record->parent; ancestor != nullptr; ancestor = ancestor->parent)
        if (ancestor->handle == parent) return TRUE;
    return FALSE;
}

HWND GetWindow(HWND window, UINT command)
{
    const Window* record = Find(window);
    if (record == nullptr) return nullptr;
    if (command == GW_CHILD) return record->children.empty() ? nullptr : record->children.front()->handle;
    if (command == GW_OWNER) return record->owner;
    // The front of the list is the top of the z-order. With siblings A, B, C, GW_HWNDNEXT on B
    // gives C and on C nullptr. The end checks come first, since stepping past either end is
    // undefined.
    const auto& siblings = Headless::detail::SiblingsOf(*record);
    const auto self = std::find(siblings.begin(), siblings.end(), record);
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front()->handle;
    case GW_HWNDLAST:
        return siblings.back()->handle;
    case GW_HWNDNEXT:
        return self + 1 == siblings.end() ? nullptr : (*(self + 1))->handle;
    case GW_HWNDPREV:
        return self == siblings.begin() ? nullptr : (*(self - 1))->handle;
    default:
        return nullptr;
    }
}

HWND GetDlgItem(HWND parent, int id)
{
    const Window* record = Find(parent);
    if (record == nullptr) return nullptr;
    // Ids are pointer-wide; a negative id (IDC_STATIC) is sign-extended as it was when the control was made.
    const auto wanted = static_cast<UINT_PTR>(static_cast<INT_PTR>(id));
    // When ids repeat, the child nearest the top of the z-order wins.
    for (const Window* child : record->children)
        if (child->id == wanted) return child->handle;
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    const Window* record = Find(window);
    return record != nullptr && (record->style & WS_CHILD) ? static_cast<int>(record->id) : 0;
}

BOOL SetWindowText(HWND window, LPCTSTR text)
{
    if (!IsWindow(window)) return FALSE;
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != FALSE;
}

int GetWindowText(HWND window, LPTSTR text, int maxCount)
{
    if (text == nullptr || maxCount <= 0) return 0;
    // Terminated up front, so the caller gets an empty string when the handle is unknown or the
    // procedure writes nothing.
    text[0] = '\0';
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLength(HWND window)
{
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR GetWindowLongPtr(HWND window, int index)
{
    const Window* record = Find(window);
    if (record == nullptr) return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(record->parent != nullptr ? record->parent->handle : record->owner);
    case GWLP_ID:
        return static_cast<LONG_PTR>(record->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(record->style));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(record->exStyle));
    case GWLP_USERDATA:
        return record->userData;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    Window* record = Find(window);
    if (record == nullptr) return 0;
    // Read through the getter before the write, so both functions report a field in the same form.
    // The new value is just stored: a changed style sends no message and repaints nothing.
    const LONG_PTR previous = GetWindowLongPtr(window, index);
    switch (index) {
    case GWLP_WNDPROC:
        record->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_ID:
        record->id = static_cast<UINT_PTR>(value);
        break;
    case GWL_STYLE:
        record->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        record->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        record->userData = value;
        break;
    default:
        return 0;
    }
    return previous;
}

LONG GetWindowLong(HWND window, int index)
{
    return static_cast<LONG>(GetWindowLongPtr(window, index));
}

LONG SetWindowLong(HWND window, int index, LONG value)
{
    // Styles are 32-bit: keep their top bit out of the sign of the wider value.
    const bool styleIndex = index == GWL_STYLE || index == GWL_EXSTYLE;
    const LONG_PTR wide = styleIndex ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value;
    return static_cast<LONG>(SetWindowLongPtr(window, index, wide));
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    const Window* record = Find(window);
    if (record == nullptr) return FALSE;
    const BOOL wasDisabled = (record->style & WS_DISABLED) != 0;
    // The flags differ when there is nothing to do: enabling a window that is not disabled
    // compares true with false and returns, while enabling a disabled one goes on.
    if ((enable != FALSE) != (wasDisabled != FALSE)) return wasDisabled;
    if (!enable) {
        // Sent while the window is still enabled, so that DefWindowProc can release its capture
        // before the state changes.
        SendMessage(window, WM_CANCELMODE, 0, 0);
        if (g_focus == window) SetFocus(nullptr);
    }
    Window* changed = Find(window);
    if (changed == nullptr) return wasDisabled;
    if (enable)
        changed->style &= ~WS_DISABLED;
    else
        changed->style |= WS_DISABLED;
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window)
{
    const Window* record = Find(window);
    return record != nullptr && (record->style & WS_DISABLED) == 0;
}

BOOL ShowWindow(HWND window, int command)
{
    const Window* record = Find(window);
    if (record == nullptr) return FALSE;
    const BOOL wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show == (wasVisible != FALSE)) return wasVisible;
    SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    Window* changed = Find(window);
    if (changed == nullptr) return wasVisible;
    if (show) {
        changed->style |= WS_VISIBLE;
        Headless::detail::Invalidate(*changed, nullptr, true);
    } else {
        changed->style &= ~WS_VISIBLE;
        // The bit is already cleared, so focus handlers see the window hidden. A top-level window
        // passes null, which leaves no window focused.
        if (IsSelfOrDescendant(window, g_focus)) SetFocus(ParentOrNull(*changed));
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND window)
{
    const Window* record = Find(window);
    // Without this test an unknown handle would skip the loop and count as visible.
    if (record == nullptr) return FALSE;
    for (; record != nullptr; record = record->parent)
        if ((record->style & WS_VISIBLE) == 0) return FALSE;
    return TRUE;
}

HWND SetFocus(HWND window)
{
    // The checks come before any change, so a refused call leaves the focus alone and sends
    // nothing. A nullptr answer can also mean that no window had the focus.
    if (window != nullptr) {
        const Window* record = Find(window);
        if (record == nullptr) return nullptr;
        for (; record != nullptr; record = record->parent)
            if (record->style & WS_DISABLED) return nullptr;
    }
    const HWND previous = g_focus;
    if (previous == window) return previous;
    g_focus = window;
    if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The WM_KILLFOCUS handler may move the focus on or destroy the new window, and FreeWindow
    // then clears g_focus; this comparison keeps WM_SETFOCUS from a window that has lost it.
    if (window != nullptr && g_focus == window) SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus()
{
    return g_focus;
}

HWND SetCapture(HWND window)
{
    if (!IsWindow(window)) return nullptr;
    const HWND previous = g_capture;
    g_capture = window;
    if (previous != nullptr && previous != window)
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return previous;
}

BOOL ReleaseCapture()
{
    const HWND previous = g_capture;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
    // release and does not recurse.
    g_capture = nullptr;
    if (previous != nullptr) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return g_capture;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = Find(window);
    if (record == nullptr) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        record->text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        // A zero count must stop here, because subtracting one would wrap to a huge value. Room is
        // kept for the terminator: "Hello" with wParam 4 copies "Hel" and answers 3.
        if (wParam == 0 || lParam == 0) return 0;
        const auto count = std::min(record->text.size(), static_cast<std::size_t>(wParam - 1));
        auto* buffer = reinterpret_cast<LPTSTR>(lParam);
        std::memcpy(buffer, record->text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(record->text.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SETREDRAW:
        record->paint.redraw = wParam != FALSE;
        if (wParam == FALSE) ++record->paint.redrawOffs;
        return 0;
    case WM_PAINT:
    case WM_ERASEBKGND:
        return Headless::detail::DefaultPaint(window, message, wParam, record->windowClass->wc.hbrBackground);
    case WM_CANCELMODE:
        if (g_capture == window) ReleaseCapture();
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONUP:
        Headless::detail::TrackScrollBar(window, message, wParam, lParam);
        return 0;
    // The click arrives in client coordinates, but WM_CONTEXTMENU carries screen coordinates. Its
    // wParam names this window and stays unchanged as the request climbs through the parents.
    case WM_RBUTTONUP: {
        POINT point{SignedLow(lParam), SignedHigh(lParam)};
        ClientToScreen(window, &point);
        SendMessage(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(point.x, point.y));
        return 0;
    }
    case WM_CONTEXTMENU:
        // A child passes the request up, so the dialog that owns the control can offer its menu.
        if ((record->style & WS_CHILD) && record->parent != nullptr)
            return SendMessage(record->parent->handle, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}
