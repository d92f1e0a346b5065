/*
 * Implements the list box window procedure and the variant that lists for a combo box. Procedure
 * fetches the window's state, handles painting, mouse, keyboard and focus itself, and passes the
 * rest down a chain from ItemMessage to SelectionMessage to DefWindowProc. User input ends in
 * ChooseByUser, which changes the selection and reports it through Notify, whereas the LB_
 * messages change the same state without a notification. The current, caret and anchor indexes
 * must be shifted on each insertion and removal, and a notification may run code that destroys the
 * window, so it is sent as the last step.
 */
#include "platform/mfc/detail/ListBoxControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/ComboBoxControl.h"
#include "platform/mfc/detail/ItemText.h"
#include "platform/mfc/detail/ListBoxPaint.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Mfc::detail {

struct ListBoxItem
{
    std::string text;
    ULONG_PTR data = 0;
    bool selected = false; // multiple selection only
};

struct ListBoxState : ControlState
{
    std::vector<ListBoxItem> items;
    int current = -1; // single selection: the selected item
    // The item that the focus frame and keyboard moves follow in a multiple-selection list; a
    // single-selection list uses current for both.
    int caret = -1;
    // The fixed end of a Shift range in an extended list: clicking 2 and then Shift-clicking 5
    // leaves it at 2, so a further Shift-click on 0 selects 0 to 2.
    int anchor = -1;
    int top = 0;
    int itemHeight = ListBoxControl::DefaultItemHeight;
    int horizontalExtent = 0;
    HWND combo = nullptr; // a ComboLBox: the combo box it lists for

