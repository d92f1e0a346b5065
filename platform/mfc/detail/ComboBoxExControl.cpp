/*
 * Wraps an ordinary combo box window so that an item can also carry image indexes and an indent,
 * kept in a vector beside the inner box's list. Procedure shares font and enabled state, leaves
 * creation and destruction to the base class, then routes item messages to the four item methods
 * and passes combo messages without a case of their own to the inner box. Insertion and deletion
 * must change both stores at the same index. The parent is told through synchronous notifications,
 * and its handler may destroy the control, so the state has to be looked up again before it is
 * used after one.
 */
#include "platform/mfc/detail/ComboBoxExControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/CommonControlNotify.h"
#include "platform/mfc/detail/ItemText.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinImageList.h"

#include <string>
#include <vector>

namespace Mfc::detail {

// What an item carries beyond the inner box's text and data. A new entry is all zeros until
// SetItem copies in the fields its mask names.
struct ComboBoxExImages
{
    int image = 0;
    int selectedImage = 0;
    int overlay = 0;
    int indent = 0;
};

struct ComboBoxExState : ControlState
{
    // Null until WM_CREATE has made the inner box, which is why the font, enable and size handling
    // test it first.
    HWND combo = nullptr;
    // Borrowed from the program: the handle is stored and handed back, not destroyed here.
    HIMAGELIST images = nullptr;
    DWORD extendedStyle = 0;
    bool editChanged = false;
    std::vector<ComboBoxExImages> items; // beside the inner combo box's items, index for index
};

namespace {

// A range test, both ends included, that relies on the CB_ messages being numbered consecutively.
// Messages with a case of their own in Procedure don't get this far.
bool IsComboMessage(UINT message)
{
    return message >= CB_GETEDITSEL && message <= CB_GETCOMBOBOXINFO;
}

// An item number of -1 stands for the current selection. With nothing selected CB_GETCURSEL
// answers CB_ERR, also -1, so callers must pass the result through Has.
int IndexOf(const ComboBoxExState& state, INT_PTR item)
{
    return item == -1 ? static_cast<int>(SendMessage(state.combo, CB_GETCURSEL, 0, 0)) : static_cast<int>(item);
}

// With three items, 0 to 2 pass, while 3 and the -1 of an empty selection fail.
bool Has(const ComboBoxExState& state, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < state.items.size();
}

// The parent gets a copy of the item, so what it writes into the record does not come back; the
// text is copied as a pointer only. The parent's answer is dropped.
void Announce(HWND window, UINT code, const COMBOBOXEXITEM& item)
{
    NMCOMBOBOXEX notice{};
    notice.ceItem = item;
    SendNotify(window, code, notice);
}

} // namespace

void ComboBoxExControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

LRESULT ComboBoxExControl::InsertItem(HWND window, ComboBoxExState& state, const COMBOBOXEXITEM& item)
{
    const int count = static_cast<int>(state.items.size());
    const int at = item.iItem == -1 ? count : static_cast<int>(item.iItem);
    // Inserting right behind the last item is allowed: with three items, -1 becomes 3 and 3 is
    // accepted, while 4 is refused before either store changes.
    if (at < 0 || at > count) return -1;
    const LPCTSTR text = (item.mask & CBEIF_TEXT) && item.pszText != nullptr ? item.pszText : "";
    SendMessage(state.combo, CB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
    // The entry has to exist before SetItem runs, since SetItem refuses an index that Has does not
    // find.
    state.items.insert(state.items.begin() + at, ComboBoxExImages{});
    COMBOBOXEXITEM stored = item;
    // The resolved index replaces a possible -1, which SetItem would take for the current
    // selection instead of the new item.
    stored.iItem = at;
    SetItem(state, stored);
    // Told last, when both stores hold the item; the state is not touched afterwards, as the
    // parent may have destroyed the control.
    Announce(window, CBEN_INSERTITEM, stored);
    return at;
}

LRESULT ComboBoxExControl::DeleteItem(HWND window, ComboBoxExState& state, int index)
{
    if (!Has(state, index)) return CB_ERR;
    COMBOBOXEXITEM gone{};
    gone.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT | CBEIF_LPARAM;
    gone.iItem = index;
    GetItem(state, gone);
    // Sent while the item still exists, so the parent can release what its lParam refers to.
    Announce(window, CBEN_DELETEITEM, gone);
    ComboBoxExState* alive = StateOf(window);
    // The parent's handler may have destroyed the control or removed items itself. If index 2 was
    // the last of three and the handler deleted one, the check now fails and nothing more is
    // removed.
    if (alive == nullptr || !Has(*alive, index)) return CB_ERR;
    alive->items.erase(alive->items.begin() + index);
    return SendMessage(alive->combo, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

BOOL ComboBoxExControl::GetItem(const ComboBoxExState& state, COMBOBOXEXITEM& item)
{
    const int index = IndexOf(state, item.iItem);
    if (!Has(state, index)) return FALSE;
    const ComboBoxExImages& images = state.items[static_cast<std::size_t>(index)];
    if (item.mask & CBEIF_TEXT) {
        const auto length = SendMessage(state.combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // One character more for the terminator CB_GETLBTEXT writes, cut off again below: "Red"
        // needs a buffer of 4 and ends as 3.
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        SendMessage(state.combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        CopyText(text, item.pszText, item.cchTextMax);
    }
    if (item.mask & CBEIF_IMAGE) item.iImage = images.image;
    if (item.mask & CBEIF_SELECTEDIMAGE) item.iSelectedImage = images.selectedImage;
    if (item.mask & CBEIF_OVERLAY) item.iOverlay = images.overlay;
    if (item.mask & CBEIF_INDENT) item.iIndent = images.indent;
    if (item.mask & CBEIF_LPARAM) item.lParam = SendMessage(state.combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return TRUE;
}

BOOL ComboBoxExControl::SetItem(ComboBoxExState& state, const COMBOBOXEXITEM& item)
{
    const int index = IndexOf(state, item.iItem);
    if (!Has(state, index)) return FALSE;
    ComboBoxExImages& images = state.items[static_cast<std::size_t>(index)];
    if ((item.mask & CBEIF_TEXT) && item.pszText != nullptr) {
        // The inner combo box has no message that renames an item: the item goes in again under its new text.
        const auto data = SendMessage(state.combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
        // Read before the deletion, because deleting the selected item clears the selection; it is
        // set again once the item is back.
        const bool current = SendMessage(state.combo, CB_GETCURSEL, 0, 0) == index;
        SendMessage(state.combo, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
        SendMessage(state.combo, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.pszText));
        SendMessage(state.combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
        if (current) SendMessage(state.combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    if (item.mask & CBEIF_IMAGE) images.image = item.iImage;
    if (item.mask & CBEIF_SELECTEDIMAGE) images.selectedImage = item.iSelectedImage;
    if (item.mask & CBEIF_OVERLAY) images.overlay = item.iOverlay;
    if (item.mask & CBEIF_INDENT) images.indent = item.iIndent;
    // Comes after the text step, so a new value given in the same call replaces the old data
    // restored there.
    if (item.mask & CBEIF_LPARAM) SendMessage(state.combo, CB_SETITEMDATA, static_cast<WPARAM>(index), item.lParam);
    return TRUE;
}

LRESULT CALLBACK ComboBoxExControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The inner combo box shares the font and the enabled state.
    if (const ComboBoxExState* inner = StateOf(window); inner != nullptr && inner->combo != nullptr) {
        // Has to happen before HandleLifeAndFont, which answers WM_SETFONT and WM_ENABLE itself
        // and ends the procedure.
        if (message == WM_SETFONT) SendMessage(inner->combo, WM_SETFONT, wParam, lParam);
        if (message == WM_ENABLE) EnableWindow(inner->combo, static_cast<BOOL>(wParam));
    }
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    ComboBoxExState* state = StateOf(window);
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE has made the state.
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case WM_CREATE: {
        // The scroll bars a template gives are the list's, which the inner combo box has: the extended combo box
        // itself shows none, so it shows one drop arrow, its inner combo box's.
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(StyleOf(window) & ~(WS_VSCROLL | WS_HSCROLL)));
        RECT client{};
        GetClientRect(window, &client);
        const DWORD kind = StyleOf(window) & CBS_KINDMASK;
        state->combo = CreateWindowEx(0, "ComboBox", "", kind | CBS_AUTOHSCROLL | WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0,
                                      0, client.right, client.bottom, window, nullptr, nullptr, nullptr);
        if (state->combo == nullptr) return -1;
        RECT combo{};
        // The inner box may settle on another height than the one asked for, so its real height is
        // read back and the outer window takes it.
        GetWindowRect(state->combo, &combo);
        SetWindowPos(window, nullptr, 0, 0, client.right, combo.bottom - combo.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (state->combo != nullptr)
            SetWindowPos(state->combo, nullptr, 0, 0, LOWORD(static_cast<std::uintmax_t>(lParam)),
                         HIWORD(static_cast<std::uintmax_t>(lParam)), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == state->combo) {
            // Set before the parent is told, so a handler that asks CBEM_HASEDITCHANGED already
            // gets the new answer.
            if (HIWORD(wParam) == CBN_EDITCHANGE) state->editChanged = true;
            // Sent on with this window's own id and handle, so the parent does not see the inner
            // box as the sender.
            NotifyParent(window, HIWORD(wParam));
        }
        return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return SendMessage(state->combo, message, wParam, lParam);
    case WM_SETFOCUS:
        SetFocus(state->combo);
        return 0;
    case CBEM_INSERTITEM:
        return lParam != 0 ? InsertItem(window, *state, *reinterpret_cast<const COMBOBOXEXITEM*>(lParam)) : -1;
    case CBEM_DELETEITEM:
        return DeleteItem(window, *state, static_cast<int>(static_cast<INT_PTR>(wParam)));
    case CBEM_GETITEM:
        return lParam != 0 && GetItem(*state, *reinterpret_cast<COMBOBOXEXITEM*>(lParam));
    case CBEM_SETITEM:
        return lParam != 0 && SetItem(*state, *reinterpret_cast<const COMBOBOXEXITEM*>(lParam));
    case CBEM_SETIMAGELIST: {
        const HIMAGELIST previous = state->images;
        state->images = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case CBEM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(state->images);
    case CBEM_GETCOMBOCONTROL:
        return reinterpret_cast<LRESULT>(state->combo);
    case CBEM_GETEDITCONTROL: {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        SendMessage(state->combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return reinterpret_cast<LRESULT>(info.hwndItem);
    }
    case CBEM_SETEXTENDEDSTYLE: {
        const DWORD previous = state->extendedStyle;
        // A zero mask means all bits. With style 5, mask 1 and value 2 the result is 4, since only
        // bit 0 may change; with mask 0 it is 2.
        const auto mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        state->extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return previous;
    }
    case CBEM_GETEXTENDEDSTYLE:
        return state->extendedStyle;
    case CBEM_HASEDITCHANGED:
        return state->editChanged ? TRUE : FALSE;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        // Plain strings take the same path as extended items, so they too get an entry in the
        // vector and are announced to the parent. Adding uses -1, the end of the list.
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT;
        item.iItem = message == CB_ADDSTRING ? -1 : static_cast<INT_PTR>(wParam);
        item.pszText = reinterpret_cast<LPTSTR>(lParam);
        return InsertItem(window, *state, item);
    }
    case CB_RESETCONTENT:
        state->items.clear();
        return SendMessage(state->combo, CB_RESETCONTENT, 0, 0);
    default:
        if (IsComboMessage(message)) return SendMessage(state->combo, message, wParam, lParam);
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
