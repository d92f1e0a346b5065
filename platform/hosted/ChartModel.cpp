/*
 * Holds a chart's titles, series, points and two axes, and turns them into drawing, hit tests,
 * cursor moves and a text description. Setters for a title, series, point or axis answer
 * E_INVALIDARG when it does not exist. No derived layout is stored: AutomaticView finds a range
 * from the points, ViewOf applies the zoom or the set limits, AreaRect finds the room, and
 * Geometry joins them anew for its callers, so a changed setting counts from the next call on.
 * Draw paints later series over earlier ones, and Hit searches them in reverse to match.
 */
#include "platform/hosted/ChartModel.h"

#include "platform/hosted/HostedFontTable.h"
#include "platform/hosted/HostedNumberFormat.h"
#include "platform/hosted/IChartOperations.h"
#include "platform/win/WinUserDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The chart library's first colours for series without their own.
constexpr DWORD Palette[] = {0xFF418CF0, 0xFFFCB441, 0xFFE0400A, 0xFF056492, 0xFFBFBFBF, 0xFF1A3B69};

COLORREF ColourOf(DWORD argb)
{
    // COLORREF has no alpha and keeps red in its low byte, so the alpha is dropped and the parts
    // are reordered: 0xFF418CF0 becomes RGB(0x41, 0x8C, 0xF0). A half transparent colour is
    // therefore painted opaque.
    return RGB(static_cast<BYTE>(argb >> 16), static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

bool IsColumnLike(LONG chartType)
{
    // AutomaticView, Hit and DrawSeries all ask this, so a type added here gets the wider category
    // view, the rectangle hit test and the rectangle drawing together.
    return chartType == SeriesChartTypeColumn || chartType == SeriesChartTypeBar;
}

std::string Text(LPCTSTR text)
{
    // A std::string must not be built from a null pointer; null counts as empty text here, so a
    // null name is treated like an empty one.
    return text != nullptr ? text : "";
}

// A step of 1, 2 or 5 times a power of ten giving about five divisions.
double NiceStep(double span)
{
    // Written as a negation so that NaN takes this way out too; the logarithm below needs a
    // positive number.
    if (!(span > 0)) return 1;
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double scaled = rough / power;
    // scaled lies from 1 up to 10. A span of 10 gives rough 2 and a step of 2, five divisions; a
    // span of 40 gives rough 8, which is past 7.5, so the step is 10 with four divisions.
    return (scaled < 1.5 ? 1 : scaled < 3.5 ? 2 : scaled < 7.5 ? 5 : 10) * power;
}

void FillArgb(HDC dc, const RECT& rect, DWORD argb)
{
    const HBRUSH brush = CreateSolidBrush(ColourOf(argb));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x1, int y1, int x2, int y2, DWORD argb, int penStyle = PS_SOLID)
{
    const HPEN pen = CreatePen(penStyle, 1, ColourOf(argb));
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // The pen has to be out of the device context before it can be deleted, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void TextIn(HDC dc, const std::string& text, RECT rect, LONG font, DWORD argb, UINT format)
{
    const HFONT gdiFont = HostedFontTable::CreateGdiFont(font);
    const HGDIOBJ old = SelectObject(dc, gdiFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourOf(argb));
    // DT_NOPREFIX draws an ampersand in a title or label as itself instead of underlining the next
    // character. DT_SINGLELINE is what makes the vertical centre and bottom alignments passed in
    // format take effect.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(gdiFont);
}

std::string Number(double value)
{
    return HostedNumberFormat::Format(value, "").value_or("");
}

// The distance between categories that a column's width is a share of: the closest two points' x values lie that far
// apart (1 with fewer than two points).
double CategorySpacing(const ChartModel::Series& series)
{
    std::vector<double> xs;
    for (const ChartModel::Point& point : series.points)
        xs.push_back(point.x);
    // Points are kept in the order they were added, so a copy is sorted to bring neighbouring x
    // values together.
    std::sort(xs.begin(), xs.end());
    double spacing = 0;
    // Equal x values are passed over, since a gap of 0 would leave the columns without width. For
    // 1, 3, 3 and 3.5 the gaps are 2, 0 and 0.5, and the spacing is 0.5.
    for (std::size_t k = 1; k < xs.size(); ++k)
        if (xs[k] > xs[k - 1] && (spacing == 0 || xs[k] - xs[k - 1] < spacing)) spacing = xs[k] - xs[k - 1];
    // Still 0 when there are fewer than two different x values.
    return spacing > 0 ? spacing : 1;
}

// ARGB as #AARRGGBB.
std::string Colour(DWORD argb)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(argb));
    return text;
}

} // namespace

ChartModel::ChartModel() = default;

HRESULT ChartModel::SetBackColor(DWORD argb)
{
    m_backColour = argb;
    return S_OK;
}

HRESULT ChartModel::SetChartAreaPosition(float x, float y, float width, float height)
{
    // The negated form also refuses NaN, which fails both comparisons. Once a position is set,
    // AreaRect no longer takes the title bands off the chart area.
    if (!(width >= 0 && height >= 0)) return E_INVALIDARG;
    m_areaPositioned = true;
    m_areaPosition[0] = x;
    m_areaPosition[1] = y;
    m_areaPosition[2] = width;
    m_areaPosition[3] = height;
    return S_OK;
}

