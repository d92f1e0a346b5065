/*
 * Keeps the tabs of a control as a list with a selected index and answers the TCM messages from
 * it. Positions are not stored: ItemRects works them out from the font and the texts whenever
 * painting, hit testing or a caller needs them. Clicks, arrow keys and TCM_SETCURFOCUS go through
 * SelectAsUser, which asks and then tells the parent, while TCM_SETCURSEL changes the index
 * silently. SetFocus and SendMessage can run handlers that change the tabs or end the window, so
 * the state is fetched again after them before it is used.
 */
#include "platform/mfc/detail/TabControl.h"

#include "platform/mfc/detail/TabPaint.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinInput.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Mfc::detail {

struct TabItem
{
    std::string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabState : ControlState
{
    std::vector<TabItem> items;
    // Index into items, or -1 for none. Inserting or deleting before the selected tab shifts it,
    // so that it stays on the same tab: 1 becomes 2 when a tab goes in at 0.
    int selected = -1;
};

namespace {

// Around the row of tabs, and between the control's edge and its display area.
constexpr int RowMargin = 2;
constexpr int AreaBorder = 4;
// Around a tab's text.
constexpr int TextPaddingX = 6;
constexpr int TextPaddingY = 3;

int IndexOf(WPARAM index)
{
    // Goes through the signed type, so that a caller's -1 arrives as -1 and is caught as negative.
    return static_cast<int>(static_cast<std::intptr_t>(index));
}

// The extent of text in the control's font, or in the default one before the control has a font.
SIZE TextExtent(HFONT font, const std::string& text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    // An empty text still has the font's height.
    const std::string measured = text.empty() ? std::string(" ") : text;
    GetTextExtentPoint32(dc, measured.c_str(), static_cast<int>(measured.size()), &size);
    if (text.empty()) size.cx = 0;
    // The font outlives this context, so it is taken out before the context is deleted.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return size;
}

int RowHeight(HFONT font)
{
    // A font 13 pixels high gives a row of 13 + 2 * 3 = 19.
    return TextExtent(font, {}).cy + 2 * TextPaddingY;
}

void CopyItemOut(const TabItem& item, TCITEM& out)
{
    if ((out.mask & TCIF_TEXT) && out.pszText != nullptr && out.cchTextMax > 0) {
        // cchTextMax counts the terminator: "Options" into a buffer of 5 leaves "Opti" and the
        // null.
        const std::size_t count = std::min(item.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
        std::memcpy(out.pszText, item.text.data(), count);
        out.pszText[count] = '\0';
    }
    if (out.mask & TCIF_IMAGE) out.iImage = item.image;
    if (out.mask & TCIF_PARAM) out.lParam = item.param;
    if (out.mask & TCIF_STATE) out.dwState = item.state & out.dwStateMask;
}

void CopyItemIn(const TCITEM& in, TabItem& item)
{
    if (in.mask & TCIF_TEXT) item.text = in.pszText != nullptr ? in.pszText : "";
    if (in.mask & TCIF_IMAGE) item.image = in.iImage;
    if (in.mask & TCIF_PARAM) item.param = in.lParam;
    // Bits outside the mask keep their value: state 5, mask 3 and new bits 2 give (5 & ~3) | 2 =
    // 6.
    if (in.mask & TCIF_STATE) item.state = (item.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

std::vector<RECT> ItemRects(const TabState& state)
{
    const int height = RowHeight(state.font);
    std::vector<RECT> rects;
    int left = RowMargin;
    for (const TabItem& item : state.items) {
        // Texts 30 and 20 pixels wide give tabs from 2 to 44 and from 44 to 76, with no gap
        // between them.
        const int width = TextExtent(state.font, item.text).cx + 2 * TextPaddingX;
        rects.push_back(RECT{left, RowMargin, left + width, RowMargin + height});
        left += width;
    }
    return rects;
}

int HitTest(const TabState& state, POINT point)
{
    const std::vector<RECT> rects = ItemRects(state);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const RECT& r = rects[i];
        // The right and bottom edges lie outside, so a point on the edge two tabs share belongs to
        // the right one alone.
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void AdjustRect(const TabState& state, bool larger, RECT& rect)
{
    const int header = RowMargin + RowHeight(state.font);
    // With a row height of 19 the header is 21, and the window rectangle {0, 0, 200, 100} shrinks
    // to the display area {4, 25, 196, 96}. With larger set the signs turn round, and the same
    // numbers lead back from the display area to the window.
    const int sign = larger ? -1 : 1;
    rect.left += sign * AreaBorder;
    rect.top += sign * (header + AreaBorder);
    rect.right -= sign * AreaBorder;
    rect.bottom -= sign * AreaBorder;
}

void Paint(HWND window, const TabState& state)
{
    const std::vector<RECT> rects = ItemRects(state);
    std::vector<PaintedTab> tabs;
    for (std::size_t i = 0; i < rects.size(); ++i)
        tabs.push_back({state.items[i].text, rects[i]});
    TabPaint::Paint(window, tabs, state.selected, RowMargin + RowHeight(state.font));
}

LRESULT InsertItem(HWND window, TabState& state, WPARAM index, const TCITEM& item)
{
    // An index out of range is accepted here: with 3 tabs, 99 appends and -1 puts the new tab
    // first.
    const int at = std::clamp(IndexOf(index), 0, static_cast<int>(state.items.size()));
    TabItem inserted;
    CopyItemIn(item, inserted);
    state.items.insert(state.items.begin() + at, std::move(inserted));
    // The first tab is selected as soon as it exists.
    if (state.selected < 0)
        state.selected = 0;
    else if (at <= state.selected)
        ++state.selected;
    InvalidateRect(window, nullptr, TRUE);
    return at;
}

LRESULT DeleteItem(HWND window, TabState& state, WPARAM index)
{
    const int at = IndexOf(index);
    // Unlike inserting, deleting refuses an index out of range and leaves the list as it is.
    if (at < 0 || at >= static_cast<int>(state.items.size())) return FALSE;
    state.items.erase(state.items.begin() + at);
    // Deleting the selected tab leaves none selected: the owner chooses which comes next.
    if (at == state.selected)
        state.selected = -1;
    else if (at < state.selected)
        --state.selected;
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

} // namespace

void TabControl::Register()
{
    static const bool registered = [] {
        ControlWindow::Register(WC_TABCONTROL, Procedure, LoadCursor(nullptr, IDC_ARROW));
        return true;
    }();
    static_cast<void>(registered);
}

bool TabControl::SelectAsUser(HWND window, int index)
{
    // The current tab and an index out of range are refused before the parent hears anything, so
    // an arrow key at either end of the row does nothing.
    const TabState* state = StateOf(window);
    if (state == nullptr || index < 0 || index >= static_cast<int>(state->items.size()) || index == state->selected)
        return false;
    const HWND parent = GetParent(window);
    NMHDR header{window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), TCN_SELCHANGING};
    // A nonzero answer keeps the old selection. The index has not moved yet, so a parent that
    // sends TCM_GETCURSEL from its handler learns which tab is being left.
    if (SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) != 0) return false;
    // The parent may have changed the tabs, or closed, while it was asked.
    TabState* changing = StateOf(window);
    if (changing == nullptr || index >= static_cast<int>(changing->items.size())) return false;
    // Stored before TCN_SELCHANGE goes out, so that the parent's handler reads the new index. The
    // state is not touched after that message, since the handler may close the window.
    changing->selected = index;
    InvalidateRect(window, nullptr, TRUE);
    header.code = TCN_SELCHANGE;
    SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    return true;
}

LRESULT CALLBACK TabControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    TabState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    const int count = static_cast<int>(state->items.size());
    // Answers null for an index outside the list. The count is taken when the message arrives, so
    // this is to be used before anything is sent that could change the tabs.
    const auto item = [&](WPARAM index) -> TabItem* {
        const int at = IndexOf(index);
        return at >= 0 && at < count ? &state->items[static_cast<std::size_t>(at)] : nullptr;
    };

    switch (message) {
    case WM_GETDLGCODE:
        // Asks a dialog to pass the arrow keys on; it would otherwise use them to move the focus
        // between controls.
        return DLGC_WANTARROWS;
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_LBUTTONDOWN: {
        // Each half is a signed coordinate: 0xFFFB has to read as -5, not as 65531.
        const POINT point{static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam))),
                          static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)))};
        const int hit = HitTest(*state, point);
        if (hit < 0) return 0;
        // The press takes the focus before the selection changes, so the control that had it finishes its edit
        // first (its kill-focus handling runs before the page is asked to let go); a refused change then leaves the
        // focus where the refusing page put it.
        SetFocus(window);
        // The handlers run by SetFocus may have destroyed this window or changed its selection, so
        // both are looked up again instead of using state.
        if (IsWindow(window) && StateOf(window) != nullptr && hit != StateOf(window)->selected)
            SelectAsUser(window, hit);
        return 0;
    }
    case WM_KEYDOWN:
        // With no tab selected, left asks for -2 and is refused, while right asks for 0 and
        // selects the first tab.
        if (wParam == VK_LEFT) SelectAsUser(window, state->selected - 1);
        if (wParam == VK_RIGHT) SelectAsUser(window, state->selected + 1);
        return 0;
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_INSERTITEM:
        if (lParam == 0) return -1;
        return InsertItem(window, *state, wParam, *reinterpret_cast<const TCITEM*>(lParam));
    case TCM_DELETEITEM:
        return DeleteItem(window, *state, wParam);
    case TCM_DELETEALLITEMS:
        state->items.clear();
        state->selected = -1;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEM: {
        const TabItem* found = item(wParam);
        if (found == nullptr || lParam == 0) return FALSE;
        CopyItemOut(*found, *reinterpret_cast<TCITEM*>(lParam));
        return TRUE;
    }
    case TCM_SETITEM: {
        TabItem* found = item(wParam);
        if (found == nullptr || lParam == 0) return FALSE;
        CopyItemIn(*reinterpret_cast<const TCITEM*>(lParam), *found);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case TCM_GETITEMRECT: {
        // This check also covers the index into the rectangles below, as there is one for each
        // tab.
        if (item(wParam) == nullptr || lParam == 0) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = ItemRects(*state)[static_cast<std::size_t>(IndexOf(wParam))];
        return TRUE;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return state->selected;
    // The parent is not notified. An index out of range leaves the selection alone and answers -1,
    // the same answer as when no tab was selected before.
    case TCM_SETCURSEL: {
        if (item(wParam) == nullptr) return -1;
        const int previous = state->selected;
        state->selected = IndexOf(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    // Unlike TCM_SETCURSEL, this asks the parent first, and the parent may refuse.
    case TCM_SETCURFOCUS:
        SelectAsUser(window, IndexOf(wParam));
        return 0;
    case TCM_HITTEST: {
        if (lParam == 0) return -1;
        auto& test = *reinterpret_cast<TCHITTESTINFO*>(lParam);
        const int hit = HitTest(*state, test.pt);
        // The padding around the text counts as label too, since the whole tab rectangle is
        // tested.
        test.flags = hit >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
        return hit;
    }
    case TCM_ADJUSTRECT:
        if (lParam != 0) AdjustRect(*state, wParam != 0, *reinterpret_cast<RECT*>(lParam));
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
