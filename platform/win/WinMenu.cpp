/*
 * Keeps menus in a process-wide handle table, where a popup item refers to its submenu by handle,
 * and plays out TrackPopupMenu without a screen. Lookups go from a handle to a menu, then to a
 * place in it or in its submenus. To show a menu, its tree is copied into plain entries, the owner
 * is told, and a service chooses from the copy. The choice comes back as the result or as a posted
 * WM_COMMAND.
 */
#include "platform/win/WinMenu.h"

#include "platform/win/PopupMenuService.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/detail/HandleTable.h"
#include "platform/win/detail/PopupMenuWindow.h"
#include "platform/win/detail/ServiceStack.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct MenuItem
{
    UINT flags = 0;
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
};

struct Menu
{
    std::vector<MenuItem> items;
};

Headless::detail::HandleTable<HMENU, Menu>& Table()
{
    static Headless::detail::HandleTable<HMENU, Menu> table;
    return table;
}

Menu* Find(HMENU menu)
{
    return Table().Find(menu);
}

HMENU NewMenu()
{
    return Table().Add(std::make_unique<Menu>());
}

// What identifies an item: the menu holding it and its index there.
struct ItemPlace
{
    // Null when nothing was found. Inserting or erasing items can make the index name another
    // item.
    Menu* menu = nullptr;
    std::size_t index = 0;

    MenuItem* Item() const { return menu != nullptr ? &menu->items[index] : nullptr; }
};

// Searches depth first in item order, so a command inside an earlier submenu wins over the same id
// further down. Popup items and separators never match, whatever their id.
ItemPlace FindByCommand(Menu& menu, UINT id)
{
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.popup != nullptr) {
            if (Menu* sub = Find(item.popup)) {
                if (const ItemPlace place = FindByCommand(*sub, id); place.menu != nullptr) return place;
            }
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return {&menu, i};
        }
    }
    return {};
}

// MF_BYCOMMAND is 0, so the absence of MF_BYPOSITION selects the command search. A position counts
// only this menu's own items, separators included.
ItemPlace Locate(HMENU handle, UINT item, UINT flags)
{
    Menu* menu = Find(handle);
    if (menu == nullptr) return {};
    if (!(flags & MF_BYPOSITION)) return FindByCommand(*menu, item);
    if (item >= menu->items.size()) return {};
    return {menu, item};
}

constexpr UINT StateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT;
constexpr UINT KindFlags = MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK;

// Fails only for MF_POPUP with a handle that is no live menu. The mask drops lookup bits such as
// MF_BYPOSITION (0x0400), so stored flags hold just kind and state. Popup items and separators
// keep id 0.
bool MakeItem(UINT flags, UINT_PTR item, LPCTSTR text, MenuItem& made)
{
    made.flags = flags & (StateFlags | KindFlags);
    if (flags & MF_POPUP) {
        made.popup = reinterpret_cast<HMENU>(item);
        if (Find(made.popup) == nullptr) return false;
    } else if (!(flags & MF_SEPARATOR)) {
        made.id = static_cast<UINT>(item);
    }
    if (!(flags & MF_SEPARATOR) && text != nullptr) made.text = text;
    return true;
}

void Destroy(HMENU handle)
{
    Menu* menu = Find(handle);
    if (menu == nullptr) return;
    // The items are moved out first because erasing the handle ends the menu that holds them. With
    // the handle gone, a submenu that leads back here finds nothing and the recursion stops.
    std::vector<MenuItem> items = std::move(menu->items);
    Table().Erase(handle);
    for (const MenuItem& item : items)
        if (item.popup != nullptr) Destroy(item.popup);
}

