/*
 * Lists the timer's own values as fields after those of its base class. The target filter is
 * wrapped as one compound value, whose operations all forward to the CModelTargets inside it, so
 * the filter's fields appear as parts of a single field.
 */
#include "platform/kivora/CEventTimer.h"

#include "platform/pellix/ObjectFieldList.h"

IMPLEMENT_SMART_DYNCREATE(CEventTimer, CDatabaseObject, "Event Timer", "Event Timers", "EventTimer")

void CEventTimer::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCEventTimer, {{"EventProfile", &m_eventProfile},
                                  {"ReassignSupplyType", &m_reassignSupplyType},
                                  {"TargetFilter", static_cast<CompoundValue*>(&m_targetFilter)}});
}

void CEventTimer::TargetFilter::AddParts(ObjectFieldList& parts)
{
    filter.ForEachField([&parts](const ObjectField& field) { parts.AddPart(field.name, field.value); });
}

void CEventTimer::TargetFilter::Transfer(CVantelArchive& archive)
{
    filter.SmartBase(archive);
}

void CEventTimer::TargetFilter::Assign(const CompoundValue& source)
{
    // The cast is unchecked: source has to be another TargetFilter, as in IsEqualTo.
    filter.Copy(static_cast<const TargetFilter&>(source).filter);
}

bool CEventTimer::TargetFilter::IsEqualTo(const CompoundValue& other) const
{
    return filter.IsEqualTo(static_cast<const TargetFilter&>(other).filter);
}
