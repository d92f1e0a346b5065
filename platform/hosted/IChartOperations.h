#pragma once
// What the chart of the chart control and of the charted data-grid control does: series and their points, titles,
// fonts, colours, the category (x) and value (y) axes with their cursors and zoom views, conversion between control
// pixels and axis values, and hit testing. ChartGeometry.h says how values map to pixels. Series are named; a name
// no series has, an axis other than ChartAxisX or ChartAxisY, a point index out of range, or a point value that is
// not finite answers E_INVALIDARG.
// Colours are ARGB (0xAARRGGBB).

#include "platform/win/WinCom.h"

// The series kinds the editors draw, with the chart library's numbers.
constexpr LONG SeriesChartTypePoint = 0;
constexpr LONG SeriesChartTypeLine = 3;
constexpr LONG SeriesChartTypeBar = 7;
constexpr LONG SeriesChartTypeColumn = 10;

constexpr LONG ChartAxisX = 0;
constexpr LONG ChartAxisY = 1;

constexpr LONG ChartDockingTop = 0;
constexpr LONG ChartDockingRight = 1;
constexpr LONG ChartDockingBottom = 2;
constexpr LONG ChartDockingLeft = 3;

constexpr LONG ChartDashStyleDash = 1;
constexpr LONG ChartDashStyleDot = 4;
constexpr LONG ChartDashStyleSolid = 5;

constexpr LONG FontStyleRegular = 0;
constexpr LONG FontStyleBold = 1;

struct IChartOperations : IUnknown
{
    static constexpr IID Iid = GuidFromString("5C0E7A3B-9F21-4D6E-B8A4-17E2C3D95F08");

    // Fonts are numbers every hosted control knows (titles, labels, grid headers).
    virtual HRESULT CreateFont(LPCTSTR face, float size, LONG style, LONG* font) = 0;
    virtual HRESULT SetBackColor(DWORD argb) = 0;
    // The chart area in percent of the chart's width and height.
    virtual HRESULT SetChartAreaPosition(float x, float y, float width, float height) = 0;
    virtual HRESULT SetChartAreaBackColor(DWORD argb) = 0;
    // Redraws at once (the host window repaints).
    virtual HRESULT Redraw() = 0;

    virtual HRESULT AddTitle(LPCTSTR name) = 0;
    virtual HRESULT SetTitleText(LPCTSTR name, LPCTSTR text) = 0;
    virtual HRESULT SetTitleFont(LPCTSTR name, LONG font) = 0;
    virtual HRESULT SetTitleDocking(LPCTSTR name, LONG docking) = 0;

    // E_INVALIDARG for an empty name or one a series has.
    virtual HRESULT AddSeries(LPCTSTR name, LONG chartType) = 0;
    virtual HRESULT SetSeriesColor(LPCTSTR series, DWORD argb) = 0;
    // "PointWidth": a column's width as a share of the distance between categories (0.8 unless set).
    virtual HRESULT SetSeriesCustomProperty(LPCTSTR series, LPCTSTR name, LPCTSTR value) = 0;
    // The label names the point along the category axis (and heads its grid column); SetPointLabel's text is drawn at
    // the point itself.
    virtual HRESULT AddPoint(LPCTSTR series, double x, double y, LPCTSTR label, LONG* index) = 0;
    virtual HRESULT ClearPoints(LPCTSTR series) = 0;
    virtual HRESULT GetPointCount(LPCTSTR series, LONG* count) = 0;
    virtual HRESULT GetPointX(LPCTSTR series, LONG index, double* x) = 0;
    virtual HRESULT GetPointY(LPCTSTR series, LONG index, double* y) = 0;
    virtual HRESULT SetPointY(LPCTSTR series, LONG index, double y) = 0;
    virtual HRESULT GetPointColor(LPCTSTR series, LONG index, DWORD* argb) = 0;
    virtual HRESULT SetPointColor(LPCTSTR series, LONG index, DWORD argb) = 0;
    virtual HRESULT SetPointBorderDashStyle(LPCTSTR series, LONG index, LONG dashStyle) = 0;
    virtual HRESULT GetPointLabel(LPCTSTR series, LONG index, BSTR* label) = 0;
    virtual HRESULT SetPointLabel(LPCTSTR series, LONG index, LPCTSTR label) = 0;
    virtual HRESULT SetPointLabelFont(LPCTSTR series, LONG index, LONG font) = 0;
    // The point drawn as its series draws points again: colour, dash style, label font (its values stay).
    virtual HRESULT RestorePointStyle(LPCTSTR series, LONG index) = 0;

    virtual HRESULT SetAxisTitle(LONG axis, LPCTSTR text) = 0;
    virtual HRESULT SetAxisTitleFont(LONG axis, LONG font) = 0;
    virtual HRESULT SetAxisTitleColor(LONG axis, DWORD argb) = 0;
    // A numeric format such as "F2" or "N0" for the axis labels.
    virtual HRESULT SetAxisLabelFormat(LONG axis, LPCTSTR format) = 0;
    // 0 means automatic for the intervals, NaN for the minimum and maximum.
    virtual HRESULT SetAxisInterval(LONG axis, double interval) = 0;
    virtual HRESULT SetAxisMajorTickInterval(LONG axis, double interval) = 0;
    virtual HRESULT SetAxisMinorTickInterval(LONG axis, double interval) = 0;
    virtual HRESULT SetAxisMinimum(LONG axis, double minimum) = 0;
    virtual HRESULT SetAxisMaximum(LONG axis, double maximum) = 0;
    virtual HRESULT SetAxisMajorGrid(LONG axis, VARIANT_BOOL enabled, DWORD argb) = 0;
    // Shows only [minimum, maximum] of the axis; E_INVALIDARG unless minimum < maximum.
    virtual HRESULT ZoomAxis(LONG axis, double minimum, double maximum) = 0;
    virtual HRESULT ResetAxisZoom(LONG axis) = 0;
    // The range the axis shows now: the zoom view, else the set or automatic minimum and maximum.
    virtual HRESULT GetAxisView(LONG axis, double* minimum, double* maximum) = 0;

    // A cursor is a line across the chart area at a value of its axis; enabled, a mouse press moves it to the
    // pressed value rounded to its interval.
    virtual HRESULT EnableCursor(LONG axis, VARIANT_BOOL enabled) = 0;
    virtual HRESULT SetCursorInterval(LONG axis, double interval) = 0;
    // NaN hides the cursor.
    virtual HRESULT SetCursorPosition(LONG axis, double position) = 0;
    virtual HRESULT GetCursorPosition(LONG axis, double* position) = 0;

    // Control pixels, x for ChartAxisX of column charts (y for bar charts, whose category axis runs upwards).
    virtual HRESULT PixelToValue(LONG axis, double pixel, double* value) = 0;
    virtual HRESULT ValueToPixel(LONG axis, double value, double* pixel) = 0;
    // The control pixel (rounded) where the category x and the value y are drawn, whichever way the axes run.
    virtual HRESULT ValuesToPixels(double x, double y, LONG* pixelX, LONG* pixelY) = 0;
    // The series and point drawn at the pixel, the last drawn series first; a null series and -1 for none.
    virtual HRESULT HitTest(LONG x, LONG y, BSTR* series, LONG* point) = 0;
};
