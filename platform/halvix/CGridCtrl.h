#pragma once
// The controls library's grid: rows and columns of cells, the first rows and columns fixed as headers, each cell an
// object of a cell class (CGridCell unless told otherwise) that draws itself and opens its own in-place editor. The
// user selects with the mouse and the arrow keys, starts an edit with a double click or by typing, and ends it with
// Enter, Tab or a click elsewhere (Escape cancels); the grid keeps the text and tells its parent through WM_NOTIFY
// with a GV_DISPINFO. Derived grids change how selecting, editing and the Delete key work through the virtual
// hooks. Rows and cells are addressed by grid row and column, the fixed ones included.

#include "platform/halvix/CCellID.h"
#include "platform/halvix/CCellRange.h"
#include "platform/halvix/CGridCellBase.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinUserDraw.h"

#include <memory>
#include <vector>

class CImageList;
struct GV_DISPINFO;

class CGridCtrl : public CWnd
{
public:
    // The window class, also for grids placed in dialog templates.
    static constexpr LPCTSTR GRIDCTRL_CLASSNAME = "MFCGridCtrl";
    // The control id of every in-place editor.
    static constexpr UINT IDC_INPLACE_CONTROL = 8;

    // To the parent, with a GV_DISPINFO naming the cell: an edit is about to begin (a nonzero answer forbids it); an
    // edit ended with the text in the record (an answer of -1 puts the previous text back); an edit was cancelled.
    static constexpr UINT GVN_BEGINLABELEDIT = LVN_BEGINLABELEDIT;
    static constexpr UINT GVN_ENDLABELEDIT = LVN_ENDLABELEDIT;
    static constexpr UINT GVN_CANCELLABELEDIT = LVN_FIRST - 80;

    // What the mouse is doing while its button is down, by where it went down: the top-left fixed cell, a fixed row,
    // a fixed column, an ordinary cell.
    enum MouseMode
    {
        MOUSE_NOTHING = 0,
        MOUSE_SELECT_ALL = 1,
        MOUSE_SELECT_COL = 2,
        MOUSE_SELECT_ROW = 3,
        MOUSE_SELECT_CELLS = 4,
    };

    // Compares two cells (CGridCellBase pointers) for sorting: negative, 0 or positive.
    using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // By the texts' leading whole numbers.
    static int pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    // How an in-place editor of cell (nRow, nCol) ends: it sends its owner (the grid) the record of the end, a
    // GVN_ENDLABELEDIT with its text and the key that ended it (0 for a click elsewhere) or a GVN_CANCELLABELEDIT,
    // gives the focus back to the owner when it holds it, hides and closes. False when the owner's handling
    // destroyed the editor.
    static bool SendEndOfEdit(CWnd& editor, int nRow, int nCol, bool cancelled, UINT lastChar);

    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Rebuilds the grid's columns and headers; this grid has none of its own to build.
    virtual int InitialiseGrid();