HRESULT ChartModel::SetChartAreaBackColor(DWORD argb)
{
    m_areaBackColour = argb;
    return S_OK;
}

ChartModel::Title* ChartModel::FindTitle(LPCTSTR name)
{
    for (Title& title : m_titles)
        if (title.name == Text(name)) return &title;
    return nullptr;
}

HRESULT ChartModel::AddTitle(LPCTSTR name)
{
    // The name is the key for later calls, so it must be neither empty nor taken. The new title
    // sits at the top and takes its band from now on, even while its text is empty.
    if (Text(name).empty() || FindTitle(name) != nullptr) return E_INVALIDARG;
    m_titles.push_back(Title{Text(name), {}, 0, ChartDockingTop});
    return S_OK;
}

HRESULT ChartModel::SetTitleText(LPCTSTR name, LPCTSTR text)
{
    Title* title = FindTitle(name);
    if (title == nullptr) return E_INVALIDARG;
    title->text = Text(text);
    return S_OK;
}

HRESULT ChartModel::SetTitleFont(LPCTSTR name, LONG font)
{
    Title* title = FindTitle(name);
    // The font number is checked when it is set, so an unknown one is refused here and the title
    // keeps its previous font.
    if (title == nullptr || !HostedFontTable::Exists(font)) return E_INVALIDARG;
    title->font = font;
    return S_OK;
}

HRESULT ChartModel::SetTitleDocking(LPCTSTR name, LONG docking)
{
    Title* title = FindTitle(name);
    // The switches in AreaRect and Draw rely on this range check: a value in range that they do
    // not name falls to their default case, the right edge.
    if (title == nullptr || docking < ChartDockingTop || docking > ChartDockingLeft) return E_INVALIDARG;
    title->docking = docking;
    return S_OK;
}

ChartModel::Series* ChartModel::FindSeries(LPCTSTR name)
{
    for (Series& series : m_series)
        if (series.name == Text(name)) return &series;
    return nullptr;
}

const ChartModel::Series* ChartModel::FindSeries(const std::string& name) const
{
    for (const Series& series : m_series)
        if (series.name == name) return &series;
    return nullptr;
}

ChartModel::Point* ChartModel::FindPoint(LPCTSTR name, LONG index)
{
    Series* series = FindSeries(name);
    // The index is tested for a negative value before the cast to an unsigned type. An unknown
    // series and an index past the end both give null, so callers cannot tell the two apart.
    if (series == nullptr || index < 0 || static_cast<std::size_t>(index) >= series->points.size()) return nullptr;
    return &series->points[static_cast<std::size_t>(index)];
}

// Runs change on the axis if it exists. The setters check their values before they call this, so a
// refused call leaves the axis as it was.
template <class Change> HRESULT ChartModel::OnAxis(LONG axis, Change change)
{
    Axis* found = FindAxis(axis);
    if (found == nullptr) return E_INVALIDARG;
    change(*found);
    return S_OK;
}

// The counterpart of OnAxis for points: change runs on the stored point itself, and not at all
// when the series or the index is unknown.
template <class Change> HRESULT ChartModel::OnPoint(LPCTSTR series, LONG index, Change change)
{
    Point* point = FindPoint(series, index);
    if (point == nullptr) return E_INVALIDARG;
    change(*point);
    return S_OK;
}

HRESULT ChartModel::AddSeries(LPCTSTR name, LONG chartType)
{
    // FindSeries returns the first match, so a second series of the same name could not be
    // reached; it is refused.
    if (Text(name).empty() || FindSeries(name) != nullptr) return E_INVALIDARG;
    Series series;
    series.name = Text(name);
    // The type is stored unchecked; a type other than column, bar or line is drawn, hit and
    // described as separate points.
    series.chartType = chartType;
    // The colours repeat after six: the seventh series has m_series.size() 6, and 6 % 6 picks the
    // first colour again.
    series.colour = Palette[m_series.size() % std::size(Palette)];
    m_series.push_back(std::move(series));
    return S_OK;
}

HRESULT ChartModel::SetSeriesColor(LPCTSTR name, DWORD argb)
{
    Series* series = FindSeries(name);
    if (series == nullptr) return E_INVALIDARG;
    series->colour = argb;
    return S_OK;
}

HRESULT ChartModel::SetSeriesCustomProperty(LPCTSTR name, LPCTSTR property, LPCTSTR value)
{
    Series* series = FindSeries(name);
    if (series == nullptr || Text(property).empty()) return E_INVALIDARG;
    // PointWidth is the one property with an effect on the drawing here, so it is also kept as a
    // number. A width that does not parse or lies outside (0, 2] returns before the text is
    // stored, which keeps the text and the number in agreement.
    if (Text(property) == "PointWidth") {
        const auto width = HostedNumberFormat::Parse(Text(value));
        if (!width || *width <= 0 || *width > 2) return E_INVALIDARG;
        series->pointWidth = *width;
    }
    series->customProperties[Text(property)] = Text(value);
    return S_OK;
}

