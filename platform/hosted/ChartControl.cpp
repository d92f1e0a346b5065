/*
 * Connects one chart model to its host: sizing, drawing, describing and mouse presses go to
 * m_chart, while handler registration and mouse events go to m_sinks. EnableEventTrackers, SetSize
 * and the two registration methods record themselves in m_slots before their arguments are
 * checked, so refused calls appear in the log too.
 */
#include "platform/hosted/ChartControl.h"

#include "platform/hosted/detail/DescribeLines.h"
#include "platform/hosted/detail/MousePosition.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"

HRESULT ChartControl::Create(IUnknown** object)
{
    if (object == nullptr) return E_POINTER;
    *object = static_cast<IChartCtrl*>(new ChartControl);
    return S_OK;
}

HRESULT ChartControl::EnableEventTrackers(VARIANT_BOOL enabled)
{
    m_slots.Record(ChartCtrlSlot::EnableEventTrackers);
    m_sinks.EnableTrackers(enabled != VARIANT_FALSE);
    return S_OK;
}

HRESULT ChartControl::SetSize(LONG width, LONG height)
{
    m_slots.Record(ChartCtrlSlot::SetSize);
    if (width < 0 || height < 0) return E_INVALIDARG;
    // The chart fills the control from (0, 0); a zero width or height is accepted.
    m_chart.SetBounds(RECT{0, 0, width, height});
    return Changed(S_OK);
}

HRESULT ChartControl::RegisterEventHandler(IChartControlEventHandler* handler)
{
    m_slots.Record(ChartCtrlSlot::RegisterEventHandler);
    return m_sinks.Register(handler);
}

HRESULT ChartControl::UnregisterEventHandler(IChartControlEventHandler* handler)
{
    m_slots.Record(ChartCtrlSlot::UnregisterEventHandler);
    return m_sinks.Unregister(handler);
}

HRESULT ChartControl::GetSlotLog(BSTR* slots)
{
    return m_slots.Read(slots);
}

HRESULT ChartControl::Draw(HDC dc, const RECT* bounds)
{
    if (dc == nullptr || bounds == nullptr) return E_POINTER;
    m_chart.Draw(dc);
    return S_OK;
}

HRESULT ChartControl::Describe(BSTR* text)
{
    std::vector<std::string> lines{"chart"};
    m_chart.Describe(lines);
    return detail::DescribeLines(lines, text);
}

HRESULT ChartControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (result == nullptr) return E_POINTER;
    *result = 0;
    // S_FALSE tells the host that the message was not one of the four mouse messages handled here.
    if (!detail::ChartMouse(m_chart, m_sinks, message, lParam)) return S_FALSE;
    return S_OK;
}

namespace detail {

bool ChartMouse(ChartModel& chart, ChartEventSinks& sinks, UINT message, LPARAM lParam)
{
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP && message != WM_MOUSEMOVE && message != WM_LBUTTONDBLCLK)
        return false;
    const POINT at = MousePosition(lParam);
    // The cursors move first, so a handler that reads a cursor position during OnMouseDown gets
    // the new one. A double click message reaches the handlers without moving them.
    if (message == WM_LBUTTONDOWN) chart.PressAt(at.x, at.y);
    sinks.FireMouse(message, at.x, at.y);
    return true;
}

} // namespace detail