// Copies the whole tree by value, so the result stays usable when the menus change. A popup whose
// submenu is gone becomes an entry with no items.
std::vector<Headless::MenuEntry> EntriesOf(const Menu& menu)
{
    std::vector<Headless::MenuEntry> entries;
    for (const MenuItem& item : menu.items) {
        Headless::MenuEntry entry{item.id, item.text, item.flags, {}};
        if (item.popup != nullptr) {
            if (const Menu* sub = Find(item.popup)) entry.items = EntriesOf(*sub);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

HMENU CreateMenu()
{
    return NewMenu();
}

HMENU CreatePopupMenu()
{
    return NewMenu();
}

BOOL DestroyMenu(HMENU menu)
{
    if (Find(menu) == nullptr) return FALSE;
    Destroy(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu)
{
    return Find(menu) != nullptr;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, LPCTSTR text)
{
    // The position becomes 4294967295, which InsertMenu clamps to the item count: with 3 items,
    // the new one lands at index 3.
    return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, item, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCTSTR text)
{
    Menu* target = Find(menu);
    MenuItem made;
    if (target == nullptr || !MakeItem(flags, item, text, made)) return FALSE;
    if (flags & MF_BYPOSITION) {
        const std::size_t at = std::min<std::size_t>(position, target->items.size());
        target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
        return TRUE;
    }
    // By command, the new item goes into whichever menu holds the command, which may be a submenu
    // rather than the menu passed in.
    const ItemPlace place = FindByCommand(*target, position);
    if (place.menu == nullptr) return FALSE;
    place.menu->items.insert(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index), std::move(made));
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    const ItemPlace place = Locate(menu, position, flags);
    if (place.menu == nullptr) return FALSE;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    const ItemPlace place = Locate(menu, position, flags);
    if (place.menu == nullptr) return FALSE;
    // Read before the erase, after which the index names the following item or none.
    const HMENU popup = place.Item()->popup;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (popup != nullptr) Destroy(popup);
    return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    MenuItem* found = Locate(menu, item, check).Item();
    if (found == nullptr) return static_cast<DWORD>(-1);
    const DWORD previous = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    MenuItem* found = Locate(menu, item, enable).Item();
    if (found == nullptr) return -1;
    const BOOL previous = static_cast<BOOL>(found->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so MF_ENABLED (0) clears them, and going from MF_GRAYED to
    // MF_DISABLED leaves only the latter.
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

int GetMenuItemCount(HMENU menu)
{
    const Menu* found = Find(menu);
    return found != nullptr ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const Menu* found = Find(menu);
    if (found == nullptr || position < 0 || static_cast<std::size_t>(position) >= found->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = found->items[static_cast<std::size_t>(position)];
    return item.popup != nullptr ? static_cast<UINT>(-1) : item.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    const MenuItem* found = Locate(menu, item, flags).Item();
    if (found == nullptr) return static_cast<UINT>(-1);
    if (found->popup == nullptr) return found->flags;
    // A submenu of 3 items under a checked popup item gives 0x0300 | 0x18 = 0x0318. The mask keeps
    // higher flags, such as MF_DEFAULT, out of the count.
    return (static_cast<UINT>(GetMenuItemCount(found->popup)) << 8) | (found->flags & 0xFF);
}

int GetMenuString(HMENU menu, UINT item, LPTSTR text, int maxCount, UINT flags)
{
    const MenuItem* found = Locate(menu, item, flags).Item();
    if (found == nullptr) return 0;
    if (text == nullptr) return static_cast<int>(found->text.size());
    if (maxCount <= 0) return 0;
    // One place is kept for the terminator: "Open" with maxCount 4 copies "Ope" and answers 3.
    const std::size_t count = std::min(found->text.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(text, found->text.data(), count);
    text[count] = '\0';
    return static_cast<int>(count);
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const MenuItem* found = Locate(menu, static_cast<UINT>(position), MF_BYPOSITION).Item();
    return found != nullptr && position >= 0 ? found->popup : nullptr;
}

namespace Headless {

bool MenuEntry::IsChoosable() const
{
    return !(flags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED));
}

// Searches copied entries in the same order as the live menus. The pointer leads into items and
// holds only while that vector is unchanged.
const MenuEntry* FindMenuCommand(const std::vector<MenuEntry>& items, UINT id)
{
    for (const MenuEntry& entry : items) {
        if (entry.flags & MF_POPUP) {
            if (const MenuEntry* found = FindMenuCommand(entry.items, id)) return found;
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

PopupMenuService::PopupMenuService() : m_installed(true)
{
    detail::ServiceStack<PopupMenuService>::Push(this);
}

// The fallback stays off the stack, and m_installed tells the destructor not to remove it.
PopupMenuService::PopupMenuService(FallbackTag) : m_installed(false) {}

PopupMenuService::~PopupMenuService()
{
    if (m_installed) detail::ServiceStack<PopupMenuService>::Remove(this);
}

const std::vector<PopupMenuCall>& PopupMenuService::Menus() const
{
    return m_menus;
}

PopupMenuService& PopupMenuService::Fallback()
{
    static PopupMenuService fallback{FallbackTag{}};
    return fallback;
}

// 0 stands for a dismissed menu, so with the fallback service TrackPopupMenu answers 0 and posts
// nothing.
UINT PopupMenuService::Choose(const PopupMenuCall&)
{
    return 0;
}

UINT PopupMenuService::Track(PopupMenuCall menu)
{
    UINT chosen = 0;
    {
        // The menu shows on the screen while it waits for the choice.
        const detail::PopupMenuWindow shown(menu);
        chosen = Choose(menu);
    }
    const MenuEntry* entry = FindMenuCommand(menu.items, chosen);
    // 0 means no choice and skips the check. A failed check throws before the call is recorded.
    // entry points into menu.items, so it must not be used after the move below.
    if (chosen != 0 && (entry == nullptr || !entry->IsChoosable()))
        throw std::invalid_argument("TrackPopupMenu: command " + std::to_string(chosen) +
                                    " is not an item of the menu that can be chosen");
    menu.chosen = chosen;
    m_menus.push_back(std::move(menu));
    return chosen;
}

} // namespace Headless

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    const Menu* shown = Find(menu);
    if (shown == nullptr || !IsWindow(owner)) return FALSE;
    // This first copy is what gets shown if the owner destroys the menu while handling the
    // messages below. For the same reason shown must not be used after them.
    Headless::PopupMenuCall call{owner, POINT{x, y}, flags, EntriesOf(*shown), 0};
    SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    // The owner may have changed the items as the menu opened.
    if (const Menu* updated = Find(menu)) call.items = EntriesOf(*updated);
    Headless::PopupMenuService* service = Headless::detail::ServiceStack<Headless::PopupMenuService>::Top();
    if (service == nullptr) service = &Headless::PopupMenuService::Fallback();
    const UINT chosen = service->Track(std::move(call));
    if (IsWindow(owner)) SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen == 0) return FALSE;
    // Posted, not sent, so the owner handles the command when the queue is next pumped, after this
    // call has returned.
    if (!(flags & TPM_NONOTIFY)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}
