#pragma once
// The value a group-edit page shows for one field, and whether the edited objects disagree on it.

#include <cmath>
#include <type_traits>
#include <utility>

template <typename T> class CCommonValue
{
public:
    CCommonValue() : m_value(), m_differs(false) {}
    explicit CCommonValue(T value, bool differs = false) : m_value(std::move(value)), m_differs(differs) {}
    CCommonValue(const CCommonValue&) = default;
    CCommonValue& operator=(const CCommonValue&) = default;
    virtual ~CCommonValue() = default;

    const T& Value() const { return m_value; }
    bool Differs() const { return m_differs; }

    // The first object's value, with the flag cleared.
    void Start(T value)
    {
        m_value = std::move(value);
        m_differs = false;
    }
    // Every further object's value: once they differ, they stay differing.
    void Merge(const T& value)
    {
        if (!m_differs && !Same(m_value, value)) m_differs = true;
    }
    // What the user chose: it is shown for, and written to, every object.
    void SetFromUser(T value)
    {
        m_value = std::move(value);
        m_differs = false;
    }

private:
    static bool Same(const T& a, const T& b)
    {
        // A NaN on either side counts as a difference.
        if constexpr (std::is_floating_point_v<T>)
            return !std::isnan(a) && !std::isnan(b) && a == b;
        else
            return a == b;
    }

    T m_value;
    bool m_differs;
};
