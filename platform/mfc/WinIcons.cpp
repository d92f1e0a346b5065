#include "platform/mfc/WinIcons.h"

#include "platform/win/WinResources.h"
#include "resources/ResourceTable.h"

#include <cstdint>
#include <map>

namespace {

// Live icons by handle; a handle is a counter, never a pointer, so a stale one is told apart.
std::map<HICON, UINT>& LiveIcons()
{
    static std::map<HICON, UINT> icons;
    return icons;
}

} // namespace

HICON LoadIcon(HINSTANCE, LPCTSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    if (Resources::FindBitmap(id) == nullptr) return nullptr;
    static std::uintptr_t next = 0x7100;
    const auto icon = reinterpret_cast<HICON>(next++);
    LiveIcons()[icon] = id;
    return icon;
}

BOOL DestroyIcon(HICON icon)
{
    return LiveIcons().erase(icon) == 1 ? TRUE : FALSE;
}

namespace Headless {

UINT IconResourceId(HICON icon)
{
    const auto found = LiveIcons().find(icon);
    return found == LiveIcons().end() ? 0 : found->second;
}

} // namespace Headless
