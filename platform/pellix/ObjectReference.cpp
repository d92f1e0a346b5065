/*
 * Changes the pointer and identity that together make up a reference. Set and Resolve check the
 * object's class before they assign anything, so a call that throws leaves the reference as it
 * was.
 */
#include "platform/pellix/ObjectReference.h"

#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <stdexcept>
#include <string>

ObjectReference::ObjectReference(const CSmartTimeClass& targetClass) : m_targetClass(&targetClass) {}

void ObjectReference::Set(CGenericObject* target, const GUID& identity)
{
    if (target == nullptr) {
        Clear();
        return;
    }
    CheckClass(*target, "ObjectReference::Set");
    // With a zero identity IsEmpty would answer true while m_target still pointed at an object.
    if (identity == GUID{}) throw std::invalid_argument("ObjectReference::Set: an object without identity");
    m_target = target;
    m_identity = identity;
}

void ObjectReference::Clear()
{
    m_target = nullptr;
    m_identity = GUID{};
}

void ObjectReference::SetPending(const GUID& identity)
{
    m_target = nullptr;
    m_identity = identity;
}

void ObjectReference::Resolve(CGenericObject* target)
{
    if (target == nullptr) throw std::invalid_argument("ObjectReference::Resolve: null target");
    CheckClass(*target, "ObjectReference::Resolve");
    // The identity stays as it was and is not compared with the object, so the caller must pass
    // the one it stands for.
    m_target = target;
}

void ObjectReference::CheckClass(const CGenericObject& target, const char* function) const
{
    if (!target.IsSmartKindOf(m_targetClass))
        throw std::invalid_argument(std::string(function) + ": a " +
                                    target.GetSmartTimeClass()->GetClassName().GetString() + " is no " +
                                    m_targetClass->GetClassName().GetString());
}
