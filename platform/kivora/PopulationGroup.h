#pragma once
// One group of the passengers of a train-service stop: how many, of which entity or supply type, where they go and
// how they spread along the train.

#include "platform/kivora/CFinalDestinations.h"

#include <cstdint>

class CDatabaseObject;

struct PopulationGroup
{
    std::uint32_t m_size = 0;
    // An Entity_Type or a CSupplyType; null for none.
    CDatabaseObject* m_entityObject = nullptr;
    CFinalDestinations m_finalDestinations;
    // A passenger distribution profile; null for none.
    CDatabaseObject* m_passengerDistribution = nullptr;
};

// The same size, entity, distribution and final destinations.
bool operator==(const PopulationGroup& a, const PopulationGroup& b);
