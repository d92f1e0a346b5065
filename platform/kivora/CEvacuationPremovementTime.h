#pragma once
// How long the entities of an evacuation zone wait before they start to move: a profile of a minimum, a mean and a
// maximum in seconds, typed by the user or derived from the occupancy's categories of the published guidance.
//
// The figures GenerateProfile derives are ours, invented for this stand-in, and are not the guidance's: per
// occupancy (scenario, alertness, and familiarity where it counts) a base minimum, mean and maximum, to which each
// building type, staff training and alarm type level adds its own seconds. So every combination the pre-movement
// page lets a user choose has one minimum, mean and maximum of its own, with minimum <= mean <= maximum.

#include <cstdint>

class CEvacuationPremovementTime
{
public:
    enum Type : std::int32_t
    {
        e_typeGuidance = 0,
        e_typeCustom = 1,
    };
    enum Scenario : std::int32_t
    {
        e_genericBuilding = 0,
        e_medicalCare = 1,
        e_transportation = 2,
    };
    enum Alertness : std::int32_t
    {
        e_awake = 0,
        e_sleeping = 1,
        e_managedOccupancy = 2,
    };

    // For the guidance's type, the three values of the categories; a custom profile, or a category outside its
    // codes, keeps the values as they are. Categories the scenario does not use are not read: a medical-care
    // occupancy is never managed (it counts as sleeping), familiarity counts only in a generic building that is not
    // a managed occupancy, and transportation uses neither alertness nor familiarity.
    void GenerateProfile();
    void SetDelays(std::int32_t minimum, std::int32_t mean, std::int32_t maximum);

    bool operator==(const CEvacuationPremovementTime&) const = default;

    std::int32_t m_type = e_typeGuidance;
    std::int32_t m_scenario = e_genericBuilding;
    std::int32_t m_alertness = e_awake;
    std::int32_t m_familiarity = 0;
    std::int32_t m_buildingType = 0;
    std::int32_t m_staffTraining = 0;
    std::int32_t m_alarmType = 0;
    // Seconds.
    std::int32_t m_minimum = 0;
    std::int32_t m_mean = 0;
    std::int32_t m_maximum = 0;
};
