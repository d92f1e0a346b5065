/*
 * Carries a drag from press to commit. Start takes the first value and changes the point's look,
 * Move works out a new value from the pointer, and the destructor hands the last value to the
 * page's callable before it puts the look and the mouse back. Until that commit the chart merely
 * previews the value through label and cursor; the point's own height is not changed here. Start
 * comes before Move, and a Start that throws still leaves the clean-up to the destructor.
 */
#include "profiles/CHistogramDragOperation.h"

#include "platform/utility/fixed_point.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/_com_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int SlowestMouseSpeed = 1;

// The format must take a single double; text beyond 63 characters is cut off.
std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// -1 means the speed could not be read; the drag uses the same number for having no speed saved.
int MouseSpeed()
{
    int speed = -1;
    if (!SystemParametersInfo(SPI_GETMOUSESPEED, 0, &speed, 0)) return -1;
    return speed;
}

void SetMouseSpeed(int speed)
{
    // The speed travels in the pointer argument itself, not behind it. The final 0 keeps the
    // change out of the user's stored settings.
    SystemParametersInfo(SPI_SETMOUSESPEED, 0, reinterpret_cast<LPVOID>(static_cast<std::intptr_t>(speed)), 0);
}

// Half transparent in the colour's own red, green and blue.
constexpr DWORD HalfTransparent(DWORD argb)
{
    // 0xFFC0504D becomes 0x80C0504D.
    return (argb & 0x00FFFFFF) | 0x80000000;
}

} // namespace

bool IsControlKeyHeld()
{
    // The high bit marks a held key, which makes the returned short negative.
    return GetKeyState(VK_CONTROL) < 0;
}

template <class Value>
CHistogramDragOperation<Value>::CHistogramDragOperation(std::string series,
                                                        const _com_ptr_t<IChartedDataGridCtrl>* chart, int pointIndex,
                                                        int pressed, Commit commit,
                                                        const HistogramDragSettings<Value>& settings)
    : m_series(std::move(series)), m_chart(chart), m_pointIndex(pointIndex), m_lastPosition(pressed), m_value(0),
      m_commit(std::move(commit)), m_settings(settings)
{
}

template <class Value> CHistogramDragOperation<Value>::~CHistogramDragOperation()
{
    // Each step on its own: a failing control must neither keep the mouse slow nor skip the commit.
    if (m_commit && m_started) {
        const Commit commit = std::move(m_commit);
        m_commit = nullptr;
        try {
            // The answer is ignored: the page's rule has the last word on the value, and the drag
            // is over either way.
            commit(m_pointIndex, m_value);
        } catch (...) {
        }
    }
    try {
        // A missing chart throws here, which skips the rest of this block but not the mouse below.
        // The calls' results go unchecked so that one failure does not stop the next step.
        IChartedDataGridCtrl& chart = Chart();
        const char* series = m_series.c_str();
        chart.EnableCursor(ChartAxisY, VARIANT_FALSE);
        chart.SetCursorPosition(ChartAxisY, std::nan(""));
        chart.SetPointBorderDashStyle(series, m_pointIndex, ChartDashStyleSolid);
        chart.SetPointLabel(series, m_pointIndex, "");
        if (m_settings.ownColour)
            chart.SetPointColor(series, m_pointIndex, m_pointColour | 0xFF000000);
        else
            chart.RestorePointStyle(series, m_pointIndex);
    } catch (...) {
    }
    RestoreMouse();
}

template <class Value> void CHistogramDragOperation<Value>::Start()
{
    IChartedDataGridCtrl& chart = Chart();
    if (IsControlKeyHeld()) {
        SlowMouse();
        double y = 0;
        ComCheck(chart.GetPointY(m_series.c_str(), m_pointIndex, &y));
        // Starting from the point's value rather than the pointer's keeps a fine drag from jumping
        // at the press.
        m_value = Value(y);
    } else {
        m_value = ValueAt(m_lastPosition);
    }
    ComCheck(chart.EnableCursor(ChartAxisY, VARIANT_TRUE));
    const char* series = m_series.c_str();
    LONG font = 0;
    ComCheck(chart.CreateFont("Arial", 8, FontStyleRegular, &font));
    DWORD colour = m_settings.barColour;
    if (m_settings.ownColour) {
        // The colour must be read before the half-transparent one replaces it, because the
        // destructor puts this one back.
        ComCheck(chart.GetPointColor(series, m_pointIndex, &m_pointColour));
        colour = m_pointColour;
    }
    ComCheck(chart.SetPointColor(series, m_pointIndex, HalfTransparent(colour)));
    ComCheck(chart.SetPointBorderDashStyle(series, m_pointIndex, ChartDashStyleDot));
    ComCheck(chart.SetPointLabelFont(series, m_pointIndex, font));
    ShowValue();
    // Set last: if any step above throws, the destructor commits nothing.
    m_started = true;
}

