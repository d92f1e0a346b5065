/*
 * Keeps the cells on screen and the records behind the data provider in step. A finished edit goes
 * to the record through UpdateDataFromCell, and the rest of its row is then read back, since one
 * value may change others. m_editedCell remembers where the last edit started, and EndEditing
 * pushes that cell. Methods that remove rows therefore end the edit first, while the row numbers
 * still hold, and correct or reset m_editedCell afterwards.
 */
#include "controls/CLineGrid.h"

#include "resources/tables/ObjectPictures.h"

#include "platform/halvix/GV_DISPINFO.h"
#include "platform/mfc/AfxFindResourceHandle.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinSystem.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int PictureSize = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

} // namespace

IMPLEMENT_DYNAMIC(CLineGrid, CGridCtrl)

BEGIN_MESSAGE_MAP(CLineGrid, CGridCtrl)
ON_NOTIFY(CGridCtrl::GVN_ENDLABELEDIT, CGridCtrl::IDC_INPLACE_CONTROL, &CLineGrid::OnEndInPlaceEdit)
END_MESSAGE_MAP()

CLineGrid::CLineGrid(ILineGridDataProvider& dataProvider, ILineGridUIProvider& uiProvider, CWnd* notifyWindow)
    : CGridCtrl(0, 0, 0, 0), m_notifyWindow(notifyWindow), m_dataProvider(dataProvider), m_uiProvider(uiProvider)
{
}

int CLineGrid::InitialiseGrid()
{
    const int columns = m_dataProvider.GetColumnCount();
    SetColumnCount(columns);
    SetFixedColumnCount(0);
    // A rebuild shrinks the grid to its title row, so lines of an earlier build do not survive it.
    SetRowCount(1);
    SetFixedRowCount(1);

    CRect client;
    if (GetSafeHwnd() != nullptr) GetClientRect(&client);
    int left = client.Width();
    int sharing = 0;
    std::vector<int> widths;
    for (int c = 0; c < columns; ++c) {
        widths.push_back(m_uiProvider.GetColumnWidth(c));
        SetItemText(0, c, m_dataProvider.GetColumnTitle(c));
        left -= widths.back();
        if (widths.back() == 0) ++sharing;
    }
    // With a client 300 pixels wide and widths of 100, 0 and 0, 200 pixels are left for two
    // columns and each gets 100. If the fixed widths already fill the client, the sharing columns
    // still get 1 pixel. Without a sharing column the value goes unused, and the test avoids a
    // division by zero.
    const int share = sharing == 0 ? 1 : std::max(1, left / sharing);
    for (int c = 0; c < columns; ++c)
        SetColumnWidth(c, widths[static_cast<std::size_t>(c)] != 0 ? widths[static_cast<std::size_t>(c)] : share);

    // The strip of the last build is freed, not just let go: editors rebuild their grids often.
    SetImageList(nullptr);
    m_imageList.DeleteImageList();
    m_bitmap.DeleteObject();
    // Without the picture resource the grid still works, only with no image list.
    if (AfxFindResourceHandle(MAKEINTRESOURCE(Resources::Images::IDB_OBJECT_PICTURES), RT_BITMAP) != nullptr &&
        m_bitmap.LoadBitmap(Resources::Images::IDB_OBJECT_PICTURES)) {
        BITMAP description{};
        m_bitmap.GetBitmap(&description);
        // The strip holds one picture per 16 pixels of width: a bitmap 64 pixels wide gives 4.
        m_imageList.Create(PictureSize, PictureSize, ILC_COLOR24 | ILC_MASK, description.bmWidth / PictureSize, 0);
        m_imageList.Add(&m_bitmap, Transparent);
        SetImageList(&m_imageList);
    }
    SetFixedRowSelection(FALSE);
    SetFixedColumnSelection(FALSE);
    return TRUE;
}

int CLineGrid::AddNewLine()
{
    EndEditing();
    return AddGridItem();
}

