#pragma once
// The grid in which an editor shows its records as lines: a header row of column titles over one row per line. What
// the columns are, which cell class each uses, what a cell shows and how it looks all come from the hosting editor
// through a data provider and a look provider; every finished edit goes back through the data provider, and the
// notify window hears when the user starts an edit. The providers talk in lines (line n is grid row n + 1).

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CImageList.h"

struct CRuntimeClass;

class CLineGrid : public CGridCtrl
{
public:
    // The control id every editor creates its line grid with; also the wParam and the id of the edit-start
    // notification, a WM_NOTIFY with the code NM_DBLCLK sent to the notify window whatever id the grid has.
    static constexpr UINT LineGridControlId = 1234321;

    class ILineGridDataProvider
    {
    public:
        virtual int GetColumnCount() = 0;
        virtual LPCTSTR GetColumnTitle(int column) = 0;
        // Null keeps the grid's default cell.
        virtual CRuntimeClass* GetColumnCellClass(int column) = 0;
        // Fills a new line's cell: text, data word, font, image, the cell class's own settings.
        virtual void InitialiseCell(int line, int column, CGridCellBase* cell) = 0;
        // Copies the cell's value into its line's record, found through the cell (normally its data word); sets
        // *redrawAll to ask for a redraw of the whole grid.
        virtual void UpdateDataFromCell(int column, CGridCellBase* cell, bool* redrawAll) = 0;
        virtual void UpdateCellFromData(int column, CGridCellBase* cell) = 0;
        // The cell's line is going; called once for each of its cells.
        virtual void OnCellDeleted(int column, CGridCellBase* cell) = 0;
        // A deletion of lines ended (after OnCellDeleted for each of their cells): a provider may drop all their
        // records here in one pass.
        virtual void OnLinesDeleted() {}
        virtual ~ILineGridDataProvider() = default;
    };

    class ILineGridUIProvider
    {
    public:
        // Pixels; 0 shares the width the other columns leave.
        virtual int GetColumnWidth(int column) = 0;
        virtual int GetRowHeight() = 0;
        virtual bool IsCellEnabled(int line, int column) = 0;
        virtual bool IsCellEditable(int line, int column) = 0;
        // True replaces the background with the colour written.
        virtual bool GetCellBackgroundColour(int line, int column, CGridCellBase* cell, COLORREF* colour) = 0;
        // An index into the object-picture strip; negative for none.
        virtual int GetCellImage(int line, int column, CGridCellBase* cell) = 0;
        virtual ~ILineGridUIProvider() = default;
    };

    // The providers and the notify window (which may be null) stay the caller's and must outlive the grid.
    CLineGrid(ILineGridDataProvider& dataProvider, ILineGridUIProvider& uiProvider, CWnd* notifyWindow);

    // Columns, header and picture strip, after DeleteAllItems; the lines come with AddNewLine.
    int InitialiseGrid() override;
    // The new line's number, -1 when no row could be added.
    int AddNewLine();
    // False, and nothing removed, for a line the grid does not have.
    bool RemoveLine(int line, bool redraw);
    // Removes the selected lines, telling the data provider of each of their cells, then that the deletion ended.
    void DeleteSelection();
    // Every line goes, the provider told nothing; an open edit ends first.
    void RemoveAllLines();
    // The cell whose edit started last; invalid before any or once its line went.
    CCellID GetEditedCell() const { return m_editedCell; }
    // Every cell to the data provider; editors call it before they read or change their records.
    void UpdateAllData();

    void OnEditCell(int nRow, int nCol, CPoint point, UINT_PTR nChar) override;
    // Ends an open edit and pushes the cell last edited to the data provider.
    void EndEditing() override;

protected:
    bool OnDeleteKey() override;
    // Whatever the mouse does, whole lines are selected.
    void OnSelecting(const CCellID& currentCell) override;

    // A cell's edit that ended by itself (Enter, Tab, a click elsewhere) is pushed at once.
    afx_msg void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);

private:
    int AddGridItem();
    void UpdateDataFromCell(int row, int column, bool noFullRedraw);
    // After the cell at (row, column) was pushed: the row's other cells from the record, and every cell's look.
    void RefreshRowAfterPush(int row, int column);
    void ApplyCellLook(int line, int column, CGridCellBase& cell);
    void RedrawWholeGrid();
    // Keeps the remembered edited cell on its line when a row goes.
    void ForgetRow(int row);

    CImageList m_imageList;
    CBitmap m_bitmap;
    CCellID m_editedCell;
    CWnd* m_notifyWindow;
    ILineGridDataProvider& m_dataProvider;
    ILineGridUIProvider& m_uiProvider;

    DECLARE_DYNAMIC(CLineGrid)
    DECLARE_MESSAGE_MAP()
};
