/*
 * Keeps a table of rows, each owning one cell object per column, and paints it in a window.
 * Changing the number of rows or columns follows one path: end any open edit, change the table,
 * correct the stored cell positions, then let LayoutChanged reset the scroll bars and repaint. The
 * item accessors find a cell through GetCell and forward to it. Painting and hit testing walk the
 * same lists of rows and columns in sight, so a point maps to the cell drawn there. Each row holds
 * as many cells as there are column widths, and neither fixed count exceeds its total.
 */
#include "platform/halvix/CGridCtrl.h"

#include "platform/halvix/CGridCell.h"
#include "platform/halvix/GV_DISPINFO.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels, the grid line included, for each row and column when it is made.
constexpr int DefaultRowHeight = 20;
constexpr int DefaultColumnWidth = 80;

} // namespace

IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_MESSAGE(WM_SETFONT, &CGridCtrl::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CGridCtrl::OnGetFont)
ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnEndInPlaceEdit)
ON_NOTIFY(GVN_CANCELLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnCancelInPlaceEdit)
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_pRtcDefault(RUNTIME_CLASS(CGridCell)), m_defaultCell(std::make_unique<CGridCell>()),
      m_defaultFixedCell(std::make_unique<CGridCell>()), m_crSelectionBk(GetSysColor(COLOR_HIGHLIGHT)),
      m_crSelectionText(GetSysColor(COLOR_HIGHLIGHTTEXT)), m_pfnCompare(&CGridCtrl::pfnCellTextCompare)
{
    // The window class has to exist before Create, or before a dialog template that names it is
    // loaded, so constructing the object registers it.
    RegisterWindowClass();
    m_defaultCell->SetTextClr(GetSysColor(COLOR_WINDOWTEXT));
    m_defaultCell->SetBackClr(GetSysColor(COLOR_WINDOW));
    m_defaultFixedCell->SetTextClr(GetSysColor(COLOR_BTNTEXT));
    m_defaultFixedCell->SetBackClr(GetSysColor(COLOR_BTNFACE));
    for (CGridCellBase* cell : {m_defaultCell.get(), m_defaultFixedCell.get()})
        cell->SetGrid(this);
    // Columns come first so that each new row is made with its full set of cells. The fixed counts
    // come last because they may raise the totals: with 0 rows and 1 fixed row the grid ends up
    // with 1 row.
    SetColumnCount(nCols);
    SetRowCount(nRows);
    SetFixedColumnCount(nFixedCols);
    SetFixedRowCount(nFixedRows);
}

// The window goes while the grid is still whole, so an open edit can end into it.
CGridCtrl::~CGridCtrl()
{
    if (m_hWnd != nullptr) DestroyWindow();
}

void CGridCtrl::RegisterWindowClass() const
{
    WNDCLASS existing{};
    // Each grid constructed comes through here, but a class name can be registered only once per
    // module, so later grids stop at this test.
    if (GetClassInfo(nullptr, GRIDCTRL_CLASSNAME, &existing)) return;
    // CS_DBLCLKS is what makes Windows send the double clicks that start an edit. There is no
    // background brush, since OnDraw fills the client area itself.
    const WNDCLASS wc{CS_DBLCLKS, &::DefWindowProc,  0, 0, nullptr, nullptr, LoadCursor(nullptr, IDC_ARROW), nullptr,
                      nullptr,    GRIDCTRL_CLASSNAME};
    RegisterClass(&wc);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (!CWnd::Create(GRIDCTRL_CLASSNAME, "", dwStyle, rect, pParentWnd, nID)) return FALSE;
    // FALSE leaves out the repaint. The font arrives through OnSetFont, which keeps only the
    // handle, so the parent's font must outlive its use here.
    if (pParentWnd != nullptr && pParentWnd->GetFont() != nullptr) SetFont(pParentWnd->GetFont(), FALSE);
    ResetScrollBars();
    return TRUE;
}

// A grid placed in a dialog template was given the dialog's font before it had its object to keep it.
void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    if (m_hFont == nullptr && GetParent() != nullptr && GetParent()->GetFont() != nullptr)
        m_hFont = static_cast<HFONT>(GetParent()->GetFont()->GetSafeHandle());
    ResetScrollBars();
}

