#pragma once
// What the chart window and the charted data-grid window share: the chart's mouse events as keyed signals, and the
// sink that the chart tells of them once RegisterForEvents has registered it.

#include "controls/EventSinkRegistration.h"
#include "controls/IMouseEvent.h"
#include "platform/hosted/IChartControlEventHandler.h"
#include "platform/win/ComObject.h"
#include "platform/win/_com_ptr_t.h"

#include <functional>
#include <memory>

template <class ChartInterface> class ChartEventManager
{
public:
    using Getter = std::function<_com_ptr_t<ChartInterface>()>;

    class Sink final : public Headless::ComObject<IChartControlEventHandler>
    {
    public:
        explicit Sink(ChartEventManager* manager) : m_manager(manager) {}

        // The control may hold the sink beyond the manager's life; from then on its events go nowhere.
        void Detach() { m_manager = nullptr; }

        HRESULT OnMouseDown(LONG x, LONG y) override { return Fire(&ChartEventManager::m_mouseDownEvent, x, y); }
        HRESULT OnMouseUp(LONG x, LONG y) override { return Fire(&ChartEventManager::m_mouseUpEvent, x, y); }
        HRESULT OnMouseMove(LONG x, LONG y) override { return Fire(&ChartEventManager::m_mouseMoveEvent, x, y); }
        HRESULT OnMouseDoubleClick(LONG x, LONG y) override
        {
            return Fire(&ChartEventManager::m_mouseDoubleClickEvent, x, y);
        }
        HRESULT OnUnused() override { return S_OK; }

    private:
        HRESULT Fire(std::shared_ptr<IMouseEvent> ChartEventManager::*event, LONG x, LONG y)
        {
            if (m_manager != nullptr) (m_manager->*event)->Fire(x, y);
            return S_OK;
        }

        ChartEventManager* m_manager;
    };

    explicit ChartEventManager(Getter getter) : m_getter(std::move(getter)) {}
    virtual ~ChartEventManager() { UnregisterFromEvents(); }
    ChartEventManager(const ChartEventManager&) = delete;
    ChartEventManager& operator=(const ChartEventManager&) = delete;

    // Once the chart exists; again, nothing more. std::bad_function_call without a getter, _com_error when the chart
    // refuses the sink.
    void RegisterForEvents()
    {
        const _com_ptr_t<ChartInterface> chart = m_getter();
        if (chart && !m_sink.IsRegistered()) m_sink.Register(chart, this);
    }

    std::shared_ptr<IMouseEvent> m_mouseUpEvent = CreateMouseEvent();
    std::shared_ptr<IMouseEvent> m_mouseDownEvent = CreateMouseEvent();
    std::shared_ptr<IMouseEvent> m_mouseMoveEvent = CreateMouseEvent();
    std::shared_ptr<IMouseEvent> m_mouseDoubleClickEvent = CreateMouseEvent();

protected:
    // The windows call it before their chart goes, since the getter reaches into them; it runs again, doing
    // nothing, as the manager goes.
    void UnregisterFromEvents() noexcept { m_sink.Unregister(m_getter); }

private:
    Getter m_getter;
    EventSinkRegistration<Sink> m_sink;
};
