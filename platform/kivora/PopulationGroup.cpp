/*
 * Compares groups member by member; the entity and the distribution count as equal only when they
 * are the same object.
 */
#include "platform/kivora/PopulationGroup.h"

bool operator==(const PopulationGroup& a, const PopulationGroup& b)
{
    return a.m_size == b.m_size && a.m_entityObject == b.m_entityObject &&
           a.m_passengerDistribution == b.m_passengerDistribution &&
           a.m_finalDestinations.IsEqualTo(b.m_finalDestinations);
}