LRESULT CGridCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The handle is neither copied nor owned. A nonzero lParam is the sender's request for an
    // immediate redraw.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0) Invalidate();
    return 0;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CGridCtrl::LayoutChanged()
{
    // The setters also run from the constructor and before Create, when there is no window to
    // scroll or repaint. Create and PreSubclassWindow reset the bars once there is one.
    if (m_hWnd == nullptr) return;
    ResetScrollBars();
    Invalidate();
}

int CGridCtrl::InitialiseGrid()
{
    return TRUE;
}

// Makes a cell of the default class, already tied to this grid. When the class cannot be created,
// or its object is not a grid cell, a plain CGridCell takes its place, so the result is never
// null.
std::unique_ptr<CGridCellBase> CGridCtrl::NewCell() const
{
    std::unique_ptr<CObject> made(m_pRtcDefault->CreateObject());
    // For a moment both pointers own the same object. Releasing the first on success leaves one
    // owner; when the cast fails, the first still deletes the object.
    std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(made.get()));
    if (cell)
        made.release();
    else
        cell = std::make_unique<CGridCell>();
    cell->SetGrid(const_cast<CGridCtrl*>(this));
    return cell;
}

// One cell per column width, which is what lets GetCell index a row after checking only the column
// count.
CGridCtrl::Row CGridCtrl::NewRow(int height) const
{
    Row row{height, {}};
    for (std::size_t c = 0; c < m_columnWidths.size(); ++c)
        row.cells.push_back(NewCell());
    return row;
}

BOOL CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0) return FALSE;
    // The editor may belong to a row about to go, so it has to finish while its cell still exists.
    EndInPlaceEdit();
    while (GetRowCount() > nRows)
        m_rows.pop_back();
    while (GetRowCount() < nRows)
        m_rows.push_back(NewRow(DefaultRowHeight));
    // Shrinking keeps the fixed rows within the grid: 3 fixed rows cut to 2 rows leave 2 fixed. A
    // focus or selection start in a removed row becomes no cell at all.
    m_nFixedRows = std::min(m_nFixedRows, nRows);
    if (m_idCurrentCell.row >= nRows) m_idCurrentCell = CCellID();
    if (m_SelectionStartCell.row >= nRows) m_SelectionStartCell = CCellID();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0) return FALSE;
    EndInPlaceEdit();
    m_columnWidths.resize(static_cast<std::size_t>(nCols), DefaultColumnWidth);
    for (Row& row : m_rows) {
        // The resize only ever shrinks a row. Growing that way would add null pointers, so missing
        // cells are made one by one below.
        row.cells.resize(static_cast<std::size_t>(std::min<int>(nCols, static_cast<int>(row.cells.size()))));
        while (static_cast<int>(row.cells.size()) < nCols)
            row.cells.push_back(NewCell());
    }
    m_nFixedCols = std::min(m_nFixedCols, nCols);
    if (m_idCurrentCell.col >= nCols) m_idCurrentCell = CCellID();
    if (m_SelectionStartCell.col >= nCols) m_SelectionStartCell = CCellID();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0) return FALSE;
    // The missing rows are added before the fixed count rises, so the layout is not worked out
    // with more fixed rows than rows.
    if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
    m_nFixedRows = nFixedRows;
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0) return FALSE;
    if (nFixedCols > GetColumnCount()) SetColumnCount(nFixedCols);
    m_nFixedCols = nFixedCols;
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    // A height of 0 is accepted. Such a row can't be hit by GetCellFromPt, because no point lies
    // between its top and its bottom.
    if (nRow < 0 || nRow >= GetRowCount() || height < 0) return FALSE;
    m_rows[static_cast<std::size_t>(nRow)].height = height;
    LayoutChanged();
    return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    return nRow >= 0 && nRow < GetRowCount() ? m_rows[static_cast<std::size_t>(nRow)].height : -1;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= GetColumnCount() || width < 0) return FALSE;
    m_columnWidths[static_cast<std::size_t>(nCol)] = width;
    LayoutChanged();
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    return nCol >= 0 && nCol < GetColumnCount() ? m_columnWidths[static_cast<std::size_t>(nCol)] : -1;
}

