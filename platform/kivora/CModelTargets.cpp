/*
 * Keeps an entity filter's choice of types and targets in two reference lists, which are read and
 * replaced as whole arrays and listed as fields beside the mode and the exclusion flags. The
 * setters give the lists a test for each element and a name for the caller.
 */
#include "platform/kivora/CModelTargets.h"

#include "platform/pellix/CGenericObjectArray.h"

IMPLEMENT_SMART_DYNCREATE(CModelTargets, CDatabaseObject, "Entity Filter", "Entity Filters", "ModelTargets")

bool CModelTargets::CanBeTarget(CModelObject& object)
{
    return object.GetLinkedNode() == &object;
}

CGenericObjectArray CModelTargets::GetEntityTypes() const
{
    return m_entityTypes.GetArray();
}

CGenericObjectArray CModelTargets::GetTargets() const
{
    return m_targets.GetArray();
}

void CModelTargets::SetEntityTypes(const CGenericObjectArray& entityTypes)
{
    // The test accepts every entity type, so refusing other objects is left to the list itself.
    m_entityTypes.SetArray(
        entityTypes, [](const Entity_Type&) { return true; }, "CModelTargets::SetEntityTypes");
}

void CModelTargets::SetTargets(const CGenericObjectArray& targets)
{
    m_targets.SetArray(targets, &CanBeTarget, "CModelTargets::SetTargets");
}

void CModelTargets::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    // The filter base lies outside the registered class chain, so its fields are added separately,
    // under this class.
    CKivFilterBase::AddFields(classCModelTargets, fields);
    fields.Add(classCModelTargets, {{"TargetFilterMode", &m_targetFilterMode},
                                    {"TypesExcluded", &m_typesExcluded},
                                    {"TargetsExcluded", &m_targetsExcluded},
                                    {"EntityTypes", &m_entityTypes},
                                    {"Targets", &m_targets}});
}
