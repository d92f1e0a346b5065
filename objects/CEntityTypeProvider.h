#pragma once
// Answers the entity types that links of a routing may be for: all of the project's, an override list (one entity
// type or a supply type's), or what a subclass gathers (the types of demand lines). The lists only refer to objects
// of the project.

#include "platform/pellix/CGenericObjectArray.h"

class CDatabaseObject;
class CGenericObject;
class CKivUIDataFactory;

class CEntityTypeProvider
{
public:
    CEntityTypeProvider() = default;
    CEntityTypeProvider(const CEntityTypeProvider&) = delete;
    CEntityTypeProvider& operator=(const CEntityTypeProvider&) = delete;
    virtual ~CEntityTypeProvider();

    // A list the provider holds, valid until the next call or the provider's destruction.
    virtual CGenericObjectArray* GetEntityTypes();

    // The document whose class listing gives all entity types.
    void SetDocument(CKivUIDataFactory* document) { m_document = document; }
    void SetUseAllEntityTypes(bool all) { m_allEntityTypes = all; }
    // On with an entity type or a supply type: the override list becomes it (the supply's types); on with anything
    // else keeps the previous override list. Off empties it.
    void SetOverride(bool on, CGenericObject* object);
    void Reset();

protected:
    // Whether the answer is the base provider's (override or all entity types) rather than a subclass's own.
    bool AnswersAsBase() const { return m_override || m_allEntityTypes; }
    // An entity type itself, or a supply type's entity types; nothing for any other object.
    static void AddEntityTypesOf(const CGenericObject* object, CGenericObjectArray& types);

    CGenericObjectArray m_workingList;

private:
    CKivUIDataFactory* m_document = nullptr;
    bool m_allEntityTypes = false;
    bool m_override = false;
    CGenericObjectArray m_overrideList;
};
