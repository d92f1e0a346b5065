#pragma once
// The chart and grid set-up the percentage-histogram pages share: one series "Bins" of columns (or horizontal bars)
// over a value axis of percentages with a fine cursor for dragging. Pages differ in their titles, title sizes, the
// series' chart type and the value labels' format.

#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/win/_com_ptr_t.h"

#include <functional>
#include <string>

class CHistogramCtrl;
struct IDataGridCtrl;

struct HistogramChartSetUp
{
    static constexpr const char* SeriesName = "Bins";
    // Red 192, green 80, blue 77, opaque.
    static constexpr DWORD BarColour = 0xFFC0504D;

    std::string title;
    float titleFontSize = 12;
    std::string xTitle;
    std::string yTitle;
    float axisTitleFontSize = 10;
    LONG chartType = SeriesChartTypeColumn;
    // Null leaves the chart's default.
    const char* valueLabelFormat = "F2";

    // False, changing nothing, when the control has no window or the chart is null. Hosted-control failures raise
    // _com_error.
    bool Apply(const CHistogramCtrl& control, const _com_ptr_t<IChartedDataGridCtrl>& chart) const;

    // A page's handlers of the chart's mouse and the grid's cell events; the grid's carry (grid, row, column).
    struct Handlers
    {
        std::function<void(LONG x, LONG y)> mouseUp;
        std::function<void(LONG x, LONG y)> mouseDown;
        std::function<void(LONG x, LONG y)> mouseMove;
        std::function<void(LONG x, LONG y)> mouseDblClk;
        std::function<void(IDataGridCtrl*, LONG, LONG)> cellEditEnd;
        std::function<void(IDataGridCtrl*, LONG, LONG, BSTR text, BSTR* parsed, VARIANT_BOOL* handled)> cellParsing;
        std::function<void(IDataGridCtrl*, LONG, LONG, BSTR text, VARIANT_BOOL* cancel)> cellValidating;
        // Connected only when given.
        std::function<void(IDataGridCtrl*)> columnAdded;
    };
    // Connects them under keys of the owner, "<className>::<handler name>" and the handler's type, so connecting
    // again replaces rather than adds.
    static void Connect(CHistogramCtrl& control, const void* owner, const std::string& className,
                        const Handlers& handlers);
};
