// The profile library as the entity-type editor relies on it: the seeded system speed profiles in a fixed order, which
// of them suit an entity profile, and which a database version knows.

#include "platform/simulator/CProfileInfo.h"
#include "platform/simulator/CProfileDatabase.h"
#include "platform/simulator/CVersionFilteredDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantel::Simulator::CProfileDatabase;
using Vantel::Simulator::CVersionFilteredDatabase;
using Vantel::Simulator::SystemSpeedProfile;
using Keys = std::vector<std::string>;

// Reduces records to their keys with order and duplicates intact, so the comparisons below test
// the sequence as well as the membership, and a mismatch prints readable names.
Keys KeysOf(const std::vector<CProfileInfo::ProfileKeyData>& records)
{
    Keys keys;
    for (const CProfileInfo::ProfileKeyData& record : records)
        keys.emplace_back(record.key.GetString());
    return keys;
}

TEST(CProfileInfo, ListsEveryRecordOrThoseValidForAnEntityProfile)
{
    const CProfileInfo& library = CProfileInfo::GetInstance();
    std::vector<CProfileInfo::ProfileKeyData> records;
    library.PopulateSpeedProfileArray(records, true, "");
    EXPECT_EQ(Keys({"SP_COMMUTER_FLAT", "SP_COMMUTER_STAIRS_UP", "SP_COMMUTER_STAIRS_DOWN", "SP_GENERAL_FLAT",
                    "SP_LEISURE_FLAT", "SP_LEISURE_STAIRS", "SP_PRM_FLAT", "SP_COMMUTER_ESCALATOR"}),
              KeysOf(records));
    // The key and the display name are separate fields: `records[0]` is SP_COMMUTER_FLAT by key
    // and carries this text for people to read.
    EXPECT_EQ(CString("Commuters on flat ground"), records[0].displayName);

    // The flag `true` empties the list first, so the eight records of the call above are gone. The
    // matches keep the relative order they have in the full list.
    library.PopulateSpeedProfileArray(records, true, "UK Leisure Travellers");
    EXPECT_EQ(Keys({"SP_GENERAL_FLAT", "SP_LEISURE_FLAT", "SP_LEISURE_STAIRS"}), KeysOf(records));
    // With `false` the three leisure records stay and the two matches are added behind them.
    // SP_GENERAL_FLAT suits both entity profiles and therefore stands twice: appending does not
    // look for duplicates.
    library.PopulateSpeedProfileArray(records, false, "UK Mobility Impaired");
    EXPECT_EQ(Keys({"SP_GENERAL_FLAT", "SP_LEISURE_FLAT", "SP_LEISURE_STAIRS", "SP_GENERAL_FLAT", "SP_PRM_FLAT"}),
              KeysOf(records))
        << "appended without clearing";
    // The list still holds five records here, so an empty result shows that clearing happens even
    // when the entity profile is unknown and nothing is added.
    library.PopulateSpeedProfileArray(records, true, "Martians");
    EXPECT_TRUE(records.empty());
}

TEST(CProfileInfo, ProfileViewTellsWhichProfileSuitsWhichEntityProfile)
{
    const CVornProfileView& view = CProfileInfo::GetInstance().GetProfileView();
    EXPECT_TRUE(view.ValidLocation("SP_PRM_FLAT", "UK Mobility Impaired"));
    EXPECT_TRUE(view.ValidLocation("SP_GENERAL_FLAT", "UK Commuters"));
    // Both names are known, as the two checks above show; it is the pairing that is refused. An
    // unknown key gives the same plain false, not an exception.
    EXPECT_FALSE(view.ValidLocation("SP_PRM_FLAT", "UK Commuters"));
    EXPECT_FALSE(view.ValidLocation("SP_UNKNOWN", "UK Commuters"));
    EXPECT_FALSE(view.ValidLocation("SP_GENERAL_FLAT", ""));
    // Compares addresses: the view must hand out the system database itself, not a copy with equal
    // contents.
    EXPECT_EQ(&CProfileDatabase::GetSystemDatabase(), view.GetDatabasePtr());
}

TEST(CVersionFilteredDatabase, KnowsTheProfilesOfItsVersionAndEarlier)
{
    // One database version and the keys it should know, in library order. The sets are cumulative:
    // version 1 knows five profiles, version 2 adds SP_LEISURE_STAIRS and SP_PRM_FLAT, and the
    // latest adds SP_COMMUTER_ESCALATOR. A profile seeded for a new version has to be added to the
    // last case.
    struct Case
    {
        unsigned version;
        Keys known;
    };
    const Case cases[] = {
        {0, {}},
        {1,
         {"SP_COMMUTER_FLAT", "SP_COMMUTER_STAIRS_UP", "SP_COMMUTER_STAIRS_DOWN", "SP_GENERAL_FLAT",
          "SP_LEISURE_FLAT"}},
        {2,
         {"SP_COMMUTER_FLAT", "SP_COMMUTER_STAIRS_UP", "SP_COMMUTER_STAIRS_DOWN", "SP_GENERAL_FLAT", "SP_LEISURE_FLAT",
          "SP_LEISURE_STAIRS", "SP_PRM_FLAT"}},
        {CProfileDatabase::LatestVersion,
         {"SP_COMMUTER_FLAT", "SP_COMMUTER_STAIRS_UP", "SP_COMMUTER_STAIRS_DOWN", "SP_GENERAL_FLAT", "SP_LEISURE_FLAT",
          "SP_LEISURE_STAIRS", "SP_PRM_FLAT", "SP_COMMUTER_ESCALATOR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Keys known;
        for (const SystemSpeedProfile* profile :
             CVersionFilteredDatabase(&CProfileDatabase::GetSystemDatabase(), c.version).SpeedProfiles())
            known.emplace_back(profile->name);
        EXPECT_EQ(c.known, known);
    }
    // A filter without a database to read from is refused on construction, so the mistake shows
    // before anything asks for profiles.
    EXPECT_THROW(CVersionFilteredDatabase(nullptr, 1), std::invalid_argument);
}

} // namespace