HRESULT ChartModel::AddPoint(LPCTSTR name, double x, double y, LPCTSTR label, LONG* index)
{
    Series* series = FindSeries(name);
    // NaN or infinity would spoil the minimum and maximum in AutomaticView and the sorting in
    // CategorySpacing, so such a point is not let in.
    if (series == nullptr || !std::isfinite(x) || !std::isfinite(y)) return E_INVALIDARG;
    Point point;
    point.x = x;
    point.y = y;
    point.axisLabel = Text(label);
    series->points.push_back(point);
    // The index is optional here, unlike the results of the getters. It counts from 0 in the order
    // of adding and holds until ClearPoints.
    if (index != nullptr) *index = static_cast<LONG>(series->points.size() - 1);
    return S_OK;
}

HRESULT ChartModel::ClearPoints(LPCTSTR name)
{
    Series* series = FindSeries(name);
    if (series == nullptr) return E_INVALIDARG;
    // The series keeps its name, type, colour and custom properties, and the next point added gets
    // index 0 again.
    series->points.clear();
    return S_OK;
}

HRESULT ChartModel::GetPointCount(LPCTSTR name, LONG* count)
{
    Series* series = FindSeries(name);
    // A null result pointer is reported ahead of an unknown series, and on either failure nothing
    // is written.
    if (count == nullptr) return E_POINTER;
    if (series == nullptr) return E_INVALIDARG;
    *count = static_cast<LONG>(series->points.size());
    return S_OK;
}

HRESULT ChartModel::GetPointX(LPCTSTR series, LONG index, double* x)
{
    Point* point = FindPoint(series, index);
    if (x == nullptr) return E_POINTER;
    if (point == nullptr) return E_INVALIDARG;
    *x = point->x;
    return S_OK;
}

HRESULT ChartModel::GetPointY(LPCTSTR series, LONG index, double* y)
{
    Point* point = FindPoint(series, index);
    if (y == nullptr) return E_POINTER;
    if (point == nullptr) return E_INVALIDARG;
    *y = point->y;
    return S_OK;
}

HRESULT ChartModel::SetPointY(LPCTSTR series, LONG index, double y)
{
    // The same rule as in AddPoint, so that a later change cannot bring in a value that adding
    // would have refused.
    if (!std::isfinite(y)) return E_INVALIDARG;
    return OnPoint(series, index, [&](Point& p) { p.y = y; });
}

// Gives the colour the point is filled with as a column or marker: its own, or the series's when
// its own is 0. The second lookup by name cannot give null, because FindPoint has already found
// the series.
HRESULT ChartModel::GetPointColor(LPCTSTR name, LONG index, DWORD* argb)
{
    Point* point = FindPoint(name, index);
    if (argb == nullptr) return E_POINTER;
    if (point == nullptr) return E_INVALIDARG;
    *argb = point->colour != 0 ? point->colour : FindSeries(name)->colour;
    return S_OK;
}

HRESULT ChartModel::SetPointColor(LPCTSTR series, LONG index, DWORD argb)
{
    // 0 means no colour of its own, so passing 0 returns the point to the series's colour; opaque
    // black is 0xFF000000 and counts as a colour.
    return OnPoint(series, index, [&](Point& p) { p.colour = argb; });
}

HRESULT ChartModel::SetPointBorderDashStyle(LPCTSTR series, LONG index, LONG dashStyle)
{
    // DrawSeries uses the style for columns and bars: 0 outlines them in their own colour, the dot
    // style in dotted black, and the other values in solid black.
    if (dashStyle < 0 || dashStyle > ChartDashStyleSolid) return E_INVALIDARG;
    return OnPoint(series, index, [&](Point& p) { p.dashStyle = dashStyle; });
}

HRESULT ChartModel::GetPointLabel(LPCTSTR series, LONG index, BSTR* label)
{
    Point* point = FindPoint(series, index);
    if (label == nullptr) return E_POINTER;
    *label = nullptr;
    // The result is already null at this point, so a caller that frees it after a failure frees
    // nothing. On success the caller owns the string and releases it with SysFreeString.
    if (point == nullptr) return E_INVALIDARG;
    const std::wstring wide = Headless::WideFromUtf8(point->label);
    *label = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return S_OK;
}

HRESULT ChartModel::SetPointLabel(LPCTSTR series, LONG index, LPCTSTR label)
{
    return OnPoint(series, index, [&](Point& p) { p.label = Text(label); });
}

HRESULT ChartModel::SetPointLabelFont(LPCTSTR series, LONG index, LONG font)
{
    // The font is checked before the point is looked up; both failures give E_INVALIDARG.
    if (!HostedFontTable::Exists(font)) return E_INVALIDARG;
    return OnPoint(series, index, [&](Point& p) { p.labelFont = font; });
}

HRESULT ChartModel::RestorePointStyle(LPCTSTR series, LONG index)
{
    // Zero is the default in all three fields: the series's colour, no black outline, and font 0.
    // The label text and the values stay.
    return OnPoint(series, index, [](Point& p) {
        p.colour = 0;
        p.dashStyle = 0;
        p.labelFont = 0;
    });
}