    int Count() const { return static_cast<int>(items.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
};

namespace {

bool IsMultiple(DWORD style)
{
    return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Indexes at or after a change move with it; one that named a removed item names none.
void Shift(int& index, int at, int by)
{
    if (index < at) return;
    // Removing item 2 turns an index of 2 into -1 and 5 into 4; inserting at 2 turns 2 into 3. An
    // index of -1 lies below any position and stays.
    index = by < 0 && index == at ? -1 : index + by;
}

// The place must lie between 0 and Count(); the callers check or compute it. The indexes are
// shifted so that the selection, caret and anchor stay with their items rather than with their
// positions.
int Insert(ListBoxState& state, int at, LPCTSTR text)
{
    state.items.insert(state.items.begin() + at, ListBoxItem{text != nullptr ? text : "", 0, false});
    for (int* index : {&state.current, &state.caret, &state.anchor})
        Shift(*index, at, 1);
    return at;
}

// Searches from the item after start (from the top for -1) to the end, then from the top up to start.
int Find(const ListBoxState& state, WPARAM start, LPCTSTR text, bool exact)
{
    const std::string_view wanted = text != nullptr ? text : "";
    const int count = state.Count();
    // With five items and a start of 2 the search visits 3, 4, 0, 1 and 2, so the start item is
    // tried last and can be found again. A start of 4 gives first 5, which the modulo takes back
    // to 0.
    const int first = static_cast<int>(static_cast<INT_PTR>(start)) + 1;
    for (int step = 0; step < count; ++step) {
        const int index = ((first < 0 || first > count ? 0 : first) + step) % count;
        const std::string& item = state.items[static_cast<std::size_t>(index)].text;
        if (exact ? CompareNoCase(item, wanted) == 0 : StartsWithNoCase(item, wanted)) return index;
    }
    return static_cast<int>(LB_ERR);
}

// Counts whole rows, as the page keys move by them: a client height of 100 and rows of 16 give 6.
// At least 1, so that a page key still moves in a very low window.
int VisibleRows(HWND window, const ListBoxState& state)
{
    RECT client{};
    GetClientRect(window, &client);
    return std::max(1, static_cast<int>(client.bottom) / state.itemHeight);
}

void Paint(HWND window, const ListBoxState& state)
{
    const bool multiple = IsMultiple(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)));
    const int caret = GetFocus() != window ? -1 : multiple ? state.caret : state.current;
    std::vector<PaintedListItem> shown;
    for (int i = std::max(0, state.top); i < state.Count(); ++i) {
        const ListBoxItem& item = state.items[static_cast<std::size_t>(i)];
        shown.push_back({item.text, multiple ? item.selected : i == state.current, i == caret});
    }
    ListBoxPaint::Paint(window, shown, state.itemHeight);
}

} // namespace

void ListBoxControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
    ControlWindow::Register(ComboListClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

void ListBoxControl::Notify(HWND window, const ListBoxState& state, UINT code)
{
    if (state.combo != nullptr) {
        SendMessage(state.combo, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(GetDlgCtrlID(window)), code),
                    reinterpret_cast<LPARAM>(window));
        return;
    }
    // The focus codes go to the parent even without LBS_NOTIFY; the selection and double-click
    // codes need that style.
    const bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
    if (always || (StyleOf(window) & LBS_NOTIFY)) NotifyParent(window, code);
}

// Three ways to choose: single selection moves current; LBS_MULTIPLESEL, or Control in an extended
// list, flips one item; otherwise the extended list ends up with exactly the range from anchor to
// index, or just index. An index that names no item, such as the -1 of a click below the rows,
// does nothing.
void ListBoxControl::ChooseByUser(HWND window, ListBoxState& state, int index, bool toggle, bool extend)
{
    if (!state.Has(index)) return;
    const DWORD style = StyleOf(window);
    if (style & LBS_NOSEL) return;
    bool changed = false;
    if (!IsMultiple(style)) {
        // A click on the item already selected changes nothing, and says nothing.
        changed = state.current != index;
        state.current = index;
    } else if ((style & LBS_MULTIPLESEL) || toggle) {
        state.items[static_cast<std::size_t>(index)].selected = !state.items[static_cast<std::size_t>(index)].selected;
        changed = true;
    } else {
        // With the anchor at 5 and a Shift-click on 2 the range is 2 to 5; without a valid anchor
        // it shrinks to index alone.
        const int from = extend && state.Has(state.anchor) ? std::min(state.anchor, index) : index;
        const int to = extend && state.Has(state.anchor) ? std::max(state.anchor, index) : index;
        for (int i = 0; i < state.Count(); ++i) {
            const bool selected = i >= from && i <= to;
            changed = changed || state.items[static_cast<std::size_t>(i)].selected != selected;
            state.items[static_cast<std::size_t>(i)].selected = selected;
        }
    }
    state.caret = index;
    if (!extend) state.anchor = index;
    InvalidateRect(window, nullptr, FALSE);
    // Sent once the state is complete, as the receiver may ask for the selection at once, and
    // last, as it may destroy the window.
    if (changed) Notify(window, state, LBN_SELCHANGE);
}

void ListBoxControl::PressKey(HWND window, ListBoxState& state, WPARAM key)
{
    if (state.Count() == 0) return;
    const int from = IsMultiple(StyleOf(window)) ? state.caret : state.current;
    const int page = VisibleRows(window, state);
    int to = from;
    switch (key) {
    case VK_UP:
        to = from - 1;
        break;
    case VK_DOWN:
        to = from + 1;
        break;
    case VK_PRIOR:
        to = from - page;
        break;
    case VK_NEXT:
        to = from + page;
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = state.Count() - 1;
        break;
    case VK_SPACE:
        if (StyleOf(window) & LBS_MULTIPLESEL) ChooseByUser(window, state, state.caret, true, false);
        return;
    default:
        return;
    }
    // With nothing selected the move starts from -1: Down gives 0, and Up gives -2, which the
    // clamp brings to 0.
    to = std::clamp(to, 0, state.Count() - 1);
    if (StyleOf(window) & LBS_MULTIPLESEL) {
        state.caret = to;
        InvalidateRect(window, nullptr, FALSE);
        return;
    }
    ChooseByUser(window, state, to, false, GetKeyState(VK_SHIFT) < 0);
}

int ListBoxControl::ItemAt(HWND, const ListBoxState& state, LPARAM point)
{
    // The SHORT cast keeps the sign of the coordinate, so a point above the client area reads as
    // negative and not as a row far down.
    const int y = static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(point)));
    if (y < 0) return -1;
    // With top 3 and rows of 16, y 40 falls in the third row, item 5.
    const int index = state.top + y / state.itemHeight;
    return state.Has(index) ? index : -1;
}

