/*
 * Searches message maps for handlers. OnCmdMsg splits its packed code into a message and a
 * notification code, then climbs from the most derived map to the root, asking FindCommandEntry at
 * each. FindMessageEntry is the counterpart for whole messages. Both finders stop at the entry
 * with a null pfn, so every table must end with one.
 */
#include "platform/mfc/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace Mfc::detail {

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message)
{
    const bool registered = message >= 0xC000;
    for (const AFX_MSGMAP_ENTRY* entry = entries; entry->pfn != nullptr; ++entry) {
        // A registered message is compared through the pointer, as its number is known only at run
        // time. Others match only entries with zero code and ids, so a handler for one command is
        // not taken for a handler of all WM_COMMAND messages.
        if (registered ? entry->pRegistered != nullptr && *entry->pRegistered == message
                       : entry->pRegistered == nullptr && entry->nMessage == message && entry->nCode == 0 &&
                             entry->nID == 0 && entry->nLastID == 0)
            return entry;
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* FindCommandEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code, UINT id)
{
    // The id range includes both ends: an entry from 100 to 110 takes 100, 105 and 110.
    for (const AFX_MSGMAP_ENTRY* entry = entries; entry->pfn != nullptr; ++entry)
        if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID &&
            entry->pRegistered == nullptr)
            return entry;
    return nullptr;
}

} // namespace Mfc::detail

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root table holds only the end marker, and the null base in its map ends the climb in
    // OnCmdMsg.
    static constexpr AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{0, 0, 0, 0, nullptr, nullptr}};
    static constexpr AFX_MSGMAP map{nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const auto packed = static_cast<std::uintmax_t>(static_cast<UINT>(nCode));
    // The update code is all bits set, not a message in the high word.
    const bool update = nCode == CN_UPDATE_COMMAND_UI;
    // 0x004E0005 gives message 0x004E (WM_NOTIFY) and code 5; 0x00000300 has no high word and
    // gives WM_COMMAND with code 0x0300. The update code gives WM_COMMAND with code 0xFFFF.
    const UINT message = !update && HIWORD(packed) != 0 ? HIWORD(packed) : WM_COMMAND;
    const UINT code = LOWORD(packed);
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* entry = Mfc::detail::FindCommandEntry(map->lpEntries, message, code, nID);
        if (entry == nullptr) continue;
        if (pHandlerInfo != nullptr) {
            pHandlerInfo->pTarget = this;
            return TRUE;
        }
        LRESULT unused = 0;
        // The first match ends the climb even when its handler answers FALSE; the base maps are
        // not tried.
        return entry->pfn(this, Mfc::detail::HandlerCall{message, 0, 0, nID, pExtra, &unused});
    }
    return FALSE;
}
