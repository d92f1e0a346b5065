// The mouse events of the chart managers, over a keyed signal; the signal library stays out of the managers' headers.

#include "controls/IMouseEvent.h"

#include "controls/KeyedSignal.h"

namespace {

class MouseEventImpl final : public IMouseEvent
{
public:
    void Connect(const HandlerKey& key, Handler handler) override { m_signal.Connect(key, std::move(handler)); }
    void Disconnect(const HandlerKey& key) override { m_signal.Disconnect(key); }
    void Fire(LONG x, LONG y) override { m_signal.Fire(x, y); }
    bool HasConnections() const override { return m_signal.HasConnections(); }

private:
    KeyedSignal<void(LONG, LONG)> m_signal;
};

} // namespace

std::shared_ptr<IMouseEvent> CreateMouseEvent()
{
    return std::make_shared<MouseEventImpl>();
}
