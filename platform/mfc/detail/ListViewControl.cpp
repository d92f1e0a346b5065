/*
 * Implements the list view window procedure over a per-window state of columns, items and indexes.
 * Procedure passes a message along a chain, from the label editor's shared handling and painting
 * to ColumnMessage, ItemMessage, ViewMessage and Input, each passing on what it does not know.
 * Selection, focus and check changes go through SetItemState or SelectByUser to ChangeItem, which
 * asks the parent first and tells it afterwards. A notification runs the parent's code, which may
 * change the list or destroy the window; this is why StateOf is called again and indexes are
 * checked anew after one.
 */
#include "platform/mfc/detail/ListViewControl.h"

#include "platform/mfc/detail/CommonControlNotify.h"
#include "platform/mfc/detail/ItemText.h"
#include "platform/mfc/detail/LabelEditor.h"
#include "platform/mfc/detail/ListViewPaint.h"
#include "platform/mfc/detail/TextMeasure.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

namespace Mfc::detail {

struct ListViewColumn
{
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
    int image = 0;
    int order = 0;
};

struct ListViewItem
{
    // Holds at least the label from insertion on, which SortedPlace and SetItem rely on when they
    // use texts[0]; the other entries are added when a sub-item first gets a text, so the vector
    // may be shorter than the columns.
    std::vector<std::string> texts; // by sub-item; [0] is the label
    bool textCallback = false;
    int image = 0;
    UINT state = 0;
    LPARAM param = 0;
    int indent = 0;
};

struct ListViewState : ControlState
{
    std::vector<ListViewColumn> columns;
    std::vector<ListViewItem> items;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST smallImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    DWORD extendedStyle = 0;
    int selectionMark = -1;
    int top = 0;
    // The item whose label the open edit renames; LabelEdited reads it to know which item the text
    // is for.
    int editing = -1;
    int pressed = -1; // the item the left button went down on
    POINT pressedAt{};

