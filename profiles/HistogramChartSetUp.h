#pragma once
// The chart and grid set-up the percentage-histogram pages share: one column series "Bins" over a value axis of
// percentages with a fine cursor for dragging. Pages differ only in their titles and title sizes.

#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/win/_com_ptr_t.h"

#include <string>

class CHistogramCtrl;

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

    // False, changing nothing, when the control has no window or the chart is null. Hosted-control failures raise
    // _com_error.
    bool Apply(const CHistogramCtrl& control, const _com_ptr_t<IChartedDataGridCtrl>& chart) const;
};
