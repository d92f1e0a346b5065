/*
 * Puts a chart above a data grid and keeps one chart series and the grid's single row in step.
 * Points flow down through FillGrid, which makes one column per point. A committed cell edit flows
 * back through the observer set in the constructor, is parsed as a number and becomes that point's
 * y value. FillGrid writes with SetCellValue, which does not call the observer, so a refill is not
 * taken for an edit. Mouse messages go to the part that took the press, other messages to the
 * grid.
 */
#include "platform/hosted/ChartedDataGridControl.h"

#include "platform/hosted/ChartControl.h"
#include "platform/hosted/DataGridControl.h"
#include "platform/hosted/HostedNumberFormat.h"
#include "platform/hosted/detail/DescribeLines.h"
#include "platform/hosted/detail/MousePosition.h"
#include "platform/win/WinMessages.h"

HRESULT ChartedDataGridControl::Create(IUnknown** object)
{
    if (object == nullptr) return E_POINTER;
    *object = static_cast<IChartedDataGridCtrl*>(new ChartedDataGridControl);
    return S_OK;
}

ChartedDataGridControl::ChartedDataGridControl() : m_grid(DataGridControl::CreatePart())
{
    m_grid->SetCommitObserver(
        [this](LONG row, LONG column, const std::string& value) { OnGridCommitted(row, column, value); });
}

ChartedDataGridControl::~ChartedDataGridControl()
{
    // The grid may outlive the control in a caller's hands; it must not call back into it.
    m_grid->SetCommitObserver(nullptr);
    // A grid that lives on would otherwise keep invalidating a window that belonged to this
    // control.
    m_grid->SetHostWindow(nullptr);
    m_grid->Release();
}

HRESULT ChartedDataGridControl::GetGrid(IDataGridCtrl** grid)
{
    m_slots.Record(ChartedDataGridCtrlSlot::GetGrid);
    if (grid == nullptr) return E_POINTER;
    // The caller gets a reference of its own and must release it. It is the same grid the control
    // draws, so changes made through it show here.
    m_grid->AddRef();
    *grid = m_grid;
    return S_OK;
}

HRESULT ChartedDataGridControl::EnableEventTrackers(VARIANT_BOOL enabled)
{
    m_slots.Record(ChartedDataGridCtrlSlot::EnableEventTrackers);
    m_sinks.EnableTrackers(enabled != VARIANT_FALSE);
    return S_OK;
}

HRESULT ChartedDataGridControl::RegisterEventHandler(IChartControlEventHandler* handler)
{
    m_slots.Record(ChartedDataGridCtrlSlot::RegisterEventHandler);
    return m_sinks.Register(handler);
}

HRESULT ChartedDataGridControl::UnregisterEventHandler(IChartControlEventHandler* handler)
{
    m_slots.Record(ChartedDataGridCtrlSlot::UnregisterEventHandler);
    return m_sinks.Unregister(handler);
}

HRESULT ChartedDataGridControl::SetSize(LONG width, LONG height)
{
    m_slots.Record(ChartedDataGridCtrlSlot::SetSize);
    if (width < 0 || height < 0) return E_INVALIDARG;
    // Dividing first gives the rounding remainder to the chart: a height of 100 makes the chart 67
    // high and leaves the grid 33, with no gap between them.
    const LONG chartHeight = height - height / 3;
    m_chart.SetBounds(RECT{0, 0, width, chartHeight});
    m_grid->SetBounds(RECT{0, chartHeight, width, height});
    return Changed(S_OK);
}

HRESULT ChartedDataGridControl::ShowSeriesInGrid(LPCTSTR series)
{
    if (series == nullptr || m_chart.FindSeries(std::string(series)) == nullptr) return E_INVALIDARG;
    m_gridSeries = series;
    // Clear also removes the row, so FillGrid finds no rows and writes the new series' name as the
    // row header.
    m_grid->Clear();
    FillGrid();
    return S_OK;
}

void ChartedDataGridControl::OnPointsChanged(LPCTSTR series)
{
    if (series != nullptr && m_gridSeries == series) FillGrid();
}

