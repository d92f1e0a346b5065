#pragma once
// The hosted data grid: a header row, a header column, and cells of text shown through their column's format. A
// person selects a cell with a click, begins an edit by typing, by F2 or by a double click, commits it with Enter
// (or by clicking another cell) and abandons it with Escape; the registered handlers hear each step:
//   press on a cell:   OnCellEvent and OnSelectionChanged when the current cell changes (a running edit is
//                      committed first; a refused commit keeps the edit and ignores the press)
//   release on it:     OnCellMouseClick
//   double click:      OnCellMouseDoubleClick, then the edit begins (so a double click tells click, then double click)
//   an edit begins:    OnCellCancelEvent, whose cancel refuses it
//   commit:            OnCellValidating (cancel keeps the edit), OnCellParsing, the value stored, OnCellEditEnd
// Scrolling and custom cell painting are not modelled: OnScroll and OnCellPainting are never called.

#include "platform/hosted/IDataGridCtrl.h"
#include "platform/hosted/IDataGridEventHandler.h"
#include "platform/hosted/IHostedView.h"
#include "platform/hosted/detail/HandlerList.h"
#include "platform/hosted/detail/SlotLog.h"
#include "platform/win/ComObject.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class DataGridControl final : public Headless::ComObject<IDataGridCtrl, IHostedView>
{
public:
    static constexpr int HeaderHeight = 20;
    static constexpr int RowHeight = 20;
    static constexpr int RowHeaderWidth = 60;

    static HRESULT Create(IUnknown** object);
    // A grid that is part of another control: its own object, which the other control holds.
    static DataGridControl* CreatePart();

    // Where the grid lies in its control's pixels (a grid of its own starts at 0, 0).
    void SetBounds(const RECT& bounds);
    const RECT& Bounds() const { return m_bounds; }
    // Told of each committed value, after it is stored and before OnCellEditEnd.
    void SetCommitObserver(std::function<void(LONG row, LONG column, const std::string& value)> observer);

    HRESULT SetSize(LONG width, LONG height) override;
    HRESULT RegisterEventHandler(IDataGridEventHandler* handler) override;
    HRESULT UnregisterEventHandler(IDataGridEventHandler* handler) override;
    HRESULT GetSlotLog(BSTR* slots) override;
    HRESULT CreateFont(LPCTSTR face, float size, LONG style, LONG* font) override;
    HRESULT SetColumnHeaderFont(LONG font) override;
    HRESULT SetDefaultCellFormat(LPCTSTR format) override;
    HRESULT SetReadOnly(VARIANT_BOOL readOnly) override;
    HRESULT MeasureText(LPCTSTR text, LONG font, LONG* width) override;
    HRESULT AddColumn(LPCTSTR header, LONG* column) override;
    HRESULT Clear() override;
    HRESULT GetColumnCount(LONG* count) override;
    HRESULT SetColumnHeader(LONG column, LPCTSTR header) override;
    HRESULT SetColumnWidth(LONG column, LONG width) override;
    HRESULT SetColumnFillWeight(LONG column, float weight) override;
    HRESULT SetColumnFormat(LONG column, LPCTSTR format) override;
    HRESULT SetColumnReadOnly(LONG column, VARIANT_BOOL readOnly) override;
    HRESULT SetRowCount(LONG count) override;
    HRESULT GetRowCount(LONG* count) override;
    HRESULT SetRowHeaderValue(LONG row, LPCTSTR value) override;
    HRESULT GetRowHeaderValue(LONG row, BSTR* value) override;
    HRESULT SetRowErrorText(LONG row, LPCTSTR text) override;
    HRESULT GetRowErrorText(LONG row, BSTR* text) override;
    HRESULT SetCellValue(LONG row, LONG column, LPCTSTR value) override;
    HRESULT GetCellValue(LONG row, LONG column, BSTR* value) override;
    HRESULT GetCellText(LONG row, LONG column, BSTR* text) override;
    HRESULT SetCurrentCell(LONG row, LONG column) override;
    HRESULT GetCurrentCell(LONG* row, LONG* column) override;
    HRESULT EndEdit(VARIANT_BOOL* committed) override;
    HRESULT IsEditing(VARIANT_BOOL* editing) override;
    HRESULT GetCellRect(LONG row, LONG column, RECT* rect) override;
    HRESULT HitTest(LONG x, LONG y, LONG* row, LONG* column) override;

    HRESULT SetHostWindow(HWND host) override;
    HRESULT Draw(HDC dc, const RECT* bounds) override;
    HRESULT Describe(BSTR* text) override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void AppendDescription(std::vector<std::string>& lines) const;

private:
    struct Column
    {
        std::string header;
        LONG width = -1;
        float fillWeight = 100;
        std::string format;
        bool readOnly = false;
    };
    struct Row
    {
        std::string header;
        std::string errorText;
        std::vector<std::string> cells;
    };

    DataGridControl() = default;

    // E_INVALIDARG for a column or row out of range, else the change made and shown.
    template <class Change> HRESULT OnColumn(LONG column, Change change);
    template <class Change> HRESULT OnRow(LONG row, Change change);
    HRESULT ReadRow(LONG row, BSTR* out, std::string Row::*field) const;
    bool IsCell(LONG row, LONG column) const;
    std::string ShownText(LONG row, LONG column) const;
    // Left edges of the columns and the right edge of the last.
    std::vector<LONG> ColumnEdges() const;
    // Moves the current cell, committing a running edit first; false when the commit was refused.
    bool MoveTo(LONG row, LONG column);
    bool BeginEdit(std::string text);
    bool Commit();
    void Changed();
    template <class... Arguments>
    void Fire(HRESULT (IDataGridEventHandler::*event)(IDataGridCtrl*, Arguments...),
              std::type_identity_t<Arguments>... arguments);

    detail::HandlerList<IDataGridEventHandler> m_handlers;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    std::string m_defaultFormat;
    LONG m_headerFont = 0;
    bool m_readOnly = false;
    LONG m_currentRow = -1;
    LONG m_currentColumn = -1;
    LONG m_pressedRow = -1;
    LONG m_pressedColumn = -1;
    bool m_editing = false;
    bool m_committing = false;
    std::string m_editText;
    RECT m_bounds{};
    HWND m_host = nullptr;
    std::function<void(LONG, LONG, const std::string&)> m_commitObserver;
    detail::SlotLog m_slots;
};
