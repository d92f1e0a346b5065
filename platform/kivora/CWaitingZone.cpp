/*
 * Registers a waiting zone's values by name, after those of its base node, so that they can be
 * handled through the field list.
 */
#include "platform/kivora/CWaitingZone.h"

IMPLEMENT_SMART_DYNCREATE(CWaitingZone, CDestinationNode, "Waiting Zone", "Waiting Zones", "WaitingZone")

void CWaitingZone::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    AddCapacityFields(classCWaitingZone, fields);
    // Each entry points at the live member, so a value the editors write directly is the one the
    // list sees. The filter is registered even when m_importedDestination makes HasFilter answer
    // false.
    fields.Add(classCWaitingZone, {{"Capacity", &m_capacity},
                                   {"Decision", &m_decision},
                                   {"Dispersion", &m_dispersion},
                                   {"MaxTime", &m_maxTime},
                                   {"BoltzmannRatio", &m_boltzmannRatio},
                                   {"DispersionFactor", &m_dispersionFactor},
                                   {"ImportedDestination", &m_importedDestination},
                                   {"UseAvailability", &m_useAvailability},
                                   {"Diffusion", &m_diffusion},
                                   {"Filter", &m_filter}});
    AddWaitingEntityFields(classCWaitingZone, fields);
}
