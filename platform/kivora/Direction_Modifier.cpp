/*
 * Registers the modifier's values, sets its entity-memory targets and records the resets that
 * editors ask for. The resets only append text to m_resetLog and change neither links nor routing.
 * The log is not among the registered fields, so it is no part of the modifier's values.
 */
#include "platform/kivora/Direction_Modifier.h"

#include "platform/kivora/CModelTargets.h"

IMPLEMENT_SMART_DYNCREATE(Direction_Modifier, CAbstractNode, "Direction Modifier", "Direction Modifiers",
                          "DirectionModifier")

void Direction_Modifier::SetEMDTargetList(const CGenericObjectArray& targets)
{
    // CanBeTarget is handed over as the test for the elements, so the rule for what may be a
    // target stays in CModelTargets.
    m_emdTargets.SetArray(targets, &CModelTargets::CanBeTarget, "Direction_Modifier::SetEMDTargetList");
}

void Direction_Modifier::ResetTargetLinks(CGenericObject* proxy, int which)
{
    // Only whether the proxy is null is recorded, not which object it is: a proxy with 1 gives
    // "ResetTargetLinks(proxy, 1)". The std::string makes + join text, which two plain literals
    // cannot do.
    m_resetLog.push_back("ResetTargetLinks(" + std::string(proxy != nullptr ? "proxy" : "0") + ", " +
                         std::to_string(which) + ")");
}

void Direction_Modifier::ResetTargetRouting(CGenericObject* proxy, bool primary)
{
    // The parentheses around the choice by primary are needed, because + binds more tightly than
    // ?:.
    m_resetLog.push_back("ResetTargetRouting(" + std::string(proxy != nullptr ? "proxy" : "0") + ", " +
                         (primary ? "true" : "false") + ")");
}

void Direction_Modifier::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    // Values are registered whatever the change flags say, so the entity type stays in the list
    // while m_changeEntityType is false.
    fields.Add(classDirection_Modifier, {{"ChangeTarget", &m_changeTarget},
                                         {"ChangeEntityType", &m_changeEntityType},
                                         {"ChangeFinalDestination", &m_changeFinalDestination},
                                         {"SupplyType", &m_supplyType},
                                         {"EntityType", &m_entityType},
                                         {"Percentage", &m_percentage},
                                         {"FinalDestinationRouting", &m_finalDestinations},
                                         {"EntityMemoryRule", &m_entityMemoryRule},
                                         {"AssessmentMethod", &m_assessmentMethod},
                                         {"EntityMemoryTargets", &m_emdTargets},
                                         {"RemoveInhibitionOnInactive", &m_removeInhibitionOnInactive},
                                         {"RemoveInhibitionOnNotFiltered", &m_removeInhibitionOnNotFiltered},
                                         {"TimerProfile", &m_timerProfile},
                                         {"Filter", &m_filter}});
}
