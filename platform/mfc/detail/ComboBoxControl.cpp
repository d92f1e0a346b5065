/*
 * Runs a combo box as a window with up to two helpers: a list that holds the items and the
 * selection, and an edit for the kinds whose text can be typed. Item messages are passed to the
 * list as their LB_ counterparts and text messages to the edit, while the helpers' notifications
 * come back through WM_COMMAND and go on to the parent as CBN_ codes. The state keeps no copy of
 * the selection; the list is asked for it whenever it is needed. A parent may destroy the combo
 * box while handling a notification, so code that goes on after one looks up the state or the
 * window again first.
 */
#include "platform/mfc/detail/ComboBoxControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ComboBoxPaint.h"
#include "platform/mfc/detail/ItemText.h"
#include "platform/mfc/detail/ListBoxControl.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"

#include <algorithm>
#include <string>

namespace Mfc::detail {

struct ComboBoxState : ControlState
{
    // Null until CreateParts has run, which is why Procedure tests it before passing a font or
    // enabled state on.
    HWND list = nullptr;
    HWND edit = nullptr; // none for a drop-down list
    // Changed before the parent is notified, so a handler that asks CB_GETDROPPEDSTATE sees the
    // new state and a nested DropDown or CloseUp returns at once.
    bool dropped = false;
    // A minimum, not the width itself: the list takes the larger of this and the combo box's own
    // width, so 0 means no wish.
    int droppedWidth = 0;
    // The text line alone, without the Edge above and below it.
    int fieldHeight = ListBoxControl::DefaultItemHeight;
    // While the combo box writes its own edit, the edit's notifications are not the user's.
    bool writingEdit = false;
};

namespace {

// Margin around the selection field on each side. It counts twice in the closed height: a field 16
// high makes a combo box 22 high.
constexpr int Edge = 3;

// The kinds are numbers, not flags (CBS_DROPDOWNLIST is CBS_SIMPLE and CBS_DROPDOWN together), so
// the masked value must be compared with == and not tested with &.
DWORD KindOf(DWORD style)
{
    return style & CBS_KINDMASK;
}

std::string ItemText(HWND list, int index)
{
    // An index the list does not know gives a negative length, which becomes an empty text here.
    const auto length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // LB_GETTEXT also writes a terminating null, so the buffer is one longer than the text and is
    // cut back afterwards: 4 characters for "Red", then 3.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Gives -1 (LB_ERR) when nothing is selected; callers test for >= 0 before they use it as an
// index.
int CurrentOf(const ComboBoxState& state)
{
    return static_cast<int>(SendMessage(state.list, LB_GETCURSEL, 0, 0));
}

} // namespace

void ComboBoxControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// Called once, from WM_CREATE. Makes the list first and then the edit, if the kind has one; both
// are placed from fieldHeight and Edge, the same values that FillInfo and painting use.
void ComboBoxControl::CreateParts(HWND window, ComboBoxState& state)
{
    // The scroll bars a template gives a combo box are its list's: the combo box itself shows none.
    const DWORD style = StyleOf(window) & ~(WS_VSCROLL | WS_HSCROLL);
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style));
    RECT client{};
    GetClientRect(window, &client);
    // CBS_SORT has to reach the list as LBS_SORT, because CB_ADDSTRING is merely passed on and the
    // list chooses the position.
    DWORD listStyle = LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | ((style & CBS_SORT) ? LBS_SORT : 0);
    if (KindOf(style) == CBS_SIMPLE) {
        // The list of a simple combo box fills the window below the field: with a field 16 high
        // and a client area 100 high it starts at 22 and is 78 high. A window too low for it gets
        // a list of height 0.
        const int top = state.fieldHeight + 2 * Edge;
        state.list = CreateWindowEx(0, ListBoxControl::ComboListClassName, "", listStyle | WS_CHILD | WS_VISIBLE, 0,
                                    top, client.right, std::max<int>(0, client.bottom - top), window,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ListId)), nullptr, window);
    } else {
        // The closed combo box is as high as its selection field; the list drops below it.
        SetWindowPos(window, nullptr, 0, 0, client.right, state.fieldHeight + 2 * Edge,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Created hidden, as a popup that can reach beyond the combo box and its dialog. Position
        // and size are provisional; DropDown sets them each time.
        state.list = CreateWindowEx(0, ListBoxControl::ComboListClassName, "", listStyle | WS_POPUP, 0, 0, client.right,
                                    state.fieldHeight, window, nullptr, nullptr, window);
    }
    if (KindOf(style) != CBS_DROPDOWNLIST) {
        const DWORD editStyle = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
        // The edit stops where the drop-down button begins. With a client area 100 wide and a
        // button 17 wide, right is 80 and the edit 77 wide; a simple combo box has no button and
        // gets 94.
        const int right =
            static_cast<int>(client.right) - Edge - (KindOf(style) == CBS_SIMPLE ? 0 : GetSystemMetrics(SM_CXVSCROLL));
        state.edit = CreateWindowEx(0, "Edit", "", editStyle, Edge, Edge, std::max(0, right - Edge), state.fieldHeight,
                                    window, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(EditId)), nullptr, nullptr);
    }
}

