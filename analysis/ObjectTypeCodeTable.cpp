/*
 * Fills one process-wide table with the object kinds and answers lookups between code, display
 * name and internal name. The constructor sends each row through AddEntry, which writes it into
 * six maps and a list, so that all of them describe the same rows. Callers reach the table only as
 * a const object through Instance, and the getters answer a missing key with a default instead of
 * an error.
 */
#include "analysis/ObjectTypeCodeTable.h"

namespace {

// Has static storage because NameOr returns it by reference; a local or temporary string would
// leave the caller with a dangling reference.
const std::string Empty;

template <class Map, class Key> const std::string& NameOr(const Map& names, const Key& key)
{
    // Uses find because operator[] would insert the missing key and cannot be called on a const
    // map.
    const auto found = names.find(key);
    return found == names.end() ? Empty : found->second;
}

} // namespace

const ObjectTypeCodeTable& ObjectTypeCodeTable::Instance()
{
    // The language guarantees that a local static is constructed once, even when several threads
    // make the first call together.
    static const ObjectTypeCodeTable table;
    return table;
}

ObjectTypeCodeTable::ObjectTypeCodeTable()
{
    // Codes 10 to 15 and 62 are not used.
    AddEntry(0, "Other", "Other");
    AddEntry(1, "Exit", "Exit");
    AddEntry(2, "Entrance", "Entrance");
    AddEntry(3, "Populated Zone", "PopulatedZone");
    AddEntry(4, "Delay Point", "DelayPoint");
    AddEntry(5, "Queue", "Queue");
    AddEntry(6, "Focal Node", "FocalNode");
    AddEntry(7, "Evacuation Zone", "EvacuationZone");
    AddEntry(8, "Waiting Zone", "WaitingZone");
    AddEntry(9, "Level Exit", "LevelExit");
    AddEntry(16, "Stairs", "Stairs");
    AddEntry(17, "Escalator", "Escalator");
    AddEntry(18, "Level Entrance", "LevelEntrance");
    AddEntry(19, "Direction Modifier", "DirectionModifier");
    AddEntry(20, "Stair Top", "StairTop");
    AddEntry(21, "Stair Bottom", "StairBottom");
    // The brackets go as well as the space, and 47 and 48 also lose their hyphen, so an internal
    // name has to be listed and cannot be had by just removing spaces.
    AddEntry(22, "Stairs (3D)", "Stairs3D");
    AddEntry(23, "Queue Group", "QueueGroup");
    AddEntry(24, "Group", "Group");
    AddEntry(25, "Mesoscopic Transit Zone", "MesoscopicTransitZone");
    AddEntry(26, "Exit Profile", "ExitProfile");
    AddEntry(27, "Entity Type", "EntityType");
    AddEntry(28, "Supply Type", "SupplyType");
    AddEntry(29, "Drift Zone", "DriftZone");
    AddEntry(30, "Level Zone", "LevelZone");
    AddEntry(31, "Focal Drift Zone", "FocalDriftZone");
    AddEntry(32, "Delay Profile", "DelayProfile");
    AddEntry(33, "Event Profile", "EventProfile");
    AddEntry(34, "Arrival Profile", "ArrivalProfile");
    AddEntry(35, "Availability Profile", "AvailabilityProfile");
    AddEntry(36, "Route Guide", "RouteGuide");
    AddEntry(37, "Obstacle", "Obstacle");
    AddEntry(38, "Dynamic Obstacle", "DynamicObstacle");
    AddEntry(39, "Analysis Line", "AnalysisLine");
    AddEntry(40, "Analysis Zone", "AnalysisZone");
    AddEntry(41, "Analysis", "Analysis");
    AddEntry(42, "Analysis Polyline", "AnalysisPolyline");
    AddEntry(43, "Time Analysis", "TimeAnalysis");
    AddEntry(44, "Entity Centric Map", "EntityCentricMap");
    AddEntry(45, "Map", "Map");
    AddEntry(46, "Environment Map", "EnvironmentMap");
    AddEntry(47, "Size Profile - Entity", "SizeProfileEntity");
    AddEntry(48, "Size Profile - Luggage", "SizeProfileLuggage");
    AddEntry(49, "Multipath Zone", "MultipathZone");
    AddEntry(50, "CAD Layer", "CADLayer");
    AddEntry(51, "Spatial Object Layer", "SpatialObjectLayer");
    AddEntry(52, "Analysis Object Layer", "AnalysisObjectLayer");
    AddEntry(53, "Partition Layer", "PartitionLayer");
    AddEntry(54, "Conditional Expression", "ConditionalExpression");
    AddEntry(55, "Entity Filter", "EntityFilter");
    AddEntry(56, "GJT Zone", "GJTZone");
    AddEntry(57, "Gate Side", "GateSide");
    AddEntry(58, "Gate Control Profile", "GateControlProfile");
    AddEntry(59, "Gate", "Gate");
    AddEntry(60, "Train", "Train");
    AddEntry(61, "Train Carriage", "TrainCarriage");
    AddEntry(63, "Platform", "Platform");
    AddEntry(64, "Service", "Service");
    AddEntry(65, "Service As Origin", "ServiceAsOrigin");
    AddEntry(66, "Service As Final Destination", "ServiceAsFinalDestination");
    // A real row, so the internal name "Unknown" gives -2, while a name that is not in the table
    // gives -1.
    AddEntry(-2, "Unknown", "Unknown");
    // The code of no kind: both names empty, so the empty name looks up as -1.
    AddEntry(-1, "", "");
}

// Codes, display names and internal names must each be unique. The maps are assigned through
// operator[], so a repeated key would silently replace the earlier row there, while the entries
// list would keep both.
void ObjectTypeCodeTable::AddEntry(int code, const std::string& displayName, const std::string& internalName)
{
    // The conversion works modulo 2^32: -2 becomes 4294967294 and -1 becomes 4294967295. The
    // getters convert in the same way, or negative codes would not be found.
    const auto key = static_cast<std::uint32_t>(code);
    codeByInternalName[internalName] = code;
    internalNameByCode[key] = internalName;
    codeByDisplayName[displayName] = code;
    displayNameByCode[key] = displayName;
    displayNameByInternalName[internalName] = displayName;
    internalNameByDisplayName[displayName] = internalName;
    // Entry takes the internal name before the display name, the reverse of this method's
    // parameters. Both are strings, so a swap would still compile.
    entries.push_back({code, internalName, displayName});
}

const std::string& ObjectTypeCodeTable::GetDisplayName(std::int32_t code) const
{
    // Code 3 gives "Populated Zone"; code 12 has no row and gives Empty.
    return NameOr(displayNameByCode, static_cast<std::uint32_t>(code));
}

const std::string& ObjectTypeCodeTable::GetInternalName(std::int32_t code) const
{
    return NameOr(internalNameByCode, static_cast<std::uint32_t>(code));
}

int ObjectTypeCodeTable::GetCodeOfInternalName(const std::string& internalName) const
{
    // The match is exact: "PopulatedZone" gives 3, but "populatedzone" and the display form
    // "Populated Zone" both give -1.
    const auto found = codeByInternalName.find(internalName);
    return found == codeByInternalName.end() ? -1 : found->second;
}