int CLineGrid::AddGridItem()
{
    const int row = InsertRow("", -1);
    // Row 0 is the title row, so only 1 and above can be a new line.
    if (row < 1) return -1;
    SetRowHeight(row, m_uiProvider.GetRowHeight());
    const int line = row - 1;
    for (int c = 0; c < GetColumnCount(); ++c) {
        // The cell class is set before the cell is fetched, so that the provider fills a cell of
        // the right class.
        if (CRuntimeClass* cellClass = m_dataProvider.GetColumnCellClass(c)) SetCellType(row, c, cellClass);
        CGridCellBase* cell = GetCell(row, c);
        m_dataProvider.InitialiseCell(line, c, cell);
        ApplyCellLook(line, c, *cell);
        const int image = m_uiProvider.GetCellImage(line, c, cell);
        // A negative index leaves alone an image that InitialiseCell may have set.
        if (image >= 0) cell->SetImage(image);
    }
    RedrawWholeGrid();
    return line;
}

bool CLineGrid::RemoveLine(int line, bool redraw)
{
    if (line < 0 || line >= GetRowCount() - 1) return false;
    EndEditing();
    // The provider gets no OnCellDeleted here, unlike in DeleteSelection.
    DeleteRow(line + 1);
    ForgetRow(line + 1);
    if (redraw) RedrawWholeGrid();
    return true;
}

void CLineGrid::DeleteSelection()
{
    if (!GetSelectedCellRange().IsValid()) return;
    // The edit is pushed while its line still exists.
    EndEditing();
    // The provider hears of the lines from the bottom up; the rows then go together.
    std::vector<int> rows = GetSelectedRows();
    // The title row may be part of the selection but must stay.
    std::erase_if(rows, [this](int row) { return row < 1 || row >= GetRowCount(); });
    // ForgetRow needs this order. With the edited cell in row 5 and rows 2 and 5 going, row 5
    // comes first and clears it; the other way round, row 2 would move it to 4 and row 5 would no
    // longer match.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows) {
        for (int c = 0; c < GetColumnCount(); ++c)
            if (CGridCellBase* cell = GetCell(row, c)) m_dataProvider.OnCellDeleted(c, cell);
        // The rows themselves are still in place during this loop, so the provider can read every
        // cell it is told about.
        ForgetRow(row);
    }
    DeleteRows(rows);
    RedrawWholeGrid();
    m_dataProvider.OnLinesDeleted();
}

void CLineGrid::RemoveAllLines()
{
    EndEditing();
    SetRowCount(GetFixedRowCount());
    m_editedCell = CCellID();
}

void CLineGrid::UpdateAllData()
{
    // The open edit has to be in its record first: each push below rewrites the other cells of the
    // row from the record.
    EndEditing();
    for (int r = 1; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            CGridCellBase* cell = GetCell(r, c);
            if (cell == nullptr) continue;
            // The provider's wish for a full redraw can be dropped, because each line is redrawn
            // in turn anyway.
            bool ignored = false;
            m_dataProvider.UpdateDataFromCell(c, cell, &ignored);
            RefreshRowAfterPush(r, c);
        }
        RedrawRow(r);
    }
}

void CLineGrid::OnEditCell(int nRow, int nCol, CPoint point, UINT_PTR nChar)
{
    // Set before the notification, so that a receiver asking GetEditedCell gets this cell.
    m_editedCell = CCellID(nRow, nCol);
    if (m_notifyWindow != nullptr && m_notifyWindow->GetSafeHwnd() != nullptr) {
        NMHDR header{GetSafeHwnd(), LineGridControlId, NM_DBLCLK};
        ::SendNotifyMessage(m_notifyWindow->GetSafeHwnd(), WM_NOTIFY, LineGridControlId,
                            reinterpret_cast<LPARAM>(&header));
    }
    CGridCtrl::OnEditCell(nRow, nCol, point, nChar);
}

