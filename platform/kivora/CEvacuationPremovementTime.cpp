/*
 * Builds a delay profile by adding four table rows: one base row picked by the occupancy, plus one
 * row each for building type, staff training and alarm type. Each category code that is used is
 * checked before it indexes a table, and a failed check returns before SetDelays, so the three
 * stored values are replaced together or not at all. Since each table row ascends from minimum to
 * maximum, their sums do too.
 */
#include "platform/kivora/CEvacuationPremovementTime.h"

namespace {

struct Delays
{
    std::int32_t minimum;
    std::int32_t mean;
    std::int32_t maximum;
};

// Our own figures (see the header), seconds.
constexpr Delays kGenericAwake[] = {{30, 60, 120}, {60, 120, 240}}; // by familiarity
constexpr Delays kGenericSleeping[] = {{120, 300, 600}, {180, 420, 900}};
constexpr Delays kGenericManaged = {20, 45, 90};
constexpr Delays kMedical[] = {{90, 240, 480}, {240, 600, 1200}}; // awake, sleeping
constexpr Delays kTransportation = {45, 90, 180};
// Added per level 1, 2, 3 of the building's complexity, of staff training and of the alarm.
constexpr Delays kBuildingType[] = {{0, 0, 0}, {10, 20, 40}, {20, 45, 90}};
constexpr Delays kStaffTraining[] = {{0, 0, 0}, {15, 30, 60}, {30, 75, 150}};
constexpr Delays kAlarmType[] = {{0, 0, 0}, {10, 30, 75}, {30, 90, 240}};

// Codes are signed and publicly writable, so the lower bound matters as much as the upper one.
bool IsLevel(std::int32_t code, std::int32_t count)
{
    return code >= 0 && code < count;
}

} // namespace

void CEvacuationPremovementTime::GenerateProfile()
{
    if (m_type != e_typeGuidance) return;
    if (!IsLevel(m_buildingType, 3) || !IsLevel(m_staffTraining, 3) || !IsLevel(m_alarmType, 3)) return;
    Delays base{};
    switch (m_scenario) {
    case e_genericBuilding:
        if (!IsLevel(m_alertness, 3)) return;
        // Handled before the familiarity check, so an out-of-range familiarity does not stop a
        // managed occupancy from getting its profile.
        if (m_alertness == e_managedOccupancy) {
            base = kGenericManaged;
            break;
        }
        if (!IsLevel(m_familiarity, 2)) return;
        base = m_alertness == e_awake ? kGenericAwake[m_familiarity] : kGenericSleeping[m_familiarity];
        break;
    case e_medicalCare:
        if (!IsLevel(m_alertness, 3)) return;
        base = kMedical[m_alertness == e_awake ? 0 : 1];
        break;
    case e_transportation:
        base = kTransportation;
        break;
    default:
        return;
    }
    const Delays& building = kBuildingType[m_buildingType];
    const Delays& staff = kStaffTraining[m_staffTraining];
    const Delays& alarm = kAlarmType[m_alarmType];
    // Sleeping, familiarity 1, building type 2, staff training 1 and alarm 1 give 180+20+15+10 =
    // 225, 420+45+30+30 = 525 and 900+90+60+75 = 1125 seconds.
    SetDelays(base.minimum + building.minimum + staff.minimum + alarm.minimum,
              base.mean + building.mean + staff.mean + alarm.mean,
              base.maximum + building.maximum + staff.maximum + alarm.maximum);
}

void CEvacuationPremovementTime::SetDelays(std::int32_t minimum, std::int32_t mean, std::int32_t maximum)
{
    m_minimum = minimum;
    m_mean = mean;
    m_maximum = maximum;
}
