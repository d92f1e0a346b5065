#pragma once
// Named properties of a class: one registry for the class, shared by its instances, maps a property name to an
// accessor that reads the property of a given instance as a boost::any.

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Vantel::Utility::Detail {

template <class T> class PropertyAccessorHolder
{
public:
    virtual ~PropertyAccessorHolder() = default;
    virtual boost::any Get(const T& instance) const = 0;
};

// Reads the property through the class's getter, as stored.
template <class T, class Getter> class PropertyAccessor : public PropertyAccessorHolder<T>
{
public:
    explicit PropertyAccessor(Getter getter) : m_getter(getter) {}
    boost::any Get(const T& instance) const override { return boost::any((instance.*m_getter)()); }

private:
    Getter m_getter;
};

template <class T> class PropertyRegistry
{
public:
    // Created at first use; every access holds its mutex.
    static PropertyRegistry& Instance()
    {
        static PropertyRegistry registry;
        return registry;
    }

    // A name already registered keeps its accessor.
    template <class Getter> void AddIfMissing(const std::string& name, Getter getter)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_accessors.find(name) == m_accessors.end())
            m_accessors.emplace(name, std::make_unique<PropertyAccessor<T, Getter>>(getter));
    }

    // Empty for a name the class does not have.
    boost::any Get(const T& instance, const std::string& name) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_accessors.find(name);
        return found == m_accessors.end() ? boost::any() : found->second->Get(instance);
    }

private:
    PropertyRegistry() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<PropertyAccessorHolder<T>>> m_accessors;
};

} // namespace Vantel::Utility::Detail
