#pragma once
// The data grid control's interface: columns with headers, formats and widths, rows with header values and error
// texts, cells holding text, the current cell, and editing as a person edits (typing or F2 begins, Enter commits,
// Escape cancels). Positions of the calls the library makes by slot are kept as data (DataGridCtrlSlot). A row or
// column out of range answers E_INVALIDARG.

#include "platform/win/WinCom.h"

struct IDataGridEventHandler;

enum class DataGridCtrlSlot : LONG
{
    SetSize = 175,
    RegisterEventHandler = 180,
    UnregisterEventHandler = 181
};

struct IDataGridCtrl : IUnknown
{
    static constexpr IID Iid = GuidFromString("9C873E25-79C8-4BC4-B4A9-2E5D8B06623E");

    virtual HRESULT SetSize(LONG width, LONG height) = 0;
    virtual HRESULT RegisterEventHandler(IDataGridEventHandler* handler) = 0;
    virtual HRESULT UnregisterEventHandler(IDataGridEventHandler* handler) = 0;
    virtual HRESULT GetSlotLog(BSTR* slots) = 0;

    // Fonts are the numbers IChartOperations::CreateFont makes; every hosted control knows them.
    virtual HRESULT CreateFont(LPCTSTR face, float size, LONG style, LONG* font) = 0;
    virtual HRESULT SetColumnHeaderFont(LONG font) = 0;
    // The format of cells whose column has none, such as "N2"; empty shows values as stored.
    virtual HRESULT SetDefaultCellFormat(LPCTSTR format) = 0;
    // The whole grid read-only: no edit begins.
    virtual HRESULT SetReadOnly(VARIANT_BOOL readOnly) = 0;
    // Text width in pixels in the font (0 for the grid's own).
    virtual HRESULT MeasureText(LPCTSTR text, LONG font, LONG* width) = 0;

    // Fires OnColumnAdded. New columns have empty cells in every row.
    virtual HRESULT AddColumn(LPCTSTR header, LONG* column) = 0;
    // Removes every column and row.
    virtual HRESULT Clear() = 0;
    virtual HRESULT GetColumnCount(LONG* count) = 0;
    virtual HRESULT SetColumnHeader(LONG column, LPCTSTR header) = 0;
    // A fixed width in pixels; columns with none share what is left by their fill weights (100 each unless set).
    virtual HRESULT SetColumnWidth(LONG column, LONG width) = 0;
    virtual HRESULT SetColumnFillWeight(LONG column, float weight) = 0;
    virtual HRESULT SetColumnFormat(LONG column, LPCTSTR format) = 0;
    virtual HRESULT SetColumnReadOnly(LONG column, VARIANT_BOOL readOnly) = 0;

    // Rows added get empty cells; rows removed take their cells with them.
    virtual HRESULT SetRowCount(LONG count) = 0;
    virtual HRESULT GetRowCount(LONG* count) = 0;
    virtual HRESULT SetRowHeaderValue(LONG row, LPCTSTR value) = 0;
    virtual HRESULT GetRowHeaderValue(LONG row, BSTR* value) = 0;
    // A non-empty error text marks the row ("!" in its header).
    virtual HRESULT SetRowErrorText(LONG row, LPCTSTR text) = 0;
    virtual HRESULT GetRowErrorText(LONG row, BSTR* text) = 0;

    // The stored text of a cell, and the text it shows (formatted when the text is a number and a format applies).
    virtual HRESULT SetCellValue(LONG row, LONG column, LPCTSTR value) = 0;
    virtual HRESULT GetCellValue(LONG row, LONG column, BSTR* value) = 0;
    virtual HRESULT GetCellText(LONG row, LONG column, BSTR* text) = 0;

    // -1, -1 when there is none. Setting it ends a running edit first, as a click does.
    virtual HRESULT SetCurrentCell(LONG row, LONG column) = 0;
    virtual HRESULT GetCurrentCell(LONG* row, LONG* column) = 0;
    // Commits a running edit (validating, parsing, storing, edit end); *committed false when a handler kept the
    // edit open or none ran. committed may be null.
    virtual HRESULT EndEdit(VARIANT_BOOL* committed) = 0;
    virtual HRESULT IsEditing(VARIANT_BOOL* editing) = 0;

    // Where a cell is in control pixels, and which cell a pixel is in (-1 for headers and outside).
    virtual HRESULT GetCellRect(LONG row, LONG column, RECT* rect) = 0;
    virtual HRESULT HitTest(LONG x, LONG y, LONG* row, LONG* column) = 0;
};