ChartModel::Axis* ChartModel::FindAxis(LONG axis)
{
    // The axis number is used as an array index, so the two known numbers are tested first and
    // others give null.
    return axis == ChartAxisX || axis == ChartAxisY ? &m_axes[axis] : nullptr;
}

HRESULT ChartModel::SetAxisTitle(LONG axis, LPCTSTR text)
{
    return OnAxis(axis, [&](Axis& a) { a.title = Text(text); });
}

HRESULT ChartModel::SetAxisTitleFont(LONG axis, LONG font)
{
    if (!HostedFontTable::Exists(font)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.titleFont = font; });
}

HRESULT ChartModel::SetAxisTitleColor(LONG axis, DWORD argb)
{
    return OnAxis(axis, [&](Axis& a) { a.titleColour = argb; });
}

HRESULT ChartModel::SetAxisLabelFormat(LONG axis, LPCTSTR format)
{
    // A trial run with 0 refuses an unusable format now; DrawAxis would otherwise draw empty
    // labels, since it replaces a failed conversion with empty text.
    if (!HostedNumberFormat::Format(0, Text(format))) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.labelFormat = Text(format); });
}

HRESULT ChartModel::SetAxisInterval(LONG axis, double interval)
{
    // 0 is allowed and means automatic steps, which DrawAxis takes from NiceStep. On the value
    // axis a positive interval also widens the automatic view to whole multiples. The negated test
    // refuses NaN along with negative numbers.
    if (!(interval >= 0)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.interval = interval; });
}

HRESULT ChartModel::SetAxisMajorTickInterval(LONG axis, double interval)
{
    if (!(interval >= 0)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.majorTickInterval = interval; });
}

HRESULT ChartModel::SetAxisMinorTickInterval(LONG axis, double interval)
{
    if (!(interval >= 0)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.minorTickInterval = interval; });
}

HRESULT ChartModel::SetAxisMinimum(LONG axis, double minimum)
{
    // NaN is let through on purpose: ViewOf reads it as not set, so passing it brings the
    // automatic minimum back.
    if (std::isinf(minimum)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.minimum = minimum; });
}

HRESULT ChartModel::SetAxisMaximum(LONG axis, double maximum)
{
    // As for the minimum, NaN returns this end to automatic. The two ends are not compared here,
    // since they are set one at a time; ViewOf deals with a reversed pair.
    if (std::isinf(maximum)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.maximum = maximum; });
}

HRESULT ChartModel::SetAxisMajorGrid(LONG axis, VARIANT_BOOL enabled, DWORD argb)
{
    return OnAxis(axis, [&](Axis& a) {
        a.majorGrid = enabled != VARIANT_FALSE;
        a.majorGridColour = argb;
    });
}

HRESULT ChartModel::ZoomAxis(LONG axis, double minimum, double maximum)
{
    // ViewOf returns the zoom as it stands, ahead of its own repair of empty views, so the range
    // must be proper here. The negated comparison refuses equal ends and NaN as well.
    if (!(minimum < maximum) || std::isinf(minimum) || std::isinf(maximum)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) {
        a.zoomed = true;
        a.zoom = AxisView{minimum, maximum};
    });
}

HRESULT ChartModel::ResetAxisZoom(LONG axis)
{
    // The set minimum and maximum were not touched by the zoom, so the axis goes back to them or
    // to its automatic range.
    return OnAxis(axis, [](Axis& a) { a.zoomed = false; });
}

HRESULT ChartModel::GetAxisView(LONG axis, double* minimum, double* maximum)
{
    if (minimum == nullptr || maximum == nullptr) return E_POINTER;
    if (FindAxis(axis) == nullptr) return E_INVALIDARG;
    // This is the view in effect, after zoom, set limits and automatic range, and not the stored
    // limits.
    const AxisView view = ViewOf(axis == ChartAxisY);
    *minimum = view.minimum;
    *maximum = view.maximum;
    return S_OK;
}

HRESULT ChartModel::EnableCursor(LONG axis, VARIANT_BOOL enabled)
{
    // The switch decides whether PressAt moves the cursor. A position set already stays, and Draw
    // still shows it while the cursor is off.
    return OnAxis(axis, [&](Axis& a) { a.cursorEnabled = enabled != VARIANT_FALSE; });
}

HRESULT ChartModel::SetCursorInterval(LONG axis, double interval)
{
    // 0 turns the rounding in PressAt off, so the cursor then goes to the exact value under the
    // mouse.
    if (!(interval >= 0)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.cursorInterval = interval; });
}

HRESULT ChartModel::SetCursorPosition(LONG axis, double position)
{
    // NaN is accepted and takes the cursor away, as Draw and Describe skip a NaN position. A
    // position set here is not rounded to the cursor interval.
    if (std::isinf(position)) return E_INVALIDARG;
    return OnAxis(axis, [&](Axis& a) { a.cursorPosition = position; });
}

HRESULT ChartModel::GetCursorPosition(LONG axis, double* position)
{
    Axis* found = FindAxis(axis);
    if (position == nullptr) return E_POINTER;
    if (found == nullptr) return E_INVALIDARG;
    *position = found->cursorPosition;
    return S_OK;
}

