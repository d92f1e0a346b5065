#pragma once
// The C++ objects behind GDI handles: permanent ones, which created or attached their handle, and temporary
// wrappers made on demand for handles that have none (stock objects, whatever a context had selected). Temporary
// wrappers never own their handle.

#include "platform/win/WinGdi.h"

#include <memory>
#include <unordered_map>

namespace Mfc::detail {

// Member names the handle field that a temporary wrapper borrows.
template <class Handle, class Object, Handle Object::*Member> class GdiHandleMap
{
public:
    static GdiHandleMap& Instance()
    {
        // Never destroyed, so objects with static storage can still unregister at exit.
        static GdiHandleMap* map = new GdiHandleMap;
        return *map;
    }

    void AddPermanent(Handle handle, Object* object) { m_permanent[handle] = object; }
    // Only the object registered for the handle unregisters it: two wrappers may attach one stock object.
    void RemovePermanent(Handle handle, Object* object)
    {
        const auto found = m_permanent.find(handle);
        if (found != m_permanent.end() && found->second == object) m_permanent.erase(found);
    }

    // The object of class Wanted for the handle; nullptr for a null handle.
    template <class Wanted> Wanted* FromHandle(Handle handle)
    {
        if (!handle) return nullptr;
        const auto permanent = m_permanent.find(handle);
        if (permanent != m_permanent.end()) {
            if (auto* object = dynamic_cast<Wanted*>(permanent->second)) return object;
        }
        if (!m_temporary.contains(handle)) ForgetDead();
        std::unique_ptr<Object>& temporary = m_temporary[handle];
        if (!dynamic_cast<Wanted*>(temporary.get())) {
            if (temporary) temporary.get()->*Member = nullptr;
            temporary = std::make_unique<Wanted>();
            temporary.get()->*Member = handle;
        }
        return static_cast<Wanted*>(temporary.get());
    }

private:
    GdiHandleMap() = default;

    // The class library drops temporary wrappers when idle; here they go once their handle is gone, checked
    // whenever a new one is made.
    void ForgetDead()
    {
        std::erase_if(m_temporary, [](auto& entry) {
            if (GetObjectType(entry.first) != 0) return false;
            entry.second.get()->*Member = nullptr;
            return true;
        });
    }

    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, std::unique_ptr<Object>> m_temporary;
};

} // namespace Mfc::detail
