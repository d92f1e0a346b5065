#pragma once
// The data grid's event sink, implemented by the library, and the argument objects of its painting and scrolling
// events. Rows and columns count from 0 in the grid's data area (headers are not cells). The methods keep the
// interface's order, double-click before click.

#include "platform/win/WinCom.h"

struct IDataGridCtrl;

struct IDataGridViewCellPaintingEventArgs : IUnknown
{
    static constexpr IID Iid = GuidFromString("3E1D5A07-54C2-4C1E-9E0B-5B3C8A0D6F21");

    virtual HRESULT GetRowIndex(LONG* row) = 0;
    virtual HRESULT GetColumnIndex(LONG* column) = 0;
    virtual HRESULT SetHandled(VARIANT_BOOL handled) = 0;
};

struct IScrollEventArgs : IUnknown
{
    static constexpr IID Iid = GuidFromString("8B5F0C2A-1D44-4F0A-A6E3-2C7D9B4E1F63");

    virtual HRESULT GetNewValue(LONG* value) = 0;
};

struct IDataGridEventHandler : IUnknown
{
    static constexpr IID Iid = GuidFromString("9618AF90-617E-46DC-84BF-894E849C4158");

    // A cell became the current cell.
    virtual HRESULT OnCellEvent(IDataGridCtrl* grid, LONG row, LONG column) = 0;
    // An edit of the cell is about to begin; *cancel set true refuses it.
    virtual HRESULT OnCellCancelEvent(IDataGridCtrl* grid, LONG row, LONG column, VARIANT_BOOL* cancel) = 0;
    // The edit was committed and the value stored.
    virtual HRESULT OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column) = 0;
    // The typed text before it is stored; *cancel set true keeps the cell in its edit.
    virtual HRESULT OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel) = 0;
    // The typed text about to be stored. *parsed comes in null; a handler that sets *handled may put a new BSTR
    // there, which the grid stores instead of the text and then frees.
    virtual HRESULT OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                  VARIANT_BOOL* handled) = 0;
    virtual HRESULT OnCellPainting(IDataGridCtrl* grid, IDataGridViewCellPaintingEventArgs* arguments) = 0;
    virtual HRESULT OnCellMouseDoubleClick(IDataGridCtrl* grid, LONG row, LONG column) = 0;
    virtual HRESULT OnCellMouseClick(IDataGridCtrl* grid, LONG row, LONG column) = 0;
    virtual HRESULT OnSelectionChanged(IDataGridCtrl* grid) = 0;
    virtual HRESULT OnScroll(IDataGridCtrl* grid, IScrollEventArgs* arguments) = 0;
    virtual HRESULT OnColumnAdded(IDataGridCtrl* grid) = 0;
};
