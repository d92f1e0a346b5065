#pragma once
// Builds one model object from its name and the values a test cares about, through the object's own setters or
// public members, so no test copies set-up code:
//     Exit* exit = Build<Exit>("North Exit").Set(&Exit::LimitFlowRate, true).Set(&Exit::m_useExitProfile, true)
//                      .AddTo(database);

#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CString.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace KivoraTest {

template <class T> class ModelBuilder
{
public:
    explicit ModelBuilder(const CString& name) : m_object(std::make_unique<T>()) { m_object->SetDescription(name); }

    // A setter (member function) or a public data member of the object.
    template <class Member, class Value> ModelBuilder& Set(Member member, Value&& value)
    {
        if constexpr (std::is_member_object_pointer_v<Member>)
            std::invoke(member, *m_object) = std::forward<Value>(value);
        else
            std::invoke(member, *m_object, std::forward<Value>(value));
        return *this;
    }

    // The object, owned by the caller.
    std::unique_ptr<T> Build() { return std::move(m_object); }

    // The object, handed to the project database, which owns it from then on.
    T* AddTo(CProjectDatabase& database)
    {
        database.AddObject(m_object.get());
        return m_object.release();
    }

private:
    std::unique_ptr<T> m_object;
};

template <class T> ModelBuilder<T> Build(const CString& name)
{
    return ModelBuilder<T>(name);
}

} // namespace KivoraTest
