#pragma once
// A model object's reference to another object of the project, held as the target's identity: the identity is what
// copies, compares and goes to a file, so a working copy and an object read back refer to the same target. The
// target itself is known while it is set; a reference read from a file knows only the identity until the project
// that holds the target resolves it.

#include "platform/win/GUID.h"

class CGenericObject;
class CSmartTimeClass;

class ObjectReference
{
public:
    // Refers to objects of targetClass or of a class derived from it.
    explicit ObjectReference(const CSmartTimeClass& targetClass);

    const CSmartTimeClass& GetTargetClass() const { return *m_targetClass; }
    // Null for none and while the reference awaits resolution.
    CGenericObject* GetTarget() const { return m_target; }
    // All zero for none.
    const GUID& GetIdentity() const { return m_identity; }
    bool IsEmpty() const { return m_identity == GUID{}; }
    // An identity without its target: read from a file and not resolved yet.
    bool IsPending() const { return m_target == nullptr && !IsEmpty(); }

    // Null clears the reference. std::invalid_argument for an object of another class or a zero identity.
    void Set(CGenericObject* target, const GUID& identity);
    void Clear();
    // The identity alone, as a file holds it; zero clears the reference.
    void SetPending(const GUID& identity);
    // Gives a pending reference its target, the object its identity stands for (std::invalid_argument for an object
    // of another class).
    void Resolve(CGenericObject* target);

    // The same target, by identity.
    friend bool operator==(const ObjectReference& a, const ObjectReference& b) { return a.m_identity == b.m_identity; }

private:
    void CheckClass(const CGenericObject& target, const char* function) const;

    const CSmartTimeClass* m_targetClass;
    CGenericObject* m_target = nullptr;
    GUID m_identity{};
};
