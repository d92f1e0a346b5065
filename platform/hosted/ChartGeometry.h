#pragma once
// Where a chart draws what, in control pixels. Every pixel<->value conversion, hit test and drawing step of the
// hosted charts goes through this one place, so the three agree:
//
//   chart rectangle  the chart's part of the control: all of a chart control; the upper two thirds of a charted
//                    data grid (height - height / 3, rounded down).
//   title bands      each title takes a 20-pixel band at its docked edge, in the order the titles were added.
//   chart area       a set position (x, y, width, height in percent of the chart rectangle, each edge rounded to
//                    the nearest pixel), else what the title bands leave of the chart rectangle.
//   plot rectangle   the chart area less the margins for labels: 40 pixels left (56 when the vertical axis has a
//                    title), 20 below (36 when the horizontal axis has a title), 8 above and 12 right; never
//                    narrower or lower than nothing.
//
//   Column, line and point charts draw the category axis (x) across and the value axis (y) upwards; a chart whose
//   first series is a bar series swaps them (categories upwards, values across). With the axis's view [min, max]:
//     across:  pixel = plot.left + (value - min) / (max - min) * (plot.right - plot.left)
//     upwards: pixel = plot.bottom - (value - min) / (max - min) * (plot.bottom - plot.top)
//   and the inverse for pixel -> value, in doubles (no rounding), so a round trip gives the value back.
//
//   The view of an axis: its zoom view when zoomed; otherwise its set minimum and maximum, and where one is not set
//   (NaN) the automatic one. Automatic, category axis: from the smallest to the largest x of all points, widened by
//   0.5 each way when any series draws columns or bars; [0, 1] without points. Automatic, value axis: from
//   min(0, smallest y) to max(0, largest y), widened outwards to whole multiples of the axis's interval when one is
//   set. A view that ends up empty or reversed becomes [min, min + 1].
//
//   Hit testing: a column (or bar) is the rectangle from its x - w / 2 to x + w / 2 across, w being the series's
//   "PointWidth" (0.8 unless set) in category units, and from 0 (kept inside the value view) to its y along the
//   value axis, edges included; a line or point series's point is the 9 x 9 pixel square around it. Later series
//   are tested first, as they are drawn over earlier ones; only what lies inside the plot rectangle counts.

#include "platform/win/WinTypes.h"

struct AxisView
{
    double minimum = 0;
    double maximum = 1;
};

class ChartGeometry
{
public:
    // horizontal: the category axis runs upwards (bar charts).
    ChartGeometry(const RECT& plot, AxisView categories, AxisView values, bool horizontal);

    const RECT& Plot() const { return m_plot; }
    bool IsHorizontal() const { return m_horizontal; }
    const AxisView& View(bool valueAxis) const { return valueAxis ? m_values : m_categories; }
    double ToPixel(bool valueAxis, double value) const;
    double ToValue(bool valueAxis, double pixel) const;
    // Pixels per unit of the axis, positive.
    double PixelsPerUnit(bool valueAxis) const;
    bool InPlot(double x, double y) const;
    // The control pixel of the category x and the value y.
    void ToPoint(double x, double y, double& pixelX, double& pixelY) const;

    // Margins of the plot rectangle within the chart area.
    static RECT PlotOf(const RECT& area, bool verticalAxisTitled, bool horizontalAxisTitled);
    static constexpr int TitleBand = 20;

private:
    bool RunsAcross(bool valueAxis) const { return valueAxis == m_horizontal; }

    RECT m_plot;
    AxisView m_categories;
    AxisView m_values;
    bool m_horizontal;
};
