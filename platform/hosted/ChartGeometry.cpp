/*
 * Converts between axis values and control pixels for one fixed plot rectangle and pair of views.
 * RunsAcross decides which way an axis lies, so the swapped axes of a bar chart need no formulas
 * of their own. The maximum of a view must lie above its minimum, because the span is a divisor.
 */
#include "platform/hosted/ChartGeometry.h"

#include <algorithm>
#include <cmath>

ChartGeometry::ChartGeometry(const RECT& plot, AxisView categories, AxisView values, bool horizontal)
    : m_plot(plot), m_categories(categories), m_values(values), m_horizontal(horizontal)
{
}

double ChartGeometry::ToPixel(bool valueAxis, double value) const
{
    const AxisView& view = View(valueAxis);
    const double share = (value - view.minimum) / (view.maximum - view.minimum);
    // With the plot from 40 to 240 across and a view of [0, 10], 5 has share 0.5 and lands on
    // pixel 140.
    if (RunsAcross(valueAxis)) return m_plot.left + share * (m_plot.right - m_plot.left);
    return m_plot.bottom - share * (m_plot.bottom - m_plot.top);
}

double ChartGeometry::ToValue(bool valueAxis, double pixel) const
{
    const AxisView& view = View(valueAxis);
    const double span = view.maximum - view.minimum;
    if (RunsAcross(valueAxis)) {
        const double width = m_plot.right - m_plot.left;
        // A plot without width would divide by zero, so the minimum is returned.
        return width > 0 ? view.minimum + (pixel - m_plot.left) / width * span : view.minimum;
    }
    const double height = m_plot.bottom - m_plot.top;
    return height > 0 ? view.minimum + (m_plot.bottom - pixel) / height * span : view.minimum;
}

double ChartGeometry::PixelsPerUnit(bool valueAxis) const
{
    const AxisView& view = View(valueAxis);
    const double length = RunsAcross(valueAxis) ? m_plot.right - m_plot.left : m_plot.bottom - m_plot.top;
    return length / (view.maximum - view.minimum);
}

bool ChartGeometry::InPlot(double x, double y) const
{
    return x >= m_plot.left && x <= m_plot.right && y >= m_plot.top && y <= m_plot.bottom;
}

void ChartGeometry::ToPoint(double x, double y, double& pixelX, double& pixelY) const
{
    // m_horizontal doubles as the axis choice: in a bar chart the value axis gives pixelX from y.
    pixelX = ToPixel(m_horizontal, m_horizontal ? y : x);
    pixelY = ToPixel(!m_horizontal, m_horizontal ? x : y);
}

RECT ChartGeometry::PlotOf(const RECT& area, bool verticalAxisTitled, bool horizontalAxisTitled)
{
    RECT plot{area.left + (verticalAxisTitled ? 56 : 40), area.top + 8, area.right - 12,
              area.bottom - (horizontalAxisTitled ? 36 : 20)};
    // An area 30 wide from 0 gives left 40 and right 18; right is raised to 40.
    plot.right = std::max(plot.right, plot.left);
    plot.bottom = std::max(plot.bottom, plot.top);
    return plot;
}
