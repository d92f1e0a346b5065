/*
 * Holds the whole state of one chart as plain members and declares the operations that read or
 * change it. Titles and series are picked by name, points by series name and index, axes by
 * number; the private Find functions turn these into pointers, and OnAxis and OnPoint wrap a
 * change around them. Drawing, layout and hit testing are const and work from that same state. The
 * model knows no window, so whoever owns it must give it its bounds and ask for a repaint after a
 * change.
 */
#pragma once
// The chart behind both chart controls: its series, points, titles, axes and cursors, how it lays itself out
// (ChartGeometry), how it draws, and what a pixel hits. The operations answer HRESULTs as IChartOperations says.

#include "platform/hosted/ChartGeometry.h"
#include "platform/win/WinCom.h"
#include "platform/win/WinGdi.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

class ChartModel
{
public:
    struct Point
    {
        double x = 0;
        double y = 0;
        // Drawn at the point (a drag's value).
        std::string label;
        // Names the point along the category axis and heads its grid column.
        std::string axisLabel;
        // Unset (0) takes the series's colour.
        DWORD colour = 0;
        LONG dashStyle = 0;
        LONG labelFont = 0;
    };

    struct Series
    {
        std::string name;
        LONG chartType = 0;
        DWORD colour = 0;
        double pointWidth = 0.8;
        // Sorted by name with one value to a name, so walking the properties doesn't depend on the
        // order in which they were set.
        std::map<std::string, std::string> customProperties;
        // A point's index is its position in this vector, so clearing the points makes every index
        // handed out earlier meaningless.
        std::vector<Point> points;
    };

    ChartModel();

    // The chart's part of the control, in control pixels.
    void SetBounds(const RECT& bounds) { m_bounds = bounds; }
    const RECT& Bounds() const { return m_bounds; }

    HRESULT SetBackColor(DWORD argb);
    HRESULT SetChartAreaPosition(float x, float y, float width, float height);
    HRESULT SetChartAreaBackColor(DWORD argb);

    HRESULT AddTitle(LPCTSTR name);
    HRESULT SetTitleText(LPCTSTR name, LPCTSTR text);
    HRESULT SetTitleFont(LPCTSTR name, LONG font);
    HRESULT SetTitleDocking(LPCTSTR name, LONG docking);

    HRESULT AddSeries(LPCTSTR name, LONG chartType);
    HRESULT SetSeriesColor(LPCTSTR series, DWORD argb);
    HRESULT SetSeriesCustomProperty(LPCTSTR series, LPCTSTR name, LPCTSTR value);
    HRESULT AddPoint(LPCTSTR series, double x, double y, LPCTSTR label, LONG* index);
    HRESULT ClearPoints(LPCTSTR series);
    HRESULT GetPointCount(LPCTSTR series, LONG* count);
    HRESULT GetPointX(LPCTSTR series, LONG index, double* x);
    HRESULT GetPointY(LPCTSTR series, LONG index, double* y);
    HRESULT SetPointY(LPCTSTR series, LONG index, double y);
    HRESULT GetPointColor(LPCTSTR series, LONG index, DWORD* argb);
    HRESULT SetPointColor(LPCTSTR series, LONG index, DWORD argb);
    HRESULT SetPointBorderDashStyle(LPCTSTR series, LONG index, LONG dashStyle);
    // The label comes back as a BSTR, which by the COM rule for out strings the caller releases
    // with SysFreeString.
    HRESULT GetPointLabel(LPCTSTR series, LONG index, BSTR* label);
    HRESULT SetPointLabel(LPCTSTR series, LONG index, LPCTSTR label);
    HRESULT SetPointLabelFont(LPCTSTR series, LONG index, LONG font);
    HRESULT RestorePointStyle(LPCTSTR series, LONG index);

    HRESULT SetAxisTitle(LONG axis, LPCTSTR text);
    HRESULT SetAxisTitleFont(LONG axis, LONG font);
    HRESULT SetAxisTitleColor(LONG axis, DWORD argb);
    HRESULT SetAxisLabelFormat(LONG axis, LPCTSTR format);
    HRESULT SetAxisInterval(LONG axis, double interval);
    HRESULT SetAxisMajorTickInterval(LONG axis, double interval);
    HRESULT SetAxisMinorTickInterval(LONG axis, double interval);
    HRESULT SetAxisMinimum(LONG axis, double minimum);
    HRESULT SetAxisMaximum(LONG axis, double maximum);
    // VARIANT_TRUE is -1, not 1, so the flag has to be compared with VARIANT_FALSE rather than
    // with 1 or true.
    HRESULT SetAxisMajorGrid(LONG axis, VARIANT_BOOL enabled, DWORD argb);
    HRESULT ZoomAxis(LONG axis, double minimum, double maximum);
    HRESULT ResetAxisZoom(LONG axis);
    HRESULT GetAxisView(LONG axis, double* minimum, double* maximum);

