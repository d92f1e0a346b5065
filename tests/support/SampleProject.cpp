/*
 * Builds one fixed station project in the database it is given, so that tests can rely on known
 * names, values and links. Fill sets the model's clock, adds the profiles, entity types, exits,
 * delay points, conditions, analyses and train services, and then calls the further fill steps.
 * Those steps find earlier objects by name in the database's pools and use them at once, so an
 * object has to be added before a later step asks for it. The helpers at the top build outlines,
 * histograms, demand lines and links from short lists of numbers.
 */
#include "tests/support/SampleProject.h"

#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CModelCAD.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CRouteGuide.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"

#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/welbric/DXF_PolyLine.h"
#include "platform/zantor/MATRIX4.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/WordSetDataProvider.h"

#include <boost/make_shared.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace KivoraTest {

namespace {

// An outline drawn in world coordinates (the object stands at the origin) and one link-to point at its middle.
void SetRectangularShape(CDestinationNode& node, double left, double bottom, double right, double top)
{
    // Clears what the node already has, so the rectangle becomes its whole outline. The corners
    // run anticlockwise from the lower left.
    node.GetGeometry().RemoveAll();
    node.GetGeometry().AddObject(std::make_unique<DXF_PolyLine>(
        std::vector<VECTOR3>{{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}}, true));
    // The middle is the mean of opposite sides: the ticket barriers, from (10, 5) to (16, 9), get
    // their point at (13, 7).
    node.SetLinkToPoints({{Vantel::Visual::e_objectElement, {(left + right) / 2, (bottom + top) / 2, 0}}});
}

// A named condition over the sample's analyses, with the terms its text compiles to.
CKivNamedCondition* AddNamedCondition(CProjectDatabase& database, const char* name, const std::string& text)
{
    // The parser knows the words listed here and does not look into the database. A condition can
    // therefore be compiled before its analyses are added, as Fill does, but one over another
    // analysis or statistic needs its words added to this list.
    static WordSetDataProvider provider{"Concourse Count::Count Inside", "Platform 1 Occupancy::Count Inside"};
    const Vantel::Utility::Logic::CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    Vantel::Utility::Logic::LogicTerms terms;
    std::string error;
    // Parsing comes before the condition is built, so a text that does not compile stops the fill
    // without leaving a half-made condition in the database.
    if (!parser.Parse(text, terms, error)) throw std::logic_error("sample condition: " + error);
    CKivNamedCondition* condition = Build<CKivNamedCondition>(name).AddTo(database);
    // Text and terms are stored side by side, so both must come from the same parse.
    condition->SetCondition(text, terms);
    return condition;
}

using Vantel::Utility::FixedPoint2;
using Vantel::Utility::FixedPoint3;

// Percentages in consecutive bins from firstBin of a new profile's histogram.
template <class Number>
void Fill(Vantel::Math::Histogram1D<Number>& histogram, std::uint64_t firstBin,
          std::initializer_list<double> percentages)
{
    // Counts up from firstBin: a first bin of 8 with four percentages fills bins 8 to 11. Bins
    // outside that run keep what the histogram already holds.
    std::uint64_t bin = firstBin;
    for (const double percentage : percentages)
        histogram.SetBinContent(bin++, Number(percentage));
}

// Bin i holds the speeds from (i - 1) / 10 m/s.
CSpeedProfile::Histogram Speeds(std::uint64_t firstBin, std::initializer_list<double> percentages)
{
    // Starts from the histogram of a default speed profile, so the number and width of the bins
    // are the profile's own and are not repeated here.
    CSpeedProfile::Histogram histogram = CSpeedProfile().m_histogram;
    Fill(histogram, firstBin, percentages);
    return histogram;
}

// Bands of equal width over [0, 1], each with its percentage.
CPassengerDistributionProfile::Histogram Spread(std::uint64_t bands, std::initializer_list<double> percentages)
{
    // The bands start at bin 1. With five of them each is 0.2 wide, so the third percentage covers
    // 0.4 to 0.6.
    CPassengerDistributionProfile::Histogram histogram(bands, FixedPoint2(0), FixedPoint2(1));
    Fill(histogram, 1, percentages);
    return histogram;
}

// Bin i holds the sizes from the profile's minimum plus (i - 1) bin widths.
template <class Profile>
CSizeProfileBase::Histogram Bins(std::uint64_t firstBin, std::initializer_list<double> percentages)
{
    // A default object of the profile class supplies the bin layout, so the same first bin can
    // mean another size for another profile class.
    CSizeProfileBase::Histogram histogram = Profile().GetHistogram();
    Fill(histogram, firstBin, percentages);
    return histogram;
}

// One link for Route to make: where it leads and the percentage it gets. Links followed by entity
// choice are given 0 here, as the people choose among them and no share is set.
struct Share
{
    CModelObject* target;
    float percentage;
};

// Links of the routing from the node to the targets, through AddLink as an editor adds them. A stair end as target
// enters the stair its way; from a stair, fromTop tells which end the links leave.
void Route(CLinking& routing, CModelObject* from, CLinking::LinkMethod method, std::initializer_list<Share> shares,
           bool fromTop = false)
{
    routing.SetRouteMode(method);
    // The source may be null, as it is for the final destinations of a demand line. The cast then
    // gives null too, and the link is described as not leaving a stair.
    const auto* fromStair = dynamic_cast<const CNewStairObject*>(from);
    for (const Share& share : shares) {
        CLinkInfo info;
        // For a stair the third value is true unless the stair is spatially separate; for any
        // other source it is false, and fromTop keeps its default in the calls below.
        info.SetFromInfo(from, fromStair != nullptr, fromStair != nullptr && !fromStair->IsSpatiallySeparate(),
                         fromTop);
        // The target must not be null. A stair's up or down end is a proxy, which sets both middle
        // values, and the last value is true for the down end alone.
        const bool toStair = share.target->IsProxy();
        info.SetToInfo(share.target, toStair, toStair, dynamic_cast<CStairProxyDown*>(share.target) != nullptr);
        // AddLink returns the position of the new link, and the percentage is set on the link
        // stored there, not on the local description.
        routing.GetLinks().GetAt(routing.AddLink(info)).SetPercentage(share.percentage);
    }
}

CLinking& RoutingOf(CAbstractNode* node)
{
    return *node->GetLinking(true);
}

// The entities are either one entity type or a supply type that mixes several. The destinations
// become percentage links with no source node, and in the calls below the percentages of each line
// add up to 100. The basis is left at its default, so a line that follows a demand profile is
// switched over by the caller.
boost::shared_ptr<IDemandData> DemandLine(unsigned population, CDatabaseObject* entities,
                                          std::initializer_list<Share> destinations)
{
    auto line = boost::make_shared<CDemandData>(population);
    line->SetEntityObject(entities);
    Route(*line->GetFinalDestinations(), nullptr, CLinking::e_linkPercentage, destinations);
    return line;
}

CVantelQuantity Quantity(Entity_Type* type, double percentage)
{
    CVantelQuantity quantity;
    quantity.m_entityType = type;
    quantity.m_percentage = FixedPoint2(percentage);
    return quantity;
}

} // namespace

