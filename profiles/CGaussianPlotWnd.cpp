/*
 * Samples the density into stored points, then paints scales, curve and titles from that store.
 * SampleCurve also records the largest density, which sets the y scale, while painting asks the
 * sampler for nothing but the curve's colour. A change in the sampler therefore shows its new
 * shape after Refresh or SetRange, not after a plain repaint. The pixel factors are worked out
 * anew at each paint from the plot rectangle, so a resized window needs no new samples.
 */
#include "profiles/CGaussianPlotWnd.h"

#include "framework/KivoraUIModule.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "profiles/IDistributionSampleFunction.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

BEGIN_MESSAGE_MAP(CGaussianPlotWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr double SampleStep = 0.001;
// Caps both the y scale and the drawn height: a density of 150 is drawn level with 100.
constexpr double DensityCap = 100.0;
constexpr COLORREF PlotColour = RGB(192, 192, 192);
constexpr COLORREF GridColour = RGB(255, 255, 255);
constexpr COLORREF CoveredColour = RGB(0, 128, 0);
constexpr COLORREF CutColour = RGB(255, 0, 0);
constexpr int ShortTick = 3;
constexpr int LongTick = 6;
// Y labels sit right-aligned in a band of this width that ends this far left of the axis.
constexpr int YLabelBand = 22;
constexpr int YLabelGap = 8;
constexpr int YLabelHalfHeight = 8;
constexpr int XLabelGap = 6;
constexpr int XLabelHalfWidth = 30;
constexpr int XLabelHeight = 16;
// Tick positions come from a multiplied step, so the unit at the top of the scale or the end of the range must not
// be lost to the last bit of rounding.
constexpr double PixelTolerance = 1e-6;

// The highest unit of the y scale for the largest density m.
double ScaleTop(double m)
{
    // The top lies above the largest density, except that a whole multiple of ten above 10 is its
    // own top: 0.4 gives 1, 3 gives 4, 10 gives 11, 12.5 gives 20, 20 stays 20 and 20.5 gives 30.
    // An all-zero curve gives 1, so the scale is never divided by zero.
    const double whole = std::trunc(m);
    if (m <= 10) return whole + 1;
    if (std::fmod(whole, 10) != 0) return (std::floor(whole / 10) + 1) * 10;
    return m == whole ? whole : whole + 10;
}

int Pixel(double position)
{
    return static_cast<int>(std::lround(position));
}

void Line(CDC& dc, int fromX, int fromY, int toX, int toY)
{
    dc.MoveTo(fromX, fromY);
    dc.LineTo(toX, toY);
}

// The value goes through a variable argument list, so its type must match the format exactly: int
// for %d, double for %.2f.
template <typename Value> CString Number(const char* format, Value value)
{
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

CGaussianPlotWnd::CGaussianPlotWnd(IDistributionSampleFunction* sampler) : m_sampler(sampler)
{
    // Sizes are in tenths of a point, so 80 is 8 points.
    m_labelFont.CreatePointFont(80, "Segoe UI");
    m_titleFont.CreatePointFont(120, "Segoe UI");
    m_xTitleFont.CreatePointFont(100, "Segoe UI");
    LOGFONT rotated{};
    m_xTitleFont.GetLogFont(&rotated);
    // Escapement counts tenths of a degree anticlockwise, so 900 turns the text to read upwards.
    // All other properties come from the x title's font, which must therefore exist first.
    rotated.lfEscapement = 900;
    m_yTitleFont.CreateFontIndirect(&rotated);
}

BOOL CGaussianPlotWnd::Create(CWnd* pParentWnd, const RECT& rect)
{
    if (!RegisterWindowClass()) return FALSE;
    return CWnd::Create(ClassName, "Gaussian Plot", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParentWnd, PlotId);
}

BOOL CGaussianPlotWnd::RegisterWindowClass()
{
    const HINSTANCE instance = KivoraUIModule::Instance();
    WNDCLASS windowClass{};
    // A class left by an earlier preview is reused; registering the same name twice would fail.
    if (GetClassInfo(instance, ClassName, &windowClass)) return TRUE;
    // The redraw styles repaint the whole window when its size changes, as every scale depends on
    // that size. CS_OWNDC keeps one device context with its state from paint to paint.
    windowClass.style = CS_SAVEBITS | CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &::DefWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return RegisterClass(&windowClass) != 0 ? TRUE : FALSE;
}

void CGaussianPlotWnd::SampleCurve()
{
    // Without a sampler the earlier points and largest density stay; at the initial 100 the y
    // scale runs from 0 to 100.
    if (m_sampler == nullptr) return;
    m_points.clear();
    m_largestDensity = 0;
    // Both ends are meant to be sampled, but the step is added up in floating point, so the last
    // sample may fall just short of the high end. Equal bounds give a single point.
    for (double x = m_low; x <= m_high; x += SampleStep) {
        const double density = m_sampler->GetDensity(x);
        m_points.emplace_back(x, density);
        // A density that is no number compares false and leaves the maximum as it was. This
        // depends on the argument order: swapped, it would become the maximum and spoil the scale.
        m_largestDensity = std::max(m_largestDensity, density);
    }
}

void CGaussianPlotWnd::SetRange(double low, double high, bool redraw)
{
    // The finite test is needed besides the size test because NaN fails every comparison and would
    // pass as small enough. The check comes before any field is written, so a refused range leaves
    // the old one and its curve in place.
    const auto outside = [](double bound) { return !std::isfinite(bound) || std::fabs(bound) > LargestBound; };
    if (outside(low) || outside(high) || low > high || high - low > WidestRange)
        throw std::invalid_argument("CGaussianPlotWnd::SetRange: the range " + std::to_string(low) + " to " +
                                    std::to_string(high) + " cannot be plotted");
    m_low = low;
    m_high = high;
    SampleCurve();
    if (redraw) RedrawNow();
}

void CGaussianPlotWnd::SetTitles(const CString& title, const CString& xTitle, const CString& yTitle, bool redraw)
{
    m_title = title;
    m_xTitle = xTitle;
    m_yTitle = yTitle;
    // This merely queues a repaint, unlike RedrawNow. Titles set before the window exists are kept
    // for its first paint.
    if (redraw && GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CGaussianPlotWnd::Refresh()
{
    SampleCurve();
    RedrawNow();
}

void CGaussianPlotWnd::RedrawNow()
{
    if (GetSafeHwnd() == nullptr) return;
    Invalidate();
    // Paints at once instead of waiting for the message queue to run dry, so the preview follows
    // the values while they are edited.
    UpdateWindow();
}

BOOL CGaussianPlotWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    // Tells Windows the background is done, so it does not erase again.
    return TRUE;
}

void CGaussianPlotWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The margins leave room for the title above, the y labels and y title on the left, and the x
    // labels and x title below.
    const CRect plot(client.left + 50, client.top + 30, client.right - 10, client.bottom - 50);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    dc.FillSolidRect(&plot, PlotColour);

    // Restoring the whole state, not the objects selected before: the stock pen's wrapper is a temporary one.
    const int saved = dc.SaveDC();
    dc.SelectStockObject(BLACK_PEN);
    Line(dc, plot.left, plot.bottom, plot.right, plot.bottom);
    Line(dc, plot.left, plot.top, plot.left, plot.bottom);
    dc.SelectObject(&m_labelFont);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    // A window too small for a plot area has no scale to step through.
    if (plot.Width() > 0 && plot.Height() > 0) {
        DrawYScale(dc, plot);
        DrawXScale(dc, plot);
        DrawCurve(dc, plot);
    }
    DrawTitles(dc, client, plot);
    // Takes the local fonts and text settings out again; in a window with its own device context
    // they would otherwise carry over into the next paint.
    dc.RestoreDC(saved);
}

double CGaussianPlotWnd::PixelsPerUnit(const CRect& plot) const
{
    // A plot 300 pixels high with a largest density of 3 has its top at 4, which makes 75 pixels
    // per unit.
    return plot.Height() / std::min(ScaleTop(m_largestDensity), DensityCap);
}

// 0 for an empty range, which has no thousandths after its origin.
double CGaussianPlotWnd::PixelsPerThousandth(const CRect& plot) const
{
    // The range 0 to 1.5 has 1500 thousandths; on a plot 600 pixels wide each takes 0.4 of a
    // pixel.
    const double thousandths = (m_high - m_low) * 1000;
    return thousandths > 0 ? plot.Width() / thousandths : 0;
}

void CGaussianPlotWnd::DrawYScale(CDC& dc, const CRect& plot)
{
    const double unitHeight = PixelsPerUnit(plot);
    // Units taller than 5 pixels are labelled one by one for a largest density below 10 and every
    // second one from there on; lower units get a label at every fifth. At 300 pixels, a top of 20
    // gives 15 pixels per unit and labels at 2, 4, 6, while a top of 100 gives 3 pixels and labels
    // at 5, 10, 15.
    const int step = 2 * unitHeight > 10 ? (m_largestDensity < 10 ? 1 : 2) : 5;
    const auto label = [&](int y, int n) {
        CRect band(plot.left - YLabelGap - YLabelBand, y - YLabelHalfHeight, plot.left - YLabelGap,
                   y + YLabelHalfHeight);
        dc.DrawText(Number("%d", n), &band, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    };
    Line(dc, plot.left, plot.bottom, plot.left - LongTick, plot.bottom);
    label(plot.bottom, 0);
    CPen grid(PS_SOLID, 1, GridColour);
    for (int n = 1; plot.bottom - n * unitHeight >= plot.top - PixelTolerance; ++n) {
        const int y = Pixel(plot.bottom - n * unitHeight);
        const bool labelled = n % step == 0;
        Line(dc, plot.left, y, plot.left - (labelled ? LongTick : ShortTick), y);
        if (!labelled) continue;
        label(y, n);
        // The grid line starts right of the axis, so the axis stays whole.
        CPen* axisPen = dc.SelectObject(&grid);
        Line(dc, plot.left + 1, y, plot.right, y);
        // The next tick must be drawn with the axis pen again, and the grid pen must not be
        // selected when it is destroyed.
        dc.SelectObject(axisPen);
    }
}

void CGaussianPlotWnd::DrawXScale(CDC& dc, const CRect& plot)
{
    const double perThousandth = PixelsPerThousandth(plot);
    // Small ticks stand at hundredths when these are at least 2 pixels apart, otherwise at every
    // 0.05. Labels need 45 pixels between tenths, otherwise they stand at halves. At 0.4 pixels
    // per thousandth, ticks are 4 pixels apart and tenths 40, so the range 0 to 1.5 is labelled
    // 0.00, 0.50, 1.00 and 1.50.
    const long long smallStep = 10 * perThousandth >= 2 ? 10 : 50;
    const long long labelStep = 100 * perThousandth >= 45 ? 100 : 500;
    const auto tick = [&](int x, long long thousandths, bool labelled) {
        Line(dc, x, plot.bottom, x, plot.bottom + (labelled ? LongTick : ShortTick));
        if (!labelled) return;
        CRect box(x - XLabelHalfWidth, plot.bottom + XLabelGap, x + XLabelHalfWidth,
                  plot.bottom + XLabelGap + XLabelHeight);
        dc.DrawText(Number("%.2f", static_cast<double>(thousandths) / 1000), &box, DT_CENTER | DT_TOP | DT_SINGLELINE);
    };
    // Counting in whole thousandths of the value puts ticks at round values rather than at round
    // distances from the left edge: with a low of 0.123 the origin is 123 and the next small tick
    // falls at i = 7, which is 0.13.
    const long long origin = std::llround(m_low * 1000);
    tick(plot.left, origin, origin % labelStep == 0);
    // With an empty range the position below would never pass the right edge and the loop would
    // not end.
    if (perThousandth == 0) return;
    for (long long i = 1; plot.left + i * perThousandth <= plot.right + PixelTolerance; ++i) {
        const long long d = origin + i;
        if (d % labelStep == 0 || d % smallStep == 0) tick(Pixel(plot.left + i * perThousandth), d, d % labelStep == 0);
    }
}

void CGaussianPlotWnd::DrawCurve(CDC& dc, const CRect& plot)
{
    // The sampler is needed even for stored points, since it decides the colour.
    if (m_points.empty() || m_sampler == nullptr) return;
    const double perThousandth = PixelsPerThousandth(plot);
    const double unitHeight = PixelsPerUnit(plot);
    CPen pen(PS_SOLID, 1, m_sampler->CoversThreeSigma() ? CoveredColour : CutColour);
    CPen* previous = dc.SelectObject(&pen);
    bool drawing = false;
    for (const auto& [x, density] : m_points) {
        // A density that is no number leaves a gap; one below zero, which no density is, lies on the axis.
        if (std::isnan(density)) {
            drawing = false;
            continue;
        }
        // Takes the offset from the low end in units times 1000, since the factor is per
        // thousandth: at 0.4 pixels, 0.75 above the low end lies about 300 pixels right of the
        // axis.
        const int px = plot.left + static_cast<int>((x - m_low) * perThousandth * 1000);
        // Clamping before the conversion keeps the pixel within the plot.
        const int py = plot.bottom - static_cast<int>(std::clamp(density, 0.0, DensityCap) * unitHeight);
        if (drawing)
            dc.LineTo(px, py);
        else
            dc.MoveTo(px, py);
        // The first point, and the first one after a gap, merely moves the pen; from here on
        // points are joined.
        drawing = true;
    }
    dc.SelectObject(previous);
}

void CGaussianPlotWnd::DrawTitles(CDC& dc, const CRect& client, const CRect& plot)
{
    CRect titleBand(plot.left, client.top, plot.right, client.top + 29);
    dc.SelectObject(&m_titleFont);
    dc.DrawText(m_title, &titleBand, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect xTitleBand(plot.left, client.bottom - 20, plot.right, client.bottom);
    dc.SelectObject(&m_xTitleFont);
    dc.DrawText(m_xTitle, &xTitleBand, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The rotated text reads upwards from its reference point, its top towards the left: centring it on the line and
    // the plot's middle puts the reference half a text height left of the line and half its length below the middle.
    dc.SelectObject(&m_yTitleFont);
    // Measured with the rotated font selected, but as if the text lay flat: cx is its length,
    // which runs up the window, and cy its height, which runs across.
    const CSize extent = dc.GetTextExtent(m_yTitle);
    const UINT previousAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    // For text 80 long and 20 high and a plot whose middle is at y 180, the reference is the
    // window's left edge at y 220, and the text climbs to 140.
    dc.TextOut(client.left + 10 - extent.cy / 2, plot.top + plot.Height() / 2 + extent.cx / 2, m_yTitle);
    dc.SetTextAlign(previousAlign);
}
