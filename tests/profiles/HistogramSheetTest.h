#pragma once
// The fixture of the percentage-histogram sheets' tests: the object-sheet harness with the hosted controls
// installed, and what a test reads of the page's chart and grid.

#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/HostedControls.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/WinSystem.h"
#include "platform/win/_bstr_t.h"
#include "resources/tables/HistogramProfilePage.h"
#include "tests/support/ObjectSheetHarness.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace KivoraTest {

using Percentages = Vantel::Math::Histogram1D<Vantel::Utility::FixedPoint2>;

// The bins 1 to n as numbers.
inline std::vector<double> BinsOf(const Percentages& histogram)
{
    std::vector<double> bins;
    for (std::uint64_t bin = 1; bin <= histogram.GetNbins(); ++bin)
        bins.push_back(histogram.GetBinContent(bin).to_double());
    return bins;
}

// The values from bin 1 on, the rest left as they are.
inline Percentages WithBins(Percentages histogram, std::initializer_list<double> values)
{
    std::uint64_t bin = 1;
    for (const double value : values)
        histogram.SetBinContent(bin++, Vantel::Utility::FixedPoint2(value));
    return histogram;
}

// The line the window dump gives the page's chart and grid.
inline std::string ChartLine(const DialogView& d)
{
    const std::string dump = d.Dump();
    const std::size_t start = dump.find("CHistogramCtrl");
    if (start == std::string::npos) return {};
    return dump.substr(start, dump.find('\n', start) - start);
}

// The value axis as the chart describes it: its title, its colour when not black, and its view.
inline std::string ValueAxis(const DialogView& d)
{
    const std::string line = ChartLine(d);
    const std::size_t start = line.find(", y ");
    if (start == std::string::npos) return {};
    return line.substr(start + 2, line.find(", grid", start) - start - 2);
}

inline int MouseSpeed()
{
    int speed = 0;
    SystemParametersInfo(SPI_GETMOUSESPEED, 0, &speed, 0);
    return speed;
}

inline void SetMouseSpeed(int speed)
{
    SystemParametersInfo(SPI_SETMOUSESPEED, 0, reinterpret_cast<LPVOID>(static_cast<std::intptr_t>(speed)), 0);
}

// The label a drag shows on the point of the "Bins" series.
inline std::string PointLabel(const IChartOperationsPtr& chart, int point)
{
    _bstr_t label;
    chart->GetPointLabel("Bins", point, label.GetAddress());
    return label.Utf8();
}

inline IChartOperationsPtr ChartOf(const DialogView& d)
{
    return HostedControls::ChartOf(d.Control(Resources::Control::IDC_HISTOGRAM_CHART));
}

inline IDataGridCtrlPtr GridOf(const DialogView& d)
{
    return HostedControls::GridOf(d.Control(Resources::Control::IDC_HISTOGRAM_CHART));
}

template <class Sheet> class HistogramSheetTest : public ObjectSheetHarness<Sheet>
{
protected:
    HostedControlsInstallation m_controls;
};

} // namespace KivoraTest
