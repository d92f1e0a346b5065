/*
 * Lets the user edit a histogram of percentages through a chart and its grid. The histogram is the
 * data and the control merely shows it: drags, double clicks and typed cells all end in
 * UpdateBinContent, which sets the bin, shows it again and refreshes the total. UpdateInterface
 * replaces the whole control, binds it through the data exchange, connects its events and fills
 * it. A running drag must end before the control, the histogram or the window it relies on goes
 * away. Chart points and grid columns count from 0, histogram bins from 1.
 */
#include "profiles/CKivUIHistogramProfilePage.h"

#include "controls/CHistogramCtrl.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_error.h"
#include "profiles/CKivUIHistogramRangeDlg.h"
#include "profiles/HistogramChartBins.h"
#include "profiles/HistogramDragging.h"
#include "resources/tables/HistogramProfilePage.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <typeinfo>

IMPLEMENT_DYNAMIC(CKivUIHistogramProfilePage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIHistogramProfilePage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(Resources::Control::IDC_HISTOGRAM_CLEAR, &CKivUIHistogramProfilePage::OnCustomProfileClear)
ON_BN_CLICKED(Resources::Control::IDC_HISTOGRAM_EDIT_RANGE, &CKivUIHistogramProfilePage::OnEditRange)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using namespace Resources::Control;
using Percentage = CKivUIHistogramProfilePage::Percentage;

constexpr const char* Series = HistogramChartSetUp::SeriesName;

// The second value has a default so that formats with one number can share the helper; surplus
// arguments are ignored.
std::string Formatted(const char* format, double first, double second = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// Fine steps are 0.01 on upright columns. The remaining settings keep their defaults, so Ctrl is
// left to the page's key handling instead of being read at every move.
const HistogramDragSettings<Percentage> DragSettings{Percentage(0.01), false, "%.3lf", HistogramChartSetUp::BarColour};

} // namespace

// The drag receives the address of m_chart through std::addressof, because the & of _com_ptr_t
// releases the interface and yields the raw pointer's address. Holding the field's address, it
// sees whichever chart the page has at that moment.
CKivUIHistogramProfilePage::CKivUIHistogramProfilePage(std::string title, std::string xTitle, std::string yTitle,
                                                       bool rangeEditable)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_HISTOGRAM_PROFILE_PAGE),
      m_control(std::make_unique<CHistogramCtrl>()), m_setUp{std::move(title), 12, std::move(xTitle), std::move(yTitle),
                                                             10},
      m_dragging(
          std::addressof(m_chart), [this](int bin, Percentage value) { return UpdateBinContent(bin, value); },
          DragSettings),
      m_rangeEditable(rangeEditable)
{
}

CKivUIHistogramProfilePage::~CKivUIHistogramProfilePage()
{
    // The order matters: ending the drag commits through the chart and the histogram, and the
    // chart's reference is dropped before the control that supplied it.
    EndDrag();
    m_chart = nullptr;
    m_control.reset();
}

BOOL CKivUIHistogramProfilePage::PreTranslateMessage(MSG* pMsg)
{
    // The drag sees the key first; a message it takes goes no further.
    if (m_dragging.TakeControlKey(*pMsg)) return TRUE;
    const bool keyDown = pMsg->message == WM_KEYDOWN;
    // Enter commits the grid's cell and never reaches the sheet's default button.
    if (keyDown && pMsg->wParam == VK_RETURN) {
        if (m_chart) PrepareExportData();
        return TRUE;
    }
    return CKivUIDataClonesPropertyPage::PreTranslateMessage(pMsg);
}

