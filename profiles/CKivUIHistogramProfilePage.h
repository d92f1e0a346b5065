#pragma once
// Edits a distribution as percentage bins: a column chart with a grid beneath it, where a bin is typed, dragged or
// double-clicked, and the running total stands in the value axis's title. The owner sheet copies the profile's
// histogram into m_histogram before editing and back after; the page never sees the profile itself.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/_com_ptr_t.h"
#include "profiles/HistogramChartSetUp.h"
#include "profiles/HistogramDragging.h"

#include <memory>
#include <string>

class CHistogramCtrl;
struct IDataGridCtrl;

class CKivUIHistogramProfilePage : public CKivUIDataClonesPropertyPage
{
public:
    using Percentage = Vantel::Utility::FixedPoint2;
    using Histogram = Vantel::Math::Histogram1D<Percentage>;

    CKivUIHistogramProfilePage(std::string title, std::string xTitle, std::string yTitle, bool rangeEditable);
    ~CKivUIHistogramProfilePage() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ResizeToSheet(const CRect& rect) override;

    // A new control over the placeholder, showing the histogram; with rescale the value axis fits the largest bin.
    // Before the page has its window only the control object is replaced.
    void UpdateInterface(bool rescale);
    // A value still being typed in the grid is applied, and a drag in progress ends, so the histogram holds what the
    // page shows.
    void PrepareExportData();
    // Sets the bin (counted from 0) to the value, never beyond what the other bins leave of 100. False when nothing
    // could be set, otherwise whether the total is at most 100.
    bool UpdateBinContent(int bin, Percentage value);
    // The total in the value axis's title, red while below 100; whether it is at most 100.
    bool UpdateCustomProfileTotal();

    // The drag in progress commits and ends; before the histogram is replaced or cleared.
    void EndDrag();

    Histogram m_histogram;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCustomProfileClear();
    afx_msg void OnEditRange();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();

    void OnMouseUp(LONG x, LONG y);
    void OnMouseDown(LONG x, LONG y);
    void OnMouseMove(LONG x, LONG y);
    void OnMouseDblClk(LONG x, LONG y);
    void OnCellEditEnd(IDataGridCtrl* grid, LONG row, LONG column);
    void OnCellParsing(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, BSTR* parsed, VARIANT_BOOL* handled);
    void OnCellValidating(IDataGridCtrl* grid, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel);

private:
    // The set-up table and the handlers' connections on the control now shown; false without a window or chart.
    bool InitialiseChart();
    // The points, the category axis, the grid row and the total, on a set-up control.
    void ShowHistogram(bool rescale);
    // 100 less the other bins.
    Percentage Remaining(int bin) const;
    Percentage BinValue(int bin) const;
    void ShowBin(int bin);

    std::unique_ptr<CHistogramCtrl> m_control;
    _com_ptr_t<IChartedDataGridCtrl> m_chart;
    HistogramChartSetUp m_setUp;
    HistogramDragging<Percentage> m_dragging;
    bool m_rangeEditable;

    DECLARE_DYNAMIC(CKivUIHistogramProfilePage)
    DECLARE_MESSAGE_MAP()
};
