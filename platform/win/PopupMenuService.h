#pragma once
// The one place popup menus are answered. The newest installed service sees each menu TrackPopupMenu shows, records
// it and picks the command; with none installed the fallback service records it and dismisses it.

#include "platform/win/WinMenu.h"

#include <string>
#include <vector>

namespace Headless {

// An item as the user sees it: its command (0 for a separator or a submenu), its text, its MF_ flags
// (MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT) and, for MF_POPUP, its items.
struct MenuEntry
{
    UINT id = 0;
    std::string text;
    UINT flags = 0;
    std::vector<MenuEntry> items;

    // Neither a separator nor a submenu, and not grayed or disabled.
    bool IsChoosable() const;
};

struct PopupMenuCall
{
    HWND owner = nullptr;
    POINT at{};     // where it was asked to show, in screen coordinates
    UINT flags = 0; // the TPM_ flags as given
    std::vector<MenuEntry> items;
    UINT chosen = 0; // the command picked; 0 when dismissed
};

// The entry of that command, searching submenus too; null when there is none.
const MenuEntry* FindMenuCommand(const std::vector<MenuEntry>& items, UINT id);

class PopupMenuService
{
public:
    // Installs the service; it answers until a newer one is installed or it is destroyed.
    PopupMenuService();
    virtual ~PopupMenuService();
    PopupMenuService(const PopupMenuService&) = delete;
    PopupMenuService& operator=(const PopupMenuService&) = delete;

    const std::vector<PopupMenuCall>& Menus() const;

    // The service that answers when none is installed.
    static PopupMenuService& Fallback();

protected:
    // The command the user picks, 0 to dismiss the menu; this one dismisses every menu. TrackPopupMenu throws
    // std::invalid_argument for a command that is not a choosable item of the menu.
    virtual UINT Choose(const PopupMenuCall& menu);

private:
    struct FallbackTag
    {
    };
    explicit PopupMenuService(FallbackTag);

    UINT Track(PopupMenuCall menu);
    friend BOOL(::TrackPopupMenu)(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

    bool m_installed;
    std::vector<PopupMenuCall> m_menus;
};

} // namespace Headless
