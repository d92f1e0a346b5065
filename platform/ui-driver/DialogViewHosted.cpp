/*
 * Drives charts and grids hosted in a dialog with mouse and keyboard input, at places worked out
 * from what each control shows. The chart verbs get a window from Usable, turn axis values into a
 * pixel with ChartPoint and pass it to PointerInput. The grid verbs first ask GridCells whether
 * the window is a CGridCtrl, then HostedControls for a data grid, and fail when it is neither. The
 * code after a Fail relies on it not returning, as it goes on to use the pointer just tested.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/ui-driver/GridCells.h"
#include "platform/ui-driver/HostedControls.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/_bstr_t.h"

#include <cstdio>

namespace {

std::string ValueText(double x, double y)
{
    // Each %g prints six significant digits at most, so 0.5 and 12 give "(0.5, 12)" and even two
    // long exponents fit the buffer.
    char text[80];
    std::snprintf(text, sizeof text, "(%g, %g)", x, y);
    return text;
}

} // namespace

POINT DialogView::ChartPoint(HWND control, const ControlRef& name, double x, double y) const
{
    const IChartOperationsPtr chart = HostedControls::ChartOf(control);
    if (!chart) Fail(name.Name() + " is no chart");
    LONG pixelX = 0;
    LONG pixelY = 0;
    double categories[2] = {};
    double values[2] = {};
    // A successful conversion alone does not show that the point is in view, so both values must
    // also lie within the axis views, ends included. On an axis showing 0 to 10, x = 10 passes and
    // x = 10.5 fails. The views are compared only after both were read, because || stops at the
    // first failure.
    if (FAILED(chart->ValuesToPixels(x, y, &pixelX, &pixelY)) ||
        FAILED(chart->GetAxisView(ChartAxisX, &categories[0], &categories[1])) ||
        FAILED(chart->GetAxisView(ChartAxisY, &values[0], &values[1])) || x < categories[0] || x > categories[1] ||
        y < values[0] || y > values[1])
        Fail("cannot point at " + ValueText(x, y) + " on " + name.Name() + ": the chart does not show it");
    return POINT{pixelX, pixelY};
}

void DialogView::ClickChart(const ControlRef& control, double x, double y)
{
    const HWND chart = Usable(control, "click");
    PointerInput::Click(chart, ChartPoint(chart, control, x, y));
}

void DialogView::DoubleClickChart(const ControlRef& control, double x, double y)
{
    const HWND chart = Usable(control, "double-click");
    PointerInput::DoubleClick(chart, ChartPoint(chart, control, x, y));
}

void DialogView::DragChart(const ControlRef& control, double fromX, double fromY, double toX, double toY)
{
    const HWND chart = Usable(control, "drag on");
    // Both ends are worked out before the drag starts, so an end the chart does not show fails
    // before the button goes down.
    PointerInput::Drag(chart, ChartPoint(chart, control, fromX, fromY), ChartPoint(chart, control, toX, toY));
}

void DialogView::PressChart(const ControlRef& control, double x, double y)
{
    const HWND chart = Usable(control, "press on");
    PointerInput::Press(chart, ChartPoint(chart, control, x, y));
}

void DialogView::MoveChart(const ControlRef& control, double x, double y)
{
    const HWND chart = Usable(control, "move the mouse over");
    PointerInput::Move(chart, ChartPoint(chart, control, x, y));
}

void DialogView::MoveChartToPixel(const ControlRef& control, POINT pixel)
{
    // The pixel is used as given, without the axis check of ChartPoint, so the mouse can also go
    // where no shown value lies.
    PointerInput::Move(Usable(control, "move the mouse over"), pixel);
}

void DialogView::ReleaseChart(const ControlRef& control)
{
    PointerInput::Release(Usable(control, "release the mouse over"));
}

void DialogView::EditGridCell(const ControlRef& control, int row, int column, std::string_view text)
{
    const HWND host = Usable(control, "edit a cell of");
    if (GridCells::Of(host) != nullptr) {
        EditGridControlCell(host, control, row, column, text);
        return;
    }
    const IDataGridCtrlPtr grid = HostedControls::GridOf(host);
    if (!grid) Fail(control.Name() + " is no data grid");
    const std::string cell = "cell " + std::to_string(row) + ", " + std::to_string(column) + " of " + control.Name();
    RECT rect{};
    if (FAILED(grid->GetCellRect(row, column, &rect))) Fail("cannot edit " + cell + ": there is no such cell");
    RECT client{};
    GetClientRect(host, &client);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // The right and bottom of the client area are exclusive. A cell from 80 to 140 has its centre
    // at 110, which is out of sight in a client area 100 wide.
    if (centre.x >= client.right || centre.y >= client.bottom) Fail("cannot edit " + cell + ": it is out of sight");
    ClickAt(host, centre);
    // Typing an empty text would press no key and so begin no edit, which is why clearing a cell
    // takes its own path.
    if (text.empty()) {
        // F2 opens the edit on the shown text, which Backspace then takes away.
        _bstr_t shown;
        grid->GetCellText(row, column, shown.GetAddress());
        PressKey(VK_F2);
        for (UINT k = 0; k < shown.length(); ++k)
            PressKey(VK_BACK);
    } else {
        Type(text);
    }
    VARIANT_BOOL editing = VARIANT_FALSE;
    grid->IsEditing(&editing);
    // Enter is pressed only while an edit is open; otherwise it would go to whatever else has the
    // focus.
    if (editing == VARIANT_FALSE) Fail("cannot edit " + cell + ": no edit began");
    PressKey(VK_RETURN);
}

std::string DialogView::GridCellText(const ControlRef& control, int row, int column) const
{
    const HWND window = Control(control);
    if (const CGridCtrl* own = GridCells::Of(window)) {
        // This grid is asked about the cell beforehand, the hosted one below by the result of
        // GetCellText; both fail with the same words.
        if (!own->IsValid(row, column))
            Fail("there is no cell " + std::to_string(row) + ", " + std::to_string(column) + " in " + control.Name());
        return std::string(own->GetItemText(row, column));
    }
    const IDataGridCtrlPtr grid = HostedControls::GridOf(window);
    if (!grid) Fail(control.Name() + " is no data grid");
    _bstr_t text;
    if (FAILED(grid->GetCellText(row, column, text.GetAddress())))
        Fail("there is no cell " + std::to_string(row) + ", " + std::to_string(column) + " in " + control.Name());
    return text.Utf8();
}