// The fixed count stays as it is, so a row inserted at 0 in a grid with one fixed row becomes the
// header and the old header becomes an ordinary row.
int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow)
{
    if (nRow < -1 || nRow > GetRowCount()) return -1;
    EndInPlaceEdit();
    const int row = nRow == -1 ? GetRowCount() : nRow;
    m_rows.insert(m_rows.begin() + row, NewRow(DefaultRowHeight));
    if (GetColumnCount() > 0) m_rows[static_cast<std::size_t>(row)].cells.front()->SetText(strHeading);
    // The focus and the selection start stay on the cells they named: a focus in row 3 moves to
    // row 4 when a row goes in at 2.
    for (CCellID* cell : {&m_idCurrentCell, &m_SelectionStartCell})
        if (cell->IsValid() && cell->row >= row) ++cell->row;
    LayoutChanged();
    return row;
}

int CGridCtrl::InsertColumn(LPCTSTR strHeading, UINT nFormat, int nCol)
{
    if (nCol < -1 || nCol > GetColumnCount()) return -1;
    EndInPlaceEdit();
    const int col = nCol == -1 ? GetColumnCount() : nCol;
    m_columnWidths.insert(m_columnWidths.begin() + col, DefaultColumnWidth);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        auto& cells = m_rows[r].cells;
        CGridCellBase& cell = **cells.insert(cells.begin() + col, NewCell());
        // Only header cells take the heading and format; the column's other cells stay as NewCell
        // made them.
        if (static_cast<int>(r) < m_nFixedRows) {
            cell.SetText(strHeading);
            cell.SetFormat(nFormat);
        }
    }
    for (CCellID* cell : {&m_idCurrentCell, &m_SelectionStartCell})
        if (cell->IsValid() && cell->col >= col) ++cell->col;
    LayoutChanged();
    return col;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
    EndInPlaceEdit();
    m_rows.erase(m_rows.begin() + nRow);
    // Removing a header shortens the header block, so the first ordinary row does not slide into
    // it.
    if (nRow < m_nFixedRows) --m_nFixedRows;
    for (CCellID* cell : {&m_idCurrentCell, &m_SelectionStartCell}) {
        if (cell->row == nRow)
            *cell = CCellID();
        else if (cell->row > nRow)
            --cell->row;
    }
    // The kept selection stores positions, which would name other rows after the shift.
    m_keptSelection.clear();
    LayoutChanged();
    return TRUE;
}

// Takes its own copy of the list, so sorting and trimming leave the caller's untouched. An open
// edit ends only once at least one row is known to go.
BOOL CGridCtrl::DeleteRows(std::vector<int> rows)
{
    // Order and uniqueness are needed by the two searches below: in a grid of 10 rows, {5, 2, 2,
    // 99} becomes {2, 5}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= GetRowCount(); });
    if (rows.empty()) return FALSE;
    EndInPlaceEdit();
    // Each kept row moves up by the number of deleted rows above it: one pass, however many go.
    const auto below = [&rows](int row) {
        // The offset found is the count of deleted rows before this one: with {2, 5}, row 3 gives
        // 1 and moves to 2, and row 7 gives 2 and moves to 5.
        return static_cast<int>(std::lower_bound(rows.begin(), rows.end(), row) - rows.begin());
    };
    const auto deleted = [&rows](int row) { return std::binary_search(rows.begin(), rows.end(), row); };
    for (CCellID* cell : {&m_idCurrentCell, &m_SelectionStartCell}) {
        if (cell->row < 0) continue;
        if (deleted(cell->row))
            *cell = CCellID();
        else
            cell->row -= below(cell->row);
    }
    // The fixed count is also the index of the first ordinary row, so the same count fits: 3 fixed
    // rows less {2, 5} leave 2.
    m_nFixedRows -= below(m_nFixedRows);
    std::size_t kept = 0;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (deleted(static_cast<int>(r))) continue;
        // Rows already in place are skipped, because moving a row onto itself could lose its
        // cells.
        if (kept != r) m_rows[kept] = std::move(m_rows[r]);
        ++kept;
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(kept), m_rows.end());
    m_keptSelection.clear();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::DeleteAllItems()
{
    EndInPlaceEdit();
    m_rows.clear();
    m_columnWidths.clear();
    m_nFixedRows = 0;
    m_nFixedCols = 0;
    m_idCurrentCell = CCellID();
    m_SelectionStartCell = CCellID();
    m_keptSelection.clear();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::IsValid(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColumnCount();
}

// The grid keeps ownership. The pointer survives sorting and row moves, since only the owning
// pointers move, but it dies when the cell is removed or its type is changed.
CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol)) return nullptr;
    return m_rows[static_cast<std::size_t>(nRow)].cells[static_cast<std::size_t>(nCol)].get();
}

