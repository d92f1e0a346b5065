/*
 * Adds the multipath parameters to the field list under the owner's class, since the set has none
 * itself.
 */
#include "platform/kivora/CMultiPathParameterSet.h"

#include "platform/pellix/ObjectFieldList.h"

void CMultiPathParameterSet::AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    fields.Add(owner, {{"TimeWeighting", &m_timeWeighting},
                       {"RandomNoise", &m_randomNoise},
                       {"AdvancedModelDefinition", &m_advanced}});
}
