#pragma once
// A signal whose handlers are connected and disconnected by key, so a page can take back exactly the handlers it
// connected. Handlers are called in the order they were connected.

#include "controls/HandlerKey.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <map>
#include <memory>
#include <utility>

template <class Signature> class KeyedSignal
{
public:
    using Handler = std::function<Signature>;

    KeyedSignal() : m_signal(std::make_shared<boost::signals2::signal<Signature>>()) {}
    KeyedSignal(const KeyedSignal&) = delete;
    KeyedSignal& operator=(const KeyedSignal&) = delete;

    // A key in use is re-pointed to the new handler and the one it named is disconnected: nothing could ever
    // disconnect it later, and it would go on firing into a page that may be gone.
    void Connect(const HandlerKey& key, Handler handler)
    {
        boost::signals2::connection connection = m_signal->connect(std::move(handler), boost::signals2::at_back);
        const auto [entry, added] = m_handlers.try_emplace(key, connection);
        if (added) return;
        entry->second.disconnect();
        entry->second = connection;
    }
    // A key never connected changes nothing.
    void Disconnect(const HandlerKey& key)
    {
        const auto entry = m_handlers.find(key);
        if (entry == m_handlers.end()) return;
        entry->second.disconnect();
        m_handlers.erase(entry);
    }
    bool HasConnections() const { return !m_handlers.empty(); }

    template <class... Arguments> void Fire(Arguments&&... arguments) const
    {
        (*m_signal)(std::forward<Arguments>(arguments)...);
    }

private:
    std::map<HandlerKey, boost::signals2::connection> m_handlers;
    std::shared_ptr<boost::signals2::signal<Signature>> m_signal;
};