// Builds the replacement completely before touching the grid, so a class that can't be created
// leaves the old cell in place.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass)
{
    CGridCellBase* old = GetCell(nRow, nCol);
    if (old == nullptr || pRuntimeClass == nullptr || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    std::unique_ptr<CObject> made(pRuntimeClass->CreateObject());
    auto* cell = dynamic_cast<CGridCellBase*>(made.get());
    if (cell == nullptr) return FALSE;
    // The open editor ends into the old cell first, so the text typed is there to be copied.
    if (old->IsEditing()) EndInPlaceEdit();
    *cell = *old;
    // Set after the copy, so the new cell points at this grid whatever the assignment carried
    // over.
    cell->SetGrid(this);
    // The grid's own pointer takes over the new cell on the next line, and that deletes the old
    // one.
    made.release();
    m_rows[static_cast<std::size_t>(nRow)].cells[static_cast<std::size_t>(nCol)].reset(cell);
    RedrawCell(nRow, nCol);
    return TRUE;
}

BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* pRuntimeClass)
{
    if (pRuntimeClass == nullptr || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    // Existing cells keep their class; NewCell reads this for later ones.
    m_pRtcDefault = pRuntimeClass;
    return TRUE;
}

CGridCellBase* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const
{
    return bFixedRow || bFixedCol ? m_defaultFixedCell.get() : m_defaultCell.get();
}

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) const
{
    if (!IsValid(nRow, nCol) || pRect == nullptr) return FALSE;
    // The scroll offset is already in these positions. A column 80 wide starting at 80 gives left
    // 80 and right 159, and the line is drawn at pixel 159.
    const int top = RowTop(nRow);
    const int left = ColumnLeft(nCol);
    // The grid line takes the last pixel of each column and row.
    *pRect = RECT{left, top, left + GetColumnWidth(nCol) - 1, top + GetRowHeight(nRow) - 1};
    return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const
{
    CCellID cell;
    // Tops add up from 0 over the rows in sight, so scrolling needs no correction. With rows 20
    // high, 1 fixed and 3 scrolled out, y = 25 falls in the second row in sight, row 4.
    for (int top = 0; const int r : RowsInSight()) {
        if (point.y >= top && point.y < top + GetRowHeight(r)) cell.row = r;
        top += GetRowHeight(r);
    }
    for (int left = 0; const int c : ColumnsInSight()) {
        if (point.x >= left && point.x < left + GetColumnWidth(c)) cell.col = c;
        left += GetColumnWidth(c);
    }
    // A point that meets a row but no column, or the reverse, is turned into no cell rather than
    // left half filled.
    return cell.IsValid() ? cell : CCellID();
}

// Like the setters below, it changes the cell directly, without the notification an edit sends the
// parent. The redraw's result is ignored, so the call also succeeds before the window exists.
BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetText(str);
    RedrawCell(nRow, nCol);
    return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? CString(cell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    // No redraw follows, unlike in the other setters.
    cell->SetData(lParam);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetState(state);
    RedrawCell(nRow, nCol);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? static_cast<UINT>(cell->GetState()) : 0;
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int image)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetImage(image);
    RedrawCell(nRow, nCol);
    return TRUE;
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetImage() : -1;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetFormat(nFormat);
    RedrawCell(nRow, nCol);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? static_cast<UINT>(cell->GetFormat()) : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetBackClr(cr);
    RedrawCell(nRow, nCol);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetBackClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetTextClr(cr);
    RedrawCell(nRow, nCol);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetTextClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* plf)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (cell == nullptr) return FALSE;
    cell->SetFont(plf);
    RedrawCell(nRow, nCol);
    return TRUE;
}

const LOGFONT* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetFont() : nullptr;
}

// Takes the top and bottom from the first column and the sides from the window, so the whole strip
// is repainted whichever columns are in sight.
BOOL CGridCtrl::RedrawRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount() || m_hWnd == nullptr) return FALSE;
    if (!IsRowInSight(nRow)) return TRUE;
    CRect first;
    if (GetColumnCount() == 0 || !GetCellRect(nRow, 0, &first)) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The extra pixel takes in the grid line under the row, which GetCellRect leaves out.
    CRect row(client.left, first.top, client.right, first.bottom + 1);
    InvalidateRect(&row, FALSE);
    return TRUE;
}

