/*
 * Turns a mouse message into one call on the registered handlers by choosing the interface method
 * first and then handing it to m_handlers.
 */
#include "platform/hosted/ChartEventSinks.h"

#include "platform/win/WinMessages.h"

void ChartEventSinks::FireMouse(UINT message, LONG x, LONG y)
{
    if (!m_trackers) return;
    HRESULT (IChartControlEventHandler::*event)(LONG, LONG) = nullptr;
    switch (message) {
    case WM_LBUTTONDOWN:
        event = &IChartControlEventHandler::OnMouseDown;
        break;
    case WM_LBUTTONUP:
        event = &IChartControlEventHandler::OnMouseUp;
        break;
    case WM_MOUSEMOVE:
        event = &IChartControlEventHandler::OnMouseMove;
        break;
    case WM_LBUTTONDBLCLK:
        event = &IChartControlEventHandler::OnMouseDoubleClick;
        break;
    default:
        // Leaving here keeps event from being null in the call below.
        return;
    }
    m_handlers.TellEach([&](IChartControlEventHandler& handler) { (handler.*event)(x, y); });
}