void CLineGrid::EndEditing()
{
    // Before any edit there is no cell to push, and the focus stays where it is.
    if (!IsValid(m_editedCell)) {
        CGridCtrl::EndEditing();
        return;
    }
    // The user may have moved the focus since the edit began; putting it back makes the push below
    // reach the edited cell. m_editedCell is not cleared, so later calls push the same cell again
    // until another edit starts or its line goes.
    SetFocusCell(m_editedCell);
    CGridCtrl::EndEditing();
    const CCellID focus = GetFocusCell();
    if (IsValid(focus)) UpdateDataFromCell(focus.row, focus.col, false);
}

bool CLineGrid::OnDeleteKey()
{
    DeleteSelection();
    return false;
}

void CLineGrid::OnSelecting(const CCellID& currentCell)
{
    if (!IsSelectable()) return;
    switch (GetMouseMode()) {
    case MOUSE_SELECT_ALL:
    case MOUSE_SELECT_COL:
        // A column runs through all lines, so selecting one selects everything.
        SelectAllCells();
        break;
    case MOUSE_SELECT_ROW:
    case MOUSE_SELECT_CELLS:
        SelectRows(currentCell, FALSE, TRUE);
        break;
    default:
        break;
    }
}

void CLineGrid::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const GV_DISPINFO* record = reinterpret_cast<GV_DISPINFO*>(pNMHDR);
    // Row and column are copied first, so the push does not depend on the record once the base
    // handler has run.
    const int row = record->item.row;
    const int column = record->item.col;
    CGridCtrl::OnEndInPlaceEdit(pNMHDR, pResult);
    UpdateDataFromCell(row, column, false);
}

void CLineGrid::UpdateDataFromCell(int row, int column, bool noFullRedraw)
{
    CGridCellBase* cell = GetCell(row, column);
    // The title row has no record behind it.
    if (row < 1 || cell == nullptr) return;
    bool redrawAll = false;
    m_dataProvider.UpdateDataFromCell(column, cell, &redrawAll);
    RefreshRowAfterPush(row, column);
    RedrawRow(row);
    if (!noFullRedraw && redrawAll) RedrawWholeGrid();
}

void CLineGrid::RefreshRowAfterPush(int row, int column)
{
    for (int k = 0; k < GetColumnCount(); ++k) {
        CGridCellBase* other = GetCell(row, k);
        if (other == nullptr) continue;
        // The pushed cell is not read back, but its look is still renewed, since the new value may
        // change whether it is enabled or editable.
        if (k != column) m_dataProvider.UpdateCellFromData(k, other);
        ApplyCellLook(row - 1, k, *other);
    }
}

void CLineGrid::ApplyCellLook(int line, int column, CGridCellBase& cell)
{
    cell.SetBackClr(GetSysColor(m_uiProvider.IsCellEnabled(line, column) ? COLOR_WINDOW : COLOR_GRAYTEXT));
    const DWORD state = cell.GetState();
    // Only the read-only bit changes; the cell's other state bits are kept.
    cell.SetState(m_uiProvider.IsCellEditable(line, column) ? state & ~GVIS_READONLY : state | GVIS_READONLY);
    // The provider receives the colour just set, and its own choice comes last, so it wins over
    // the enabled or disabled one.
    COLORREF colour = cell.GetBackClr();
    if (m_uiProvider.GetCellBackgroundColour(line, column, &cell, &colour)) cell.SetBackClr(colour);
}

void CLineGrid::RedrawWholeGrid()
{
    if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// With the edited cell in row 5, losing row 3 moves it to 4, losing row 5 makes it invalid, and
// losing row 7 changes nothing.
void CLineGrid::ForgetRow(int row)
{
    if (m_editedCell.row == row)
        m_editedCell = CCellID();
    else if (m_editedCell.row > row)
        --m_editedCell.row;
}