BOOL CGridCtrl::RedrawCell(int nRow, int nCol)
{
    if (m_hWnd != nullptr && IsValid(nRow, nCol) && !IsRowInSight(nRow)) return TRUE;
    CRect rect;
    if (m_hWnd == nullptr || !GetCellRect(nRow, nCol, &rect)) return FALSE;
    // Grows the right and bottom by one pixel so the cell's grid lines are repainted too.
    rect.InflateRect(0, 0, 1, 1);
    InvalidateRect(&rect, FALSE);
    return TRUE;
}

int CGridCtrl::pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    const auto* a = reinterpret_cast<const CGridCellBase*>(lParam1);
    const auto* b = reinterpret_cast<const CGridCellBase*>(lParam2);
    // Compares character by character, so "10" sorts before "9"; pfnCellNumericCompare puts them
    // in number order.
    return CString(a->GetText()).Compare(b->GetText());
}

int CGridCtrl::pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    const long long a = std::strtoll(reinterpret_cast<const CGridCellBase*>(lParam1)->GetText(), nullptr, 10);
    const long long b = std::strtoll(reinterpret_cast<const CGridCellBase*>(lParam2)->GetText(), nullptr, 10);
    // Comparing instead of subtracting avoids overflow between far-apart values. A text without a
    // leading number counts as 0.
    return a < b ? -1 : (a > b ? 1 : 0);
}

BOOL CGridCtrl::SortItems(int nCol, BOOL bAscending, LPARAM data)
{
    if (nCol < 0 || nCol >= GetColumnCount() || m_pfnCompare == nullptr) return FALSE;
    EndInPlaceEdit();
    // Cells travel with their rows and keep their addresses, so this pointer finds the focus again
    // after the sort. It is null when nothing has the focus.
    const CGridCellBase* focus = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    const auto column = static_cast<std::size_t>(nCol);
    std::stable_sort(m_rows.begin() + m_nFixedRows, m_rows.end(), [&](const Row& a, const Row& b) {
        const int order = m_pfnCompare(reinterpret_cast<LPARAM>(a.cells[column].get()),
                                       reinterpret_cast<LPARAM>(b.cells[column].get()), data);
        // Both directions are strict comparisons, as the sort requires. Descending tests for order
        // > 0 instead of reversing the result, so equal rows keep their order there too.
        return bAscending ? order < 0 : order > 0;
    });
    for (int r = 0; r < GetRowCount() && focus != nullptr; ++r)
        if (GetCell(r, m_idCurrentCell.col) == focus) m_idCurrentCell.row = r;
    // These hold row numbers from before the sort, which may now name other rows.
    m_SelectionStartCell = CCellID();
    m_keptSelection.clear();
    if (m_hWnd != nullptr) Invalidate();
    return TRUE;
}

void CGridCtrl::OnPaint()
{
    // Constructing the paint DC marks the window's invalid area as painted; without it Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // Reports the background as erased, because OnDraw fills the whole client area and a separate
    // erase would flicker.
    return TRUE;
}

void CGridCtrl::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    // Covers the space right of and below the cells as well, which no cell paints.
    pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    CPen lines(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    CPen* previous = pDC->SelectObject(&lines);
    // The columns are the same for each row, so they are worked out once.
    const std::vector<int> columns = ColumnsInSight();
    for (int top = 0; const int r : RowsInSight()) {
        if (top >= client.bottom) break;
        for (int left = 0; const int c : columns) {
            if (left >= client.right) break;
            // The grid line takes the last pixel of each column and row.
            const CRect rect(left, top, left + GetColumnWidth(c) - 1, top + GetRowHeight(r) - 1);
            GetCell(r, c)->Draw(pDC, r, c, rect, TRUE);
            // LineTo leaves out its end point, hence left - 1. For a cell rectangle 0, 0, 79, 19
            // the line runs down x = 79 and back along y = 19 as far as x = 0.
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom);
            pDC->LineTo(rect.left - 1, rect.bottom);
            left += GetColumnWidth(c);
        }
        top += GetRowHeight(r);
    }
    // The pen has to leave the DC before it is destroyed at the end of this method.
    pDC->SelectObject(previous);
}