LRESULT ListBoxControl::ItemMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LB_ADDSTRING: {
        const auto* text = reinterpret_cast<LPCTSTR>(lParam);
        if (!(StyleOf(window) & LBS_SORT)) return Insert(state, state.Count(), text);
        // Equal texts keep the order they came in.
        const auto at = std::upper_bound(
            state.items.begin(), state.items.end(), std::string_view(text ? text : ""),
            [](std::string_view wanted, const ListBoxItem& item) { return CompareNoCase(wanted, item.text) < 0; });
        return Insert(state, static_cast<int>(at - state.items.begin()), text);
    }
    case LB_INSERTSTRING:
        // A position of -1 appends, and Count() is still valid as the end; the given place holds
        // even in a sorted list.
        if (index < -1 || index > state.Count()) return LB_ERR;
        return Insert(state, index == -1 ? state.Count() : index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_DELETESTRING:
        if (!state.Has(index)) return LB_ERR;
        state.items.erase(state.items.begin() + index);
        for (int* moved : {&state.current, &state.caret, &state.anchor})
            Shift(*moved, index, -1);
        // The top row must still name an item, or be 0 once the list is empty.
        state.top = std::clamp(state.top, 0, std::max(0, state.Count() - 1));
        InvalidateRect(window, nullptr, TRUE);
        return state.Count();
    case LB_RESETCONTENT:
        state.items.clear();
        state.current = state.caret = state.anchor = -1;
        state.top = 0;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case LB_GETCOUNT:
        return state.Count();
    case LB_GETTEXT: {
        if (!state.Has(index)) return LB_ERR;
        const std::string& text = state.items[static_cast<std::size_t>(index)].text;
        // The caller's buffer must hold the text and its terminator, one byte more than
        // LB_GETTEXTLEN answers; no size comes with the message.
        if (lParam != 0) std::memcpy(reinterpret_cast<LPTSTR>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        return state.Has(index) ? static_cast<LRESULT>(state.items[static_cast<std::size_t>(index)].text.size())
                                : LB_ERR;
    case LB_SETITEMDATA:
        if (!state.Has(index)) return LB_ERR;
        state.items[static_cast<std::size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
        return TRUE;
    case LB_GETITEMDATA:
        return state.Has(index) ? static_cast<LRESULT>(state.items[static_cast<std::size_t>(index)].data) : LB_ERR;
    case LB_FINDSTRING:
        return Find(state, wParam, reinterpret_cast<LPCTSTR>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return Find(state, wParam, reinterpret_cast<LPCTSTR>(lParam), true);
    case LB_SETTOPINDEX:
        if (!state.Has(index)) return LB_ERR;
        state.top = index;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case LB_GETTOPINDEX:
        return state.top;
    case LB_SETHORIZONTALEXTENT:
        state.horizontalExtent = index;
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return state.horizontalExtent;
    case LB_SETITEMHEIGHT: {
        const int height = LOWORD(static_cast<std::uintmax_t>(lParam));
        // Zero must be refused because ItemAt and VisibleRows divide by the height.
        if (height <= 0 || height > 255) return LB_ERR;
        state.itemHeight = height;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case LB_GETITEMHEIGHT:
        return state.itemHeight;
    case LB_GETITEMRECT: {
        if (!state.Has(index) || lParam == 0) return LB_ERR;
        RECT client{};
        GetClientRect(window, &client);
        // Relative to the top row: with top 3 and height 16, item 5 spans 32 to 48, and an item
        // above the top gets a negative y.
        const LONG y = static_cast<LONG>((index - state.top) * state.itemHeight);
        *reinterpret_cast<RECT*>(lParam) = RECT{0, y, client.right, y + state.itemHeight};
        return 0;
    }
    default:
        return SelectionMessage(window, state, message, wParam, lParam);
    }
}

LRESULT ListBoxControl::SelectionMessage(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool multiple = IsMultiple(StyleOf(window));
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LB_SETCURSEL:
        if (multiple) return LB_ERR;
        // Any index that names no item, -1 included, clears the selection and answers LB_ERR.
        state.current = state.caret = state.Has(index) ? index : -1;
        InvalidateRect(window, nullptr, FALSE);
        return state.current == -1 ? LB_ERR : state.current;
    case LB_GETCURSEL:
        return multiple ? state.caret : state.current;
    case LB_SELECTSTRING: {
        if (multiple) return LB_ERR;
        const int found = Find(state, wParam, reinterpret_cast<LPCTSTR>(lParam), false);
        if (found != LB_ERR) state.current = state.caret = found;
        return found;
    }
    case LB_SETSEL: {
        // The parameters swap roles here: wParam is the flag and lParam the item, -1 meaning the
        // whole list, which leaves caret and anchor alone.
        const int item = static_cast<int>(lParam);
        if (!multiple || (item != -1 && !state.Has(item))) return LB_ERR;
        for (int i = 0; i < state.Count(); ++i)
            if (item == -1 || i == item) state.items[static_cast<std::size_t>(i)].selected = wParam != FALSE;
        if (item != -1) state.caret = state.anchor = item;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case LB_GETSEL:
        if (!state.Has(index)) return LB_ERR;
        return multiple ? state.items[static_cast<std::size_t>(index)].selected : index == state.current;
    case LB_GETSELCOUNT:
        if (!multiple) return LB_ERR;
        return std::count_if(state.items.begin(), state.items.end(),
                             [](const ListBoxItem& item) { return item.selected; });
    case LB_GETSELITEMS: {
        if (!multiple) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int copied = 0;
        // The index variable carries the capacity of the caller's array here, so a short array
        // gets the first selected items.
        for (int i = 0; i < state.Count() && copied < index; ++i)
            if (state.items[static_cast<std::size_t>(i)].selected) out[copied++] = i;
        return copied;
    }
    case LB_SETCARETINDEX:
        if (!state.Has(index)) return LB_ERR;
        state.caret = index;
        return 0;
    case LB_GETCARETINDEX:
        return state.caret;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ListBoxControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) {
        if (message == WM_NCCREATE) {
            // The creation parameter names the combo box to report to; null makes a plain list
            // box, whichever of the two classes was used.
            const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (ListBoxState* state = StateOf(window); state != nullptr && create != nullptr)
                state->combo = static_cast<HWND>(create->lpCreateParams);
        }
        return result;
    }
    ListBoxState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
        // The list of a combo box leaves the focus with its combo box.
        if (state->combo == nullptr) {
            SetFocus(window);
            // SetFocus sends messages whose handlers may destroy this window, so the state is
            // fetched again before use.
            if ((state = StateOf(window)) == nullptr) return 0;
        }
        const int index = ItemAt(window, *state, lParam);
        ChooseByUser(window, *state, index, (wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0);
        return 0;
    }
    case WM_LBUTTONUP:
        // A list without WS_CHILD is one dropped down, where releasing the button over an item
        // completes the pick; a child list has already reported its choice on the press.
        if (state->combo != nullptr && !(StyleOf(window) & WS_CHILD) && ItemAt(window, *state, lParam) != -1)
            ComboBoxControl::ListPicked(state->combo);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (ItemAt(window, *state, lParam) != -1) Notify(window, *state, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN:
        PressKey(window, *state, wParam);
        return 0;
    case WM_CHAR: {
        if (wParam < 0x20) return 0;
        const char typed[2] = {static_cast<char>(wParam), '\0'};
        // The search starts after the present item, so typing the same letter again steps through
        // the items that begin with it.
        const WPARAM from = static_cast<WPARAM>(IsMultiple(StyleOf(window)) ? state->caret : state->current);
        const int found = Find(*state, from, typed, false);
        if (found != LB_ERR) ChooseByUser(window, *state, found, false, false);
        return 0;
    }
    // The focus frame shows only while the list has the focus.
    case WM_SETFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        Notify(window, *state, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        Notify(window, *state, LBN_KILLFOCUS);
        return 0;
    default:
        return ItemMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