    int Count() const { return static_cast<int>(items.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
};

namespace {

// In pixels, along either axis: a press at x 10 becomes a drag at 15, not at 14.
constexpr int DragDistance = 4;

// Coordinates are signed 16-bit halves: during capture the pointer can be left of the window or
// above it, and 0xFFFF must read as -1.
POINT PointOf(LPARAM packed)
{
    const auto bits = static_cast<std::uintmax_t>(packed);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

bool IsReport(DWORD style)
{
    return (style & LVS_TYPEMASK) == LVS_REPORT;
}

// The first item with the focus flag, or -1. The focus lives in the items' state and not in an
// index of its own, so it moves with its item when the list is sorted or changed.
int FocusedOf(const ListViewState& state)
{
    for (int i = 0; i < state.Count(); ++i)
        if (state.items[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) return i;
    return -1;
}

bool HasCheckBoxes(const ListViewState& state)
{
    return (state.extendedStyle & LVS_EX_CHECKBOXES) != 0;
}

// Where a sorted list puts an item of that text: after the items that sort before it or equal to it.
int SortedPlace(DWORD style, const std::vector<ListViewItem>& items, const std::string& text)
{
    const bool descending = (style & LVS_SORTDESCENDING) != 0;
    // The binary search relies on the list being in order already. Ascending, "apple" goes to
    // place 1 in a list of "Apple" and "Pear"; descending, in a list of "Pear" and "Apple", to
    // place 2.
    const auto place = std::upper_bound(items.begin(), items.end(), text,
                                        [descending](const std::string& label, const ListViewItem& other) {
                                            const int order = CompareNoCase(label, other.texts[0]);
                                            return descending ? order > 0 : order < 0;
                                        });
    return static_cast<int>(place - items.begin());
}

// Indexes at or after a change move with it; one that named a removed item names none.
void Shift(int& index, int at, int by)
{
    if (index < at) return;
    index = by < 0 && index == at ? -1 : index + by;
}

// Fills the fields the notifications share. Old and new state start out the same, for ChangeItem
// to overwrite the new one; a null item, as for a deletion of the whole list, leaves them 0.
NMLISTVIEW Record(int index, const ListViewItem* item)
{
    NMLISTVIEW record{};
    record.iItem = index;
    if (item != nullptr) {
        record.uNewState = record.uOldState = item->state;
        record.lParam = item->param;
    }
    return record;
}

} // namespace

void ListViewControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// An item with a callback label has the parent fill the buffer or point pszText at a text of its
// own; either is copied into the returned string before the buffer goes. A sub-item with no text
// yet gives an empty string. The index must be valid, as it is not checked here.
std::string ListViewControl::TextOf(HWND window, const ListViewState& state, int index, int subItem)
{
    const ListViewItem& item = state.items[static_cast<std::size_t>(index)];
    if (subItem == 0 && item.textCallback) {
        char buffer[1024] = {};
        NMLVDISPINFO ask{};
        ask.item.mask = LVIF_TEXT;
        ask.item.iItem = index;
        ask.item.pszText = buffer;
        ask.item.cchTextMax = sizeof buffer;
        ask.item.lParam = item.param;
        SendNotify(window, LVN_GETDISPINFO, ask);
        return ask.item.pszText != nullptr ? ask.item.pszText : "";
    }
    return static_cast<std::size_t>(subItem) < item.texts.size() ? item.texts[static_cast<std::size_t>(subItem)]
                                                                 : std::string();
}

// Counts whole rows below the header, if a report shows one, and at least 1, so that paging still
// moves in a window too low for a row.
int ListViewControl::RowsPerPage(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const int header = IsReport(StyleOf(window)) && !(StyleOf(window) & LVS_NOCOLUMNHEADER) ? HeaderHeight : 0;
    return std::max(1, static_cast<int>(client.bottom - header) / RowHeight);
}

// Rows are placed relative to top, so an item scrolled off above lies higher than the first row.
// The index is used just for that arithmetic and need not name an item, which lets
// LVM_SETCOLUMNWIDTH ask for item 0 of an empty list. Outside report view a row spans the client
// width.
RECT ListViewControl::ItemRect(HWND window, const ListViewState& state, int index, int part)
{
    const DWORD style = StyleOf(window);
    RECT client{};
    GetClientRect(window, &client);
    const LONG header = IsReport(style) && !(style & LVS_NOCOLUMNHEADER) ? HeaderHeight : 0;
    const LONG top = header + static_cast<LONG>(index - state.top) * RowHeight;
    LONG right = client.right;
    LONG firstRight = client.right;
    if (IsReport(style) && !state.columns.empty()) {
        right = std::accumulate(state.columns.begin(), state.columns.end(), 0L,
                                [](LONG sum, const ListViewColumn& column) { return sum + column.width; });
        firstRight = state.columns.front().width;
    }
    // From the left come the state image, if there are state images or check boxes, then the small
    // image, then the label. A missing part takes no room, so without small images the icon
    // rectangle is empty.
    LONG left = 0;
    if (state.stateImages != nullptr || HasCheckBoxes(state)) left += ImageSize;
    const LONG iconLeft = left;
    if (state.smallImages != nullptr) left += ImageSize;
    switch (part) {
    case LVIR_ICON:
        return RECT{iconLeft, top, left, top + RowHeight};
    case LVIR_LABEL:
        // A first column narrower than the images gives an empty label rather than one with its
        // right edge left of its left.
        return RECT{left, top, std::max(left, firstRight), top + RowHeight};
    default:
        return RECT{0, top, right, top + RowHeight};
    }
}

// Answers the item under a point, or -1 over the header, left of the rows, right of them or below
// the last item. The flags tell the part of the row and subItem the column; both get neutral
// values first, so they are set on an early return too.
int ListViewControl::HitTest(HWND window, const ListViewState& state, POINT at, UINT& flags, int& subItem)
{
    flags = LVHT_NOWHERE;
    subItem = 0;
    const DWORD style = StyleOf(window);
    const LONG header = IsReport(style) && !(style & LVS_NOCOLUMNHEADER) ? HeaderHeight : 0;
    if (at.y < header || at.x < 0) return -1;
    const int index = state.top + static_cast<int>(at.y - header) / RowHeight;
    if (!state.Has(index)) return -1;
    const RECT bounds = ItemRect(window, state, index, LVIR_BOUNDS);
    if (at.x >= bounds.right) return -1;
    const RECT icon = ItemRect(window, state, index, LVIR_ICON);
    const RECT label = ItemRect(window, state, index, LVIR_LABEL);
    if (at.x < icon.left)
        flags = LVHT_ONITEMSTATEICON;
    else if (at.x < label.left)
        flags = LVHT_ONITEMICON;
    else
        flags = LVHT_ONITEMLABEL;
    LONG x = 0;
    // Widths add up from the left: with columns of 100, 50 and 80, x 120 first falls short of 150
    // and so lies in sub-item 1. With no columns subItem stays 0.
    for (std::size_t column = 0; column < state.columns.size(); ++column) {
        x += state.columns[column].width;
        if (at.x < x) {
            subItem = static_cast<int>(column);
            break;
        }
    }
    return index;
}

// Gathers what ListViewPaint needs into a report of plain values. Reading a callback label sends
// the parent LVN_GETDISPINFO, so a repaint can run the parent's code too.
void ListViewControl::Paint(HWND window, const ListViewState& state)
{
    const DWORD style = StyleOf(window);
    const bool focused = GetFocus() == window;
    PaintedReport report{{},
                         {},
                         IsReport(style) && !(style & LVS_NOCOLUMNHEADER) ? HeaderHeight : 0,
                         state.smallImages,
                         state.stateImages,
                         (state.extendedStyle & LVS_EX_FULLROWSELECT) != 0};
    if (IsReport(style))
        for (const ListViewColumn& column : state.columns)
            report.columns.push_back({column.text, column.width, column.format});
    for (int index = std::max(0, state.top); index < state.Count(); ++index) {
        const ListViewItem& item = state.items[static_cast<std::size_t>(index)];
        PaintedRow row{{},
                       ItemRect(window, state, index, LVIR_BOUNDS),
                       ItemRect(window, state, index, LVIR_ICON),
                       ItemRect(window, state, index, LVIR_LABEL),
                       item.image,
                       static_cast<int>((item.state & LVIS_STATEIMAGEMASK) >> 12),
                       (item.state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0,
                       focused && (item.state & LVIS_FOCUSED) != 0};
        const std::size_t texts = std::max<std::size_t>(1, report.columns.size());
        for (std::size_t subItem = 0; subItem < texts; ++subItem)
            row.texts.push_back(TextOf(window, state, index, static_cast<int>(subItem)));
        report.rows.push_back(std::move(row));
    }
    ListViewPaint::Paint(window, report);
}

// Scrolls by the least that shows the row: with 5 rows from top 0, item 12 moves top to 8, so that
// items 8 to 12 show; an item already in view leaves top alone.
void ListViewControl::EnsureVisible(HWND window, ListViewState& state, int index)
{
    const int rows = RowsPerPage(window);
    if (index < state.top)
        state.top = index;
    else if (index >= state.top + rows)
        state.top = index - rows + 1;
    InvalidateRect(window, nullptr, TRUE);
}

// Replaces a stored item in three steps: LVN_ITEMCHANGING, where a nonzero answer refuses the
// change, then the replacement, then LVN_ITEMCHANGED. The changed item must be a copy and not a
// reference into the items, since the parent's handler may move or remove them. False when refused
// or when the item is gone.
bool ListViewControl::ChangeItem(HWND window, int index, const ListViewItem& changed, UINT fields)
{
    ListViewState* state = StateOf(window);
    if (state == nullptr || !state->Has(index)) return false;
    const ListViewItem& before = state->items[static_cast<std::size_t>(index)];
    NMLISTVIEW record = Record(index, &before);
    record.uNewState = changed.state;
    record.uChanged = fields;
    record.lParam = (fields & LVIF_PARAM) ? changed.param : before.param;
    if (SendNotify(window, LVN_ITEMCHANGING, record) != 0) return false;
    // The parent may have changed the list meanwhile.
    if ((state = StateOf(window)) == nullptr || !state->Has(index)) return false;
    state->items[static_cast<std::size_t>(index)] = changed;
    InvalidateRect(window, nullptr, FALSE);
    record.lParam = changed.param;
    SendNotify(window, LVN_ITEMCHANGED, record);
    return true;
}

// Sets the bits in mask to those of newState for one item, or for each item when index is -1.
// Going through ChangeItem lets the parent refuse an item, which makes the answer FALSE but does
// not stop the loop.
BOOL ListViewControl::SetItemState(HWND window, int index, UINT newState, UINT mask)
{
    ListViewState* state = StateOf(window);
    if (state == nullptr || (index != -1 && !state->Has(index))) return FALSE;
    const bool single = (StyleOf(window) & LVS_SINGLESEL) != 0;
    BOOL all = TRUE;
    const int first = index == -1 ? 0 : index;
    const int last = index == -1 ? state->Count() - 1 : index;
    for (int target = first; target <= last; ++target) {
        // Whoever held the focus, or in a single-selection list the selection, gives it up first.
        UINT taken = 0;
        if ((mask & newState & LVIS_FOCUSED)) taken |= LVIS_FOCUSED;
        if ((mask & newState & LVIS_SELECTED) && single) taken |= LVIS_SELECTED;
        for (int other = 0; taken != 0 && (state = StateOf(window)) != nullptr && other < state->Count(); ++other) {
            const ListViewItem& item = state->items[static_cast<std::size_t>(other)];
            if (other == target || !(item.state & taken)) continue;
            // A copy, as ChangeItem needs the stored item untouched to report its old state.
            ListViewItem changed = item;
            changed.state &= ~taken;
            ChangeItem(window, other, changed, LVIF_STATE);
        }
        if ((state = StateOf(window)) == nullptr || !state->Has(target)) return FALSE;
        ListViewItem changed = state->items[static_cast<std::size_t>(target)];
        const UINT before = changed.state;
        // With focused and selected set (3), a mask of LVIS_SELECTED (2) and a newState of 0, the
        // result is 1: the focus stays and the selection goes.
        changed.state = (before & ~mask) | (newState & mask);
        if (changed.state != before && !ChangeItem(window, target, changed, LVIF_STATE)) all = FALSE;
    }
    return all;
}

// Builds the item from the fields the mask names, finds its place, and notifies the parent once it
// is in the list. A state given here is stored directly, without the LVN_ITEMCHANGING and
// LVN_ITEMCHANGED of a later change.
int ListViewControl::InsertItem(HWND window, ListViewState& state, const LVITEM& item)
{
    const DWORD style = StyleOf(window);
    ListViewItem added;
    // LPSTR_TEXTCALLBACK is a marker value and no string, so it must be recognised before pszText
    // is read as text.
    added.textCallback = (item.mask & LVIF_TEXT) && item.pszText == LPSTR_TEXTCALLBACK;
    added.texts.emplace_back((item.mask & LVIF_TEXT) && !added.textCallback && item.pszText != nullptr ? item.pszText
                                                                                                       : "");
    if (item.mask & LVIF_IMAGE) added.image = item.iImage;
    if (item.mask & LVIF_PARAM) added.param = item.lParam;
    if (item.mask & LVIF_INDENT) added.indent = item.iIndent;
    if (item.mask & LVIF_STATE) added.state = item.state & item.stateMask;
    if (HasCheckBoxes(state) && !(added.state & LVIS_STATEIMAGEMASK)) added.state |= INDEXTOSTATEIMAGEMASK(1);
    int at = std::clamp(item.iItem, 0, state.Count());
    // A sorted list ignores the asked-for place. A callback label takes part as an empty text.
    if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) at = SortedPlace(style, state.items, added.texts[0]);
    state.items.insert(state.items.begin() + at, std::move(added));
    for (int* index : {&state.selectionMark, &state.editing, &state.pressed})
        Shift(*index, at, 1);
    InvalidateRect(window, nullptr, TRUE);
    NMLISTVIEW record = Record(at, &state.items[static_cast<std::size_t>(at)]);
    SendNotify(window, LVN_INSERTITEM, record);
    return at;
}

// The parent hears of the deletion while the item is still stored, so it can read the item and
// free what its data refers to. The item is erased only if the index still names one when the
// notification returns.
BOOL ListViewControl::DeleteItem(HWND window, ListViewState& state, int index)
{
    if (!state.Has(index)) return FALSE;
    // Ends the edit before its item goes; LabelEdited then still finds the item and clears
    // editing.
    if (state.editing == index) LabelEditor::End(window, true);
    NMLISTVIEW record = Record(index, &state.items[static_cast<std::size_t>(index)]);
    SendNotify(window, LVN_DELETEITEM, record);
    ListViewState* alive = StateOf(window);
    if (alive == nullptr || !alive->Has(index)) return FALSE;
    alive->items.erase(alive->items.begin() + index);
    for (int* moved : {&alive->selectionMark, &alive->editing, &alive->pressed})
        Shift(*moved, index, -1);
    alive->top = std::clamp(alive->top, 0, std::max(0, alive->Count() - 1));
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// An edit is cancelled first, then LVN_DELETEALLITEMS goes out with index -1, and LVN_DELETEITEM
// for the items if its answer is 0; the list is emptied last.
BOOL ListViewControl::DeleteAllItems(HWND window, ListViewState& state)
{
    LabelEditor::End(window, true);
    NMLISTVIEW all = Record(-1, nullptr);
    // A nonzero answer spares the parent a notification for each item.
    if (SendNotify(window, LVN_DELETEALLITEMS, all) == 0) {
        const std::vector<ListViewItem> items = state.items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            NMLISTVIEW record = Record(static_cast<int>(i), &items[i]);
            SendNotify(window, LVN_DELETEITEM, record);
        }
    }
    ListViewState* alive = StateOf(window);
    if (alive == nullptr) return FALSE;
    alive->items.clear();
    alive->selectionMark = alive->editing = alive->pressed = -1;
    alive->top = 0;
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// Fills in the fields that the mask names and leaves the others alone. The state is limited to
// stateMask, so a caller that sets no mask bits gets 0. Image, data, state and indent are the
// item's own, whichever sub-item is asked for.
BOOL ListViewControl::GetItem(HWND window, const ListViewState& state, LVITEM& item)
{
    if (!state.Has(item.iItem) || item.iSubItem < 0) return FALSE;
    const ListViewItem& stored = state.items[static_cast<std::size_t>(item.iItem)];
    if (item.mask & LVIF_TEXT)
        CopyText(TextOf(window, state, item.iItem, item.iSubItem), item.pszText, item.cchTextMax);
    if (item.mask & LVIF_IMAGE) item.iImage = stored.image;
    if (item.mask & LVIF_PARAM) item.lParam = stored.param;
    if (item.mask & LVIF_STATE) item.state = stored.state & item.stateMask;
    if (item.mask & LVIF_INDENT) item.iIndent = stored.indent;
    return TRUE;
}

// A sub-item has a text and nothing else to set, and takes it without a notification; changes of
// the label, image and data go to the parent through ChangeItem.
BOOL ListViewControl::SetItem(HWND window, ListViewState& state, const LVITEM& item)
{
    if (!state.Has(item.iItem) || item.iSubItem < 0) return FALSE;
    ListViewItem changed = state.items[static_cast<std::size_t>(item.iItem)];
    if (item.iSubItem > 0) {
        if (!(item.mask & LVIF_TEXT)) return FALSE;
        // Setting sub-item 3 of an item that has just its label grows the texts from 1 to 4, with
        // empty ones at 1 and 2.
        if (changed.texts.size() <= static_cast<std::size_t>(item.iSubItem))
            changed.texts.resize(static_cast<std::size_t>(item.iSubItem) + 1);
        changed.texts[static_cast<std::size_t>(item.iSubItem)] = item.pszText != nullptr ? item.pszText : "";
        state.items[static_cast<std::size_t>(item.iItem)] = std::move(changed);
        InvalidateRect(window, nullptr, FALSE);
        return TRUE;
    }
    UINT fields = 0;
    if (item.mask & LVIF_TEXT) {
        changed.textCallback = item.pszText == LPSTR_TEXTCALLBACK;
        changed.texts[0] = !changed.textCallback && item.pszText != nullptr ? item.pszText : "";
        fields |= LVIF_TEXT;
    }
    if (item.mask & LVIF_IMAGE) {
        changed.image = item.iImage;
        fields |= LVIF_IMAGE;
    }
    if (item.mask & LVIF_PARAM) {
        changed.param = item.lParam;
        fields |= LVIF_PARAM;
    }
    if (item.mask & LVIF_INDENT) changed.indent = item.iIndent;
    if (fields != 0 && !ChangeItem(window, item.iItem, changed, fields)) return FALSE;
    // The state goes last and by its own path, since taking the focus or a single selection must
    // first clear it on other items.
    if (item.mask & LVIF_STATE) return SetItemState(window, item.iItem, item.state, item.stateMask);
    return TRUE;
}

// Sorts a list of indexes first and moves the items afterwards, so the caller's comparison sees
// either the item data or, with byIndex, the positions from before the sort. Equal items keep
// their order. The comparison must order the items consistently, as std::stable_sort requires.
void ListViewControl::Sort(HWND window, ListViewState& state, WPARAM parameter, LPARAM compare, bool byIndex)
{
    const auto function = reinterpret_cast<PFNLVCOMPARE>(compare);
    std::vector<int> order(state.items.size());
    std::iota(order.begin(), order.end(), 0);
    // The comparison is the caller's code; working on a copy keeps the sort's data still whatever
    // it does to the list.
    const std::vector<ListViewItem> items = state.items;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const LPARAM first = byIndex ? a : items[static_cast<std::size_t>(a)].param;
        const LPARAM second = byIndex ? b : items[static_cast<std::size_t>(b)].param;
        return function(first, second, static_cast<LPARAM>(parameter)) < 0;
    });
    ListViewState* alive = StateOf(window);
    if (alive == nullptr || alive->items.size() != items.size()) return;
    // Kept aside because the loop overwrites selectionMark, and a later round could otherwise
    // match the new value.
    const int mark = alive->selectionMark;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The order vector lists old places by new place: {2, 0, 1} puts old item 2 first, and a
        // mark on item 0 becomes 1. Selection and focus travel in the items' state.
        alive->items[i] = items[static_cast<std::size_t>(order[i])];
        if (order[i] == mark) alive->selectionMark = static_cast<int>(i);
    }
    InvalidateRect(window, nullptr, TRUE);
}

// A plain click selects the item alone, toggle flips it and leaves the others selected, and extend
// selects the range from the selection mark. The item also takes the focus and is scrolled into
// view.
void ListViewControl::SelectByUser(HWND window, int index, bool toggle, bool extend)
{
    ListViewState* state = StateOf(window);
    if (state == nullptr || !state->Has(index)) return;
    if (StyleOf(window) & LVS_SINGLESEL) toggle = extend = false;
    const int mark = state->Has(state->selectionMark) ? state->selectionMark : index;
    const int from = std::min(mark, index);
    const int to = std::max(mark, index);
    // Every other item first gives up what it loses, one notification each, in index order.
    for (int other = 0; (state = StateOf(window)) != nullptr && other < state->Count(); ++other) {
        if (other == index) continue;
        ListViewItem changed = state->items[static_cast<std::size_t>(other)];
        // The focus is dropped on the other items in each mode, and the selection unless toggling.
        // Items in the range get the selection back below, so one already selected and without the
        // focus causes no notification.
        UINT lost = LVIS_FOCUSED;
        if (!toggle) lost |= LVIS_SELECTED;
        UINT kept = changed.state & ~lost;
        if (extend && other >= from && other <= to) kept |= LVIS_SELECTED;
        if (kept != changed.state) {
            changed.state = kept;
            ChangeItem(window, other, changed, LVIF_STATE);
        }
    }
    if ((state = StateOf(window)) == nullptr || !state->Has(index)) return;
    ListViewItem changed = state->items[static_cast<std::size_t>(index)];
    const bool selected = toggle ? !(changed.state & LVIS_SELECTED) : true;
    changed.state = (changed.state & ~LVIS_SELECTED) | (selected ? LVIS_SELECTED : 0) | LVIS_FOCUSED;
    if (changed.state != state->items[static_cast<std::size_t>(index)].state)
        ChangeItem(window, index, changed, LVIF_STATE);
    if ((state = StateOf(window)) == nullptr) return;
    // The mark stays put while extending, so that further Shift-clicks measure from the same item.
    if (!extend) state->selectionMark = index;
    EnsureVisible(window, *state, index);
}

// State image 2 is the checked box and 1 the unchecked one; an item with no image, or any but 2,
// becomes checked. SetItemState lets the parent refuse or follow the change.
void ListViewControl::ToggleCheck(HWND window, int index)
{
    const ListViewState* state = StateOf(window);
    if (state == nullptr || !state->Has(index)) return;
    const UINT image = state->items[static_cast<std::size_t>(index)].state & LVIS_STATEIMAGEMASK;
    SetItemState(window, index, INDEXTOSTATEIMAGEMASK(image == INDEXTOSTATEIMAGEMASK(2) ? 1 : 2), LVIS_STATEIMAGEMASK);
}

// Also sent with index -1 for a click beside the items, in which case the sub-item, state and data
// stay 0.
void ListViewControl::Activate(HWND window, UINT code, int index, POINT at, int subItem)
{
    const ListViewState* state = StateOf(window);
    NMITEMACTIVATE record{};
    record.iItem = index;
    record.iSubItem = index != -1 ? subItem : 0;
    record.ptAction = at;
    if (state != nullptr && state->Has(index)) {
        const ListViewItem& item = state->items[static_cast<std::size_t>(index)];
        record.uNewState = record.uOldState = item.state;
        record.lParam = item.param;
    }
    if (GetKeyState(VK_SHIFT) < 0) record.uKeyFlags |= 0x0002;
    if (GetKeyState(VK_CONTROL) < 0) record.uKeyFlags |= 0x0001;
    SendNotify(window, code, record);
}

// Cancels an edit already open, asks the parent with LVN_BEGINLABELEDIT, where a nonzero answer
// refuses, and opens the edit over the label. The cancel, the question and SetFocus can each run
// the parent's code, hence the repeated checks.
HWND ListViewControl::EditLabel(HWND window, int index)
{
    ListViewState* state = StateOf(window);
    LabelEditor::End(window, true);
    if ((state = StateOf(window)) == nullptr || !state->Has(index)) return nullptr;
    NMLVDISPINFO begin{};
    const std::string text = TextOf(window, *state, index, 0);
    std::string buffer = text;
    begin.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    begin.item.iItem = index;
    begin.item.pszText = buffer.data();
    begin.item.cchTextMax = static_cast<int>(buffer.size()) + 1;
    begin.item.state = state->items[static_cast<std::size_t>(index)].state;
    begin.item.lParam = state->items[static_cast<std::size_t>(index)].param;
    if (SendNotify(window, LVN_BEGINLABELEDIT, begin) != 0) return nullptr;
    if ((state = StateOf(window)) == nullptr || !state->Has(index)) return nullptr;
    // Must come before ItemRect below, which places the label according to top.
    EnsureVisible(window, *state, index);
    SetFocus(window);
    if ((state = StateOf(window)) == nullptr) return nullptr;
    // Set before the edit exists, since LabelEdited learns from it which item was renamed.
    state->editing = index;
    return LabelEditor::Begin(window, ItemRect(window, *state, index, LVIR_LABEL), text, &LabelEdited);
}

// Called by LabelEditor as the edit ends. The parent gets LVN_ENDLABELEDIT with the text, or with
// a null pszText for a cancel; the new label is stored only if there is a text and the answer is
// nonzero.
void ListViewControl::LabelEdited(HWND window, const std::string* text)
{
    ListViewState* state = StateOf(window);
    if (state == nullptr || !state->Has(state->editing)) return;
    const int index = state->editing;
    // Cleared before the notification, so a DeleteItem from the parent's handler does not try to
    // end this edit again.
    state->editing = -1;
    std::string buffer = text != nullptr ? *text : std::string();
    NMLVDISPINFO end{};
    end.item.mask = LVIF_TEXT | LVIF_PARAM;
    end.item.iItem = index;
    end.item.pszText = text != nullptr ? buffer.data() : nullptr;
    end.item.cchTextMax = static_cast<int>(buffer.size()) + 1;
    end.item.lParam = state->items[static_cast<std::size_t>(index)].param;
    if (SendNotify(window, LVN_ENDLABELEDIT, end) == 0 || text == nullptr) return;
    if ((state = StateOf(window)) == nullptr || !state->Has(index)) return;
    LVITEM renamed{};
    renamed.mask = LVIF_TEXT;
    renamed.iItem = index;
    renamed.pszText = buffer.data();
    if (!SetItem(window, *state, renamed) || (state = StateOf(window)) == nullptr || !state->Has(index)) return;
    // A sorted list keeps its order when a label edit renames an item, as when one is inserted.
    const DWORD style = StyleOf(window);
    if (!(style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))) return;
    // Taken out first, so that SortedPlace searches a list that is in order without the renamed
    // item, and the place found is valid for the insertion.
    ListViewItem moved = std::move(state->items[static_cast<std::size_t>(index)]);
    state->items.erase(state->items.begin() + index);
    const int at = SortedPlace(style, state->items, moved.texts[0]);
    state->items.insert(state->items.begin() + at, std::move(moved));
    for (int* tracked : {&state->selectionMark, &state->editing, &state->pressed})
        if (*tracked == index)
            *tracked = at;
        else if (*tracked >= 0) {
            // First closes the gap the item left, then opens one where it went in: moving item 4
            // to 1 takes an index of 2 to 3, while 5 goes to 4 and back to 5.
            const int closed = *tracked > index ? *tracked - 1 : *tracked;
            *tracked = closed >= at ? closed + 1 : closed;
        }
    InvalidateRect(window, nullptr, TRUE);
}

// The parent hears of the key first and may change the list, so the focused item is looked up
// after that. Movement goes from the focused item and selects where it lands, extending with
// Shift.
void ListViewControl::PressKey(HWND window, WPARAM key)
{
    NMLVKEYDOWN pressed{};
    pressed.wVKey = static_cast<WORD>(key);
    SendNotify(window, LVN_KEYDOWN, pressed);
    ListViewState* state = StateOf(window);
    if (state == nullptr || state->Count() == 0) return;
    const int focused = FocusedOf(*state);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    int to = focused;
    switch (key) {
    case VK_UP:
        to = focused - 1;
        break;
    case VK_DOWN:
        to = focused + 1;
        break;
    case VK_PRIOR:
        to = focused - RowsPerPage(window);
        break;
    case VK_NEXT:
        to = focused + RowsPerPage(window);
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = state->Count() - 1;
        break;
    case VK_SPACE:
        if (HasCheckBoxes(*state))
            ToggleCheck(window, focused);
        else if (control)
            SelectByUser(window, focused, true, false);
        return;
    case VK_RETURN:
        if (focused != -1) Activate(window, LVN_ITEMACTIVATE, focused, POINT{});
        return;
    case VK_F2:
        if ((StyleOf(window) & LVS_EDITLABELS) && focused != -1) EditLabel(window, focused);
        return;
    default:
        return;
    }
    // With no focused item the move starts from -1: Down gives 0, and Up gives -2, which the clamp
    // turns into 0.
    SelectByUser(window, std::clamp(to, 0, state->Count() - 1), false, shift);
}

LRESULT ListViewControl::Input(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT at = PointOf(lParam);
    UINT flags = 0;
    int subItem = 0;
    switch (message) {
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        ListViewState* alive = StateOf(window);
        if (alive == nullptr) return 0;
        const int index = HitTest(window, *alive, at, flags, subItem);
        alive->pressed = index;
        alive->pressedAt = at;
        // The capture brings moves and the release here even outside the window, and tells
        // WM_LBUTTONUP that the press began in this list.
        SetCapture(window);
        if (index == -1) {
            // A click beside the items clears the selection.
            if (!(wParam & MK_CONTROL)) SetItemState(window, -1, 0, LVIS_SELECTED);
        } else if ((flags & LVHT_ONITEMSTATEICON) && HasCheckBoxes(*alive)) {
            ToggleCheck(window, index);
        } else {
            SelectByUser(window, index, (wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0);
        }
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (state.pressed == -1 || !(wParam & MK_LBUTTON)) return 0;
        if (std::abs(at.x - state.pressedAt.x) <= DragDistance && std::abs(at.y - state.pressedAt.y) <= DragDistance)
            return 0;
        NMLISTVIEW drag = Record(state.pressed, &state.items[static_cast<std::size_t>(state.pressed)]);
        drag.ptAction = state.pressedAt;
        // One press starts one drag: pressed is cleared, and giving up the capture keeps
        // WM_LBUTTONUP from reporting a click and lets the parent capture the mouse for the drag.
        state.pressed = -1;
        if (GetCapture() == window) ReleaseCapture();
        SendNotify(window, LVN_BEGINDRAG, drag);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (GetCapture() != window) return 0;
        ReleaseCapture();
        const int index = HitTest(window, state, at, flags, subItem);
        Activate(window, NM_CLICK, index, at, subItem);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const int index = HitTest(window, state, at, flags, subItem);
        Activate(window, NM_DBLCLK, index, at, subItem);
        if (index != -1 && IsWindow(window)) Activate(window, LVN_ITEMACTIVATE, index, at);
        return 0;
    }
    case WM_RBUTTONDOWN: {
        SetFocus(window);
        ListViewState* alive = StateOf(window);
        if (alive == nullptr) return 0;
        const int index = HitTest(window, *alive, at, flags, subItem);
        // A right click on an item already selected keeps a multiple selection, so that a menu can
        // apply to the whole of it.
        if (index != -1 && !(alive->items[static_cast<std::size_t>(index)].state & LVIS_SELECTED))
            SelectByUser(window, index, false, false);
        return 0;
    }
    case WM_RBUTTONUP: {
        const int index = HitTest(window, state, at, flags, subItem);
        Activate(window, NM_RCLICK, index, at, subItem);
        // DefWindowProc turns the release into WM_CONTEXTMENU, which is why it is still called
        // after NM_RCLICK.
        return IsWindow(window) ? DefWindowProc(window, message, wParam, lParam) : 0;
    }
    case WM_KEYDOWN:
        PressKey(window, wParam);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT ListViewControl::ColumnMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    const bool has = index >= 0 && static_cast<std::size_t>(index) < state.columns.size();
    switch (message) {
    case LVM_INSERTCOLUMN: {
        const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (column == nullptr || index < 0) return -1;
        ListViewColumn added;
        if (column->mask & LVCF_TEXT) added.text = column->pszText != nullptr ? column->pszText : "";
        if (column->mask & LVCF_WIDTH) added.width = column->cx;
        if (column->mask & LVCF_FMT) added.format = column->fmt;
        if (column->mask & LVCF_IMAGE) added.image = column->iImage;
        const int at = std::min(index, static_cast<int>(state.columns.size()));
        added.order = (column->mask & LVCF_ORDER) ? column->iOrder : at;
        state.columns.insert(state.columns.begin() + at, std::move(added));
        InvalidateRect(window, nullptr, TRUE);
        return at;
    }
    case LVM_DELETECOLUMN:
        if (!has) return FALSE;
        state.columns.erase(state.columns.begin() + index);
        // The texts behind the removed column move one place left, to stay under their columns:
        // {a, b, c} without column 1 becomes {a, c}. The label stays when column 0 goes, since an
        // item needs its texts[0].
        for (ListViewItem& item : state.items)
            if (static_cast<std::size_t>(index) < item.texts.size() && index > 0)
                item.texts.erase(item.texts.begin() + index);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case LVM_GETCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!has || column == nullptr) return FALSE;
        const ListViewColumn& stored = state.columns[static_cast<std::size_t>(index)];
        if (column->mask & LVCF_TEXT) CopyText(stored.text, column->pszText, column->cchTextMax);
        if (column->mask & LVCF_WIDTH) column->cx = stored.width;
        if (column->mask & LVCF_FMT) column->fmt = stored.format;
        if (column->mask & LVCF_IMAGE) column->iImage = stored.image;
        if (column->mask & LVCF_ORDER) column->iOrder = stored.order;
        if (column->mask & LVCF_SUBITEM) column->iSubItem = index;
        return TRUE;
    }
    case LVM_SETCOLUMN: {
        const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (!has || column == nullptr) return FALSE;
        ListViewColumn& stored = state.columns[static_cast<std::size_t>(index)];
        if (column->mask & LVCF_TEXT) stored.text = column->pszText != nullptr ? column->pszText : "";
        if (column->mask & LVCF_WIDTH) stored.width = column->cx;
        if (column->mask & LVCF_FMT) stored.format = column->fmt;
        if (column->mask & LVCF_IMAGE) stored.image = column->iImage;
        if (column->mask & LVCF_ORDER) stored.order = column->iOrder;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
        return has ? state.columns[static_cast<std::size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH: {
        if (!has) return FALSE;
        // The SHORT cast keeps the sign, without which the negative LVSCW_ values would not be
        // recognised.
        const int asked = static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)));
        int width = asked;
        if (asked == LVSCW_AUTOSIZE || asked == LVSCW_AUTOSIZE_USEHEADER) {
            constexpr int Padding = 12;
            const int inset = index == 0 ? ItemRect(window, state, 0, LVIR_LABEL).left : 0;
            const ListViewColumn& column = state.columns[static_cast<std::size_t>(index)];
            int widest = asked == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(window, column.text) : 0;
            for (int i = 0; i < state.Count(); ++i)
                widest = std::max(widest, inset + TextWidth(window, TextOf(window, state, i, index)));
            width = widest + Padding;
            // With the header, the last column fills what is left of the client area.
            if (asked == LVSCW_AUTOSIZE_USEHEADER && static_cast<std::size_t>(index) + 1 == state.columns.size()) {
                RECT client{};
                GetClientRect(window, &client);
                int others = 0;
                for (int i = 0; i < index; ++i)
                    others += state.columns[static_cast<std::size_t>(i)].width;
                // In a client area 400 wide with 250 taken by the other columns, the last one gets
                // at least 150.
                width = std::max(width, static_cast<int>(client.right) - others);
            }
        }
        state.columns[static_cast<std::size_t>(index)].width = std::max(0, width);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    default:
        return ItemMessage(window, state, message, wParam, lParam);
    }
}

LRESULT ListViewControl::ItemMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LVM_INSERTITEM:
        return lParam != 0 ? InsertItem(window, state, *reinterpret_cast<const LVITEM*>(lParam)) : -1;
    case LVM_DELETEITEM:
        return DeleteItem(window, state, index);
    case LVM_DELETEALLITEMS:
        return DeleteAllItems(window, state);
    case LVM_GETITEMCOUNT:
        return state.Count();
    case LVM_GETITEM:
        return lParam != 0 && GetItem(window, state, *reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM:
        return lParam != 0 && SetItem(window, state, *reinterpret_cast<const LVITEM*>(lParam));
    case LVM_SETITEMTEXT:
    case LVM_GETITEMTEXT: {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (item == nullptr || !state.Has(index)) return FALSE;
        // A copy with the mask and item from the message, so the caller's own fields are not
        // changed; the text still goes to the caller's buffer through pszText.
        LVITEM request = *item;
        request.mask = LVIF_TEXT;
        request.iItem = index;
        if (message == LVM_SETITEMTEXT) return SetItem(window, state, request);
        GetItem(window, state, request);
        return request.pszText != nullptr ? static_cast<LRESULT>(std::strlen(request.pszText)) : 0;
    }
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item != nullptr && SetItemState(window, index, item->state, item->stateMask);
    }
    case LVM_GETITEMSTATE:
        return state.Has(index) ? state.items[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM: {
        const UINT flags = static_cast<UINT>(lParam);
        const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED | LVNI_CUT | LVNI_DROPHILITED);
        const int step = (flags & LVNI_ABOVE) ? -1 : 1;
        // The search starts past index, so a caller can pass the last answer to get the next; -1
        // starts at item 0. With no state flags wanted, each item matches.
        for (int i = index == -1 ? 0 : index + step; i >= 0 && i < state.Count(); i += step)
            if ((state.items[static_cast<std::size_t>(i)].state & wanted) == wanted) return i;
        return -1;
    }
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.items.begin(), state.items.end(),
                             [](const ListViewItem& item) { return (item.state & LVIS_SELECTED) != 0; });
    case LVM_GETSELECTIONMARK:
        return state.selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int previous = state.selectionMark;
        state.selectionMark = static_cast<int>(lParam);
        return previous;
    }
    case LVM_FINDITEM: {
        const auto* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (find == nullptr) return -1;
        const int count = state.Count();
        const int first = index + 1;
        // Of 5 items and a start of 2, a plain search takes 2 steps, items 3 and 4; with LVFI_WRAP
        // it takes 5 and goes on with 0, 1 and 2.
        const int steps = (find->flags & LVFI_WRAP) ? count : count - std::max(0, first);
        for (int step = 0; step < steps; ++step) {
            const int i = (std::max(0, first) + step) % std::max(1, count);
            const ListViewItem& item = state.items[static_cast<std::size_t>(i)];
            if ((find->flags & LVFI_PARAM) && item.param != find->lParam) continue;
            if (find->flags & (LVFI_STRING | LVFI_PARTIAL)) {
                const std::string text = TextOf(window, state, i, 0);
                const std::string_view wanted = find->psz != nullptr ? find->psz : "";
                if ((find->flags & LVFI_PARTIAL) ? !StartsWithNoCase(text, wanted) : CompareNoCase(text, wanted) != 0)
                    continue;
            }
            return i;
        }
        return -1;
    }
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
        if (lParam == 0) return FALSE;
        Sort(window, state, wParam, lParam, message == LVM_SORTITEMSEX);
        return TRUE;
    default:
        return ViewMessage(window, state, message, wParam, lParam);
    }
}