    // Rows and columns. A count below the fixed count lowers the fixed count, a fixed count above the count raises
    // the count; FALSE for a negative count.
    BOOL SetRowCount(int nRows);
    BOOL SetColumnCount(int nCols);
    BOOL SetFixedRowCount(int nFixedRows);
    BOOL SetFixedColumnCount(int nFixedCols);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columnWidths.size()); }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowHeight(int nRow, int height);
    int GetRowHeight(int nRow) const;
    BOOL SetColumnWidth(int nCol, int width);
    int GetColumnWidth(int nCol) const;
    // A new row of default cells before nRow (-1: after the last), its first cell showing the heading; the row's
    // index, -1 when nRow is out of range.
    int InsertRow(LPCTSTR strHeading, int nRow = -1);
    // A new column before nCol (-1: after the last), its fixed-row cells showing the heading in the format.
    int InsertColumn(LPCTSTR strHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nCol = -1);
    // Its cells go with it, so the rows below keep their own cells; an open edit ends first.
    BOOL DeleteRow(int nRow);
    // The rows given, in any order, at once; rows the grid does not have are left out. FALSE when none is left.
    BOOL DeleteRows(std::vector<int> rows);
    // Every row and column, fixed ones too.
    BOOL DeleteAllItems();

    // Cells.
    BOOL IsValid(int nRow, int nCol) const;
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    bool IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }
    // Null outside the grid.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    // The cell becomes a new one of the class (a CGridCellBase), keeping what the old one showed and held.
    BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass);
    // The class of cells made from now on.
    BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);
    // What cells show where they set nothing of their own: one default cell for the fixed cells, one for the rest.
    CGridCellBase* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
    // In client coordinates, less the grid lines; FALSE outside the grid.
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect) const;
    // (-1, -1) outside every cell.
    CCellID GetCellFromPt(CPoint point) const;

    // What a cell shows and holds; FALSE (or empty, 0, -1) outside the grid.
    BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int image);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    BOOL SetItemFont(int nRow, int nCol, const LOGFONT* plf);
    const LOGFONT* GetItemFont(int nRow, int nCol) const;
    // The pictures of the cells' images; the list stays the caller's.
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }

    // Editing: on for the grid at first; a cell is editable while the grid is, unless it is fixed or read-only.
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    // Opens the cell's editor when the cell is editable and the parent allows it; nChar is the key that started
    // the edit, VK_LBUTTON for the mouse.
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT_PTR nChar);
    // Ends the edit of the focus cell, if one is open, keeping what was typed.
    virtual void EndEditing();

    // The focus cell: where the keyboard acts; the answer is the former one.
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int nRow, int nCol) { return SetFocusCell(CCellID(nRow, nCol)); }
    CCellID GetFocusCell() const { return m_idCurrentCell; }

    // Selection. Off, the user selects nothing. Fixed-row (fixed-column) selection: a click on a fixed row (column)
    // selects the column (row) under it; both on at first. List mode: a click selects the cell's whole row. Single
    // row selection: at most one row at a time.
    void EnableSelection(BOOL bEnable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetFixedRowSelection(BOOL bSelect) { m_bFixedRowSelection = bSelect; }
    BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(BOOL bSelect) { m_bFixedColumnSelection = bSelect; }
    BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetListMode(BOOL bEnableListMode = TRUE) { m_bListMode = bEnableListMode; }
    BOOL GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(BOOL bSingle = TRUE) { m_bSingleRowSelection = bSingle; }
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
    // The smallest block holding every selected cell; invalid when none is.
    CCellRange GetSelectedCellRange() const;
    // Selects the block's cells alone (with bSelectCells FALSE, deselects all).
    void SetSelectedRange(const CCellRange& range, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                          BOOL bSelectCells = TRUE);
    void ResetSelectedRange();
    // The rows holding a selected cell, from the top down.
    std::vector<int> GetSelectedRows() const;
    int GetSelectedCount() const;
    BOOL IsCellSelected(int nRow, int nCol) const;
    // Selections from where the mouse went down (the selection start) to currentCell, kept with what was selected
    // before a Control+click. Rows and columns take in every ordinary cell of them.
    void SelectAllCells();
    void SelectRows(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectColumns(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectCells(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    int GetMouseMode() const { return m_MouseMode; }
    // The background and text of selected cells; the system's highlight colours at first.
    void SetSelectionColours(COLORREF background, COLORREF text);
    COLORREF GetSelectionBkColour() const { return m_crSelectionBk; }
    COLORREF GetSelectionTextColour() const { return m_crSelectionText; }

    BOOL RedrawRow(int nRow);
    BOOL RedrawCell(int nRow, int nCol);
    // Scrolls the rows below the fixed ones, and the columns right of them, until the cell shows whole (as far as
    // the window lets it). The grid shows its scroll bars while its cells do not fit; scrolling ends an open edit.
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.col); }
    // Each column as wide as its widest cell needs.
    void AutoSizeColumns();
    BOOL AutoSizeColumn(int nCol);

    // Sorting the rows below the fixed ones by a column, with the compare function (by text at first); each row
    // keeps its cells. Equal cells keep their order.
    void SetCompareFunction(PFNLVCOMPARE pfnCompare) { m_pfnCompare = pfnCompare; }
    BOOL SortItems(int nCol, BOOL bAscending, LPARAM data = 0);

protected:
    void PreSubclassWindow() override;
    // The mouse moved over currentCell with the button down (or went down on it, or a key moved the focus there):
    // selects by the mouse mode, from the selection start.
    virtual void OnSelecting(const CCellID& currentCell);
    // The Delete key, outside an edit: true lets the grid clear the texts of the selected cells it may edit, each an
    // end of an edit for the parent (GVN_ENDLABELEDIT with the key VK_DELETE, -1 keeping the text).
    virtual bool OnDeleteKey();
    // A GV_DISPINFO naming the cell, to the parent; its answer.
    LRESULT SendMessageToParent(int nRow, int nCol, UINT nMessage) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCancelInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);

private:
    struct Row
    {
        int height;
        std::vector<std::unique_ptr<CGridCellBase>> cells;
    };

    std::unique_ptr<CGridCellBase> NewCell() const;
    Row NewRow(int height) const;
    void OnDraw(CDC* pDC);
    // Selects exactly the cells of the block (and what was selected before a Control+click).
    void SelectBlock(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bSelectCells);
    void MoveFocus(int dRow, int dCol, bool extend);
    void ClearSelectedText();
    // Ends whichever edit is open, without the hooks of derived grids: rows and cells must not change under it.
    void EndInPlaceEdit();
    // The cell takes the text and the parent hears of it (record: the cell, the text, the key that ended the edit);
    // an answer of -1 puts the previous text back.
    void CommitCellText(GV_DISPINFO& record);
    LRESULT NotifyParent(GV_DISPINFO& record, UINT nMessage) const;
    // The cell of the record is no longer being edited; false when the grid has no such cell.
    bool CloseEdit(const GV_DISPINFO& record);
    void RegisterWindowClass() const;
    void LayoutChanged();
    // Where the row (column) starts in the client area, scrolled: negative, or under the fixed ones, when scrolled
    // out of sight.
    int RowTop(int nRow) const;
    int ColumnLeft(int nCol) const;
    bool IsRowScrolledOut(int nRow) const;
    bool IsColumnScrolledOut(int nCol) const;
    // The rows (columns) in sight order: the fixed ones, then the others from the first not scrolled out (rows down
    // to the window's bottom edge).
    std::vector<int> RowsInSight() const;
    // A row out of sight has nothing to redraw, and its place would take a walk over every row above it.
    bool IsRowInSight(int nRow) const;
    std::vector<int> ColumnsInSight() const;
    // After the cells, their sizes or the window changed: which bars show, their range, page and position.
    void ResetScrollBars();
    // The first scroll position at which the last rows (columns) show whole: how far a bar can go.
    int LastScrollPos(int bar) const;
    void Scroll(int bar, int position);
    void OnScroll(int bar, UINT nSBCode, UINT nPos);

    std::vector<Row> m_rows;
    std::vector<int> m_columnWidths;
    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
    CRuntimeClass* m_pRtcDefault;
    std::unique_ptr<CGridCellBase> m_defaultCell;
    std::unique_ptr<CGridCellBase> m_defaultFixedCell;
    CImageList* m_pImageList = nullptr;
    BOOL m_bEditable = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bFixedRowSelection = TRUE;
    BOOL m_bFixedColumnSelection = TRUE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    COLORREF m_crSelectionBk;
    COLORREF m_crSelectionText;
    PFNLVCOMPARE m_pfnCompare;
    CCellID m_idCurrentCell;
    // The cell whose in-place editor is open.
    CCellID m_editingCell;
    // Where the mouse went down, the start of what it selects, and what stays selected beside it (Control held).
    CCellID m_SelectionStartCell;
    std::vector<CCellID> m_keptSelection;
    int m_MouseMode = MOUSE_NOTHING;
    // Rows (columns) scrolled out of sight past the fixed ones.
    int m_nVScrollPos = 0;
    int m_nHScrollPos = 0;
    bool m_bResettingBars = false;
    // The window's font, the caller's; the default cells' font unless they have their own.
    HFONT m_hFont = nullptr;

    DECLARE_DYNAMIC(CGridCtrl)
    DECLARE_MESSAGE_MAP()
};