void SampleProject::Fill(CProjectDatabase& database)
{
    database.SetModelStartTime(StartSeconds);
    database.SetModelRunDuration(DurationSeconds);

    // The size and luggage profiles come first because the commuter type further down points to
    // them.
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
    // Uses its histogram where the three profiles above set a mean and a sigma. The percentages
    // fill bins 11 to 13, so the sizes start ten bin widths above the profile's minimum.
    Build<CSizeProfileLuggage>(WheeledCases)
        .Set(&CSizeProfileLuggage::SetActiveDistributionMethod, CSizeProfileBase::e_histogram)
        .Set(&CSizeProfileLuggage::SetHistogram, Bins<CSizeProfileLuggage>(11, {25, 50, 25}))
        .AddTo(database);
    // Bin 14 starts at (14 - 1) / 10 = 1.3 m/s, so the four bins cover 1.3 to 1.7 m/s. The slow
    // walkers below start at bin 8 and cover 0.7 to 1.1 m/s.
    Build<CSpeedProfile>(BriskWalkers).Set(&CSpeedProfile::m_histogram, Speeds(14, {20, 30, 30, 20})).AddTo(database);
    auto* slow =
        Build<CSpeedProfile>(SlowWalkers).Set(&CSpeedProfile::m_histogram, Speeds(8, {25, 25, 25, 25})).AddTo(database);
    // Five bands peaking in the middle: 10 % in the first fifth, 40 % in the third and 10 % in the
    // last. The off-peak spread below is even, with 25 % in each quarter.
    Build<CPassengerDistributionProfile>(PeakPlatformSpread)
        .Set(&CPassengerDistributionProfile::m_histogram, Spread(5, {10, 20, 40, 20, 10}))
        .AddTo(database);
    Build<CPassengerDistributionProfile>(OffPeakSpread)
        .Set(&CPassengerDistributionProfile::m_histogram, Spread(4, {25, 25, 25, 25}))
        .AddTo(database);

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
    // Set outside the chain because it takes two values at once, and each Set passes one. The two
    // shares add up to 100.
    commuter->SetGenderRatio(FixedPoint2(55), FixedPoint2(45));
    // Takes its flat-ground speeds from the slow walkers' profile in this project and not from the
    // system, and has a key of its own for stairs down, with the automatic one switched off.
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
    // Made before the south exit, which points to it.
    auto* peakHour = Build<CExitProfile>(PeakHourExitRate).AddTo(database);
    Build<CExitProfile>(LateNightExitRate).AddTo(database);
    auto* south =
        Build<Exit>(SouthExit).Set(&Exit::m_useExitProfile, true).Set(&Exit::m_exitProfile, peakHour).AddTo(database);
    // A limit of 30 a minute lets one person through every two seconds.
    auto* taxiRank = Build<Exit>(TaxiRankExit)
                         .Set(&Exit::LimitFlowRate, true)
                         .Set(&Exit::SetMaxFlowPerMinute, 30.0)
                         .Set(&Exit::SetUseFocalPointNavigation, true)
                         .AddTo(database);

    // The limit of 120 a minute comes to two people a second.
    auto* ticketBarriers = Build<Delay_Point>(TicketBarriers)
                               .Set(&Delay_Point::m_capacity, 40)
                               .Set(&Delay_Point::m_maxTime, 8.0f)
                               .Set(&Delay_Point::LimitFlowRate, true)
                               .Set(&Delay_Point::SetMaxFlowPerMinute, 120.0)
                               .Set(&Delay_Point::m_fixedLinks, true)
                               .AddTo(database);
    SetRectangularShape(*ticketBarriers, 10, 5, 16, 9);
    auto* desk = Build<Delay_Point>(InformationDesk)
                     .Set(&Delay_Point::m_capacity, 6)
                     .Set(&Delay_Point::m_dispersion, 1)
                     .Set(&Delay_Point::m_boltzmannRatio, 0.5f)
                     .Set(&Delay_Point::m_maxTime, 120.0f)
                     .AddTo(database);
    // The three distribution points added next lie inside this 3 by 2 rectangle. Their weights
    // come to 50 + 30 + 15 = 95, five short of the full 100, and correcting them would take away
    // the case the warning needs.
    SetRectangularShape(*desk, 0, 0, 3, 2);
    // Weights that do not add up to 100 %, so the editor warns.
    for (const CDistributionPoint& point : {CDistributionPoint({1, 0.5, 0}, 50), CDistributionPoint({2, 1.5, 0}, 30),
                                            CDistributionPoint({0.5, 1, 0}, 15)})
        desk->GetDiffusion().AddDistributionPoint(point);

    Build<CGateModeProfile>(MorningPeakGates).AddTo(database);
    Build<CGateModeProfile>(NightClosure).AddTo(database);

    // The filter is changed in place after the object has joined the database. Its text names the
    // commuter entity type, which was added above, and the database is passed along with the text.
    CKivFilterBase& commutersOnly = Build<CKivNamedFilter>(CommutersOnly).AddTo(database)->GetFilter();
    commutersOnly.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    commutersOnly.SetFilterString(CString("( [ EntityType = \"Commuter\" ] )"), &database, true);
    Build<CKivNamedFilter>(TrackedVisitors)
        .AddTo(database)
        ->GetFilter()
        .SetFilterMethod(CKivFilterBase::e_filterTrackedEntities);

    // Kept in a variable because the south exit's availability uses it below.
    auto* peakHours = Build<CAvailabilityProfile>(PeakHoursOnly).AddTo(database);
    Build<CAvailabilityProfile>(WeekendService).AddTo(database);
    Build<CDemandProfile>(MorningArrivals).AddTo(database);
    Build<CDemandProfile>(EveningArrivals).AddTo(database);
    Build<CEventProfile>(TenMinuteTimer).AddTo(database);
    Build<CEventProfile>(LastTrainTimer).AddTo(database);
    // Compiled before the concourse analysis exists, which works because the parser has its own
    // word list. The name in the text still has to match that analysis for the condition to speak
    // of it.
    auto* crowded = AddNamedCondition(database, ConcourseCrowded, "[Concourse Count::Count Inside > 200]");
    // The south exit opens in the peak hours, or whenever the concourse is crowded.
    CAvailabilityManager& southAvailability = *south->GetAvailabilityManager();
    // The profile and the condition are two separate sources, joined by the combine method below.
    // With "or", either of them is enough; with "and", a crowded concourse outside the peak hours
    // would not open the exit.
    southAvailability.SetAvailabilityProfile(peakHours);
    southAvailability.SetTimescopeMode(CAvailabilityManager::e_timescopeProfile);
    southAvailability.SetCombineWithConditionalLogicMethod(CAvailabilityManager::e_combineOr);
    southAvailability.m_usesCondition = true;
    southAvailability.SetMinimumActivityPeriod(300);
    southAvailability.SetMaximumActivityPeriod(1800);
    // Refers to the named condition made above and does not repeat its text, so that object must
    // exist by now.
    southAvailability.GetCondition().SetCondition(crowded);
    AddNamedCondition(database, PlatformBusy,
                      "[Platform 1 Occupancy::Count Inside > 80] Or [Concourse Count::Count Inside > 150]");

    auto* concourseCount =
        Build<CKivTimeAnalysis>(ConcourseCount).Set(&CKivTimeAnalysis::m_statisticFlags, 0x3u).AddTo(database);
    // Switched off and given its own accumulation interval, so the sample also holds an analysis
    // that is not enabled.
    auto* platformOccupancy = Build<CKivTimeAnalysis>(PlatformOccupancy)
                                  .Set(&CKivTimeAnalysis::m_statisticFlags, 0x10u)
                                  .Set(&CKivTimeAnalysis::m_accumulationInterval, 300.0)
                                  .Set(&CKivTimeAnalysis::SetEnabled, false)
                                  .AddTo(database);
    // The concourse's analysis also follows how far people walked, and the area of its density map's zones.
    concourseCount->GetAnalysisMetricList() = {
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Distance Travelled", 0x40u, true),
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Speed", 0x2u, false)};
    // This list names maps, while the metric list just above names metrics; the two are separate
    // lists on the same analysis.
    concourseCount->SetSelectedEnvironmentMapStats(
        {boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Concourse Density", true)});
    platformOccupancy->SetSelectedEnvironmentMapStats(
        {boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Platform Density", true)});
    // The platform's graph a user drew; the concourse's is the one its analysis made itself.
    Build<CKivGraphFx>(OccupancyGraph).AddTo(database)->AddSeries(platformOccupancy, "Count Inside");
    // The analysis has to exist first, since the graph keeps it as the source it was generated
    // from.
    auto* concourseGraph = Build<CKivGraphFx>(ConcourseGraph)
                               .Set(&CKivGraphFx::SetAutoGenerated, true)
                               .Set(&CKivGraphFx::SetSystemAnalysis, concourseCount)
                               .Set(&CKivGraphFx::SetSystemAnalysisGraphMetric, std::string("Count Inside"))
                               .AddTo(database);
    // Repeats the analysis and metric given to the setters above, so the curve shown and the
    // recorded origin agree. Change both together.
    concourseGraph->AddSeries(concourseCount, "Count Inside");

    // Passengers of the northbound service leave by the north exit and the taxi rank, or change to the southbound.
    auto* southbound = Build<CTrainService>(Southbound).AddTo(database);
    southbound->GetEntries().emplace_back().m_alightingLinks.Add(south);
    auto* northbound = Build<CTrainService>(Northbound).AddTo(database);
    CTrainService::Entry& stop = northbound->GetEntries().emplace_back();
    // Leaving and changing are held in separate lists of the stop: the two exits go to the
    // alighting links, and the other service goes to the transfer links.
    stop.m_alightingLinks.Add(north);
    stop.m_alightingLinks.Add(taxiRank);
    stop.m_transferLinks.Add(southbound->GetAsFinalDestination());

    // The order matters. The network step looks up what was made above, and the gates step adds
    // the delay profiles that the transit zones step looks up by name.
    FillNetwork(database);
    FillGates(database);
    FillDriftZones(database);
    FillTransitZones(database);
    FillMultipath(database);
}

// Adds the objects people move through and then joins them up. It first fetches what Fill has
// made, then adds mixes, timers, queues, waiting zones, stairs, groups and the places where people
// start. The links come last, because a link needs both of its ends to exist.
void SampleProject::FillNetwork(CProjectDatabase& database)
{
    // Expects the class to have a pool. The results are cast without a check at run time, so the
    // class passed in and the type cast to have to agree.
    const auto find = [&database](const CSmartTimeClass& smartClass, const char* name) {
        return database.GetPool(&smartClass)->Find(CString(name));
    };
    auto* commuter = static_cast<Entity_Type*>(find(Entity_Type::classEntity_Type, Commuter));
    auto* tourist = static_cast<Entity_Type*>(find(Entity_Type::classEntity_Type, Tourist));
    auto* wheelchairUser = static_cast<Entity_Type*>(find(Entity_Type::classEntity_Type, WheelchairUser));
    auto* south = static_cast<Exit*>(find(Exit::classExit, SouthExit));
    auto* taxiRank = static_cast<Exit*>(find(Exit::classExit, TaxiRankExit));
    auto* barriers = static_cast<Delay_Point*>(find(Delay_Point::classDelay_Point, TicketBarriers));
    auto* desk = static_cast<Delay_Point*>(find(Delay_Point::classDelay_Point, InformationDesk));
    auto* southbound = static_cast<CTrainService*>(find(CTrainService::classCTrainService, Southbound));
    auto* tenMinutes = static_cast<CEventProfile*>(find(CEventProfile::classCEventProfile, TenMinuteTimer));

    // People at the barriers face the gate line. The desk stands turned a quarter, so the 0 degrees it stores face
    // 90 degrees in the world, the same way as at the barriers.
    barriers->GetFacingDirection() = {true, 90.0, 15.0};
    MATRIX4 quarterTurn;
    // Read as row vectors, the first row sends the x axis to (0, 1, 0) and the second sends the y
    // axis to (-1, 0, 0), an anticlockwise quarter turn with no shift. The lounge's evacuation
    // zone uses the same matrix further down.
    quarterTurn.m = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    desk->GetFrame().SetMatrix(quarterTurn);
    desk->GetFacingDirection() = {true, 0.0, 10.0};

    auto* commuterMix = Build<CSupplyType>(CommuterMix).AddTo(database);
    // The shares of a mix add up to 100: 70 + 30 here, and again in the leisure mix below.
    commuterMix->GetQuantities() = {Quantity(commuter, 70), Quantity(tourist, 30)};
    auto* leisureMix = Build<CSupplyType>(LeisureMix).AddTo(database);
    leisureMix->GetQuantities() = {Quantity(tourist, 70), Quantity(wheelchairUser, 30)};

    // Both event profiles are made before the timers that point to them. The match timer also
    // hands out the leisure mix, so that has to exist as well; the closing timer reassigns nobody.
    auto* matchEnds = Build<CEventProfile>(MatchEnds).AddTo(database);
    auto* closing = Build<CEventProfile>(StationClosing).AddTo(database);
    Build<CEventTimer>(MatchEndTimer)
        .Set(&CEventTimer::SetEventProfile, matchEnds)
        .Set(&CEventTimer::SetReassignSupplyType, leisureMix)
        .AddTo(database);
    Build<CEventTimer>(ClosingTimer).Set(&CEventTimer::SetEventProfile, closing).AddTo(database);

    // Queues A and B share priority 1 and C has priority 2, so the group made from them holds both
    // equal and different priorities.
    auto* queueA = Build<CModelQueue>(TicketQueueA)
                       .Set(&CModelQueue::SetCapacity, 20)
                       .Set(&CModelQueue::SetPriority, 1)
                       .AddTo(database);
    auto* queueB = Build<CModelQueue>(TicketQueueB)
                       .Set(&CModelQueue::SetCapacity, 20)
                       .Set(&CModelQueue::SetPriority, 1)
                       .Set(&CModelQueue::m_growthDirection, 90.0f)
                       .AddTo(database);
    auto* queueC = Build<CModelQueue>(TicketQueueC)
                       .Set(&CModelQueue::SetCapacity, 20)
                       .Set(&CModelQueue::SetPriority, 2)
                       .AddTo(database);
    // Needs its three queues first, as it is given pointers to them. The spare group below is
    // given no members and stands for an empty group.
    Build<CQueueGroup>(TicketQueues)
        .Set(&CQueueGroup::SetGroupMembers, std::vector<CModelQueue*>{queueA, queueB, queueC})
        .Set(&CQueueGroup::m_useQueueManagement, true)
        .AddTo(database);
    Build<CQueueGroup>(SpareQueues).AddTo(database);
    auto* concourseFocus =
        Build<Focal_Node>(ConcourseFocus).Set(&Focal_Node::SetUseFocalPointNavigation, true).AddTo(database);
    auto* platformFocus = Build<Focal_Node>(PlatformFocus).AddTo(database);
    auto* platformWaiting = Build<CWaitingZone>(PlatformWaiting).Set(&CWaitingZone::m_capacity, 150).AddTo(database);
    // A 20 by 5 rectangle, whose link-to point comes out at (30, 22.5).
    SetRectangularShape(*platformWaiting, 20, 20, 40, 25);
    platformWaiting->GetFacingDirection() = {true, 270.0, 30.0};
    platformWaiting->SetSpecialBehaviourType(WaitingEntityBehaviour::e_behaviourPlatform);
    Build<CWaitingZone>(LoungeWaiting).Set(&CWaitingZone::m_capacity, 40).AddTo(database);
    auto* busBayWaiting = Build<CWaitingZone>(BusBayWaiting)
                              .Set(&CWaitingZone::m_decision, 2)
                              .Set(&CWaitingZone::m_maxTime, 600.0f)
                              .AddTo(database);
    // Unlike the other filter texts here, this one is given without a database and with the last
    // argument false, and it is written without the square brackets.
    busBayWaiting->GetFilter()->SetFilterString("EntityType = 'Commuter'", nullptr, false);
    Build<CWaitingZone>(GalleryWaiting)
        .Set(&CWaitingZone::m_dispersion, 1)
        .Set(&CWaitingZone::m_boltzmannRatio, 2.5f)
        .AddTo(database);
    Build<CWaitingZone>(CoachStation).Set(&CWaitingZone::m_importedDestination, true).AddTo(database);
    // Both level exits come before the entrances that point to them. The pairs cross levels: the
    // platform's entrance belongs to the concourse exit, and the mezzanine's entrance to the
    // platform exit.
    auto* concourseLevelExit = Build<LevelExit>(ConcourseLevelExit).AddTo(database);
    auto* platformLevelExit = Build<LevelExit>(PlatformLevelExit)
                                  .Set(&LevelExit::m_transitionCost, 12.5)
                                  .Set(&LevelExit::m_noFilter, false)
                                  .AddTo(database);
    Build<LevelEntrance>(PlatformLevelEntrance).Set(&LevelEntrance::SetLevelExit, concourseLevelExit).AddTo(database);
    Build<LevelEntrance>(MezzanineLevelEntrance)
        .Set(&LevelEntrance::SetLevelExit, platformLevelExit)
        .Set(&LevelEntrance::m_sameSizeAsExit, 0)
        .AddTo(database);
    // Changes where people finally go and not their next target. It therefore gets two routings at
    // the end of this function, one for the way onward and one for the new final destination.
    auto* transfer = Build<Direction_Modifier>(SouthboundTransfer)
                         .Set(&Direction_Modifier::m_changeTarget, false)
                         .Set(&Direction_Modifier::m_changeFinalDestination, true)
                         .AddTo(database);
    auto* retype = Build<Direction_Modifier>(LeisureRetype)
                       .Set(&Direction_Modifier::m_changeEntityType, true)
                       .Set(&Direction_Modifier::m_supplyType, leisureMix)
                       .Set(&Direction_Modifier::m_percentage, 25.0f)
                       .Set(&Direction_Modifier::m_entityMemoryRule, 2)
                       .Set(&Direction_Modifier::m_assessmentMethod, 2)
                       .AddTo(database);
    // Leaves alone the entities that have been to both the platform's waiting zone and its focal node.
    CGenericObjectArray platformVisitors;
    // Both objects have to exist by now, which is why this modifier is completed after the waiting
    // zone and the focal node are made.
    platformVisitors.Add(platformWaiting);
    platformVisitors.Add(platformFocus);
    retype->SetEMDTargetList(platformVisitors);
    retype->SetTimerProfile(tenMinutes);
    // No direction is set, and the links below use it both ways, through its up end and its down
    // end.
    auto* mainStair = Build<CNewStairObject>(MainStair).AddTo(database);
    // Being spatially separate makes Route describe links leaving this stair differently: the
    // third value it passes for the source is false.
    auto* eastStair = Build<CNewStairObject>(EastStair)
                          .Set(&CNewStairObject::SetStairDirection, CNewStairObject::e_stairUp)
                          .Set(&CNewStairObject::SetSpatiallySeparate, true)
                          .AddTo(database);
    auto* westStair = Build<CNewStairObject>(WestStair)
                          .Set(&CNewStairObject::SetStairDirection, CNewStairObject::e_stairDown)
                          .AddTo(database);
    auto* northStair = Build<CNewStairObject>(NorthStair)
                           .Set(&CNewStairObject::SetHasFilter, true)
                           .Set(&CNewStairObject::m_directionalFilter, true)
                           .Set(&CNewStairObject::m_distanceFactorUp, 1.2)
                           .Set(&CNewStairObject::m_distanceFactorDown, 0.9)
                           .AddTo(database);
    // Everyone may take it up; only commuters come down it.
    northStair->GetFilterUp()->SetFilterMethod(CKivFilterBase::e_filterAll);
    // The two directions have separate filters, so restricting the way down leaves the way up open
    // to everyone.
    northStair->GetFilterDown()->SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    northStair->GetFilterDown()->SetFilterString(CString("( [ EntityType = \"Commuter\" ] )"), &database, true);
    Build<CNewStairObject>(ServiceStair)
        .Set(&CNewStairObject::SetStairDirection, CNewStairObject::e_stairUp)
        .Set(&CNewStairObject::SetGroupEditDirectionBlocked, true)
        .AddTo(database);
    // The up escalator has a partner on the concourse; the down one carries an entity filter.
    auto* concourseEscalator = Build<CNewEscalatorObject>(ConcourseEscalator)
                                   .Set(&CNewEscalatorObject::SetHasUpperLevel, true)
                                   .Set(&CNewEscalatorObject::SetUpperLevelNameStub, CString("Top of "))
                                   .AddTo(database);
    // The partner's name is made here from the same stub the escalator was given above. If one
    // changes, the other has to follow.
    concourseEscalator->GetUpperLevelObject()->SetDescription(CString("Top of ") + ConcourseEscalator);
    Build<CNewEscalatorObject>(PlatformEscalator)
        .Set(&CNewEscalatorObject::SetEscalatorDirection, 2)
        .Set(&CNewEscalatorObject::SetEscalatorStandingSide, Vantel::Simulator::e_standLeft)
        .Set(&CNewEscalatorObject::SetHasFilter, true)
        .AddTo(database);
    Build<Vantel::UI::Kivora::CGroup>(ExitsGroup)
        .Set(&Vantel::UI::Kivora::CGroup::SetObjects, std::vector<CModelObject*>{south, taxiRank})
        .AddTo(database);
    Build<Vantel::UI::Kivora::CGroup>(ConcourseGroup)
        .Set(&Vantel::UI::Kivora::CGroup::SetObjects, std::vector<CModelObject*>{concourseFocus})
        .AddTo(database);
    // Kept in a variable because its routing is set at the end, once the stair and the focal node
    // inside it can be linked to.
    auto* platformGroup = Build<Vantel::UI::Kivora::CGroup>(PlatformGroup)
                              .Set(&Vantel::UI::Kivora::CGroup::SetObjects,
                                   std::vector<CModelObject*>{platformFocus, platformWaiting, mainStair})
                              .AddTo(database);
    Build<CRouteGuide>(ConcourseGuide)
        .Set(&CRouteGuide::m_eitherDirection, std::int32_t{1})
        .Set(&CRouteGuide::SetHasFilter, true)
        .AddTo(database);
    Build<CRouteGuide>(PlatformEdgeGuide).Set(&CRouteGuide::m_obstacle, true).AddTo(database);
    Build<CModelCAD>(StationDrawing).AddTo(database);
    Build<CModelCAD>(PlatformDrawing).AddTo(database);

    auto* street = Build<Entrance>(StreetEntrance).AddTo(database);
    // Commuters arrive from the street as the morning profile says; the tourists are there from the start.
    auto commuters = DemandLine(500, commuter, {{south, 60}, {taxiRank, 40}});
    // The new line is still on its default basis, so it is switched to the profile basis and then
    // given the profile. The 500 people stay as its population.
    commuters->SetDemandBasis(IDemandData::e_profileBasis);
    commuters->SetDemandProfile(
        static_cast<CDemandProfile*>(find(CDemandProfile::classCDemandProfile, MorningArrivals)));
    // Going by the shares, the 500 commuters split into 300 for the south exit and 200 for the
    // taxi rank, and the 120 tourists bring the south exit to 420.
    street->SetDemandLines({commuters, DemandLine(120, tourist, {{south, 100}})});
    auto* arrivals = Build<Entrance>(PlatformArrivals).AddTo(database);
    // The 300 people come from the 70 to 30 mix, which makes about 210 commuters and 90 tourists,
    // and half of them head for each exit.
    arrivals->SetDemandLines({DemandLine(300, commuterMix, {{taxiRank, 50}, {south, 50}})});
    // Off the taxis, tourists arrive as the evening profile says and walk straight to their final destination.
    auto* taxiArrivals = Build<Entrance>(TaxiRankArrivals).AddTo(database);
    auto evening = DemandLine(60, tourist, {{south, 100}});
    evening->SetDemandBasis(IDemandData::e_profileBasis);
    evening->SetDemandProfile(static_cast<CDemandProfile*>(find(CDemandProfile::classCDemandProfile, EveningArrivals)));
    taxiArrivals->SetDemandLines({evening});
    // Shared by the taxi rank arrivals, the lounge crowd and the lounge evacuation zone. These
    // three are given no links at the end of this function, since their people go by the final
    // destination in their demand lines.
    CLinkRoutingProperties useFinalDestination;
    useFinalDestination.LinkPropertyMode = CLinkRoutingProperties::e_finalDestination;
    taxiArrivals->SetLinkPropertyMode(useFinalDestination, true);
    // A crowd already on the concourse at the start heads for the barriers.
    auto* crowd = Build<CModelPopulatedZone>(ConcourseCrowd).AddTo(database);
    // Two lines in one zone: 40 commuters and 25 people of the leisure mix, 65 in all, each line
    // with its own destination.
    crowd->SetDemandLines({DemandLine(40, commuter, {{south, 100}}), DemandLine(25, leisureMix, {{taxiRank, 100}})});
    // Those waiting in the lounge keep to their final destination.
    auto* lounge = Build<CModelPopulatedZone>(LoungeCrowd).AddTo(database);
    lounge->SetDemandLines({DemandLine(15, tourist, {{south, 100}})});
    lounge->SetLinkPropertyMode(useFinalDestination, true);
    // The platform evacuates two minutes after the alarm, its people slow to start as the custom profile says. The
    // lounge evacuates once the concourse is crowded, its sleepers waiting as the guidance says; it stands turned a
    // quarter, so the 0 degrees its waiting entities store face 90 degrees in the world.
    auto* platformZone = Build<CEvacuationObject>(PlatformEvacuation).AddTo(database);
    platformZone->SetDemandLines({DemandLine(80, commuter, {{south, 100}})});
    platformZone->m_alarmTime = 120;
    platformZone->m_premovementTime.m_type = CEvacuationPremovementTime::e_typeCustom;
    // The three delays belong to the custom type chosen just before. The lounge below goes the
    // other way and has its profile generated.
    platformZone->m_premovementTime.SetDelays(30, 60, 120);
    auto* loungeZone = Build<CEvacuationObject>(LoungeEvacuation).AddTo(database);
    loungeZone->SetDemandLines({DemandLine(20, tourist, {{taxiRank, 100}})});
    // Starts on a condition, so no alarm time is set as it is for the platform. The condition is
    // the one the south exit uses, found by name.
    loungeZone->m_activationMode = CEvacuationObject::e_activateOnCondition;
    loungeZone->m_activationCondition.SetCondition(
        static_cast<CKivNamedCondition*>(find(CKivNamedCondition::classCKivNamedCondition, ConcourseCrowded)));
    loungeZone->m_premovementTime.m_alertness = CEvacuationPremovementTime::e_sleeping;
    // Comes after the alertness is set, so that the profile is generated for sleepers.
    loungeZone->m_premovementTime.GenerateProfile();
    loungeZone->GetFrame().SetMatrix(quarterTurn);
    loungeZone->GetFacingDirection() = {true, 0.0, 5.0};
    loungeZone->SetLinkPropertyMode(useFinalDestination, true);

    // The street, the concourse crowd and the platform's evacuation zone all send everyone to the
    // barriers, where the two stairs below divide them.
    Route(RoutingOf(street), street, CLinking::e_linkPercentage, {{barriers, 100}});
    Route(RoutingOf(crowd), crowd, CLinking::e_linkPercentage, {{barriers, 100}});
    Route(RoutingOf(platformZone), platformZone, CLinking::e_linkPercentage, {{barriers, 100}});
    // Of the 300 platform arrivals, 70 % or 210 take the main stair up and 30 % or 90 take the
    // escalator. The stair is named by its up end, which also fixes the direction.
    Route(RoutingOf(arrivals), arrivals, CLinking::e_linkPercentage,
          {{mainStair->GetProxyUp(), 70}, {concourseEscalator, 30}});
    // The same stair is entered by its down end here, and the east stair by its up end.
    Route(RoutingOf(barriers), barriers, CLinking::e_linkPercentage,
          {{mainStair->GetProxyDown(), 80}, {eastStair->GetProxyUp(), 20}});
    // Up the main stair to the concourse and out; down it to the ticket queues.
    Route(*mainStair->GetLinkingFor(mainStair->GetProxyUp()), mainStair, CLinking::e_linkPercentage,
          {{south, 50}, {taxiRank, 50}}, true);
    // People choose between the two queues themselves, so the links carry 0 and not a share.
    Route(*mainStair->GetLinkingFor(mainStair->GetProxyDown()), mainStair, CLinking::e_linkEntityChoice,
          {{queueA, 0}, {queueB, 0}}, false);
    // The stair goes up, so its links leave from the top. The west stair goes down, and its links
    // leave from the bottom.
    Route(RoutingOf(eastStair), eastStair, CLinking::e_linkPercentage, {{concourseFocus, 100}}, true);
    Route(RoutingOf(westStair), westStair, CLinking::e_linkPercentage, {{platformFocus, 100}}, false);
    Route(RoutingOf(concourseEscalator), concourseEscalator, CLinking::e_linkPercentage, {{desk, 100}});
    Route(RoutingOf(concourseFocus), concourseFocus, CLinking::e_linkPercentage, {{retype, 100}});
    // The queues lead to the information desk by entity choice.
    for (CModelQueue* queue : {queueA, queueB, queueC})
        Route(RoutingOf(queue), queue, CLinking::e_linkEntityChoice, {{desk, 0}});
    // Three quarters go on to the southbound transfer, and the remaining quarter to the platform's
    // focal node.
    Route(RoutingOf(desk), desk, CLinking::e_linkPercentage, {{transfer, 75}, {platformFocus, 25}});
    Route(RoutingOf(transfer), transfer, CLinking::e_linkPercentage, {{platformWaiting, 100}});
    // The second routing of the modifier, apart from the onward link above: it says which final
    // destination people are given, here the southbound service.
    Route(*transfer->GetFinalDestinationRouting(), transfer, CLinking::e_linkPercentage,
          {{southbound->GetAsFinalDestination(), 100}});
    Route(RoutingOf(retype), retype, CLinking::e_linkPercentage, {{south, 100}});
    // Has to come before the platform group takes over this routing below. The assignment there
    // takes the links as they stand at that moment.
    Route(RoutingOf(platformFocus), platformFocus, CLinking::e_linkPercentage, {{south, 100}});
    // The platform group sends entering entities up the main stair and to its focal point (in the order the routing
    // editor keeps links); they leave it by its focal point, whose routing is the group's.
    Route(*platformGroup->GetLinking(true, 1), platformGroup, CLinking::e_linkPercentage,
          {{mainStair->GetProxyUp(), 40}, {platformFocus, 60}});
    *platformGroup->GetLinksFrom() = RoutingOf(platformFocus);
    // Names the focal node as the member whose routing was just taken, so the two lines have to
    // speak of the same node.
    platformGroup->SetLinksFromSources({platformFocus});
}

// Adds three gates with their sides, then two delay profiles, and gives those out as entity delays
// to the staff gate's way in and to two delay points. The entity types and delay points have to be
// in the project already.
void SampleProject::FillGates(CProjectDatabase& database)
{
    using Vantel::Model::GateDirection;
    const auto profile = [&database](const char* name) {
        return static_cast<CGateModeProfile*>(
            database.GetPool(&CGateModeProfile::classCGateModeProfile)->Find(CString(name)));
    };
    // The flow is stored whether or not it is limited; the exit gate's side passes 0.0 together
    // with false, so no limit is switched on.
    const auto side = [&database](const char* name, GateDirection direction, bool limited, double flow) {
        return Build<CKivSingleGate>(name)
            .Set(&CKivSingleGate::SetGateDirection, direction)
            .Set(&CKivSingleGate::LimitFlowRate, limited)
            .Set(&CKivSingleGate::SetMaxFlowPerMinute, flow)
            .AddTo(database);
    };
    const auto gate = [&database](const char* name, CGateModeProfile* mode,
                                  std::initializer_list<CKivSingleGate*> sides) {
        // The sides are made while the arguments are evaluated, so they are in the database before
        // their gate is. The mode may be null, as for the staff gate, which follows no profile.
        auto* built = Build<CKivGate>(name).Set(&CKivGate::SetGateModeProfile, mode).AddTo(database);
        for (CKivSingleGate* each : sides)
            built->AddSingleGate(each);
        return built;
    };
    gate(EntryGate, profile(MorningPeakGates), {side(EntryGateIn, Vantel::Model::e_gateIn, true, 30.0)});
    gate(ExitGate, profile(NightClosure), {side(ExitGateOut, Vantel::Model::e_gateOut, false, 0.0)});
    // Kept apart from the call below because it gets its entity delays later. Its 12 people a
    // minute make one every five seconds; the way out allows 20, one every three seconds.
    CKivSingleGate* staffIn = side(StaffGateIn, Vantel::Model::e_gateIn, true, 12.0);
    gate(StaffGate, nullptr, {staffIn, side(StaffGateOut, Vantel::Model::e_gateOut, true, 20.0)})
        ->EnableFormalQueue(true);

    auto* ticketCheck = Build<CDelayProfile>(TicketCheck).AddTo(database);
    auto* bagSearch = Build<CDelayProfile>(BagSearch).AddTo(database);
    auto* tourist = static_cast<Entity_Type*>(database.GetPool(&Entity_Type::classEntity_Type)->Find(CString(Tourist)));
    auto* commuter =
        static_cast<Entity_Type*>(database.GetPool(&Entity_Type::classEntity_Type)->Find(CString(Commuter)));
    // Those with a null entity type and true apply to everybody, and the other two name one type.
    // All four are local to this function, and the first two are passed to both the staff gate and
    // the barriers.
    CEntityDelay fallback(nullptr, ticketCheck, true);
    CEntityDelay tourists(tourist, bagSearch, false);
    CEntityDelay searchFallback(nullptr, bagSearch, true);
    CEntityDelay commuters(commuter, ticketCheck, false);
    staffIn->SetEntityDelays({&fallback, &tourists});
    const auto delayPoint = [&database](const char* name) {
        return static_cast<Delay_Point*>(database.GetPool(&Delay_Point::classDelay_Point)->Find(CString(name)));
    };
    // The same pair as at the staff gate: a ticket check in general, and a bag search for
    // tourists.
    delayPoint(TicketBarriers)->SetEntityDelays({&fallback, &tourists});
    // The other way round: a bag search in general, and a ticket check for commuters.
    delayPoint(InformationDesk)->SetEntityDelays({&searchFallback, &commuters});
}

// Adds four transit zones, one for each of four geometry types, with different delays, flow limits
// and ways to route. It must run after the gates step, which makes the two delay profiles looked
// up here.
void SampleProject::FillTransitZones(CProjectDatabase& database)
{
    using Zone = CKivMesoscopicTransitZone;
    const auto find = [&database](const CSmartTimeClass& smartClass, const char* name) {
        return database.GetPool(&smartClass)->Find(CString(name));
    };
    auto* ticketCheck = static_cast<CDelayProfile*>(find(CDelayProfile::classCDelayProfile, TicketCheck));
    auto* bagSearch = static_cast<CDelayProfile*>(find(CDelayProfile::classCDelayProfile, BagSearch));
    auto* tourist = static_cast<Entity_Type*>(find(Entity_Type::classEntity_Type, Tourist));
    auto* barriers = static_cast<Delay_Point*>(find(Delay_Point::classDelay_Point, TicketBarriers));
    CLinkRoutingProperties finalDestination;
    finalDestination.LinkPropertyMode = CLinkRoutingProperties::e_finalDestination;
    const auto zone = [&database](const char* name, Zone::GeometryType geometry, std::uint32_t capacity) {
        return Build<Zone>(name).Set(&Zone::SetGeometryType, geometry).Set(&Zone::m_capacity, capacity).AddTo(database);
    };
    // Local like those of the gates step. The first two are passed to both the ticket hall and the
    // subway, and the third to the rotunda.
    CEntityDelay allTicketCheck(nullptr, ticketCheck, true);
    CEntityDelay touristBagSearch(tourist, bagSearch, false);
    CEntityDelay allBagSearch(nullptr, bagSearch, true);

    Zone* ticketHall = zone(TicketHallTransit, Zone::e_geometryRectangular, 200);
    ticketHall->SetEntityDelays({&allTicketCheck, &touristBagSearch});
    ticketHall->m_makeExitConsistent = true;
    // This zone sends its people on by a link to the barriers.
    Route(RoutingOf(ticketHall), ticketHall, CLinking::e_linkPercentage, {{barriers, 100}});
    Zone* subway = zone(SubwayTransit, Zone::e_geometryParallel, 350);
    subway->SetEntityDelays({&allTicketCheck, &touristBagSearch});
    subway->m_entityActivity = 3;
    Zone* ramp = zone(RampTransit, Zone::e_geometryPolyline, 80);
    ramp->m_useTranslation = 0;
    // The ramp goes by people's final destination and is given no link here.
    ramp->SetLinkPropertyMode(finalDestination, true);
    Zone* rotunda = zone(RotundaTransit, Zone::e_geometryCircular, 500);
    rotunda->SetEntityDelays({&allBagSearch});
    // A limit of 40 a minute lets one person through every 1.5 seconds.
    rotunda->LimitFlowRate(true);
    rotunda->SetMaxFlowPerMinute(40.0);
}

// Sets the navigation parameters for the whole project and then adds three zones: one with a
// filter, weights and an override, one left as built, and one with its own noise alone.
void SampleProject::FillMultipath(CProjectDatabase& database)
{
    Vantel::Utility::CModelDefinition defaults("Multipath Navigation", "1");
    // The first pair is written with its type, which lets the others be plain braces.
    for (const auto& [name, value] : {std::pair<const char*, double>{"distance_weight", 1.0},
                                      {"foe_speed_effect", 0.5},
                                      {"path_noise", 0.1},
                                      {"time_weight", 1.0},
                                      {"use_v_adj_when_friends", 1.0},
                                      {"wall_repulsion", 0.25}})
        defaults.SetParameter(name, value);
    // Handed over after the loop, so the project receives the full set of six parameters.
    database.SetMultipathModelDefinition(defaults);

    auto* concourse = Build<CMultipathZone>(ConcoursePaths).Set(&CMultipathZone::SetHasFilter, true).AddTo(database);
    concourse->GetParameterSet().SetTimeWeighting(52);
    concourse->GetParameterSet().SetRandomNoise(7.6);
    Vantel::Utility::CModelDefinition overrides("Multipath Navigation", "1");
    // Names one parameter of the six: the time weight is 1.25 for this zone against 1.0 in the
    // project's defaults. The other five are not mentioned in the override.
    overrides.SetParameter("time_weight", 1.25);
    concourse->GetParameterSet().SetAdvancedModelDefinition(overrides);
    CKivFilterBase& filter = *concourse->GetFilter();
    filter.SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
    // The same commuter text as in the named filter and on the north stair, so a renamed commuter
    // type has to be changed in all three places.
    filter.SetFilterString(CString("( [ EntityType = \"Commuter\" ] )"), &database, true);
    Build<CMultipathZone>(PlatformPaths).AddTo(database);
    Build<CMultipathZone>(BridgePaths).AddTo(database)->GetParameterSet().SetRandomNoise(5.0);
}

} // namespace KivoraTest
