/*
 * Implements a chart interface by forwarding its calls to one ChartModel and deciding what else
 * each call sets off. Reads return the model's answer directly. Changes pass through Changed,
 * which invalidates the host window, and changes to a series's point data pass through
 * PointsChanged, which first tells the derived control. A call that fails has neither effect, and
 * its HRESULT reaches the caller as it was. Until SetHostWindow supplies a window, changes are
 * kept in the model and no repaint is requested.
 */
#pragma once
// The chart operations of both chart controls, once: each answers what the control's ChartModel answers, and a
// change shows at the next paint of the host window.

#include "platform/hosted/ChartModel.h"
#include "platform/hosted/HostedFontTable.h"
#include "platform/hosted/IHostedView.h"
#include "platform/win/ComObject.h"
#include "platform/win/WinPaint.h"

// Each method marked override must be declared virtual with the same signature by Interface or
// another base, or the instantiation doesn't compile.
template <class Interface> class ChartOperationsImpl : public Headless::ComObject<Interface, IHostedView>
{
public:
    HRESULT CreateFont(LPCTSTR face, float size, LONG style, LONG* font) override
    {
        // Checked first because the handle is written through this pointer even when creation
        // fails.
        if (font == nullptr) return E_POINTER;
        *font = HostedFontTable::Create(face != nullptr ? face : "", size, style);
        // Zero counts as a handle: 0 gives S_OK, while -1 gives E_INVALIDARG and stays in *font,
        // so callers must go by the HRESULT. No repaint is asked for, since nothing on the chart
        // uses the new font yet.
        return *font >= 0 ? S_OK : E_INVALIDARG;
    }
    HRESULT SetBackColor(DWORD argb) override { return Changed(m_chart.SetBackColor(argb)); }
    HRESULT SetChartAreaPosition(float x, float y, float width, float height) override
    {
        return Changed(m_chart.SetChartAreaPosition(x, y, width, height));
    }
    HRESULT SetChartAreaBackColor(DWORD argb) override { return Changed(m_chart.SetChartAreaBackColor(argb)); }
    HRESULT Redraw() override
    {
        // UpdateWindow paints at once, but only what is already invalid. It brings forward the
        // paint that Changed requested; with nothing pending it does nothing, and without a host
        // the call still succeeds.
        if (m_host != nullptr) UpdateWindow(m_host);
        return S_OK;
    }

    HRESULT AddTitle(LPCTSTR name) override { return Changed(m_chart.AddTitle(name)); }
    HRESULT SetTitleText(LPCTSTR name, LPCTSTR text) override { return Changed(m_chart.SetTitleText(name, text)); }
    HRESULT SetTitleFont(LPCTSTR name, LONG font) override { return Changed(m_chart.SetTitleFont(name, font)); }
    HRESULT SetTitleDocking(LPCTSTR name, LONG docking) override
    {
        return Changed(m_chart.SetTitleDocking(name, docking));
    }

    // Goes through Changed alone, so a derived control's OnPointsChanged isn't called for a new
    // series, only once its points change.
    HRESULT AddSeries(LPCTSTR name, LONG chartType) override { return Changed(m_chart.AddSeries(name, chartType)); }
    HRESULT SetSeriesColor(LPCTSTR series, DWORD argb) override
    {
        return Changed(m_chart.SetSeriesColor(series, argb));
    }
    HRESULT SetSeriesCustomProperty(LPCTSTR series, LPCTSTR name, LPCTSTR value) override
    {
        return Changed(m_chart.SetSeriesCustomProperty(series, name, value));
    }
    HRESULT AddPoint(LPCTSTR series, double x, double y, LPCTSTR label, LONG* index) override
    {
        // The model call is an argument and so has finished before PointsChanged runs; the hook
        // already sees the new point.
        return PointsChanged(series, m_chart.AddPoint(series, x, y, label, index));
    }
    HRESULT ClearPoints(LPCTSTR series) override { return PointsChanged(series, m_chart.ClearPoints(series)); }
    // Reads bypass Changed, which would request a repaint although nothing on the chart differs.
    HRESULT GetPointCount(LPCTSTR series, LONG* count) override { return m_chart.GetPointCount(series, count); }
    HRESULT GetPointX(LPCTSTR series, LONG index, double* x) override { return m_chart.GetPointX(series, index, x); }
    HRESULT GetPointY(LPCTSTR series, LONG index, double* y) override { return m_chart.GetPointY(series, index, y); }
    HRESULT SetPointY(LPCTSTR series, LONG index, double y) override
    {
        return PointsChanged(series, m_chart.SetPointY(series, index, y));
    }
    HRESULT GetPointColor(LPCTSTR series, LONG index, DWORD* argb) override
    {
        return m_chart.GetPointColor(series, index, argb);
    }
    HRESULT SetPointColor(LPCTSTR series, LONG index, DWORD argb) override
    {
        // Colour, dash style, label font and restoring the style affect only how a point is drawn
        // here, so these calls repaint without calling OnPointsChanged.
        return Changed(m_chart.SetPointColor(series, index, argb));
    }
    HRESULT SetPointBorderDashStyle(LPCTSTR series, LONG index, LONG dashStyle) override
    {
        return Changed(m_chart.SetPointBorderDashStyle(series, index, dashStyle));
    }
    HRESULT GetPointLabel(LPCTSTR series, LONG index, BSTR* label) override
    {
        return m_chart.GetPointLabel(series, index, label);
    }
    HRESULT SetPointLabel(LPCTSTR series, LONG index, LPCTSTR label) override
    {
        // Unlike the label's font, its text counts as point data, so OnPointsChanged is called as
        // it is for a new y.
        return PointsChanged(series, m_chart.SetPointLabel(series, index, label));
    }
    HRESULT SetPointLabelFont(LPCTSTR series, LONG index, LONG font) override
    {
        return Changed(m_chart.SetPointLabelFont(series, index, font));
    }
    HRESULT RestorePointStyle(LPCTSTR series, LONG index) override
    {
        return Changed(m_chart.RestorePointStyle(series, index));
    }

    HRESULT SetAxisTitle(LONG axis, LPCTSTR text) override { return Changed(m_chart.SetAxisTitle(axis, text)); }
    HRESULT SetAxisTitleFont(LONG axis, LONG font) override { return Changed(m_chart.SetAxisTitleFont(axis, font)); }
    HRESULT SetAxisTitleColor(LONG axis, DWORD argb) override { return Changed(m_chart.SetAxisTitleColor(axis, argb)); }
    HRESULT SetAxisLabelFormat(LONG axis, LPCTSTR format) override
    {
        return Changed(m_chart.SetAxisLabelFormat(axis, format));
    }
    HRESULT SetAxisInterval(LONG axis, double interval) override
    {
        return Changed(m_chart.SetAxisInterval(axis, interval));
    }
    HRESULT SetAxisMajorTickInterval(LONG axis, double interval) override
    {
        return Changed(m_chart.SetAxisMajorTickInterval(axis, interval));
    }
    HRESULT SetAxisMinorTickInterval(LONG axis, double interval) override
    {
        return Changed(m_chart.SetAxisMinorTickInterval(axis, interval));
    }
    HRESULT SetAxisMinimum(LONG axis, double minimum) override
    {
        return Changed(m_chart.SetAxisMinimum(axis, minimum));
    }
    HRESULT SetAxisMaximum(LONG axis, double maximum) override
    {
        return Changed(m_chart.SetAxisMaximum(axis, maximum));
    }
    HRESULT SetAxisMajorGrid(LONG axis, VARIANT_BOOL enabled, DWORD argb) override
    {
        return Changed(m_chart.SetAxisMajorGrid(axis, enabled, argb));
    }
    HRESULT ZoomAxis(LONG axis, double minimum, double maximum) override
    {
        return Changed(m_chart.ZoomAxis(axis, minimum, maximum));
    }
    HRESULT ResetAxisZoom(LONG axis) override { return Changed(m_chart.ResetAxisZoom(axis)); }
    HRESULT GetAxisView(LONG axis, double* minimum, double* maximum) override
    {
        return m_chart.GetAxisView(axis, minimum, maximum);
    }

    HRESULT EnableCursor(LONG axis, VARIANT_BOOL enabled) override
    {
        return Changed(m_chart.EnableCursor(axis, enabled));
    }
    HRESULT SetCursorInterval(LONG axis, double interval) override
    {
        return Changed(m_chart.SetCursorInterval(axis, interval));
    }
    HRESULT SetCursorPosition(LONG axis, double position) override
    {
        return Changed(m_chart.SetCursorPosition(axis, position));
    }
    HRESULT GetCursorPosition(LONG axis, double* position) override
    {
        return m_chart.GetCursorPosition(axis, position);
    }

    HRESULT PixelToValue(LONG axis, double pixel, double* value) override
    {
        // Conversions and hit tests answer from the model as it is now, which can be ahead of the
        // screen while a paint is pending. After ZoomAxis, call Redraw first if the answer has to
        // match the visible pixels.
        return m_chart.PixelToValue(axis, pixel, value);
    }
    HRESULT ValueToPixel(LONG axis, double value, double* pixel) override
    {
        return m_chart.ValueToPixel(axis, value, pixel);
    }
    HRESULT ValuesToPixels(double x, double y, LONG* pixelX, LONG* pixelY) override
    {
        return m_chart.ValuesToPixels(x, y, pixelX, pixelY);
    }
    HRESULT HitTest(LONG x, LONG y, BSTR* series, LONG* point) override { return m_chart.HitTest(x, y, series, point); }

    HRESULT SetHostWindow(HWND host) override
    {
        // Only the handle is stored; the window isn't owned here. Setting it requests no paint,
        // and null detaches the chart, which both users of m_host check for.
        m_host = host;
        return S_OK;
    }

protected:
    ChartOperationsImpl() = default;

    // The host repaints after a change that succeeded.
    HRESULT Changed(HRESULT hr)
    {
        // The null test matters: InvalidateRect with a null window would invalidate every window
        // on the screen. The null rectangle means the whole client area, and TRUE has the
        // background erased. Invalid areas accumulate, so a hundred AddPoint calls in a row
        // needn't cost a hundred paints.
        if (SUCCEEDED(hr) && m_host != nullptr) InvalidateRect(m_host, nullptr, TRUE);
        return hr;
    }
    // For a control that shows a series elsewhere as well.
    virtual void OnPointsChanged(LPCTSTR series) {}
    // Takes the HRESULT of a change already made. The hook runs before the host is invalidated,
    // and only on success, so an override can read the new points from m_chart.
    HRESULT PointsChanged(LPCTSTR series, HRESULT hr)
    {
        if (SUCCEEDED(hr)) OnPointsChanged(series);
        return Changed(hr);
    }

    // Derived controls can reach the model directly, but a change made that way, such as PressAt
    // or SetBounds, skips Changed and needs its own invalidation.
    ChartModel m_chart;
    HWND m_host = nullptr;
};
