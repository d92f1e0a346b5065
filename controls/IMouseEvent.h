#pragma once
// A chart's mouse event as the pages see it: handlers of the pointer's position in control pixels, connected under
// a key and called in the order they were connected.

#include "controls/HandlerKey.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <memory>

class IMouseEvent
{
public:
    using Handler = std::function<void(LONG x, LONG y)>;

    virtual ~IMouseEvent() = default;
    // A key in use is re-pointed to the new handler, the old one disconnected.
    virtual void Connect(const HandlerKey& key, Handler handler) = 0;
    virtual void Disconnect(const HandlerKey& key) = 0;
    virtual void Fire(LONG x, LONG y) = 0;
    virtual bool HasConnections() const = 0;
};

std::shared_ptr<IMouseEvent> CreateMouseEvent();