    HRESULT EnableCursor(LONG axis, VARIANT_BOOL enabled);
    HRESULT SetCursorInterval(LONG axis, double interval);
    HRESULT SetCursorPosition(LONG axis, double position);
    HRESULT GetCursorPosition(LONG axis, double* position);

    HRESULT PixelToValue(LONG axis, double pixel, double* value);
    HRESULT ValueToPixel(LONG axis, double value, double* pixel);
    // Answers whole pixels, while ValueToPixel answers a double; turning the result back into
    // values can therefore be off by part of a pixel.
    HRESULT ValuesToPixels(double x, double y, LONG* pixelX, LONG* pixelY);
    HRESULT HitTest(LONG x, LONG y, BSTR* series, LONG* point);

    // A press at the pixel moves the enabled cursors there, rounded to their intervals.
    void PressAt(LONG x, LONG y);
    // No geometry is kept among the members, so a caller that needs several conversions for the
    // same state can ask once and reuse the result.
    ChartGeometry Geometry() const;
    // The pointer leads into m_series and is lost when that vector grows. Callers outside the
    // class must pass a std::string: on a non-const model a char pointer selects the private
    // overload and doesn't compile.
    const Series* FindSeries(const std::string& name) const;
    void Draw(HDC dc) const;
    void Describe(std::vector<std::string>& lines) const;

private:
    // Zero is a legitimate limit or cursor position, so NaN marks one that isn't set. NaN compares
    // unequal even to itself: test with std::isnan, never with == Unset.
    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    struct Title
    {
        std::string name;
        std::string text;
        LONG font = 0;
        LONG docking = 0;
    };

    struct Axis
    {
        std::string title;
        LONG titleFont = 0;
        DWORD titleColour = 0xFF000000;
        std::string labelFormat;
        double interval = 0;
        double majorTickInterval = 0;
        double minorTickInterval = 0;
        double minimum = Unset;
        double maximum = Unset;
        bool majorGrid = true;
        DWORD majorGridColour = 0xFFD3D3D3;
        // The zoomed range has its own field beside minimum and maximum, so zooming needn't
        // overwrite the limits that were set.
        bool zoomed = false;
        AxisView zoom;
        bool cursorEnabled = false;
        double cursorInterval = 1;
        // Separate from cursorEnabled: a cursor can be enabled and still have no position.
        double cursorPosition = Unset;
    };

    Series* FindSeries(LPCTSTR name);
    // Points into a series's vector, so the result mustn't be kept across a call that adds or
    // clears points.
    Point* FindPoint(LPCTSTR series, LONG index);
    Title* FindTitle(LPCTSTR name);
    Axis* FindAxis(LONG axis);
    // E_INVALIDARG for an unknown axis or point, else the change made.
    template <class Change> HRESULT OnAxis(LONG axis, Change change);
    // Declared without a body, so it can be instantiated only where the definition is visible as
    // well.
    template <class Change> HRESULT OnPoint(LPCTSTR series, LONG index, Change change);
    bool IsHorizontal() const;
    AxisView ViewOf(bool valueAxis) const;
    AxisView AutomaticView(bool valueAxis) const;
    RECT AreaRect() const;
    // The series drawn at the pixel, and its point.
    bool Hit(double x, double y, const Series*& series, LONG& point) const;
    void DrawAxis(HDC dc, const ChartGeometry& geometry, bool valueAxis) const;
    void DrawSeries(HDC dc, const ChartGeometry& geometry, const Series& series) const;

    // All zero until SetBounds is called, which leaves the chart no width or height to lay out in.
    RECT m_bounds{};
    DWORD m_backColour = 0xFFFFFFFF;
    // The flag is needed because 0, 0, 100, 100 is also a position a caller may ask for, so the
    // numbers alone can't tell a chosen area from the default.
    bool m_areaPositioned = false;
    float m_areaPosition[4] = {0, 0, 100, 100};
    DWORD m_areaBackColour = 0xFFFFFFFF;
    std::vector<Title> m_titles;
    std::vector<Series> m_series;
    // Just two entries, so an axis number from a caller must be checked before it is used as an
    // index.
    Axis m_axes[2];
};
