/*
 * Implements a panel whose only state is its size and its slot log: SetSize stores the size and
 * Draw later fills that area, while window messages leave the panel unchanged.
 */
#include "platform/hosted/FlowLayoutPanelControl.h"

#include "platform/hosted/detail/DescribeLines.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"

HRESULT FlowLayoutPanelControl::Create(IUnknown** object)
{
    if (object == nullptr) return E_POINTER;
    *object = static_cast<IFlowLayoutPanel*>(new FlowLayoutPanelControl);
    return S_OK;
}

HRESULT FlowLayoutPanelControl::SetSize(LONG width, LONG height)
{
    // Recorded before the range check, so a call refused for a negative size is in the log too.
    m_slots.Record(FlowLayoutPanelSlot::SetSize);
    if (width < 0 || height < 0) return E_INVALIDARG;
    m_size = SIZE{width, height};
    return S_OK;
}

HRESULT FlowLayoutPanelControl::GetSlotLog(BSTR* slots)
{
    return m_slots.Read(slots);
}

HRESULT FlowLayoutPanelControl::SetHostWindow(HWND)
{
    return S_OK;
}

HRESULT FlowLayoutPanelControl::Draw(HDC dc, const RECT* bounds)
{
    if (dc == nullptr || bounds == nullptr) return E_POINTER;
    // The fill starts at 0, 0 with the stored size; bounds is only checked for null.
    const RECT panel{0, 0, m_size.cx, m_size.cy};
    FillRect(dc, &panel, GetSysColorBrush(COLOR_BTNFACE));
    return S_OK;
}

HRESULT FlowLayoutPanelControl::Describe(BSTR* text)
{
    return detail::DescribeLines({"flow-layout panel"}, text);
}

HRESULT FlowLayoutPanelControl::OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT* result)
{
    // Every message gets a zero result and S_FALSE.
    if (result == nullptr) return E_POINTER;
    *result = 0;
    return S_FALSE;
}
