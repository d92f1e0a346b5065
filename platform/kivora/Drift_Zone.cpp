/*
 * Describes a drift zone to the generic object code by putting its settings into the field list it
 * shares with its base class. Each entry pairs a name with the address of a member, so whoever
 * works through the list reads and writes the same members that the editors set directly.
 */
#include "platform/kivora/Drift_Zone.h"

IMPLEMENT_SMART_DYNCREATE(Drift_Zone, CModelObject, "Drift Zone", "Drift Zones", "DriftZone")

void Drift_Zone::AddFields(ObjectFieldList& fields)
{
    // The base class's fields go in first, so the zone's own entries follow them.
    CModelObject::AddFields(fields);
    // The members differ in width (8, 16 and 32 bits, float, double), and each address carries its
    // member's type into the list. The two speed-change percentages are separate entries that
    // nothing here ties together: code that sets one to 25 must set the other to 25 too.
    fields.Add(classDrift_Zone, {{"DirectionChangeKind", &m_directionChangeKind},
                                 {"Rotation", &m_rotation},
                                 {"SpeedDirection", &m_speedDirection},
                                 {"SpeedChangePercentage", &m_speedChangePercentage},
                                 {"Angle", &m_angle},
                                 {"ChangeProbability", &m_changeProbability},
                                 {"Terrain", &m_terrain},
                                 {"StairsDirection", &m_stairsDirection},
                                 {"CentreX", &m_centreX},
                                 {"CentreY", &m_centreY},
                                 {"EscalatorSpeed", &m_escalatorSpeed},
                                 {"EscalatorSlope", &m_escalatorSlope},
                                 {"StandingSide", &m_standingSide},
                                 {"SpeedOnly", &m_speedOnly},
                                 {"SpeedChangeKind", &m_speedChangeKind},
                                 {"SpeedChangePercentage2", &m_speedChangePercentage2},
                                 {"StartStopPercentage", &m_startStopPercentage},
                                 {"DistanceFactor", &m_distanceFactor},
                                 {"QueueOrientation", &m_queueOrientation},
                                 {"ChangeQueueOrientation", &m_changeQueueOrientation},
                                 {"SpecialBehaviour", &m_specialBehaviour},
                                 {"EntityPriority", &m_entityPriority},
                                 {"DirectionPreference", &m_directionPreference},
                                 {"VehicleBehaviour", &m_vehicleBehaviour},
                                 {"Filter", &m_filter}});
}
