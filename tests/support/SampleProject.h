#pragma once
// The sample project every test and the demo host start from: a small station with a few objects of every model
// class, over a two-hour morning run from 07:00. Tests refer to its objects by these names.

#include <cstdint>

class CProjectDatabase;

namespace KivoraTest {

class SampleProject
{
public:
    static constexpr std::int32_t StartSeconds = 7 * 3600;
    static constexpr std::int32_t DurationSeconds = 2 * 3600;

    static constexpr const char* Commuter = "Commuter";
    static constexpr const char* Tourist = "Tourist";
    static constexpr const char* WheelchairUser = "Wheelchair User";
    static constexpr const char* AdultMales = "Adult Males";
    static constexpr const char* AdultFemales = "Adult Females";
    static constexpr const char* HandLuggage = "Hand Luggage";
    static constexpr const char* WheeledCases = "Wheeled Cases";
    static constexpr const char* BriskWalkers = "Brisk Walkers";
    static constexpr const char* SlowWalkers = "Slow Walkers";
    static constexpr const char* PeakPlatformSpread = "Peak Platform Spread";
    static constexpr const char* OffPeakSpread = "Off Peak Spread";
    static constexpr const char* NorthExit = "North Exit";
    static constexpr const char* SouthExit = "South Exit";
    static constexpr const char* TaxiRankExit = "Taxi Rank Exit";
    // Exit profiles; the south exit uses the first.
    static constexpr const char* PeakHourExitRate = "Peak Hour Exit Rate";
    static constexpr const char* LateNightExitRate = "Late Night Exit Rate";
    // The barriers' links are fixed, so their editor always specifies links.
    static constexpr const char* TicketBarriers = "Ticket Barriers";
    // The desk disperses its entities over three points.
    static constexpr const char* InformationDesk = "Information Desk";
    static constexpr const char* MorningPeakGates = "Morning Peak Gates";
    static constexpr const char* NightClosure = "Night Closure";
    static constexpr const char* PeakHoursOnly = "Peak Hours Only";
    static constexpr const char* WeekendService = "Weekend Service";
    static constexpr const char* MorningArrivals = "Morning Arrivals";
    static constexpr const char* EveningArrivals = "Evening Arrivals";
    static constexpr const char* TenMinuteTimer = "Every Ten Minutes";
    static constexpr const char* LastTrainTimer = "Last Train Timer";
    static constexpr const char* CommutersOnly = "Commuters Only";
    static constexpr const char* TrackedVisitors = "Tracked Visitors";
    static constexpr const char* ConcourseCrowded = "Concourse Crowded";
    static constexpr const char* PlatformBusy = "Platform Busy";
    static constexpr const char* ConcourseCount = "Concourse Count";
    static constexpr const char* PlatformOccupancy = "Platform 1 Occupancy";
    static constexpr const char* ConcourseGraph = "Concourse Count Graph";
    static constexpr const char* OccupancyGraph = "Platform 1 Occupancy Graph";
    static constexpr const char* Northbound = "07.42 Northbound";
    static constexpr const char* Southbound = "08.05 Southbound";

