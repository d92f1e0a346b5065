// Where the grid's cells lie as it scrolls, its scroll bars, and the widths its cells need.
#include "platform/halvix/CGridCtrl.h"

#include "platform/mfc/CClientDC.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinScrollBar.h"
#include "platform/win/WinStyles.h"

#include <algorithm>
#include <limits>

// Gives the top edge relative to the client area, and works for rows scrolled out as well. With
// all rows 20 high, one fixed row and a scroll position of 3, row 4 is the first below the header:
// row 6 gives 20 + 40 = 60, and row 2 gives 20 - 40 = -20.
int CGridCtrl::RowTop(int nRow) const
{
    const int first = m_nFixedRows + m_nVScrollPos;
    int top = 0;
    for (int r = 0; r < std::min(nRow, m_nFixedRows); ++r)
        top += GetRowHeight(r);
    if (nRow < m_nFixedRows) return top;
    for (int r = first; r < nRow; ++r)
        top += GetRowHeight(r);
    for (int r = nRow; r < first; ++r)
        top -= GetRowHeight(r);
    return top;
}

// The same reckoning as RowTop, with widths: fixed columns keep their place, the others are
// measured from the first one shown.
int CGridCtrl::ColumnLeft(int nCol) const
{
    const int first = m_nFixedCols + m_nHScrollPos;
    int left = 0;
    for (int c = 0; c < std::min(nCol, m_nFixedCols); ++c)
        left += GetColumnWidth(c);
    if (nCol < m_nFixedCols) return left;
    for (int c = first; c < nCol; ++c)
        left += GetColumnWidth(c);
    for (int c = nCol; c < first; ++c)
        left -= GetColumnWidth(c);
    return left;
}

bool CGridCtrl::IsRowScrolledOut(int nRow) const
{
    // Tells only of rows hidden above. With one fixed row and position 3 these are rows 1 to 3; a
    // row below the window's lower edge gives false.
    return nRow >= m_nFixedRows && nRow < m_nFixedRows + m_nVScrollPos;
}

bool CGridCtrl::IsColumnScrolledOut(int nCol) const
{
    return nCol >= m_nFixedCols && nCol < m_nFixedCols + m_nHScrollPos;
}

std::vector<int> CGridCtrl::RowsInSight() const
{
    // Only as far down as the window reaches, so a long grid is drawn and searched at the cost of what shows.
    int room = std::numeric_limits<int>::max();
    // Without a window there is no height to limit the search, so all rows from the scroll
    // position on count as in sight.
    if (m_hWnd != nullptr) {
        CRect client;
        GetClientRect(&client);
        room = client.Height();
    }
    std::vector<int> rows;
    int top = 0;
    for (int r = 0; r < GetRowCount() && r < m_nFixedRows; ++r) {
        rows.push_back(r);
        top += GetRowHeight(r);
    }
    // The test looks at the row's top, so a last row that is cut off still counts: with rows 30
    // high and a client height of 100, the fourth starts at 90 and is included.
    for (int r = m_nFixedRows + m_nVScrollPos; r < GetRowCount() && top < room; ++r) {
        rows.push_back(r);
        top += GetRowHeight(r);
    }
    return rows;
}

bool CGridCtrl::IsRowInSight(int nRow) const
{
    const std::vector<int> shown = RowsInSight();
    return std::find(shown.begin(), shown.end(), nRow) != shown.end();
}

std::vector<int> CGridCtrl::ColumnsInSight() const
{
    std::vector<int> cols;
    // Unlike the rows, columns are not cut off at the window's far edge; only those scrolled out
    // on the left are missing.
    for (int c = 0; c < GetColumnCount(); ++c)
        if (!IsColumnScrolledOut(c)) cols.push_back(c);
    return cols;
}

// Finds the greatest useful scroll position by filling the window backwards from the last item.
// With a height of 100, one fixed row and ten rows in all, each 20 high, 80 remain; rows 9 to 6
// fill them, first ends at 6 and the result is 5. When everything fits, the result is 0 and no bar
// is needed.
int CGridCtrl::LastScrollPos(int bar) const
{
    if (m_hWnd == nullptr) return 0;
    CRect client;
    GetClientRect(&client);
    const bool vertical = bar == SB_VERT;
    const int count = vertical ? GetRowCount() : GetColumnCount();
    const int fixed = vertical ? m_nFixedRows : m_nFixedCols;
    const auto size = [&](int i) { return vertical ? GetRowHeight(i) : GetColumnWidth(i); };
    int room = vertical ? client.Height() : client.Width();
    for (int i = 0; i < fixed; ++i)
        room -= size(i);
    // The last items that fit whole; at least one, so every item can be scrolled to.
    int first = count;
    // The test for first == count accepts the last item without measuring it, even when it is
    // larger than the room left.
    while (first > fixed && (first == count || size(first - 1) <= room)) {
        room -= size(first - 1);
        --first;
    }
    // If there are fewer items than fixed ones, the difference is negative and 0 is returned.
    return std::max(0, first - fixed);
}

