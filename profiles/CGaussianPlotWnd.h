#pragma once
// The bell-curve preview of the size-profile page: samples a distribution's density every thousandth over a value
// range and draws it on a grey plot with labelled axes, green when the range shows three sigma either side of the
// mean and red when it does not.

#include "platform/mfc/CFont.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"

#include <utility>
#include <vector>

class CDC;
class CRect;
class IDistributionSampleFunction;

class CGaussianPlotWnd : public CWnd
{
public:
    static constexpr const char* ClassName = "GaussianPlotWindow";
    static constexpr UINT PlotId = 54321;
    // Bounds of a range SetRange takes: beyond them the thousandth steps stop adding up or the samples would not fit.
    static constexpr double LargestBound = 1e9;
    static constexpr double WidestRange = 10000.0;

    // The sampler stays the caller's; it may be null, which leaves the curve as it is.
    explicit CGaussianPlotWnd(IDistributionSampleFunction* sampler);

    // Registers the window class under the library's module when it is missing and creates the preview over rect of
    // the parent, as the size-profile page does on its first resize.
    BOOL Create(CWnd* pParentWnd, const RECT& rect);

    void SampleCurve();
    // std::invalid_argument for a bound that is not finite or beyond LargestBound, low above high, or a range wider
    // than WidestRange.
    void SetRange(double low, double high, bool redraw);
    void SetTitles(const CString& title, const CString& xTitle, const CString& yTitle, bool redraw);
    void Refresh();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();

private:
    static BOOL RegisterWindowClass();
    void RedrawNow();
    double PixelsPerUnit(const CRect& plot) const;
    double PixelsPerThousandth(const CRect& plot) const;
    void DrawYScale(CDC& dc, const CRect& plot);
    void DrawXScale(CDC& dc, const CRect& plot);
    void DrawCurve(CDC& dc, const CRect& plot);
    void DrawTitles(CDC& dc, const CRect& client, const CRect& plot);

    IDistributionSampleFunction* m_sampler;
    double m_low = 0.0;
    double m_high = 1.5;
    double m_largestDensity = 100.0;
    std::vector<std::pair<double, double>> m_points;
    CString m_title;
    CString m_xTitle;
    CString m_yTitle;
    CFont m_labelFont;
    CFont m_titleFont;
    CFont m_xTitleFont;
    CFont m_yTitleFont;

    DECLARE_MESSAGE_MAP()
};
