#include "tests/support/SampleProject.h"

#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "tests/support/ModelBuilder.h"

namespace KivoraTest {

void SampleProject::Fill(CProjectDatabase& database)
{
    database.SetModelStartTime(StartSeconds);
    database.SetModelRunDuration(DurationSeconds);

    Build<Entity_Type>(Commuter).Set(&Entity_Type::m_colour, RGB(0, 96, 192)).AddTo(database);
    Build<Entity_Type>(Tourist)
        .Set(&Entity_Type::m_colour, RGB(224, 160, 0))
        .Set(&Entity_Type::SetLuggageOption, Entity_Type::e_systemRandomLuggage)
        .AddTo(database);
    Build<Entity_Type>(WheelchairUser)
        .Set(&Entity_Type::m_colour, RGB(0, 160, 64))
        .Set(&Entity_Type::m_isPRM, true)
        .Set(&Entity_Type::m_alwaysStandOnEscalators, true)
        .AddTo(database);

    Build<Exit>(NorthExit).AddTo(database);
    Build<Exit>(SouthExit).Set(&Exit::m_useExitProfile, true).AddTo(database);
    Build<Exit>(TaxiRankExit)
        .Set(&Exit::LimitFlowRate, true)
        .Set(&Exit::SetMaxFlowPerMinute, 30.0)
        .Set(&Exit::SetUseFocalPointNavigation, true)
        .AddTo(database);

    Build<Delay_Point>(TicketBarriers)
        .Set(&Delay_Point::m_capacity, 40)
        .Set(&Delay_Point::m_maxTime, 8.0f)
        .Set(&Delay_Point::LimitFlowRate, true)
        .Set(&Delay_Point::SetMaxFlowPerMinute, 120.0)
        .AddTo(database);
    Build<Delay_Point>(InformationDesk)
        .Set(&Delay_Point::m_capacity, 6)
        .Set(&Delay_Point::m_dispersion, 1)
        .Set(&Delay_Point::m_boltzmannRatio, 0.5f)
        .Set(&Delay_Point::m_maxTime, 120.0f)
        .AddTo(database);

    Build<CGateModeProfile>(MorningPeakGates).AddTo(database);
    Build<CGateModeProfile>(NightClosure).AddTo(database);

    Build<CKivTimeAnalysis>(ConcourseCount).Set(&CKivTimeAnalysis::m_statisticFlags, 0x3u).AddTo(database);
    Build<CKivTimeAnalysis>(PlatformOccupancy)
        .Set(&CKivTimeAnalysis::m_statisticFlags, 0x10u)
        .Set(&CKivTimeAnalysis::m_accumulationInterval, 300.0)
        .Set(&CKivTimeAnalysis::SetEnabled, false)
        .AddTo(database);
}

} // namespace KivoraTest