void CKivUIHistogramProfilePage::ResizeToSheet(const CRect& rect)
{
    const CRect inner(rect.left, rect.top, rect.right - 2, rect.bottom - 2);
    // Before the page and its control have windows there is nothing to measure, so the base class
    // alone handles the size.
    if (GetSafeHwnd() == nullptr || m_control->GetSafeHwnd() == nullptr) {
        CKivUIDataClonesPropertyPage::ResizeToSheet(inner);
        return;
    }
    CRect control;
    m_control->GetWindowRect(&control);
    ScreenToClient(&control);
    CRect client;
    GetClientRect(&client);
    // Taken before the base class resizes the page, since the control grows by the difference: a
    // page going from 500 to 560 wide takes a control of 480 to 540. The control's height and
    // position stay.
    const int oldWidth = client.Width();
    CKivUIDataClonesPropertyPage::ResizeToSheet(inner);
    GetClientRect(&client);
    m_control->SetWindowPos(nullptr, 0, 0, control.Width() + client.Width() - oldWidth, control.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
}

void CKivUIHistogramProfilePage::UpdateInterface(bool rescale)
{
    // A drag holds the old control's series: it commits before that control goes.
    EndDrag();
    // The reference goes before the control it came from is destroyed by the next assignment.
    m_chart = nullptr;
    m_control = std::make_unique<CHistogramCtrl>();
    // Without a window the histogram merely waits; OnInitDialog shows it later.
    if (GetSafeHwnd() == nullptr) return;
    // Runs DoDataExchange, which binds the new control and fetches its chart; InitialiseChart
    // depends on both.
    UpdateData(FALSE);
    if (!InitialiseChart()) return;
    ShowHistogram(rescale);
}

void CKivUIHistogramProfilePage::PrepareExportData()
{
    // An unfinished drag and an open cell edit are both values the histogram does not hold yet, so
    // both are ended before anyone reads it.
    EndDrag();
    if (!m_chart) return;
    try {
        _com_ptr_t<IDataGridCtrl> grid;
        ComCheck(m_chart->GetGrid(&grid));
        grid->EndEdit(nullptr);
    } catch (...) {
        // What the grid could not commit stays as the histogram held it.
    }
}

bool CKivUIHistogramProfilePage::UpdateBinContent(int bin, Percentage value)
{
    // The bin counts from 0, so the highest one accepted is the number of bins less one. The
    // negative test comes first because the conversion to unsigned would turn -1 into a huge
    // number.
    if (bin < 0 || static_cast<std::uint64_t>(bin) >= m_histogram.GetNbins())
        throw std::out_of_range("CKivUIHistogramProfilePage::UpdateBinContent: bin " + std::to_string(bin));
    // When nothing could be set the grid or the chart may already show what was typed or dragged: they show the bin
    // again either way.
    const bool set = HistogramChartBins<Percentage>::SetWithinRemainder(m_histogram, bin, value);
    ShowBin(bin);
    // True needs both steps to succeed; the total is left alone when the bin was not set.
    return set && UpdateCustomProfileTotal();
}

bool CKivUIHistogramProfilePage::UpdateCustomProfileTotal()
{
    return HistogramChartBins<Percentage>::ShowTotal(m_chart.GetInterfacePtr(), m_histogram,
                                                     "Proportion of Entities (Total allocated: %.3lf%%)");
}

BOOL CKivUIHistogramProfilePage::OnInitDialog()
{
    // The base class goes first so that the controls are bound before the chart is set up.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    if (!InitialiseChart()) return 0;
    // On the modal road the histogram was copied in before the window existed: it shows now.
    ShowHistogram(true);
    UpdateData(FALSE);
    GetDlgItem(IDC_HISTOGRAM_EDIT_RANGE)->ShowWindow(m_rangeEditable ? SW_SHOW : SW_HIDE);
    return 1;
}

void CKivUIHistogramProfilePage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HISTOGRAM_CHART, *m_control);
    // Fetched when the exchange loads the dialog, not when it saves, so saving keeps the chart in
    // use.
    if (!pDX->m_bSaveAndValidate) m_chart = m_control->GetChart();
}

void CKivUIHistogramProfilePage::OnCustomProfileClear()
{
    if (!m_chart) return;
    // Must precede the clearing: UpdateInterface ends a drag as well, and its commit would then
    // write the dragged value into the emptied histogram.
    EndDrag();
    for (std::uint64_t bin = 1; bin <= m_histogram.GetNbins(); ++bin)
        m_histogram.SetBinContent(bin, Percentage(0));
    UpdateInterface(false);
    UpdateCustomProfileTotal();
}