template <class Value> void CHistogramDragOperation<Value>::Move(int position)
{
    const bool fine = IsControlKeyHeld();
    // Pages without this setting slow and restore the mouse from their key handlers. Repeating
    // either call at every move does no harm, as both check for a saved speed.
    if (m_settings.controlAtEveryMove) {
        if (fine)
            SlowMouse();
        else
            RestoreMouse();
    }
    if (fine) {
        // Pixels grow downwards and to the right; values grow upwards, and to the right on horizontal bars.
        const int growing = m_settings.horizontal ? position - m_lastPosition : m_lastPosition - position;
        if (growing > 0) m_value += m_settings.step;
        if (growing < 0) m_value -= m_settings.step;
    } else {
        // Below the zero line a column's whole-unit rounding has nothing to round to: it is never dragged negative.
        Value pointed = ValueAt(position);
        if (!m_settings.negativeAllowed) pointed = std::max(pointed, Value(0));
        // Rounds to the nearest whole unit, halves upwards: 12.49 gives 12 and 12.5 gives 13.
        m_value = Value(std::floor(pointed.to_double() + 0.5));
    }
    // Kept up to date in both modes, so that pressing Ctrl in mid-drag measures from the latest
    // position.
    m_lastPosition = position;
    ShowValue();
}

template <class Value> void CHistogramDragOperation<Value>::SlowMouse()
{
    // A second call would save the slowed speed as the one to restore.
    if (m_savedMouseSpeed != -1) return;
    const int speed = MouseSpeed();
    // A speed that cannot be read could not be given back, so the mouse is left alone.
    if (speed == -1) return;
    m_savedMouseSpeed = speed;
    SetMouseSpeed(SlowestMouseSpeed);
}

template <class Value> void CHistogramDragOperation<Value>::RestoreMouse()
{
    if (m_savedMouseSpeed == -1) return;
    SetMouseSpeed(m_savedMouseSpeed);
    m_savedMouseSpeed = -1;
}

template <class Value> IChartedDataGridCtrl& CHistogramDragOperation<Value>::Chart() const
{
    // Looked up at each use, because the page may replace or clear its pointer between moves.
    if (m_chart == nullptr || !*m_chart) throw _com_error(E_POINTER);
    return *m_chart->GetInterfacePtr();
}

template <class Value> Value CHistogramDragOperation<Value>::ValueAt(int position) const
{
    double value = 0;
    ComCheck(Chart().PixelToValue(ChartAxisY, position, &value));
    return Value(value);
}

template <class Value> void CHistogramDragOperation<Value>::ShowValue()
{
    IChartedDataGridCtrl& chart = Chart();
    const double value = m_value.to_double();
    ComCheck(chart.SetPointLabel(m_series.c_str(), m_pointIndex, Formatted(m_settings.labelFormat, value).c_str()));
    ComCheck(chart.SetCursorPosition(ChartAxisY, value));
    if (!m_settings.keepValueInView) return;
    double minimum = 0;
    double maximum = 0;
    ComCheck(chart.GetAxisView(ChartAxisY, &minimum, &maximum));
    // The view is widened and never narrowed: with 0 to 10 in view, a value of 12 makes it 0 to
    // 12.
    if (value > maximum || value < minimum)
        ComCheck(chart.ZoomAxis(ChartAxisY, std::min(minimum, value), std::max(maximum, value)));
}

// The member bodies are visible in this source alone, so a page with another value type needs its
// own line here.
template class CHistogramDragOperation<Vantel::Utility::FixedPoint2>;
template class CHistogramDragOperation<Vantel::Utility::FixedPoint3>;
