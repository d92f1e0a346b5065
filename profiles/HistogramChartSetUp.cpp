/*
 * Brings a hosted chart and its grid into the state the histogram pages start from, and ties a
 * page's handlers to the control's events. Apply works through the chart's interface, and its
 * first failing call raises _com_error with the earlier steps left in place. Connect leaves the
 * chart alone and only fills the control's event members.
 */
#include "profiles/HistogramChartSetUp.h"

#include "controls/CHistogramCtrl.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/win/WinSystem.h"
#include "platform/win/_com_error.h"

#include <typeinfo>

namespace {

// Windows colours are 0x00BBGGRR; the chart's are ARGB.
DWORD OpaqueArgb(DWORD colour)
{
    // GetRValue takes red from the lowest byte, so red and blue change places: 0x00C08040 becomes
    // 0xFF4080C0.
    return 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

constexpr DWORD White = 0xFFFFFFFF;
constexpr DWORD Black = 0xFF000000;

// The type in the key is that of the std::function, not of the callable inside it, so two lambdas
// one owner gives for the same event under one class name share a key. The mouse handlers all have
// one type, and only the name keeps their keys apart.
template <class Handler>
HandlerKey KeyOf(const void* owner, const std::string& className, const char* name, const Handler& handler)
{
    return HandlerKey{owner, className + "::" + name + typeid(handler).name()};
}

} // namespace

bool HistogramChartSetUp::Apply(const CHistogramCtrl& control, const _com_ptr_t<IChartedDataGridCtrl>& chart) const
{
    if (control.GetSafeHwnd() == nullptr || !chart) return false;
    // The fonts come first because the calls hand back the numbers by which the titles and the
    // grid's header refer to them.
    LONG titleFont = 0;
    LONG axisFont = 0;
    LONG headerFont = 0;
    ComCheck(chart->CreateFont("Arial", titleFontSize, FontStyleBold, &titleFont));
    ComCheck(chart->CreateFont("Arial", axisTitleFontSize, FontStyleRegular, &axisFont));
    ComCheck(chart->CreateFont("Arial", 8, FontStyleBold, &headerFont));

    ComCheck(chart->SetBackColor(OpaqueArgb(GetSysColor(COLOR_3DFACE))));
    ComCheck(chart->SetChartAreaPosition(1, 10, 98, 78));
    ComCheck(chart->SetChartAreaBackColor(White));

    _com_ptr_t<IDataGridCtrl> grid;
    ComCheck(chart->GetGrid(&grid));
    ComCheck(grid->SetDefaultCellFormat("N2"));
    ComCheck(grid->SetColumnHeaderFont(headerFont));

    // The series has to exist before its colour and width are set by name; HistogramChartBins adds
    // its points under the same name.
    ComCheck(chart->AddSeries(SeriesName, chartType));
    ComCheck(chart->SetSeriesColor(SeriesName, BarColour));
    ComCheck(chart->SetSeriesCustomProperty(SeriesName, "PointWidth", "0.5"));

    ComCheck(chart->AddTitle("Top"));
    ComCheck(chart->SetTitleText("Top", title.c_str()));
    ComCheck(chart->SetTitleFont("Top", titleFont));
    ComCheck(chart->SetTitleDocking("Top", ChartDockingTop));

    ComCheck(chart->SetAxisTitle(ChartAxisX, xTitle.c_str()));
    ComCheck(chart->SetAxisTitleFont(ChartAxisX, axisFont));
    ComCheck(chart->SetAxisMajorGrid(ChartAxisX, VARIANT_FALSE, Black));

    ComCheck(chart->SetAxisTitle(ChartAxisY, yTitle.c_str()));
    ComCheck(chart->SetAxisTitleFont(ChartAxisY, axisFont));
    if (valueLabelFormat != nullptr) ComCheck(chart->SetAxisLabelFormat(ChartAxisY, valueLabelFormat));
    ComCheck(chart->SetAxisInterval(ChartAxisY, 10));
    ComCheck(chart->SetAxisMajorTickInterval(ChartAxisY, 10));
    ComCheck(chart->SetAxisMinorTickInterval(ChartAxisY, 0.1));
    // From 0 to 100 the axis has ten intervals of 10; HistogramChartBins::Show later zooms within
    // this range.
    ComCheck(chart->SetAxisMinimum(ChartAxisY, 0));
    ComCheck(chart->SetAxisMaximum(ChartAxisY, 100));
    ComCheck(chart->SetAxisMajorGrid(ChartAxisY, VARIANT_TRUE, Black));

    ComCheck(chart->SetCursorInterval(ChartAxisY, 0.01));
    return true;
}

void HistogramChartSetUp::Connect(CHistogramCtrl& control, const void* owner, const std::string& className,
                                  const Handlers& handlers)
{
    control.m_mouseUpEvent->Connect(KeyOf(owner, className, "OnMouseUp", handlers.mouseUp), handlers.mouseUp);
    control.m_mouseDownEvent->Connect(KeyOf(owner, className, "OnMouseDown", handlers.mouseDown), handlers.mouseDown);
    control.m_mouseMoveEvent->Connect(KeyOf(owner, className, "OnMouseMove", handlers.mouseMove), handlers.mouseMove);
    control.m_mouseDoubleClickEvent->Connect(KeyOf(owner, className, "OnMouseDblClk", handlers.mouseDblClk),
                                             handlers.mouseDblClk);
    control.m_cellEditEndEvent.Connect(KeyOf(owner, className, "OnCellEditEnd", handlers.cellEditEnd),
                                       handlers.cellEditEnd);
    control.m_cellParsingEvent.Connect(KeyOf(owner, className, "OnCellParsing", handlers.cellParsing),
                                       handlers.cellParsing);
    control.m_cellValidatingEvent.Connect(KeyOf(owner, className, "OnCellValidating", handlers.cellValidating),
                                          handlers.cellValidating);
    // An empty std::function tests false here. The seven above are connected untested, so a page
    // has to fill each: calling an empty one throws std::bad_function_call.
    if (handlers.columnAdded)
        control.m_columnAddedEvent.Connect(KeyOf(owner, className, "OnColumnAdded", handlers.columnAdded),
                                           handlers.columnAdded);
}
