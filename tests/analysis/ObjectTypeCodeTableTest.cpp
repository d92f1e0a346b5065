// The object-type code table as filters and statistics read it: names of codes both ways, the defaults for absent
// codes and names, and one table for the whole process.

#include "analysis/ObjectTypeCodeTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>

namespace {

// The tests reach the process-wide table through this function and check it from two sides:
// through its lookup functions, and through the entry list and the maps built over it. A list of
// known rows is followed in both directions, then absent codes and names are tried, and finally
// every entry is compared with the maps. The tests only read the table, so they can run in any
// order.
const ObjectTypeCodeTable& Table()
{
    return ObjectTypeCodeTable::Instance();
}

// One expected row, used as a key by code, by internal name and by display name, so each of the
// three must be unique in the list.
struct CodeCase
{
    int code;
    const char* displayName;
    const char* internalName;
};

// The kinds that entity filters and their pages name, and the entries with odd spellings.
constexpr CodeCase Known[] = {
    {0, "Other", "Other"},
    {1, "Exit", "Exit"},
    {2, "Entrance", "Entrance"},
    {3, "Populated Zone", "PopulatedZone"},
    {4, "Delay Point", "DelayPoint"},
    {5, "Queue", "Queue"},
    {6, "Focal Node", "FocalNode"},
    {7, "Evacuation Zone", "EvacuationZone"},
    {8, "Waiting Zone", "WaitingZone"},
    {9, "Level Exit", "LevelExit"},
    {17, "Escalator", "Escalator"},
    {20, "Stair Top", "StairTop"},
    {21, "Stair Bottom", "StairBottom"},
    {22, "Stairs (3D)", "Stairs3D"},
    {23, "Queue Group", "QueueGroup"},
    {24, "Group", "Group"},
    {25, "Mesoscopic Transit Zone", "MesoscopicTransitZone"},
    {47, "Size Profile - Entity", "SizeProfileEntity"},
    {57, "Gate Side", "GateSide"},
    {61, "Train Carriage", "TrainCarriage"},
    {63, "Platform", "Platform"},
    {65, "Service As Origin", "ServiceAsOrigin"},
    {66, "Service As Final Destination", "ServiceAsFinalDestination"},
    {-2, "Unknown", "Unknown"},
    {-1, "", ""},
};

TEST(ObjectTypeCodeTable, NamesCodesAndFindsCodesOfInternalNames)
{
    for (const CodeCase& c : Known) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.displayName, Table().GetDisplayName(c.code));
        EXPECT_EQ(c.internalName, Table().GetInternalName(c.code));
        EXPECT_EQ(c.code, Table().GetCodeOfInternalName(c.internalName));
        // The maps are read with at, which throws for a missing key. That matters for code -1:
        // GetCodeOfInternalName also answers -1 for names it does not know, so that answer alone
        // would not prove the entry exists.
        EXPECT_EQ(c.code, Table().codeByDisplayName.at(c.displayName));
        EXPECT_EQ(c.internalName, Table().internalNameByDisplayName.at(c.displayName));
        EXPECT_EQ(c.displayName, Table().displayNameByInternalName.at(c.internalName));
    }
}

TEST(ObjectTypeCodeTable, AbsentCodesHaveEmptyNamesAndAbsentNamesCodeMinusOne)
{
    // These are gaps between used codes, the first number past the highest code 66, one below the
    // negative entries, and both ends of int.
    for (const int code : {10, 11, 12, 13, 14, 15, 62, 67, -3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(code);
        EXPECT_EQ("", Table().GetDisplayName(code));
        EXPECT_EQ("", Table().GetInternalName(code));
    }
    // Near misses show that the lookup is exact: a display name, a spelling in lower case and a
    // trailing space all fail to match "PopulatedZone".
    for (const char* name : {"Populated Zone", "populatedzone", "PopulatedZone ", "Stairs 3D", "Nothing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(-1, Table().GetCodeOfInternalName(name));
    }
}

TEST(ObjectTypeCodeTable, HoldsSixtyTwoEntriesWithUniqueCodesAndNames)
{
    const auto& entries = Table().entries;
    // An assertion rather than an expectation, because the fixed index 60 below needs the full
    // length. With 62 entries, 60 is the last but one and back() is 61.
    ASSERT_EQ(62u, entries.size());
    EXPECT_EQ(0, entries.front().code);
    EXPECT_EQ(-2, entries[60].code);
    EXPECT_EQ(-1, entries.back().code);
    std::set<int> codes;
    for (const ObjectTypeCodeTable::Entry& entry : entries) {
        SCOPED_TRACE(entry.code);
        codes.insert(entry.code);
        // Every map agrees with the entry, so no entry overwrote another.
        EXPECT_EQ(entry.internalName, Table().internalNameByCode.at(static_cast<std::uint32_t>(entry.code)));
        EXPECT_EQ(entry.displayName, Table().displayNameByCode.at(static_cast<std::uint32_t>(entry.code)));
        EXPECT_EQ(entry.code, Table().codeByInternalName.at(entry.internalName));
        EXPECT_EQ(entry.code, Table().codeByDisplayName.at(entry.displayName));
    }
    // The set drops repeats, so 62 distinct codes from 62 entries means none occurs twice. The
    // equal map sizes then show that the maps hold no names beyond the entries'.
    EXPECT_EQ(62u, codes.size());
    EXPECT_EQ(62u, Table().codeByInternalName.size());
    EXPECT_EQ(62u, Table().codeByDisplayName.size());
    // Codes order as unsigned values.
    EXPECT_EQ(66u, std::next(Table().internalNameByCode.rbegin(), 2)->first);
    // As a 32-bit unsigned key, -1 becomes 4294967295 and -2 becomes 4294967294, so these two come
    // last and the third from the end is 66.
    EXPECT_EQ(static_cast<std::uint32_t>(-1), Table().internalNameByCode.rbegin()->first);
}

// DirectionModifier, LevelEntrance, Stairs and Train are missing from the known rows above, so
// only this test looks them up by name.
TEST(ObjectTypeCodeTable, KnowsEveryKindTheAttributeFilterBarNames)
{
    for (const char* name : {"DelayPoint",
                             "DirectionModifier",
                             "Entrance",
                             "Escalator",
                             "EvacuationZone",
                             "Exit",
                             "FocalNode",
                             "GateSide",
                             "Group",
                             "LevelEntrance",
                             "LevelExit",
                             "MesoscopicTransitZone",
                             "Platform",
                             "PopulatedZone",
                             "Queue",
                             "QueueGroup",
                             "ServiceAsFinalDestination",
                             "ServiceAsOrigin",
                             "StairBottom",
                             "StairTop",
                             "Stairs",
                             "Train",
                             "TrainCarriage",
                             "WaitingZone"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(-1, Table().GetCodeOfInternalName(name));
    }
}

// Addresses are compared, not contents, so two equal copies would fail.
TEST(ObjectTypeCodeTable, IsOneTableForTheProcess)
{
    EXPECT_EQ(&ObjectTypeCodeTable::Instance(), &ObjectTypeCodeTable::Instance());
}

} // namespace