void CGridCtrl::ResetScrollBars()
{
    // Showing or hiding a bar changes the client size and so comes back here through OnSize; the
    // flag ends that nested call at once.
    if (m_hWnd == nullptr || m_bResettingBars) return;
    m_bResettingBars = true;
    // A bar that shows narrows the client area, which may call for the other bar: two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        for (const int bar : {SB_VERT, SB_HORZ}) {
            const bool needed = LastScrollPos(bar) > 0;
            const bool shown = (GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
            if (needed != shown) ShowScrollBar(static_cast<UINT>(bar), needed);
        }
    }
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const int last = LastScrollPos(bar);
        int& position = bar == SB_VERT ? m_nVScrollPos : m_nHScrollPos;
        // When rows are removed or the window grows, the old position may lie past the new end and
        // is pulled back.
        position = std::min(position, last);
        if (!(GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) continue;
        const int scrollable = bar == SB_VERT ? GetRowCount() - m_nFixedRows : GetColumnCount() - m_nFixedCols;
        // Windows lets the thumb go no further than maximum - page + 1. With 9 scrollable rows and
        // a last position of 5, the range is 0 to 8 and the page 4, so the thumb stops at 8 - 4 +
        // 1 = 5, in step with LastScrollPos.
        SCROLLINFO info{sizeof info,
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        scrollable - 1,
                        static_cast<UINT>(scrollable - last),
                        position,
                        0};
        SetScrollInfo(bar, &info, TRUE);
    }
    m_bResettingBars = false;
}

void CGridCtrl::Scroll(int bar, int position)
{
    int& current = bar == SB_VERT ? m_nVScrollPos : m_nHScrollPos;
    position = std::clamp(position, 0, LastScrollPos(bar));
    // A request that changes nothing returns before the open edit is touched.
    if (position == current) return;
    // The editor would stay where its cell was; the end of its edit may change the grid.
    EndInPlaceEdit();
    // Limited a second time, since ending the edit may have removed rows or columns and so lowered
    // the last position.
    current = std::clamp(position, 0, LastScrollPos(bar));
    if (GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) SetScrollPos(bar, current, TRUE);
    Invalidate();
}

void CGridCtrl::OnScroll(int bar, UINT nSBCode, UINT nPos)
{
    const int current = bar == SB_VERT ? m_nVScrollPos : m_nHScrollPos;
    const int last = LastScrollPos(bar);
    const int scrollable = bar == SB_VERT ? GetRowCount() - m_nFixedRows : GetColumnCount() - m_nFixedCols;
    // A page is the number of items that fit on the last screen, and at least 1, so that paging
    // moves on even in a tiny window.
    const int page = std::max(1, scrollable - last);
    switch (nSBCode) {
    case SB_LINEUP:
        Scroll(bar, current - 1);
        break;
    case SB_LINEDOWN:
        Scroll(bar, current + 1);
        break;
    case SB_PAGEUP:
        Scroll(bar, current - page);
        break;
    case SB_PAGEDOWN:
        Scroll(bar, current + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The position is followed while the thumb is being dragged, not only when it is released.
        Scroll(bar, static_cast<int>(nPos));
        break;
    case SB_TOP:
        Scroll(bar, 0);
        break;
    case SB_BOTTOM:
        Scroll(bar, last);
        break;
    default:
        break;
    }
}

void CGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A scroll bar control of its own passes a pointer; the bars that belong to the window pass
    // null, and only those move the cells.
    if (pScrollBar != nullptr) {
        CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(SB_HORZ, nSBCode, nPos);
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr) {
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(SB_VERT, nSBCode, nPos);
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol) || m_hWnd == nullptr) return;
    CRect client;
    GetClientRect(&client);
    if (nRow >= m_nFixedRows) {
        // First scrolls back if the row lies above the first one shown, then goes forward one row
        // at a time until its lower edge fits. Heights may differ, so each step is measured
        // afresh. With rows 20 high, one fixed row and a height of 100, going from position 0 to
        // row 6 stops at position 2. A row taller than the window stops once it is at the top,
        // which ends the loop.
        int position = std::min(m_nVScrollPos, nRow - m_nFixedRows);
        for (Scroll(SB_VERT, position);
             RowTop(nRow) + GetRowHeight(nRow) > client.bottom && position < nRow - m_nFixedRows;)
            Scroll(SB_VERT, ++position);
    }
    if (nCol >= m_nFixedCols) {
        // The same for columns, with the right edge as the limit.
        int position = std::min(m_nHScrollPos, nCol - m_nFixedCols);
        for (Scroll(SB_HORZ, position);
             ColumnLeft(nCol) + GetColumnWidth(nCol) > client.right && position < nCol - m_nFixedCols;)
            Scroll(SB_HORZ, ++position);
    }
}

void CGridCtrl::AutoSizeColumns()
{
    for (int c = 0; c < GetColumnCount(); ++c)
        AutoSizeColumn(c);
}

BOOL CGridCtrl::AutoSizeColumn(int nCol)
{
    if (nCol < 0 || nCol >= GetColumnCount() || m_hWnd == nullptr) return FALSE;
    CClientDC dc(this);
    int width = 0;
    // Every row is measured, including fixed ones and those out of sight, so the cost grows with
    // the length of the grid. Without any rows the column becomes one pixel wide.
    for (int r = 0; r < GetRowCount(); ++r)
        width = std::max<int>(width, GetCell(r, nCol)->GetCellExtent(r, nCol, &dc).cx);
    // One more pixel for the grid line.
    return SetColumnWidth(nCol, width + 1);
}
