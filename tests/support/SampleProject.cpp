#include "tests/support/SampleProject.h"

#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "tests/support/ModelBuilder.h"

#include <cstdint>
#include <initializer_list>

namespace KivoraTest {

namespace {

using Vantel::Utility::FixedPoint2;
using Vantel::Utility::FixedPoint3;

// Percentages in consecutive bins from firstBin of a new profile's histogram.
template <class Number>
void Fill(Vantel::Math::Histogram1D<Number>& histogram, std::uint64_t firstBin,
          std::initializer_list<double> percentages)
{
    std::uint64_t bin = firstBin;
    for (const double percentage : percentages)
        histogram.SetBinContent(bin++, Number(percentage));
}

// Bin i holds the speeds from (i - 1) / 10 m/s.
CSpeedProfile::Histogram Speeds(std::uint64_t firstBin, std::initializer_list<double> percentages)
{
    CSpeedProfile::Histogram histogram = CSpeedProfile().m_histogram;
    Fill(histogram, firstBin, percentages);
    return histogram;
}

// Bin i holds the sizes from the profile's minimum plus (i - 1) bin widths.
template <class Profile>
CSizeProfileBase::Histogram Bins(std::uint64_t firstBin, std::initializer_list<double> percentages)
{
    CSizeProfileBase::Histogram histogram = Profile().GetHistogram();
    Fill(histogram, firstBin, percentages);
    return histogram;
}

} // namespace

void SampleProject::Fill(CProjectDatabase& database)
{
    database.SetModelStartTime(StartSeconds);
    database.SetModelRunDuration(DurationSeconds);

    auto* males = Build<CSizeProfileEntity>(AdultMales)
                      .Set(&CSizeProfileEntity::SetGaussianMean, FixedPoint3(0.465))
                      .Set(&CSizeProfileEntity::SetGaussianSigma, FixedPoint3(0.032))
                      .AddTo(database);
    auto* females = Build<CSizeProfileEntity>(AdultFemales)
                        .Set(&CSizeProfileEntity::SetGaussianMean, FixedPoint3(0.405))
                        .Set(&CSizeProfileEntity::SetGaussianSigma, FixedPoint3(0.028))
                        .AddTo(database);
    auto* handLuggage = Build<CSizeProfileLuggage>(HandLuggage)
                            .Set(&CSizeProfileLuggage::SetGaussianMean, FixedPoint3(0.35))
                            .Set(&CSizeProfileLuggage::SetGaussianSigma, FixedPoint3(0.08))
                            .AddTo(database);
    Build<CSizeProfileLuggage>(WheeledCases)
        .Set(&CSizeProfileLuggage::SetActiveDistributionMethod, CSizeProfileBase::e_histogram)
        .Set(&CSizeProfileLuggage::SetHistogram, Bins<CSizeProfileLuggage>(11, {25, 50, 25}))
        .AddTo(database);
    Build<CSpeedProfile>(BriskWalkers).Set(&CSpeedProfile::m_histogram, Speeds(14, {20, 30, 30, 20})).AddTo(database);
    auto* slow =
        Build<CSpeedProfile>(SlowWalkers).Set(&CSpeedProfile::m_histogram, Speeds(8, {25, 25, 25, 25})).AddTo(database);

    // The speed-profile keys are those of the simulator's seeded profile database.
    Entity_Type* commuter = Build<Entity_Type>(Commuter)
                                .Set(&Entity_Type::m_colour, RGB(0, 96, 192))
                                .Set(&Entity_Type::SetUsingSystemEntitySizes, false)
                                .Set(&Entity_Type::SetEntitySizeProfileMales, males)
                                .Set(&Entity_Type::SetEntitySizeProfileFemales, females)
                                .Set(&Entity_Type::SetLuggageOption, Entity_Type::e_luggageSizeProfile)
                                .Set(&Entity_Type::SetLuggageSizeProfile, handLuggage)
                                .Set(&Entity_Type::SetProfile, CString("UK Commuters"))
                                .Set(&Entity_Type::SetDistributionKey, CString("SP_COMMUTER_FLAT"))
                                .AddTo(database);
    commuter->SetGenderRatio(FixedPoint2(55), FixedPoint2(45));
    Build<Entity_Type>(Tourist)
        .Set(&Entity_Type::m_colour, RGB(224, 160, 0))
        .Set(&Entity_Type::SetLuggageOption, Entity_Type::e_systemRandomLuggage)
        .Set(&Entity_Type::SetProfile, CString("UK Leisure Travellers"))
        .Set(&Entity_Type::m_useSystemSpeedProfiles, false)
        .Set(&Entity_Type::m_flatGroundSpeedProfile, slow)
        .Set(&Entity_Type::m_autoGenerateStairsDown, false)
        .Set(&Entity_Type::SetStairsDownDistributionKey, CString("SP_LEISURE_STAIRS"))
        .AddTo(database);
    Build<Entity_Type>(WheelchairUser)
        .Set(&Entity_Type::m_colour, RGB(0, 160, 64))
        .Set(&Entity_Type::m_isPRM, true)
        .Set(&Entity_Type::m_alwaysStandOnEscalators, true)
        .Set(&Entity_Type::SetProfile, CString("UK Mobility Impaired"))
        .Set(&Entity_Type::SetDistributionKey, CString("SP_PRM_FLAT"))
        .AddTo(database);

    auto* north = Build<Exit>(NorthExit).AddTo(database);
    auto* south = Build<Exit>(SouthExit).Set(&Exit::m_useExitProfile, true).AddTo(database);
    auto* taxiRank = Build<Exit>(TaxiRankExit)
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
    Build<CKivGraphFx>(ConcourseGraph).AddTo(database);
    Build<CKivGraphFx>(OccupancyGraph).AddTo(database);

    // Passengers of the northbound service leave by the north exit and the taxi rank, or change to the southbound.
    auto* southbound = Build<CTrainService>(Southbound).AddTo(database);
    southbound->GetEntries().emplace_back().m_alightingLinks.Add(south);
    auto* northbound = Build<CTrainService>(Northbound).AddTo(database);
    CTrainService::Entry& stop = northbound->GetEntries().emplace_back();
    stop.m_alightingLinks.Add(north);
    stop.m_alightingLinks.Add(taxiRank);
    stop.m_transferLinks.Add(southbound->GetAsFinalDestination());
}

} // namespace KivoraTest
