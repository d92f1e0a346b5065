#pragma once
// The hosted charted data grid: a chart over the upper two thirds of the control and a data grid beneath it that
// shows one series of the chart as its row (ShowSeriesInGrid). The grid is an object of its own that the control
// holds; mouse messages go to whichever part is under the pointer.

#include "platform/hosted/ChartEventSinks.h"
#include "platform/hosted/ChartOperationsImpl.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/hosted/detail/SlotLog.h"

#include <string>

class DataGridControl;

class ChartedDataGridControl final : public ChartOperationsImpl<IChartedDataGridCtrl>
{
public:
    static HRESULT Create(IUnknown** object);

    HRESULT GetGrid(IDataGridCtrl** grid) override;
    HRESULT EnableEventTrackers(VARIANT_BOOL enabled) override;
    HRESULT RegisterEventHandler(IChartControlEventHandler* handler) override;
    HRESULT UnregisterEventHandler(IChartControlEventHandler* handler) override;
    HRESULT SetSize(LONG width, LONG height) override;
    HRESULT ShowSeriesInGrid(LPCTSTR series) override;
    HRESULT GetSlotLog(BSTR* slots) override;

    HRESULT SetHostWindow(HWND host) override;
    HRESULT Draw(HDC dc, const RECT* bounds) override;
    HRESULT Describe(BSTR* text) override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ChartedDataGridControl();
    ~ChartedDataGridControl() override;

    void OnPointsChanged(LPCTSTR series) override;
    // The grid's row and columns made again from the shown series.
    void FillGrid();
    void OnGridCommitted(LONG row, LONG column, const std::string& value);

    DataGridControl* m_grid;
    std::string m_gridSeries;
    ChartEventSinks m_sinks;
    detail::SlotLog m_slots;
    // Mouse messages go to the part that took the press until the button is released.
    bool m_gridHasMouse = false;
};
