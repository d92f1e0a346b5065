#pragma once
// A reference to an object of the project database of a known class, T or a class derived from it: the typed face of
// ObjectReference that model classes hold as members and list among their values.

#include "platform/pellix/ObjectReference.h"

template <class T> class ModelReference : public ObjectReference
{
public:
    ModelReference() : ObjectReference(*T::GetThisSmartTimeClass()) {}

    // Null for none and while a reference read from a file awaits resolution.
    T* Get() const { return static_cast<T*>(GetTarget()); }
    void Set(T* target) { ObjectReference::Set(target, target != nullptr ? target->GetGUID() : GUID{}); }
    ModelReference& operator=(T* target)
    {
        Set(target);
        return *this;
    }
};