void ChartedDataGridControl::FillGrid()
{
    const ChartModel::Series* series = m_chart.FindSeries(m_gridSeries);
    if (series == nullptr) return;
    LONG columns = 0;
    m_grid->GetColumnCount(&columns);
    const auto points = static_cast<LONG>(series->points.size());
    // Surplus columns go by clearing the whole grid: with 5 columns and 3 points, columns drops to
    // 0 and the loop adds three new ones.
    if (columns > points) {
        m_grid->Clear();
        columns = 0;
    }
    // A header the page gave the row stays while the points change.
    LONG rows = 0;
    m_grid->GetRowCount(&rows);
    // The row must exist before the cells are written; AddColumn then gives it a cell for each new
    // column.
    m_grid->SetRowCount(1);
    if (rows == 0) m_grid->SetRowHeaderValue(0, series->name.c_str());
    for (LONG k = 0; k < points; ++k) {
        const ChartModel::Point& point = series->points[static_cast<std::size_t>(k)];
        const std::string header =
            !point.axisLabel.empty() ? point.axisLabel : HostedNumberFormat::Format(point.x, "").value_or("");
        // Existing columns are reused, so their width and format survive. With 3 columns and 5
        // points, columns 0 to 2 get new headers and 3 and 4 are added.
        if (k >= columns)
            m_grid->AddColumn(header.c_str(), nullptr);
        else
            m_grid->SetColumnHeader(k, header.c_str());
        m_grid->SetCellValue(0, k, HostedNumberFormat::Format(point.y, "").value_or("").c_str());
    }
}

void ChartedDataGridControl::OnGridCommitted(LONG row, LONG column, const std::string& value)
{
    const auto number = HostedNumberFormat::Parse(value);
    // The column index serves as the point index, because FillGrid lays the points out in order.
    // Text that is no number leaves the point as it was.
    if (row != 0 || !number || m_gridSeries.empty()) return;
    PointsChanged(m_gridSeries.c_str(), m_chart.SetPointY(m_gridSeries.c_str(), column, *number));
}

HRESULT ChartedDataGridControl::GetSlotLog(BSTR* slots)
{
    return m_slots.Read(slots);
}

HRESULT ChartedDataGridControl::SetHostWindow(HWND host)
{
    m_grid->SetHostWindow(host);
    return ChartOperationsImpl::SetHostWindow(host);
}

HRESULT ChartedDataGridControl::Draw(HDC dc, const RECT* bounds)
{
    if (dc == nullptr || bounds == nullptr) return E_POINTER;
    m_chart.Draw(dc);
    return m_grid->Draw(dc, bounds);
}

HRESULT ChartedDataGridControl::Describe(BSTR* text)
{
    std::vector<std::string> lines{"charted data grid"};
    m_chart.Describe(lines);
    std::vector<std::string> gridLines;
    m_grid->AppendDescription(gridLines);
    for (const std::string& line : gridLines)
        lines.push_back("grid " + line);
    return detail::DescribeLines(lines, text);
}

HRESULT ChartedDataGridControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (result == nullptr) return E_POINTER;
    const bool mouse =
        message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE || message == WM_LBUTTONDBLCLK;
    if (!mouse) return m_grid->OnWindowMessage(message, wParam, lParam, result);
    const POINT at = detail::MousePosition(lParam);
    // A double-click arrives in place of the second press, after the first release has reset the
    // flag, so it has to choose the part too. With a height of 300 the grid starts at y 200: a
    // press at 199 goes to the chart, one at 200 to the grid.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) m_gridHasMouse = at.y >= m_grid->Bounds().top;
    *result = 0;
    const HRESULT answer = m_gridHasMouse ? m_grid->OnWindowMessage(message, wParam, lParam, result)
                                          : (detail::ChartMouse(m_chart, m_sinks, message, lParam), S_OK);
    // Reset after the dispatch, so the release still reaches the part that took the press,
    // wherever the pointer is by then.
    if (message == WM_LBUTTONUP) m_gridHasMouse = false;
    return answer;
}
