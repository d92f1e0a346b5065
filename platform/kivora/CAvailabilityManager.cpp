/*
 * Declares a manager's settings as fields of the object that holds it, under that object's class
 * record.
 */
#include "platform/kivora/CAvailabilityManager.h"

void CAvailabilityManager::AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    fields.Add(owner, {{"Availability", &m_availabilityProfile},
                       {"TimeScope", &m_timescopeMode},
                       {"CombineMethod", &m_combineMethod},
                       {"UsesCondition", &m_usesCondition},
                       {"SecondsBeforeAction", &m_secondsBeforeAction},
                       {"MinActivityPeriod", &m_minimumActivityPeriod},
                       {"MaxActivityPeriod", &m_maximumActivityPeriod},
                       {"MinTimeBetweenActions", &m_minimumTimeBetweenActions}});
    // The condition adds its four fields under the same owner, so they lie beside the eight above.
    m_condition.AddFields(owner, fields);
}
