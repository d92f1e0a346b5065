// The sample project's drift zones.

#include "tests/support/SampleProject.h"

#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/FocalDriftZone.h"
#include "tests/support/ModelBuilder.h"

namespace KivoraTest {

// Fills the database with sample drift zones, one chain per zone: Build starts a zone from its
// name, Set writes one field through a member pointer, and AddTo ends the chain by passing the
// zone to the database. The zones set different fields, so that direction changes, a speed change
// and an escalator each occur. A field without a Set stays as Build left it.
void SampleProject::FillDriftZones(CProjectDatabase& database)
{
    Build<Drift_Zone>(ConcourseDrift)
        .Set(&Drift_Zone::m_directionChangeKind, std::int8_t{0})
        .Set(&Drift_Zone::m_angle, 30.0f)
        .AddTo(database);
    Build<Drift_Zone>(PlatformSway)
        .Set(&Drift_Zone::m_directionChangeKind, std::int8_t{1})
        .Set(&Drift_Zone::m_angle, 12.3456f)
        .Set(&Drift_Zone::m_changeProbability, std::int16_t{40})
        .AddTo(database);
    Build<Drift_Zone>(SlowWalkway)
        .Set(&Drift_Zone::m_speedOnly, 1)
        .Set(&Drift_Zone::m_directionChangeKind, std::int8_t{2})
        .Set(&Drift_Zone::m_speedChangeKind, std::int16_t{1})
        .Set(&Drift_Zone::m_speedChangePercentage, 20.0f)
        .Set(&Drift_Zone::m_speedChangePercentage2, 20.0f)
        .Set(&Drift_Zone::m_speedDirection, std::int8_t{1})
        .AddTo(database);
    Build<Drift_Zone>(EscalatorLanding)
        .Set(&Drift_Zone::m_terrain, 2)
        .Set(&Drift_Zone::m_stairsDirection, 1)
        .Set(&Drift_Zone::m_escalatorSpeed, 0.75f)
        .Set(&Drift_Zone::m_escalatorSlope, 27.5f)
        .Set(&Drift_Zone::m_standingSide, 1)
        .AddTo(database);
    // Two zones alike but for name and x centre, mirrored about x = 0: (12.5, 8) and (-12.5, 8).
    // The braced list needs both pairs to deduce one type, so a change to the type of one number
    // must be made to both.
    for (const auto& [name, centreX] : {std::pair{PlazaSwirlEast, 12.5f}, std::pair{PlazaSwirlWest, -12.5f}})
        Build<Drift_Zone>(name)
            .Set(&Drift_Zone::m_directionChangeKind, std::int8_t{2})
            .Set(&Drift_Zone::m_angle, 45.0f)
            .Set(&Drift_Zone::m_rotation, std::int8_t{2})
            .Set(&Drift_Zone::m_centreX, centreX)
            .Set(&Drift_Zone::m_centreY, 8.0f)
            .AddTo(database);
    Build<FocalDriftZone>(StairFocalDrift)
        .Set(&FocalDriftZone::m_useNavigationFilter, true)
        .Set(&FocalDriftZone::m_navigationFlag, false)
        .AddTo(database);
    Build<FocalDriftZone>(LoungeFocalDrift).AddTo(database);
}

} // namespace KivoraTest