HRESULT ChartModel::PixelToValue(LONG axis, double pixel, double* value)
{
    if (value == nullptr) return E_POINTER;
    if (FindAxis(axis) == nullptr || !std::isfinite(pixel)) return E_INVALIDARG;
    *value = Geometry().ToValue(axis == ChartAxisY, pixel);
    return S_OK;
}

HRESULT ChartModel::ValueToPixel(LONG axis, double value, double* pixel)
{
    if (pixel == nullptr) return E_POINTER;
    if (FindAxis(axis) == nullptr || !std::isfinite(value)) return E_INVALIDARG;
    *pixel = Geometry().ToPixel(axis == ChartAxisY, value);
    return S_OK;
}

HRESULT ChartModel::ValuesToPixels(double x, double y, LONG* pixelX, LONG* pixelY)
{
    if (pixelX == nullptr || pixelY == nullptr) return E_POINTER;
    if (!std::isfinite(x) || !std::isfinite(y)) return E_INVALIDARG;
    double across = 0;
    double upwards = 0;
    // The two results are the horizontal and the vertical pixel whichever way the chart is turned;
    // ToPoint does the swap for bar charts.
    Geometry().ToPoint(x, y, across, upwards);
    *pixelX = static_cast<LONG>(std::lround(across));
    *pixelY = static_cast<LONG>(std::lround(upwards));
    return S_OK;
}

HRESULT ChartModel::HitTest(LONG x, LONG y, BSTR* series, LONG* point)
{
    if (series == nullptr || point == nullptr) return E_POINTER;
    *series = nullptr;
    *point = -1;
    const Series* hitSeries = nullptr;
    LONG hitPoint = -1;
    // A miss is not an error: the answer is S_OK with a null name and point -1, both set above.
    if (!Hit(x, y, hitSeries, hitPoint)) return S_OK;
    const std::wstring name = Headless::WideFromUtf8(hitSeries->name);
    *series = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    *point = hitPoint;
    return S_OK;
}

// Finds the topmost point under a pixel. The pixel is first split into a part along each axis, so
// columns and bars share the tests below; series and point are written on a hit and left alone
// otherwise.
bool ChartModel::Hit(double x, double y, const Series*& series, LONG& point) const
{
    const ChartGeometry geometry = Geometry();
    if (!geometry.InPlot(x, y)) return false;
    const bool horizontal = geometry.IsHorizontal();
    // Along the category axis and along the value axis, whichever way they run.
    const double alongCategories = horizontal ? y : x;
    const double alongValues = horizontal ? x : y;
    const AxisView values = geometry.View(true);
    // Columns start at 0, or at the nearest end of the view when 0 is out of sight: in a view of
    // [10, 50] they start at 10. The clamp needs minimum below maximum, which ViewOf sees to.
    const double base = std::clamp(0.0, values.minimum, values.maximum);
    // Backwards through the series, since the last one drawn lies on top. Within a series the
    // first matching point wins.
    for (auto candidate = m_series.rbegin(); candidate != m_series.rend(); ++candidate)
        for (std::size_t k = 0; k < candidate->points.size(); ++k) {
            const Point& p = candidate->points[k];
            const double centre = geometry.ToPixel(false, p.x);
            const double top = geometry.ToPixel(true, p.y);
            bool inside = false;
            if (IsColumnLike(candidate->chartType)) {
                // Half the column's width in pixels. With PointWidth 0.8, points 2 apart and 50
                // pixels per unit, the column is 0.8 * 2 * 50 = 80 wide, so half is 40. DrawSeries
                // uses the same product, and the two must change together.
                const double half =
                    candidate->pointWidth * CategorySpacing(*candidate) * geometry.PixelsPerUnit(false) / 2;
                const double from = geometry.ToPixel(true, base);
                // Which end has the smaller pixel depends on the sign of y and on the direction of
                // the axis, hence the min and max.
                inside = std::abs(alongCategories - centre) <= half && alongValues >= std::min(from, top) &&
                         alongValues <= std::max(from, top);
            } else {
                // Four pixels either side, one more than the marker that DrawSeries paints, so a
                // near miss still counts.
                inside = std::abs(alongCategories - centre) <= 4 && std::abs(alongValues - top) <= 4;
            }
            if (inside) {
                series = &*candidate;
                point = static_cast<LONG>(k);
                return true;
            }
        }
    return false;
}

void ChartModel::PressAt(LONG x, LONG y)
{
    const ChartGeometry geometry = Geometry();
    // A press on the labels, the titles or the margins leaves both cursors where they are.
    if (!geometry.InPlot(x, y)) return;
    const bool horizontal = geometry.IsHorizontal();
    for (const bool valueAxis : {false, true}) {
        Axis& axis = m_axes[valueAxis ? ChartAxisY : ChartAxisX];
        if (!axis.cursorEnabled) continue;
        const bool across = valueAxis == horizontal;
        // The coordinate must match the way the axis runs: in a column chart the category axis
        // reads x and the value axis y, in a bar chart the other way round.
        double value = geometry.ToValue(valueAxis, across ? x : y);
        // Rounds to the nearest multiple: 3.3 with an interval of 0.5 is 6.6 steps, rounded to 7,
        // which gives 3.5.
        if (axis.cursorInterval > 0) value = std::round(value / axis.cursorInterval) * axis.cursorInterval;
        axis.cursorPosition = value;
    }
}