LRESULT ListViewControl::ViewMessage(HWND window, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LVM_ENSUREVISIBLE:
        if (!state.Has(index)) return FALSE;
        EnsureVisible(window, state, index);
        return TRUE;
    case LVM_GETTOPINDEX:
        return state.top;
    case LVM_GETCOUNTPERPAGE:
        return RowsPerPage(window);
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On the way in rect->left names the wanted part, an LVIR_ value; the call reads it before
        // the rectangle is overwritten.
        if (!state.Has(index) || rect == nullptr) return FALSE;
        *rect = ItemRect(window, state, index, rect->left);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!state.Has(index) || rect == nullptr || rect->top < 0) return FALSE;
        const auto column = static_cast<std::size_t>(rect->top);
        if (column == 0) {
            *rect = ItemRect(window, state, index, rect->left);
            return TRUE;
        }
        if (column >= state.columns.size()) return FALSE;
        const RECT row = ItemRect(window, state, index, LVIR_BOUNDS);
        LONG left = 0;
        // With columns of 100, 50 and 80, sub-item 2 runs from 150 to 230.
        for (std::size_t c = 0; c < column; ++c)
            left += state.columns[c].width;
        *rect = RECT{left, row.top, left + state.columns[column].width, row.bottom};
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (hit == nullptr) return -1;
        hit->iItem = HitTest(window, state, hit->pt, hit->flags, hit->iSubItem);
        if (message == LVM_HITTEST) hit->iSubItem = 0;
        return hit->iItem;
    }
    case LVM_EDITLABEL:
        if (index == -1) {
            LabelEditor::End(window, true);
            return 0;
        }
        return reinterpret_cast<LRESULT>(EditLabel(window, index));
    case LVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(LabelEditor::EditOf(window));
    case LVM_SETIMAGELIST:
    case LVM_GETIMAGELIST: {
        HIMAGELIST* slot = index == LVSIL_NORMAL  ? &state.normalImages
                           : index == LVSIL_SMALL ? &state.smallImages
                           : index == LVSIL_STATE ? &state.stateImages
                                                  : nullptr;
        if (slot == nullptr) return 0;
        const HIMAGELIST previous = *slot;
        if (message == LVM_SETIMAGELIST) {
            *slot = reinterpret_cast<HIMAGELIST>(lParam);
            InvalidateRect(window, nullptr, TRUE);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = state.extendedStyle;
        // A zero mask means all the styles; otherwise bits outside the mask stay: 0x20 with mask
        // and value 4 becomes 0x24.
        const auto mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        state.extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        // Turning check boxes on gives every item an unchecked box.
        if (HasCheckBoxes(state) && !(previous & LVS_EX_CHECKBOXES))
            for (ListViewItem& item : state.items)
                if (!(item.state & LVIS_STATEIMAGEMASK)) item.state |= INDEXTOSTATEIMAGEMASK(1);
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return state.extendedStyle;
    default:
        return Input(window, state, message, wParam, lParam);
    }
}

// HandleLifeAndFont comes first, as the state may not exist yet or any more. Without a state,
// messages go to DefWindowProc; with one, LabelEditor takes those it answers for list and tree
// views before the chain begins.
LRESULT CALLBACK ListViewControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    ListViewState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    if (LabelEditor::HandleOwnerMessage(window, message, result)) return result;

    switch (message) {
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    default:
        return ColumnMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