    // The routed network: passengers come in from the street and off the platform, pass the barriers, the stairs,
    // the escalators, the queues and the information desk, and leave by the exits or change trains.
    static constexpr const char* CommuterMix = "Commuter Mix";
    static constexpr const char* LeisureMix = "Leisure Mix";
    static constexpr const char* StreetEntrance = "Street Entrance";
    static constexpr const char* PlatformArrivals = "Platform 1 Arrivals";
    static constexpr const char* TaxiRankArrivals = "Taxi Rank Arrivals";
    static constexpr const char* ConcourseCrowd = "Concourse Crowd";
    static constexpr const char* LoungeCrowd = "Lounge Crowd";
    static constexpr const char* PlatformEvacuation = "Platform Evacuation";
    static constexpr const char* LoungeEvacuation = "Lounge Evacuation";
    static constexpr const char* TicketQueueA = "Ticket Queue A";
    static constexpr const char* TicketQueueB = "Ticket Queue B";
    // Set up as the first queue; the second grows another way.
    static constexpr const char* TicketQueueC = "Ticket Queue C";
    static constexpr const char* TicketQueues = "Ticket Queues";
    static constexpr const char* SpareQueues = "Spare Queues";
    static constexpr const char* ConcourseFocus = "Concourse Focal Point";
    static constexpr const char* PlatformFocus = "Platform Focal Point";
    static constexpr const char* PlatformWaiting = "Platform 1 Waiting Area";
    static constexpr const char* LoungeWaiting = "Lounge";
    // Filtering, "Time and Distance" with a maximum time.
    static constexpr const char* BusBayWaiting = "Bus Bay Waiting";
    // Boltzmann dispersion.
    static constexpr const char* GalleryWaiting = "Gallery Waiting";
    // Named after a destination of imported demand data.
    static constexpr const char* CoachStation = "Coach Station";
    static constexpr const char* ConcourseLevelExit = "Concourse Level Exit";
    // Its entity filter is in use; the concourse level exit's is not.
    static constexpr const char* PlatformLevelExit = "Platform Level Exit";
    // Paired with the concourse level exit, and with the platform one.
    static constexpr const char* PlatformLevelEntrance = "Platform Level Entrance";
    static constexpr const char* MezzanineLevelEntrance = "Mezzanine Level Entrance";
    static constexpr const char* SouthboundTransfer = "Southbound Transfer";
    static constexpr const char* LeisureRetype = "Leisure Retype";
    static constexpr const char* MainStair = "Main Stair";
    static constexpr const char* EastStair = "East Stair";
    // Stairs of each remaining kind: down only, to the platform's focal point; both ways with a filter per direction,
    // and up, never turned round with others, both without links.
    static constexpr const char* WestStair = "West Stair";
    static constexpr const char* NorthStair = "North Stair";
    static constexpr const char* ServiceStair = "Service Stair";
    static constexpr const char* ConcourseEscalator = "Concourse Escalator";
    static constexpr const char* PlatformEscalator = "Platform Escalator";
    // An In gate, an Out gate and a Switch gate, each side named after its gate and its direction.
    static constexpr const char* EntryGate = "Entry Gate";
    static constexpr const char* EntryGateIn = "Entry Gate IN";
    static constexpr const char* ExitGate = "Exit Gate";
    static constexpr const char* ExitGateOut = "Exit Gate OUT";
    static constexpr const char* StaffGate = "Staff Gate";
    static constexpr const char* StaffGateIn = "Staff Gate IN";
    static constexpr const char* StaffGateOut = "Staff Gate OUT";
    // Delay profiles; the Staff Gate's IN side and the Ticket Barriers hold Ticket Check for all entity types and Bag
    // Search for tourists, the Information Desk Bag Search for all and Ticket Check for commuters.
    static constexpr const char* TicketCheck = "Ticket Check";
    static constexpr const char* BagSearch = "Bag Search";
    // Mesoscopic transit zones of geometry codes 2, 3, 4 and 5; the first two hold the same delays (Ticket Check for
    // all entity types, Bag Search for tourists), the circular one Bag Search for all, the ramp none.
    static constexpr const char* TicketHallTransit = "Ticket Hall Transit";
    static constexpr const char* SubwayTransit = "Subway Transit";
    static constexpr const char* RampTransit = "Ramp Transit";
    static constexpr const char* RotundaTransit = "Rotunda Transit";
    static constexpr const char* ExitsGroup = "Street Exits";
    static constexpr const char* ConcourseGroup = "Concourse Area";
    // The platform's focal point and waiting area with the main stair, beside the concourse's grouped focal point.
    static constexpr const char* PlatformGroup = "Platform Area";
    // A rail that steers both ways and filters whom it steers; an edge that steers one way and is an obstacle.
    static constexpr const char* ConcourseGuide = "Concourse Guide Rail";
    static constexpr const char* PlatformEdgeGuide = "Platform Edge Guide";
    // The layout's imported drawings, which no group may take.
    static constexpr const char* StationDrawing = "Station Drawing";
    static constexpr const char* PlatformDrawing = "Platform Drawing";
    // When a match ends, the timer turns the commuters' supplies into leisure ones; at closing time nothing is
    // reassigned.
    static constexpr const char* MatchEnds = "Match Ends";
    static constexpr const char* StationClosing = "Station Closing";
    static constexpr const char* MatchEndTimer = "Match End Redistribution";
    static constexpr const char* ClosingTimer = "Closing Time";
    // Multipath zones: the concourse weighs time at 52 % with a noise of 7.6 % and filters commuters, and overrides
    // the project's time weight; the platform and the bridge weigh both alike. The project's navigation parameters
    // include the two the editor never lists.
    static constexpr const char* ConcoursePaths = "Concourse Paths";
    static constexpr const char* PlatformPaths = "Platform Paths";
    static constexpr const char* BridgePaths = "Bridge Paths";

    // Drift zones: a linear drift, a random deviation of 12.3456 degrees, a speed-only zone storing the circular
    // kind, an escalator landing, and two circular drifts that differ only in their centre's x.
    static constexpr const char* ConcourseDrift = "Concourse Drift";
    static constexpr const char* PlatformSway = "Platform Sway";
    static constexpr const char* SlowWalkway = "Slow Walkway";
    static constexpr const char* EscalatorLanding = "Escalator Landing";
    static constexpr const char* PlazaSwirlEast = "Plaza Swirl East";
    static constexpr const char* PlazaSwirlWest = "Plaza Swirl West";
    // Focal drift zones: the first acts only on entities navigating through its focal segment.
    static constexpr const char* StairFocalDrift = "Stair Focal Drift";
    static constexpr const char* LoungeFocalDrift = "Lounge Focal Drift";

    // Adds the station's objects and sets its run window; the database should be empty.
    static void Fill(CProjectDatabase& database);

private:
    static void FillNetwork(CProjectDatabase& database);
    static void FillGates(CProjectDatabase& database);
    static void FillDriftZones(CProjectDatabase& database);
    static void FillTransitZones(CProjectDatabase& database);
    static void FillMultipath(CProjectDatabase& database);
};

} // namespace KivoraTest