void CKivUIHistogramProfilePage::OnEditRange()
{
    if (!m_chart) return;
    CKivUIHistogramRangeDlg dialog(nullptr);
    dialog.m_minimum = m_histogram.GetAxis().GetMin().to_double();
    dialog.m_maximum = m_histogram.GetAxis().GetMax().to_double();
    // A count the dialog refuses still opens it, so the user can give a smaller one.
    dialog.m_bins = static_cast<int>(std::min<std::uint64_t>(m_histogram.GetNbins(), INT_MAX));
    // Cancelling leaves the histogram, the control and a running drag untouched.
    if (dialog.DoModal() != IDOK) return;
    // The drag commits while the old bins still exist; afterwards its point could lie beyond a
    // smaller count and UpdateBinContent would throw.
    EndDrag();
    // Serves just to work out the axis: its ends pass through float before they become
    // percentages.
    const Vantel::Math::Histogram1D<float> fresh(static_cast<std::uint64_t>(dialog.m_bins),
                                                 static_cast<float>(dialog.m_minimum),
                                                 static_cast<float>(dialog.m_maximum));
    const Vantel::Math::Axis<float>& axis = fresh.GetAxis();
    // A new histogram takes the old one's place, so the earlier bin contents are not carried over
    // to the new range.
    m_histogram = Histogram(Vantel::Math::Axis<Percentage>(axis.GetNbins(), Percentage(double(axis.GetMin())),
                                                           Percentage(double(axis.GetMax()))));
    UpdateInterface(true);
    UpdateInterface(false);
    UpdateCustomProfileTotal();
}

void CKivUIHistogramProfilePage::OnKeyDown(UINT, UINT, UINT)
{
    // Key repeat calls this again and again while Ctrl is down; SlowMouse keeps the first saved
    // speed.
    if (m_dragging && IsControlKeyHeld()) m_dragging.Current()->SlowMouse();
}

void CKivUIHistogramProfilePage::OnKeyUp(UINT, UINT, UINT)
{
    // Releasing another key while Ctrl is still held leaves the mouse slow.
    if (m_dragging && !IsControlKeyHeld()) m_dragging.Current()->RestoreMouse();
}

void CKivUIHistogramProfilePage::OnDestroy()
{
    // A drag must not outlive the window its control sits in (OK, Cancel or Escape while dragging).
    EndDrag();
    CKivUIDataClonesPropertyPage::OnDestroy();
}

void CKivUIHistogramProfilePage::OnMouseUp(LONG, LONG)
{
    // The commit comes before the repaint, so that the repaint shows the committed value.
    EndDrag();
    if (m_control->GetSafeHwnd() == nullptr) return;
    m_control->Invalidate(TRUE);
    if (m_chart) m_chart->Redraw();
    m_control->UpdateWindow();
}

void CKivUIHistogramProfilePage::OnMouseDown(LONG x, LONG y)
{
    m_dragging.Press(*this, x, y);
}

void CKivUIHistogramProfilePage::OnMouseMove(LONG x, LONG y)
{
    m_dragging.Move(x, y);
}

void CKivUIHistogramProfilePage::OnMouseDblClk(LONG x, LONG y)
{
    if (m_chart) {
        try {
            // A click that points at no bin yields nothing and changes nothing.
            if (const auto pointed = HistogramChartBins<Percentage>::Pointed(*m_chart, m_histogram, x, y, false))
                UpdateBinContent(pointed->first, pointed->second);
        } catch (...) {
            // The histogram keeps what was set before the failing step.
        }
    }
    EndDrag();
}

void CKivUIHistogramProfilePage::OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column)
{
    // The column is the bin, counted from 0. Columns beyond the histogram are ignored here,
    // whereas UpdateBinContent would throw for them.
    if (!m_chart || grid == nullptr || column < 0 || static_cast<std::uint64_t>(column) >= m_histogram.GetNbins())
        return;
    // Typed values take the same road as dragged ones, so one rule limits both.
    HistogramChartBins<Percentage>::CommitCell(
        *grid, row, column, [this](int bin, Percentage value) { return UpdateBinContent(bin, value); },
        BinValue(static_cast<int>(column)));
}

