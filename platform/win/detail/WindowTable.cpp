/*
 * Owns the record of each window and works out where client areas lie from the window styles. One
 * map owns the records, while the top-level list and each parent's children hold plain pointers
 * that give the z-order. Adding and removing a window must therefore change both the map and a
 * sibling list. The geometry functions build on each other: frame insets, then scroll bars, then
 * the walk up the parents to the screen.
 */
#include "platform/win/detail/WindowTable.h"

#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/detail/WindowClassTable.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Headless::detail {
namespace {

struct Table
{
    // Keyed by handle value, which grows with creation order.
    std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
    // Topmost first. The pointers stay good as the map grows, since each record is allocated
    // separately.
    std::vector<Window*> topLevel;
    std::uintptr_t nextHandle = 0x10000;
};

// Never destroyed: modules unloading at process exit still look windows up, in whatever order statics go.
Table& TheTable()
{
    static Table& table = *new Table;
    return table;
}

} // namespace

Window* Find(HWND window)
{
    auto& windows = TheTable().windows;
    const auto found = windows.find(reinterpret_cast<std::uintptr_t>(window));
    return found == windows.end() ? nullptr : found->second.get();
}

Window& AddWindow(const ClassRecord& windowClass, Window* parent)
{
    Table& table = TheTable();
    const std::uintptr_t value = table.nextHandle;
    // Only ever counts up, which keeps handles unique and the map in creation order.
    table.nextHandle += 0x10;
    auto record = std::make_unique<Window>();
    record->handle = reinterpret_cast<HWND>(value);
    // Kept as a pointer, so the class record must outlive the window.
    record->windowClass = &windowClass;
    record->proc = windowClass.wc.lpfnWndProc;
    record->parent = parent;
    Window& window = *record;
    table.windows.emplace(value, std::move(record));
    if (parent != nullptr)
        parent->children.push_back(&window);
    else
        table.topLevel.insert(table.topLevel.begin(), &window);
    return window;
}

void RemoveWindow(HWND window)
{
    Window* record = Find(window);
    if (record == nullptr) return;
    // Unlinked before the record is freed, or the list would keep a dangling pointer. Children are
    // not touched, so they must be removed first: they still point to this record as their parent.
    auto& siblings = SiblingsOf(*record);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), record), siblings.end());
    TheTable().windows.erase(reinterpret_cast<std::uintptr_t>(window));
}

// The list is a copy, so windows may be added or removed while a caller walks it, but the pointer
// to a removed window is dead.
std::vector<Window*> AllWindows()
{
    std::vector<Window*> all;
    all.reserve(TheTable().windows.size());
    for (const auto& entry : TheTable().windows)
        all.push_back(entry.second.get());
    return all;
}

std::vector<Window*>& SiblingsOf(const Window& window)
{
    return window.parent != nullptr ? window.parent->children : TheTable().topLevel;
}

RECT FrameInsets(DWORD style, DWORD exStyle)
{
    LONG frame = 0;
    // Only the first matching frame counts; the client edge below is added on top of it.
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
    RECT insets{frame, frame, frame, frame};
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain non-zero
    // test would give a caption to a window with just a border.
    if ((style & WS_CAPTION) == WS_CAPTION) insets.top += GetSystemMetrics(SM_CYCAPTION);
    return insets;
}

RECT NonClientInsets(DWORD style, DWORD exStyle)
{
    RECT insets = FrameInsets(style, exStyle);
    // Scroll bars take space at the right and bottom only, so they never move the client origin.
    if (style & WS_VSCROLL) insets.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return insets;
}

POINT ClientOriginOnScreen(const Window& window)
{
    const RECT insets = NonClientInsets(window.style, window.exStyle);
    POINT origin{window.rect.left + insets.left, window.rect.top + insets.top};
    // A child's rectangle is relative to its parent's client area, so the parents' origins add up.
    // A frameless child at (10, 10) in a parent whose client area starts at (104, 73) starts at
    // (114, 83).
    if (window.parent != nullptr) {
        const POINT parentOrigin = ClientOriginOnScreen(*window.parent);
        origin.x += parentOrigin.x;
        origin.y += parentOrigin.y;
    }
    return origin;
}

LONG Width(const RECT& rect)
{
    return rect.right - rect.left;
}

LONG Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace Headless::detail
