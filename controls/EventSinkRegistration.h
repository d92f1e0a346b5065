#pragma once
// The sink an event manager registers with its control: made once and held with one reference; on the way out it
// is taken back from the control and detached, so a control that still holds it tells nobody.

#include "platform/win/_com_error.h"

template <class Sink> class EventSinkRegistration
{
public:
    EventSinkRegistration() = default;
    EventSinkRegistration(const EventSinkRegistration&) = delete;
    EventSinkRegistration& operator=(const EventSinkRegistration&) = delete;

    bool IsRegistered() const { return m_sink != nullptr; }

    // _com_error when the control refuses the sink.
    template <class Control, class Manager> void Register(const Control& control, Manager* manager)
    {
        auto* sink = new Sink(manager);
        const HRESULT registered = control->RegisterEventHandler(sink);
        if (FAILED(registered)) {
            sink->Release();
            _com_issue_error(registered);
        }
        m_sink = sink;
    }
    // getter answers the control, if it is still there.
    template <class Getter> void Unregister(const Getter& getter) noexcept
    {
        if (m_sink == nullptr) return;
        try {
            if (getter)
                if (const auto control = getter()) control->UnregisterEventHandler(m_sink);
        } catch (...) {
            // A control that cannot be reached any more holds the sink, which is detached below.
        }
        m_sink->Detach();
        m_sink->Release();
        m_sink = nullptr;
    }

private:
    Sink* m_sink = nullptr;
};
