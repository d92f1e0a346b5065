#pragma once
// The charted data-grid control's interface: a chart with a data grid beneath it that shows one series as a row.
// Positions of the calls the library makes by slot are kept as data (ChartedDataGridCtrlSlot), as for the chart.

#include "platform/hosted/IChartOperations.h"

struct IChartControlEventHandler;
struct IDataGridCtrl;

enum class ChartedDataGridCtrlSlot : LONG
{
    GetGrid = 7,
    EnableEventTrackers = 15,
    RegisterEventHandler = 72,
    UnregisterEventHandler = 73,
    SetSize = 78
};

struct IChartedDataGridCtrl : IChartOperations
{
    static constexpr IID Iid = GuidFromString("6AD58221-E3DB-428E-A75E-6D9E84388B53");

    // The grid beneath the chart, a reference added.
    virtual HRESULT GetGrid(IDataGridCtrl** grid) = 0;
    virtual HRESULT EnableEventTrackers(VARIANT_BOOL enabled) = 0;
    virtual HRESULT RegisterEventHandler(IChartControlEventHandler* handler) = 0;
    virtual HRESULT UnregisterEventHandler(IChartControlEventHandler* handler) = 0;
    // The whole control; the chart takes the upper two thirds, the grid the rest.
    virtual HRESULT SetSize(LONG width, LONG height) = 0;
    // The grid shows the series as its only row: the series name as the row header, one column per point headed by
    // the point's label, the y values as cells. Editing a cell sets the point's y; changed points show at once.
    virtual HRESULT ShowSeriesInGrid(LPCTSTR series) = 0;
    virtual HRESULT GetSlotLog(BSTR* slots) = 0;
};
