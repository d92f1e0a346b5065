#pragma once
// The chart event handlers registered with a chart, and the trackers that let mouse events reach them. Handlers are
// told in the order they registered; each holds a reference while registered.

#include "platform/hosted/IChartControlEventHandler.h"
#include "platform/hosted/detail/HandlerList.h"

class ChartEventSinks
{
public:
    void EnableTrackers(bool enabled) { m_trackers = enabled; }
    // E_POINTER for null, E_INVALIDARG for one registered already (or, unregistering, one that is not).
    HRESULT Register(IChartControlEventHandler* handler) { return m_handlers.Register(handler); }
    HRESULT Unregister(IChartControlEventHandler* handler) { return m_handlers.Unregister(handler); }
    // The mouse message as the chart event it is (down, up, move, double click); nothing while the trackers are off.
    void FireMouse(UINT message, LONG x, LONG y);

private:
    detail::HandlerList<IChartControlEventHandler> m_handlers;
    bool m_trackers = false;
};