// The selection field shows the selected item's text (nothing when none is selected).
void ComboBoxControl::ShowSelection(ComboBoxState& state)
{
    // A drop-down list has no edit: WM_PAINT draws its selected text, so callers that change the
    // selection also invalidate the window.
    if (state.edit == nullptr) return;
    const int current = CurrentOf(state);
    // SetWindowText makes the edit notify during the call. Without the flag, EN_CHANGE would be
    // taken for typing and would clear the selection being shown.
    state.writingEdit = true;
    SetWindowText(state.edit, current >= 0 ? ItemText(state.list, current).c_str() : "");
    state.writingEdit = false;
    // Selects the whole text, so that the next typed character replaces it.
    SendMessage(state.edit, EM_SETSEL, 0, -1);
}

void ComboBoxControl::DropDown(HWND window, ComboBoxState& state)
{
    // The list of a simple combo box stays visible, so there is nothing to drop.
    if (state.dropped || KindOf(StyleOf(window)) == CBS_SIMPLE) return;
    state.dropped = true;
    InvalidateRect(window, nullptr, FALSE);
    NotifyParent(window, CBN_DROPDOWN);
    // The handler of CBN_DROPDOWN may have closed or destroyed the combo box, in which case the
    // list must not appear. It may also have filled the list, so the items are counted after it.
    ComboBoxState* alive = StateOf(window);
    if (alive == nullptr || !alive->dropped) return;
    RECT rect{};
    GetWindowRect(window, &rect);
    // An empty list still shows one row. The 2 pixels added below are for the border: 5 items 16
    // high give a height of 82.
    const auto count = std::max<LRESULT>(1, SendMessage(alive->list, LB_GETCOUNT, 0, 0));
    const auto itemHeight = SendMessage(alive->list, LB_GETITEMHEIGHT, 0, 0);
    const int width = static_cast<int>(SendMessage(window, CB_GETDROPPEDWIDTH, 0, 0));
    SetWindowPos(alive->list, nullptr, rect.left, rect.bottom, width, static_cast<int>(count * itemHeight) + 2,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Shown without being activated, so the keyboard focus stays in the combo box; losing it would
    // close the list again.
    ShowWindow(alive->list, SW_SHOWNA);
}

// Windows sends CBN_SELENDOK or CBN_SELENDCANCEL before the list goes, and CBN_CLOSEUP after.
void ComboBoxControl::CloseUp(HWND window, ComboBoxState& state, bool accept)
{
    // Makes the call harmless when the list is not dropped, so Return, Escape and a loss of focus
    // can call it unconditionally without the parent hearing anything.
    if (!state.dropped) return;
    state.dropped = false;
    InvalidateRect(window, nullptr, FALSE);
    // accept chooses the notification and nothing else; the selection is left as it is. The state
    // reference may be dead after this call and is not used again.
    NotifyParent(window, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (ComboBoxState* alive = StateOf(window)) ShowWindow(alive->list, SW_HIDE);
    if (IsWindow(window)) NotifyParent(window, CBN_CLOSEUP);
}

// Lets the list close its combo box after a pick. The change of selection itself is reported
// separately, through LBN_SELCHANGE in ChildNotification.
void ComboBoxControl::ListPicked(HWND combo)
{
    if (ComboBoxState* state = StateOf(combo)) CloseUp(combo, *state, true);
}

// Moves the selection as a user action, so the parent gets CBN_SELCHANGE, unlike with
// CB_SETCURSEL. The index may be out of range and is clamped; if that leads back to the current
// item, as with Down on the last one, nothing is sent.
void ComboBoxControl::SelectByUser(HWND window, ComboBoxState& state, int index)
{
    const auto count = static_cast<int>(SendMessage(state.list, LB_GETCOUNT, 0, 0));
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    if (index == CurrentOf(state)) return;
    SendMessage(state.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowSelection(state);
    InvalidateRect(window, nullptr, FALSE);
    NotifyParent(window, CBN_SELCHANGE);
}

void ComboBoxControl::PressKey(HWND window, ComboBoxState& state, WPARAM key)
{
    // GetKeyState sets the top bit of its SHORT while the key is down, which makes the value
    // negative.
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (state.dropped)
            CloseUp(window, state, true);
        else
            DropDown(window, state);
        return;
    }
    // Without a selection current is -1, so Down picks item 0, and Up asks for -2, which
    // SelectByUser clamps to 0. Page Up from item 3 asks for -5 and ends at 0 as well.
    const int current = CurrentOf(state);
    const auto count = static_cast<int>(SendMessage(state.list, LB_GETCOUNT, 0, 0));
    switch (key) {
    case VK_UP:
        SelectByUser(window, state, current - 1);
        break;
    case VK_DOWN:
        SelectByUser(window, state, current + 1);
        break;
    case VK_PRIOR:
        SelectByUser(window, state, current - 8);
        break;
    case VK_NEXT:
        SelectByUser(window, state, current + 8);
        break;
    case VK_HOME:
        SelectByUser(window, state, 0);
        break;
    case VK_END:
        SelectByUser(window, state, count - 1);
        break;
    case VK_RETURN:
        CloseUp(window, state, true);
        break;
    case VK_ESCAPE:
        CloseUp(window, state, false);
        break;
    default:
        break;
    }
}

void ComboBoxControl::ChildNotification(HWND window, ComboBoxState& state, WPARAM wParam, LPARAM lParam)
{
    const auto child = reinterpret_cast<HWND>(lParam);
    const UINT code = HIWORD(wParam);
    // The sender is told by its window handle, not by a control id, because a popup list is
    // created without an id.
    if (child == state.list) {
        if (code == LBN_SELCHANGE) {
            ShowSelection(state);
            NotifyParent(window, CBN_SELCHANGE);
        } else if (code == LBN_DBLCLK) {
            NotifyParent(window, CBN_DBLCLK);
        }
        return;
    }
    if (child != state.edit) return;
    switch (code) {
    // In an editable combo box the edit holds the focus, so its focus changes stand for the combo
    // box's own. WM_SETFOCUS and WM_KILLFOCUS in Procedure stay silent when there is an edit, or
    // the parent would hear twice.
    case EN_SETFOCUS:
        NotifyParent(window, CBN_SETFOCUS);
        break;
    case EN_KILLFOCUS:
        CloseUp(window, state, false);
        if (IsWindow(window)) NotifyParent(window, CBN_KILLFOCUS);
        break;
    case EN_UPDATE:
        if (!state.writingEdit) NotifyParent(window, CBN_EDITUPDATE);
        break;
    case EN_CHANGE:
        // Text written by ShowSelection or WM_SETTEXT must leave the selection alone. For typed
        // text the message goes straight to the list: CB_SETCURSEL would run ShowSelection and
        // wipe what the user has just typed.
        if (state.writingEdit) break;
        // Typed text is no longer the selected item.
        SendMessage(state.list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        NotifyParent(window, CBN_EDITCHANGE);
        break;
    default:
        break;
    }
}

// Gives the layout in client coordinates, for CB_GETCOMBOBOXINFO and for telling where a click
// fell. hwndItem is null for a drop-down list.
void ComboBoxControl::FillInfo(HWND window, const ComboBoxState& state, COMBOBOXINFO& info)
{
    RECT client{};
    GetClientRect(window, &client);
    // A bottom coordinate, not a height: 19 for a field 16 high. With a client area 100 wide and a
    // button 17 wide, the field spans 3..80 and the button 80..97; a simple combo box gets a
    // button of width 0.
    const LONG field = state.fieldHeight + Edge;
    const LONG button = KindOf(StyleOf(window)) == CBS_SIMPLE ? 0 : GetSystemMetrics(SM_CXVSCROLL);
    info.rcItem = RECT{Edge, Edge, client.right - Edge - button, field};
    info.rcButton = RECT{client.right - Edge - button, Edge, client.right - Edge, field};
    info.stateButton = 0;
    info.hwndCombo = window;
    info.hwndItem = state.edit;
    info.hwndList = state.list;
}

// Results can mostly be returned as they come, because LB_ERR and CB_ERR are both -1.
LRESULT ComboBoxControl::ListMessage(HWND window, ComboBoxState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case CB_ADDSTRING:
        return SendMessage(state.list, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return SendMessage(state.list, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
        // Has to be asked before the deletion, which can change both the selection and the item
        // numbers.
        const bool wasCurrent = static_cast<int>(static_cast<INT_PTR>(wParam)) == CurrentOf(state);
        const LRESULT left = SendMessage(state.list, LB_DELETESTRING, wParam, lParam);
        if (wasCurrent) ShowSelection(state);
        return left;
    }
    case CB_RESETCONTENT:
        SendMessage(state.list, LB_RESETCONTENT, 0, 0);
        ShowSelection(state);
        return CB_OKAY;
    case CB_GETCOUNT:
        return SendMessage(state.list, LB_GETCOUNT, 0, 0);
    case CB_GETLBTEXT:
        return SendMessage(state.list, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return SendMessage(state.list, LB_GETTEXTLEN, wParam, lParam);
    case CB_SETITEMDATA:
        return SendMessage(state.list, LB_SETITEMDATA, wParam, lParam);
    case CB_GETITEMDATA:
        return SendMessage(state.list, LB_GETITEMDATA, wParam, lParam);
    case CB_FINDSTRING:
        return SendMessage(state.list, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return SendMessage(state.list, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETTOPINDEX:
        return SendMessage(state.list, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX:
        return SendMessage(state.list, LB_SETTOPINDEX, wParam, 0) == LB_ERR ? CB_ERR : CB_OKAY;
    case CB_SETHORIZONTALEXTENT:
        return SendMessage(state.list, LB_SETHORIZONTALEXTENT, wParam, 0);
    case CB_GETHORIZONTALEXTENT:
        return SendMessage(state.list, LB_GETHORIZONTALEXTENT, 0, 0);
    case CB_GETCURSEL:
        return CurrentOf(state);
    // A selection made by the program updates the field but sends no CBN_SELCHANGE. An index of -1
    // clears the selection and empties the field.
    case CB_SETCURSEL: {
        const LRESULT selected = SendMessage(state.list, LB_SETCURSEL, wParam, 0);
        ShowSelection(state);
        InvalidateRect(window, nullptr, FALSE);
        return selected;
    }
    case CB_SELECTSTRING: {
        const LRESULT found = SendMessage(state.list, LB_FINDSTRING, wParam, lParam);
        // Goes through the combo box's own message rather than the list's, so that the field and
        // the painting follow the selection.
        if (found != LB_ERR) SendMessage(window, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ComboBoxControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The parts share the combo box's font and enabled state.
    if (const ComboBoxState* parts = StateOf(window); parts != nullptr && parts->list != nullptr) {
        // Passed on before HandleLifeAndFont, which can answer a message and end the procedure.
        if (message == WM_SETFONT) {
            if (parts->edit != nullptr) SendMessage(parts->edit, WM_SETFONT, wParam, lParam);
            SendMessage(parts->list, WM_SETFONT, wParam, lParam);
        } else if (message == WM_ENABLE && parts->edit != nullptr) {
            EnableWindow(parts->edit, static_cast<BOOL>(wParam));
        }
    }
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    ComboBoxState* state = StateOf(window);
    // Messages that arrive when the window has no state get the default handling.
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    const DWORD kind = KindOf(StyleOf(window));

    switch (message) {
    case WM_CREATE:
        CreateParts(window, *state);
        return 0;
    case WM_DESTROY:
        // The dropped list is a window of its own, owned by the dialog rather than the combo box.
        if (!(StyleOf(state->list) & WS_CHILD)) DestroyWindow(state->list);
        return 0;
    case WM_GETDLGCODE:
        // While the list is down, Return and Escape must come here to close it instead of working
        // the dialog's default and cancel buttons.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (state->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETTEXT:
        // The text of a drop-down list is that of its selected item and cannot be set.
        if (state->edit == nullptr) return CB_ERR;
        state->writingEdit = true;
        SendMessage(state->edit, WM_SETTEXT, wParam, lParam);
        state->writingEdit = false;
        return TRUE;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        if (state->edit != nullptr) return SendMessage(state->edit, message, wParam, lParam);
        const int current = CurrentOf(*state);
        const std::string text = current >= 0 ? ItemText(state->list, current) : std::string();
        if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
        return CopyText(text, reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    }
    case WM_PAINT: {
        const int current = CurrentOf(*state);
        const std::string selection = current >= 0 ? ItemText(state->list, current) : std::string();
        // The height is that of the field part, as a simple combo box's window also covers its
        // list. The text is handed over for a drop-down list alone; otherwise the edit draws its
        // own.
        ComboBoxPaint::Paint(window, state->fieldHeight + 2 * Edge, state->edit == nullptr ? &selection : nullptr,
                             state->dropped);
        return 0;
    }
    case WM_SETFOCUS:
        // The edit then reports EN_SETFOCUS, from which ChildNotification makes CBN_SETFOCUS.
        if (state->edit != nullptr)
            SetFocus(state->edit);
        else
            NotifyParent(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (state->edit != nullptr) return 0;
        CloseUp(window, *state, false);
        if (IsWindow(window)) NotifyParent(window, CBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN: {
        COMBOBOXINFO info{};
        FillInfo(window, *state, info);
        // The halves are cast to a signed type so that a position left of or above the window
        // stays negative: 0xFFFF is -1, not 65535.
        POINT at{static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam))),
                 static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)))};
        // A click on the selection field of an editable combo box is the edit's, which puts its caret there.
        if (state->edit != nullptr && at.x < info.rcButton.left) {
            MapWindowPoints(window, state->edit, &at, 1);
            SendMessage(state->edit, WM_LBUTTONDOWN, wParam, MAKELPARAM(at.x, at.y));
            return 0;
        }
        SetFocus(window);
        // SetFocus runs focus handlers, the parent's among them, before it returns, so the state
        // is fetched again.
        if ((state = StateOf(window)) == nullptr || kind == CBS_SIMPLE) return 0;
        if (state->dropped)
            CloseUp(window, *state, false);
        else
            DropDown(window, *state);
        return 0;
    }
    case WM_KEYDOWN:
        PressKey(window, *state, wParam);
        return 0;
    case WM_CHAR: {
        // An edit takes typed characters itself. Codes below the space, such as Return and Escape,
        // are not search text.
        if (state->edit != nullptr || wParam < 0x20) return 0;
        const char typed[2] = {static_cast<char>(wParam), '\0'};
        // The search starts after the current item, so repeating a letter steps through the items
        // that begin with it. Each key is a search of its own; letters are not gathered into a
        // word.
        const auto found = SendMessage(state->list, LB_FINDSTRING, static_cast<WPARAM>(CurrentOf(*state)),
                                       reinterpret_cast<LPARAM>(typed));
        if (found != LB_ERR) SelectByUser(window, *state, static_cast<int>(found));
        return 0;
    }
    case WM_COMMAND:
        ChildNotification(window, *state, wParam, lParam);
        return 0;
    case CB_LIMITTEXT:
        if (state->edit == nullptr) return CB_ERR;
        SendMessage(state->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (state->edit == nullptr) return CB_ERR;
        return SendMessage(state->edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (state->edit == nullptr) return CB_ERR;
        // CB_SETEDITSEL packs both ends into lParam, while EM_SETSEL takes them apart. The signed
        // casts keep 0xFFFF as -1, which as an end means the end of the text.
        SendMessage(state->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))),
                    static_cast<SHORT>(HIWORD(lParam)));
        return TRUE;
    case CB_SHOWDROPDOWN:
        if (wParam)
            DropDown(window, *state);
        else
            CloseUp(window, *state, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state->dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        if (static_cast<int>(wParam) < 0) return CB_ERR;
        state->droppedWidth = static_cast<int>(wParam);
        return SendMessage(window, CB_GETDROPPEDWIDTH, 0, 0);
    case CB_GETDROPPEDWIDTH: {
        RECT rect{};
        GetWindowRect(window, &rect);
        // A combo box 120 wide answers 120 after a wish for 80, and 200 after a wish for 200.
        return std::max<LRESULT>(state->droppedWidth, rect.right - rect.left);
    }
    case CB_SETITEMHEIGHT: {
        const int height = static_cast<int>(lParam);
        if (height <= 0 || height > 255) return CB_ERR;
        // Index -1 means the selection field; any other index sets the one height that all items
        // of the list share.
        if (static_cast<INT_PTR>(wParam) != -1) return SendMessage(state->list, LB_SETITEMHEIGHT, 0, lParam);
        state->fieldHeight = height;
        RECT rect{};
        GetWindowRect(window, &rect);
        // A simple combo box keeps its window height, since that includes the list; the other
        // kinds are as high as their field.
        if (kind != CBS_SIMPLE)
            SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, height + 2 * Edge,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (state->edit != nullptr) {
            RECT field{};
            GetWindowRect(state->edit, &field);
            SetWindowPos(state->edit, nullptr, 0, 0, field.right - field.left, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    }
    case CB_GETITEMHEIGHT:
        if (static_cast<INT_PTR>(wParam) == -1) return state->fieldHeight;
        return SendMessage(state->list, LB_GETITEMHEIGHT, 0, 0);
    case CB_GETCOMBOBOXINFO: {
        auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
        // The caller must fill in cbSize first; a smaller structure is refused, because FillInfo
        // would write past its end.
        if (info == nullptr || info->cbSize < sizeof(COMBOBOXINFO)) return FALSE;
        FillInfo(window, *state, *info);
        return TRUE;
    }
    default:
        return ListMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
