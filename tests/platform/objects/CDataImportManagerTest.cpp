// The imported-data manager answers the pages and the commit from what was imported, matching names as object
// names match: ignoring case.

#include "platform/kivora/CDataImportManager.h"

#include <gtest/gtest.h>

namespace {

using VantelDataImport::CDataImportManager;
using VantelDataImport::ImportedDemandLine;

TEST(CDataImportManagerTest, EachKindOfNameIsKnownOnlyToItsOwnQuestionIgnoringCase)
{
    CDataImportManager import(nullptr);
    EXPECT_FALSE(import.IsDataToImport());
    import.AddOrigin("Platform 1", false, {});
    import.AddDestination("Bus Station");
    import.AddTrainService("IC 101");
    EXPECT_TRUE(import.IsDataToImport());

    // The last row differs from an imported name by a trailing blank and matches nothing: case is
    // ignored, blanks are not trimmed.
    struct Case
    {
        const char* name;
        bool origin;
        bool destination;
        bool trainService;
    };
    constexpr Case cases[] = {{"PLATFORM 1", true, false, false},
                              {"bus station", false, true, false},
                              {"ic 101", false, false, true},
                              {"Platform 1 ", false, false, false}};
    // The three questions are asked for each name, so a name filed under the wrong kind shows up
    // as well as a missing one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.origin, import.IsOriginNamedByImport(c.name));
        EXPECT_EQ(c.destination, import.IsDestinationNamedByImport(c.name));
        EXPECT_EQ(c.trainService, import.IsTrainServiceNamedByImport(c.name));
    }
}

TEST(CDataImportManagerTest, AnOriginsLinesAreAppendedAndOnlyAvailableOriginsAreOffered)
{
    CDataImportManager import(nullptr);
    import.AddOrigin("Platform 1", true, {{120}, { 80 }});
    import.AddOrigin("Platform 2", false, {{ 60 }});

    // The list starts with an entry to show that names are added behind what the caller has.
    // Platform 2 was imported with false and is left out.
    std::vector<CString> names{"kept"};
    import.GetAvailableOriginNames(names);
    EXPECT_EQ((std::vector<CString>{"kept", "Platform 1"}), names);
    EXPECT_TRUE(import.IsOriginAvailableForUse("platform 1"));
    EXPECT_FALSE(import.IsOriginAvailableForUse("Platform 2"));
    EXPECT_FALSE(import.IsOriginAvailableForUse("Car Park"));

    // Starts with a line of 5. Platform 2 appends its 60 and Car Park, which was not imported,
    // appends nothing, so the list ends as 5, 60.
    std::vector<ImportedDemandLine> lines{{5}};
    EXPECT_TRUE(import.GetDemandLinesForOrigin("Platform 2", lines)) << "unavailable origins still have lines";
    EXPECT_FALSE(import.GetDemandLinesForOrigin("Car Park", lines));
    // Stops the test on a wrong size, before the elements are indexed.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(5u, lines[0].population);
    EXPECT_EQ(60u, lines[1].population);
}

} // namespace
