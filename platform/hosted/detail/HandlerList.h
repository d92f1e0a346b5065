#pragma once
// The event handlers registered with a control, in registration order, each holding a reference while registered.

#include "platform/win/WinCom.h"

#include <algorithm>
#include <vector>

namespace detail {

template <class Handler> class HandlerList
{
public:
    HandlerList() = default;
    ~HandlerList()
    {
        for (Handler* handler : m_handlers)
            handler->Release();
    }
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // E_POINTER for null, E_INVALIDARG for one registered already.
    HRESULT Register(Handler* handler)
    {
        if (handler == nullptr) return E_POINTER;
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end()) return E_INVALIDARG;
        handler->AddRef();
        m_handlers.push_back(handler);
        return S_OK;
    }
    // E_INVALIDARG for one not registered.
    HRESULT Unregister(Handler* handler)
    {
        if (handler == nullptr) return E_POINTER;
        const auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
        if (found == m_handlers.end()) return E_INVALIDARG;
        m_handlers.erase(found);
        handler->Release();
        return S_OK;
    }
    // Tells each handler registered now; a handler may unregister itself or others while it is told.
    template <class Tell> void TellEach(Tell tell) const
    {
        const std::vector<Handler*> handlers = m_handlers;
        for (Handler* handler : handlers)
            handler->AddRef();
        for (Handler* handler : handlers)
            tell(*handler);
        for (Handler* handler : handlers)
            handler->Release();
    }

private:
    std::vector<Handler*> m_handlers;
};

} // namespace detail
