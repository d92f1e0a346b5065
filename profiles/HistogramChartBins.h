#pragma once
// What the percentage-histogram pages do alike with their bins on the set-up chart: the points and the grid row
// showing them, the share of 100 a bin may still take, and the bin a double-click points at.

#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/utility/Histogram1D.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_error.h"
#include "platform/win/_com_ptr_t.h"
#include "profiles/HistogramChartSetUp.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

template <class Value> struct HistogramChartBins
{
    using Histogram = Vantel::Math::Histogram1D<Value>;
    // A column's label from its bin (from 1) and its edges.
    using Label = std::function<std::string(std::uint64_t bin, double low, double high)>;

    // Points added the first time, afterwards only their y set (a chart with another number of points starts over); the
    // category axis over the bins; with rescale the value axis shows 1.2 times the largest bin, 100 when that is more
    // or nothing is set; the grid's one row "%". Hosted-control failures raise _com_error.
    static void Show(IChartedDataGridCtrl& chart, const Histogram& histogram, bool rescale, const Label& label)
    {
        const char* series = HistogramChartSetUp::SeriesName;
        LONG shown = 0;
        ComCheck(chart.GetPointCount(series, &shown));
        // Points made for another histogram (the page's empty one, before a profile's came) sit at other places.
        if (shown != 0 && static_cast<std::uint64_t>(shown) != histogram.GetNbins()) {
            ComCheck(chart.ClearPoints(series));
            shown = 0;
        }
        double largest = 0;
        for (std::uint64_t bin = 1; bin <= histogram.GetNbins(); ++bin) {
            const double value = histogram.GetBinContent(bin).to_double();
            if (static_cast<std::uint64_t>(shown) < bin) {
                const double low = histogram.GetBinLowEdge(bin).to_double();
                const double high = (histogram.GetBinLowEdge(bin) + histogram.GetBinWidth(bin)).to_double();
                ComCheck(chart.AddPoint(series, histogram.GetBinCenter(bin).to_double(), value,
                                        label(bin, low, high).c_str(), nullptr));
            } else {
                ComCheck(chart.SetPointY(series, static_cast<LONG>(bin - 1), value));
            }
            largest = std::max(largest, value);
        }
        const Vantel::Math::Axis<Value>& axis = histogram.GetAxis();
        ComCheck(chart.SetAxisInterval(ChartAxisX, histogram.GetBinWidth(1).to_double()));
        ComCheck(chart.SetAxisMinimum(ChartAxisX, axis.GetMin().to_double()));
        ComCheck(chart.SetAxisMaximum(ChartAxisX, axis.GetMax().to_double()));
        if (rescale) {
            double view = std::min(1.2 * largest, 100.0);
            if (view <= 0) view = 100;
            ComCheck(chart.ZoomAxis(ChartAxisY, 0, view));
        }
        _com_ptr_t<IDataGridCtrl> grid;
        ComCheck(chart.GetGrid(&grid));
        ComCheck(chart.ShowSeriesInGrid(series));
        LONG rows = 0;
        ComCheck(grid->GetRowCount(&rows));
        if (rows > 0) ComCheck(grid->SetRowHeaderValue(0, "%"));
        ComCheck(chart.Redraw());
    }

    // 100 less every bin but the one of the point index (bins count from 0 here).
    static Value Remainder(const Histogram& histogram, int pointIndex)
    {
        Value others(0);
        const std::uint64_t edited = static_cast<std::uint64_t>(pointIndex) + 1;
        for (std::uint64_t other = 1; other <= histogram.GetNbins(); ++other)
            if (other != edited) others += histogram.GetBinContent(other);
        return Value(100) - others;
    }

    // Sets the bin (the point index, from 0) to the value, never beyond what the other bins leave of 100; false, and
    // nothing set, when they leave nothing.
    static bool SetWithinRemainder(Histogram& histogram, int pointIndex, Value value)
    {
        const Value remaining = Remainder(histogram, pointIndex);
        if (remaining == Value(0)) return false;
        histogram.SetBinContent(static_cast<std::uint64_t>(pointIndex) + 1, std::min(value, remaining));
        return true;
    }

    // The total in the value axis's title made by the format from it, red while below 100, when there is a chart;
    // whether the total is at most 100. Hosted-control failures raise _com_error.
    static bool ShowTotal(IChartedDataGridCtrl* chart, const Histogram& histogram, const char* titleFormat)
    {
        Value total(0);
        for (std::uint64_t bin = 1; bin <= histogram.GetNbins(); ++bin)
            total += histogram.GetBinContent(bin);
        if (chart != nullptr) {
            char title[128];
            std::snprintf(title, sizeof title, titleFormat, total.to_double());
            ComCheck(chart->SetAxisTitle(ChartAxisY, title));
            ComCheck(chart->SetAxisTitleColor(ChartAxisY, total < Value(100) ? 0xFFFF0000 : 0xFF000000));
        }
        return total <= Value(100);
    }

    // The point index and value under the pixel, when the category there lies in the histogram's range; with
    // upperIncluded the upper bound counts as the last bin's. Hosted-control failures raise _com_error.
    static std::optional<std::pair<int, Value>> Pointed(IChartedDataGridCtrl& chart, const Histogram& histogram, LONG x,
                                                        LONG y, bool upperIncluded)
    {
        double category = 0;
        ComCheck(chart.PixelToValue(ChartAxisX, x, &category));
        const Value at(category);
        const Vantel::Math::Axis<Value>& axis = histogram.GetAxis();
        if (at < axis.GetMin() || at > axis.GetMax() || (at == axis.GetMax() && !upperIncluded)) return std::nullopt;
        // The upper bound itself falls in the overflow bin, which is no column.
        const std::uint64_t bin = std::min(histogram.FindBin(at), histogram.GetNbins());
        double value = 0;
        ComCheck(chart.PixelToValue(ChartAxisY, y, &value));
        return std::make_pair(static_cast<int>(bin) - 1, Value(value));
    }

    // A grid cell whose edit ended sets its bin (the column) through the page's update; when that fails, the bin's
    // current value set again puts the chart, the grid and the total back in step. Never throws.
    static void CommitCell(IDataGridCtrl& grid, LONG row, LONG column, const std::function<bool(int, Value)>& update,
                           Value current)
    {
        LONG rows = 0;
        if (FAILED(grid.GetRowCount(&rows)) || rows == 0) return;
        try {
            _bstr_t value;
            ComCheck(grid.GetCellValue(row, column, value.GetAddress()));
            update(static_cast<int>(column), Value(NumberOf(value.GetBSTR())));
            grid.SetRowErrorText(row, "");
        } catch (...) {
            try {
                update(static_cast<int>(column), current);
            } catch (...) {
            }
        }
    }

    // The whole text as a number; boost::bad_lexical_cast otherwise.
    static double NumberOf(BSTR text)
    {
        return boost::lexical_cast<double>(text == nullptr ? std::string() : _bstr_t(text).Utf8());
    }

    // A grid cell's text stays in editing while it is no number.
    static void Validate(BSTR text, VARIANT_BOOL* cancel)
    {
        if (cancel == nullptr) return;
        *cancel = VARIANT_FALSE;
        try {
            NumberOf(text);
        } catch (const boost::bad_lexical_cast&) {
            *cancel = VARIANT_TRUE;
        }
    }

    // What the grid stores of a typed text, in the format (three decimals unless told): the rule's value, or the
    // bin's current value for text that is no number a bin can hold. The grid owns the string.
    static void Parse(BSTR text, const std::function<Value(Value typed)>& rule, Value current, BSTR* parsed,
                      VARIANT_BOOL* handled, const char* format = "%.3lf")
    {
        Value value = current;
        try {
            value = rule(Value(NumberOf(text)));
        } catch (...) {
        }
        char answer[64];
        std::snprintf(answer, sizeof answer, format, value.to_double());
        // The grid stores the answer only when it is told the parsing was done here.
        *parsed = _bstr_t(answer).Detach();
        *handled = VARIANT_TRUE;
    }
};
