/*
 * Keeps the registry of window classes and answers questions about them. RegisterClass copies the
 * caller's structure into a record, FindClass looks it up by name, and each window points at the
 * record of its class. Because of those pointers a record may go just when no window uses it,
 * which both ways of unregistering check through HasWindows.
 */
#include "platform/win/WinWindowClass.h"

#include "platform/win/detail/WindowClassTable.h"
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <strings.h>
#include <vector>

namespace Headless::detail {
namespace {

// Records never move, so the windows created from a class can keep a pointer to it. Never destroyed: modules
// unloading at process exit unregister their classes, in whatever order statics go.
std::vector<std::unique_ptr<ClassRecord>>& Classes()
{
    static auto& classes = *new std::vector<std::unique_ptr<ClassRecord>>;
    return classes;
}

constexpr ATOM FirstClassAtom = 0xC000;

} // namespace

const ClassRecord* FindClass(LPCTSTR className)
{
    if (className == nullptr) return nullptr;
    for (const auto& record : Classes())
        if (strcasecmp(record->name.c_str(), className) == 0) return record.get();
    return nullptr;
}

namespace {

// Compares record addresses, not names, and walks all windows, as a record keeps no count of its
// users.
bool HasWindows(const ClassRecord& record)
{
    const std::vector<Window*> windows = AllWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const Window* window) { return window->windowClass == &record; });
}

} // namespace

void UnregisterClassesOf(HINSTANCE instance)
{
    // Classes registered with a null module handle would match a null instance, so they are kept
    // out of the sweep. Classes still in use also stay registered.
    if (instance == nullptr) return;
    std::erase_if(Classes(), [instance](const std::unique_ptr<ClassRecord>& record) {
        return record->wc.hInstance == instance && !HasWindows(*record);
    });
}

} // namespace Headless::detail

using Headless::detail::ClassRecord;

BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance)
{
    const ClassRecord* found = Headless::detail::FindClass(className);
    if (found == nullptr || found->wc.hInstance != instance || Headless::detail::HasWindows(*found)) return FALSE;
    std::erase_if(Headless::detail::Classes(),
                  [found](const std::unique_ptr<ClassRecord>& record) { return record.get() == found; });
    return TRUE;
}

ATOM RegisterClass(const WNDCLASS* windowClass)
{
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr || *windowClass->lpszClassName == '\0' ||
        windowClass->lpfnWndProc == nullptr || Headless::detail::FindClass(windowClass->lpszClassName) != nullptr)
        return 0;
    auto& classes = Headless::detail::Classes();
    auto record = std::make_unique<ClassRecord>(ClassRecord{windowClass->lpszClassName, *windowClass});
    // The caller's name buffer may not last, so the stored structure points at the record's own
    // string. This must follow make_unique: a short string lives inside the record, and its
    // address is final once the record is on the heap.
    record->wc.lpszClassName = record->name.c_str();
    record->wc.lpszMenuName = nullptr;
    classes.push_back(std::move(record));
    // The atom follows from the position in the list: the first class gets 0xC000, the third
    // 0xC002.
    return static_cast<ATOM>(Headless::detail::FirstClassAtom + classes.size() - 1);
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, LPWNDCLASS windowClass)
{
    const ClassRecord* record = Headless::detail::FindClass(className);
    if (record == nullptr || windowClass == nullptr) return FALSE;
    *windowClass = record->wc;
    return TRUE;
}

int GetClassName(HWND window, LPTSTR className, int maxCount)
{
    const Headless::detail::Window* record = Headless::detail::Find(window);
    if (record == nullptr || className == nullptr || maxCount <= 0) return 0;
    // One byte is kept for the terminator: "Button" with maxCount 4 gives "But" and answers 3.
    const auto count = std::min(record->windowClass->name.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(className, record->windowClass->name.data(), count);
    className[count] = '\0';
    return static_cast<int>(count);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR cursorName)
{
    const auto id = reinterpret_cast<std::uintptr_t>(cursorName);
    // The names are small integers cast to pointers, so they are compared as addresses and must
    // not be read as strings.
    if (instance != nullptr || (cursorName != IDC_ARROW && cursorName != IDC_IBEAM && cursorName != IDC_WAIT))
        return nullptr;
    return reinterpret_cast<HCURSOR>(id);
}