void CKivUIHistogramProfilePage::OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                               VARIANT_BOOL* handled)
{
    if (!m_chart || column < 0 || row < 0 || grid == nullptr || parsed == nullptr || handled == nullptr) return;
    if (static_cast<std::uint64_t>(column) >= m_histogram.GetNbins()) return;
    const int bin = static_cast<int>(column);
    // Cuts the typed number to what is left for this bin: when Remaining answers 30, a typed 45 is
    // parsed as 30 and a typed 20 stays 20.
    const auto rule = [this, bin](Percentage typed) { return std::min(typed, Remaining(bin)); };
    HistogramChartBins<Percentage>::Parse(text, rule, BinValue(bin), parsed, handled);
}

void CKivUIHistogramProfilePage::OnCellValidating(IDataGridCtrl*, LONG, LONG, BSTR text, VARIANT_BOOL* cancel)
{
    // Written before the chart is looked at, so the grid gets a definite answer even without one.
    if (cancel != nullptr) *cancel = VARIANT_FALSE;
    if (m_chart) HistogramChartBins<Percentage>::Validate(text, cancel);
}

bool CKivUIHistogramProfilePage::InitialiseChart()
{
    // Nothing is connected when the set-up fails, and the callers then skip showing the histogram.
    if (!m_setUp.Apply(*m_control, m_chart)) return false;
    CHistogramCtrl& control = *m_control;
    control.EnableEventTrackers();
    // Hidden while it is filled; ShowHistogram brings it back once the bins and the total are in
    // place.
    control.ShowWindow(SW_HIDE);

    // The handlers belong to this one control, so every replacement made by UpdateInterface has to
    // be connected again. They capture the page, which must outlive the control.
    HistogramChartSetUp::Handlers handlers;
    handlers.mouseUp = [this](LONG x, LONG y) { OnMouseUp(x, y); };
    handlers.mouseDown = [this](LONG x, LONG y) { OnMouseDown(x, y); };
    handlers.mouseMove = [this](LONG x, LONG y) { OnMouseMove(x, y); };
    handlers.mouseDblClk = [this](LONG x, LONG y) { OnMouseDblClk(x, y); };
    handlers.cellEditEnd = [this](IDataGridCtrl* grid, LONG row, LONG column) { OnCellEditEnd(grid, row, column); };
    handlers.cellParsing = [this](IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed,
                                  VARIANT_BOOL* handled) { OnCellParsing(grid, row, column, text, parsed, handled); };
    handlers.cellValidating = [this](IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel) {
        OnCellValidating(grid, row, column, text, cancel);
    };
    HistogramChartSetUp::Connect(control, this, "CKivUIHistogramProfilePage", handlers);
    return true;
}

void CKivUIHistogramProfilePage::ShowHistogram(bool rescale)
{
    HistogramChartBins<Percentage>::Show(
        *m_chart, m_histogram, rescale, [](std::uint64_t bin, double low, double high) {
            // The first label names both ends and later ones just the upper: bins of 0 to 0.5 and
            // 0.5 to 1 read "0.000 up to 0.500" and "< 1.000". Here the bin counts from 1.
            return bin == 1 ? Formatted("%.3lf up to %.3lf", low, high) : Formatted("< %.3lf", high);
        });
    UpdateCustomProfileTotal();
    m_control->ShowWindow(SW_SHOW);
}

Percentage CKivUIHistogramProfilePage::Remaining(int bin) const
{
    return HistogramChartBins<Percentage>::Remainder(m_histogram, bin);
}

Percentage CKivUIHistogramProfilePage::BinValue(int bin) const
{
    // Shifts from the chart's count to the histogram's: point 0 is bin 1.
    return m_histogram.GetBinContent(static_cast<std::uint64_t>(bin) + 1);
}

void CKivUIHistogramProfilePage::ShowBin(int bin)
{
    if (!m_chart) return;
    // Reads the value back from the histogram rather than taking the typed or dragged one, so a
    // value that was cut or refused shows as it is really held. A failing chart raises _com_error
    // here, after the bin has been set.
    ComCheck(m_chart->SetPointY(Series, bin, BinValue(bin).to_double()));
    ComCheck(m_chart->Redraw());
}

void CKivUIHistogramProfilePage::EndDrag()
{
    m_dragging.End();
}