bool ChartModel::IsHorizontal() const
{
    // The first series alone turns the chart. Later series follow it, so a column series in a
    // chart that starts with bars is drawn lying down.
    return !m_series.empty() && m_series.front().chartType == SeriesChartTypeBar;
}

AxisView ChartModel::AutomaticView(bool valueAxis) const
{
    bool any = false;
    bool columns = false;
    double low = 0;
    double high = 0;
    for (const Series& series : m_series) {
        columns = columns || IsColumnLike(series.chartType);
        for (const Point& point : series.points) {
            const double v = valueAxis ? point.y : point.x;
            // The first point replaces the starting 0; without the flag, x values from 5 to 9
            // would give a view from 0.
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    if (!valueAxis) {
        if (!any) return AxisView{0, 1};
        // Half a unit at each end makes room for the outer columns: x values 1 to 3 give [0.5,
        // 3.5]. One column series is enough to widen the view for the whole chart.
        const double widen = columns ? 0.5 : 0;
        return AxisView{low - widen, high + widen};
    }
    // The value axis takes in 0, where columns and bars start, even if the y values all lie on one
    // side of it.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    const double interval = m_axes[ChartAxisY].interval;
    if (interval > 0) {
        // Rounds both ends outwards: -3 to 12 with an interval of 5 becomes -5 to 15.
        low = std::floor(low / interval) * interval;
        high = std::ceil(high / interval) * interval;
    }
    // Without points this is [0, 0]; ViewOf opens it to [0, 1].
    return AxisView{low, high};
}

AxisView ChartModel::ViewOf(bool valueAxis) const
{
    const Axis& axis = m_axes[valueAxis ? ChartAxisY : ChartAxisX];
    // The zoom comes before the set limits and the automatic range, and needs no repair, because
    // ZoomAxis has checked it.
    if (axis.zoomed) return axis.zoom;
    const AxisView automatic = AutomaticView(valueAxis);
    AxisView view{std::isnan(axis.minimum) ? automatic.minimum : axis.minimum,
                  std::isnan(axis.maximum) ? automatic.maximum : axis.maximum};
    // Keeps the span positive for the divisions in ChartGeometry. A set minimum of 10 over an
    // automatic maximum of 8 becomes [10, 11], and a line series with one point at x = 4 gets [4,
    // 5].
    if (!(view.maximum > view.minimum)) view.maximum = view.minimum + 1;
    return view;
}

RECT ChartModel::AreaRect() const
{
    const RECT& chart = m_bounds;
    if (m_areaPositioned) {
        const double width = chart.right - chart.left;
        const double height = chart.bottom - chart.top;
        // Both edges are worked out from percentages and rounded, instead of rounding a width and
        // adding it, so areas that share a percentage share a pixel. In a chart 301 wide from 0, x
        // 12.5 and width 50 give 37.625 and 188.125, so 38 and 188.
        const auto edge = [](double origin, double length, float percent) {
            return static_cast<LONG>(std::lround(origin + length * percent / 100.0));
        };
        return RECT{edge(chart.left, width, m_areaPosition[0]), edge(chart.top, height, m_areaPosition[1]),
                    edge(chart.left, width, m_areaPosition[0] + m_areaPosition[2]),
                    edge(chart.top, height, m_areaPosition[1] + m_areaPosition[3])};
    }
    RECT area = chart;
    // Draw takes the bands off in the same order and by the same size; a change here has to be
    // made there too, or titles and chart area overlap.
    for (const Title& title : m_titles) {
        switch (title.docking) {
        case ChartDockingTop:
            area.top += ChartGeometry::TitleBand;
            break;
        case ChartDockingBottom:
            area.bottom -= ChartGeometry::TitleBand;
            break;
        case ChartDockingLeft:
            area.left += ChartGeometry::TitleBand;
            break;
        default:
            area.right -= ChartGeometry::TitleBand;
            break;
        }
    }
    // Many titles in a small chart can push the edges past each other; the area then becomes empty
    // instead of reversed.
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    return area;
}

// Builds the layout from the model as it is now. Hit, PressAt and Draw take it once and use it for
// the whole call, so their steps agree with one another.
ChartGeometry ChartModel::Geometry() const
{
    const bool horizontal = IsHorizontal();
    // The vertical axis is the value axis of column charts and the category axis of bar charts.
    const bool verticalTitled = !m_axes[horizontal ? ChartAxisX : ChartAxisY].title.empty();
    const bool horizontalTitled = !m_axes[horizontal ? ChartAxisY : ChartAxisX].title.empty();
    return ChartGeometry(ChartGeometry::PlotOf(AreaRect(), verticalTitled, horizontalTitled), ViewOf(false),
                         ViewOf(true), horizontal);
}

void ChartModel::Draw(HDC dc) const
{
    // Painting goes from back to front: backgrounds, the axes with their grid lines, the series,
    // the cursors, and the titles last.
    FillArgb(dc, m_bounds, m_backColour);
    const RECT area = AreaRect();
    FillArgb(dc, area, m_areaBackColour);
    const ChartGeometry geometry = Geometry();
    DrawAxis(dc, geometry, false);
    DrawAxis(dc, geometry, true);
    for (const Series& series : m_series)
        DrawSeries(dc, geometry, series);
    const RECT& plot = geometry.Plot();
    for (const bool valueAxis : {false, true}) {
        const double position = m_axes[valueAxis ? ChartAxisY : ChartAxisX].cursorPosition;
        // NaN stands for no cursor on this axis.
        if (std::isnan(position)) continue;
        const AxisView view = geometry.View(valueAxis);
        // ToPixel does not limit its result, so the line for a position out of view would land
        // outside the plot.
        if (position < view.minimum || position > view.maximum) continue;
        const int pixel = static_cast<int>(std::lround(geometry.ToPixel(valueAxis, position)));
        // A cursor on the axis that runs across is an upright line over the plot's height; the
        // other axis gets a level line over its width.
        if (valueAxis == geometry.IsHorizontal())
            Line(dc, pixel, plot.top, pixel, plot.bottom, 0xFFFF0000);
        else
            Line(dc, plot.left, pixel, plot.right, pixel, 0xFFFF0000);
    }
    // band is the room that the titles have left so far. Two top titles take rows 0 to 20 and 20
    // to 40, and a left title added after them starts at row 40, not at the top.
    RECT band = m_bounds;
    for (const Title& title : m_titles) {
        RECT where = band;
        switch (title.docking) {
        case ChartDockingTop:
            where.bottom = where.top + ChartGeometry::TitleBand;
            band.top = where.bottom;
            break;
        case ChartDockingBottom:
            where.top = where.bottom - ChartGeometry::TitleBand;
            band.bottom = where.top;
            break;
        case ChartDockingLeft:
            where.right = where.left + ChartGeometry::TitleBand;
            band.left = where.right;
            break;
        default:
            where.left = where.right - ChartGeometry::TitleBand;
            band.right = where.left;
            break;
        }
        TextIn(dc, title.text, where, title.font, 0xFF000000, DT_CENTER | DT_VCENTER);
    }
}

void ChartModel::DrawAxis(HDC dc, const ChartGeometry& geometry, bool valueAxis) const
{
    const Axis& axis = m_axes[valueAxis ? ChartAxisY : ChartAxisX];
    const RECT& plot = geometry.Plot();
    const bool across = valueAxis == geometry.IsHorizontal();
    const AxisView view = geometry.View(valueAxis);
    // An automatic step depends on the view, so zooming in brings finer divisions, while a set
    // interval stays the same.
    const double step = axis.interval > 0 ? axis.interval : NiceStep(view.maximum - view.minimum);
    // A step too small for the pixels would draw thousands of lines; labels then go with the axis line only.
    const bool drawable = (view.maximum - view.minimum) / step <= 200;
    // Starts at the first multiple of step inside the view: for [3, 17] and step 5 the marks are
    // 5, 10 and 15. Repeated adding can overshoot the end by a rounding error, and the small
    // allowance keeps the last mark from being lost.
    for (double value = std::ceil(view.minimum / step) * step; drawable && value <= view.maximum + step * 1e-9;
         value += step) {
        const int pixel = static_cast<int>(std::lround(geometry.ToPixel(valueAxis, value)));
        const std::string label = HostedNumberFormat::Format(value, axis.labelFormat).value_or("");
        if (across) {
            if (axis.majorGrid) Line(dc, pixel, plot.top, pixel, plot.bottom, axis.majorGridColour);
            // A box 60 pixels wide centres the label under its mark; it ends 18 pixels below the
            // plot, within the 20-pixel margin of PlotOf.
            TextIn(dc, label, RECT{pixel - 30, plot.bottom + 2, pixel + 30, plot.bottom + 18}, 0, 0xFF000000,
                   DT_CENTER | DT_TOP);
        } else {
            if (axis.majorGrid) Line(dc, plot.left, pixel, plot.right, pixel, axis.majorGridColour);
            TextIn(dc, label, RECT{plot.left - 40, pixel - 8, plot.left - 3, pixel + 8}, 0, 0xFF000000,
                   DT_RIGHT | DT_VCENTER);
        }
    }
    // The titles go beyond the labels, in the 16 extra pixels that PlotOf adds to the margin of an
    // axis with a title. The numbers here and there belong together.
    if (across) {
        Line(dc, plot.left, plot.bottom, plot.right, plot.bottom, 0xFF000000);
        TextIn(dc, axis.title, RECT{plot.left, plot.bottom + 18, plot.right, plot.bottom + 34}, axis.titleFont,
               axis.titleColour, DT_CENTER | DT_TOP);
    } else {
        Line(dc, plot.left, plot.top, plot.left, plot.bottom, 0xFF000000);
        TextIn(dc, axis.title, RECT{plot.left - 56, plot.top, plot.left - 40, plot.bottom}, axis.titleFont,
               axis.titleColour, DT_CENTER | DT_VCENTER);
    }
}

void ChartModel::DrawSeries(HDC dc, const ChartGeometry& geometry, const Series& series) const
{
    const RECT& plot = geometry.Plot();
    const bool horizontal = geometry.IsHorizontal();
    const AxisView values = geometry.View(true);
    // The same starting point as in Hit, already turned into a pixel.
    const double base = geometry.ToPixel(true, std::clamp(0.0, values.minimum, values.maximum));
    std::vector<POINT> line;
    for (const Point& point : series.points) {
        const DWORD colour = point.colour != 0 ? point.colour : series.colour;
        const double centre = geometry.ToPixel(false, point.x);
        const double top = geometry.ToPixel(true, point.y);
        if (IsColumnLike(series.chartType)) {
            const double half = series.pointWidth * CategorySpacing(series) * geometry.PixelsPerUnit(false) / 2;
            const auto low = static_cast<LONG>(std::lround(centre - half));
            const auto high = static_cast<LONG>(std::lround(centre + half));
            const auto from = static_cast<LONG>(std::lround(std::min(base, top)));
            const auto to = static_cast<LONG>(std::lround(std::max(base, top)));
            // low and high lie along the category axis, from and to along the value axis; a bar
            // chart swaps which pair is horizontal.
            RECT bar = horizontal ? RECT{from, low, to, high} : RECT{low, from, high, to};
            // The column is cut to the plot by hand so that a zoomed view does not paint over
            // labels and margins.
            bar.left = std::max(bar.left, plot.left);
            bar.right = std::min(bar.right, plot.right);
            bar.top = std::max(bar.top, plot.top);
            bar.bottom = std::min(bar.bottom, plot.bottom);
            // Nothing is left of a column outside the view, and one whose y is 0 has no height
            // from a base of 0; both go without outline and label.
            if (bar.right <= bar.left || bar.bottom <= bar.top) continue;
            FillArgb(dc, bar, colour);
            const int penStyle = point.dashStyle == ChartDashStyleDot ? PS_DOT : PS_SOLID;
            const HPEN pen = CreatePen(penStyle, 1, ColourOf(point.dashStyle != 0 ? 0xFF000000 : colour));
            const HGDIOBJ oldPen = SelectObject(dc, pen);
            // The empty brush keeps Rectangle from painting over the fill, so it adds the outline
            // alone.
            const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
            if (!point.label.empty())
                TextIn(dc, point.label, RECT{bar.left - 20, bar.top - 16, bar.right + 20, bar.top}, point.labelFont,
                       0xFF000000, DT_CENTER | DT_BOTTOM);
            continue;
        }
        double x = 0;
        double y = 0;
        geometry.ToPoint(point.x, point.y, x, y);
        const POINT at{static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
        // A line series collects its points in the order they were added, without sorting by x,
        // and is drawn in one go below. Other types get a square of 7 by 7 pixels around the
        // point, as FillRect leaves out the right and bottom edges.
        if (series.chartType == SeriesChartTypeLine)
            line.push_back(at);
        else
            FillArgb(dc, RECT{at.x - 3, at.y - 3, at.x + 4, at.y + 4}, colour);
    }
    // One point makes no line, so a line series with a single point shows nothing. The line takes
    // the series's colour; colours set on its points do not show.
    if (line.size() > 1) {
        const HPEN pen = CreatePen(PS_SOLID, 2, ColourOf(series.colour));
        const HGDIOBJ old = SelectObject(dc, pen);
        Polyline(dc, line.data(), static_cast<int>(line.size()));
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

void ChartModel::Describe(std::vector<std::string>& lines) const
{
    static constexpr const char* AxisNames[] = {"x", "y"};
    // Titles without text are left out here although they still take up a band in the chart.
    for (const Title& title : m_titles)
        if (!title.text.empty()) lines.push_back("title \"" + title.text + "\"");
    for (const Series& series : m_series) {
        std::string line = "series \"" + series.name + "\" " +
                           (series.chartType == SeriesChartTypeColumn ? "columns"
                            : series.chartType == SeriesChartTypeBar  ? "bars"
                            : series.chartType == SeriesChartTypeLine ? "line"
                                                                      : "points") +
                           ":";
        // The y values follow in index order, and the x values are not listed. The last name in
        // the choice above covers the types that are neither column, bar nor line.
        for (const Point& point : series.points)
            line += " " + Number(point.y);
        lines.push_back(line);
    }
    for (const bool valueAxis : {false, true}) {
        // The range written is the one in effect, so a zoom or a set limit shows in the
        // description.
        const AxisView view = ViewOf(valueAxis);
        const Axis& axis = m_axes[valueAxis ? ChartAxisY : ChartAxisX];
        std::string line = AxisNames[valueAxis ? 1 : 0];
        if (!axis.title.empty()) line += " \"" + axis.title + "\"";
        // The title colour is mentioned when it differs from opaque black, even if the axis has no
        // title.
        if (axis.titleColour != 0xFF000000) line += " in " + Colour(axis.titleColour);
        line += " " + Number(view.minimum) + " to " + Number(view.maximum);
        if (!std::isnan(axis.cursorPosition)) line += ", cursor " + Number(axis.cursorPosition);
        lines.push_back(line);
    }
}
