/*
 * Registers a delay point's values by name: the base node's first, then the capacity fields, its
 * own values and the waiting-entity fields.
 */
#include "platform/kivora/Delay_Point.h"

IMPLEMENT_SMART_DYNCREATE(Delay_Point, CDestinationNode, "Delay Point", "Delay Points", "DelayPoint")

void Delay_Point::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    AddCapacityFields(classDelay_Point, fields);
    // m_capacityCalculatorAllowed is left out on purpose, as the layout sets it. MaxTime and
    // EntityDelays are separate values, and neither is derived from the other here.
    fields.Add(classDelay_Point, {{"Capacity", &m_capacity},
                                  {"Decision", &m_decision},
                                  {"Dispersion", &m_dispersion},
                                  {"MaxTime", &m_maxTime},
                                  {"BoltzmannRatio", &m_boltzmannRatio},
                                  {"DispersionFactor", &m_dispersionFactor},
                                  {"FixedLinks", &m_fixedLinks},
                                  {"EntityDelays", &m_entityDelays},
                                  {"Diffusion", &m_diffusion}});
    AddWaitingEntityFields(classDelay_Point, fields);
}
