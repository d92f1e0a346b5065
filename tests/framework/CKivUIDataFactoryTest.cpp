/*
 * Checks how the factory derives the run window from the project database, and that a host without
 * layouts gets a null provider. For the window, each row of a table sets up a fresh recording
 * factory, with or without a database, and compares start, duration and end.
 */
#include "framework/CKivUIDataFactory.h"

#include "platform/kivora/CLayoutDataProvider.h"
#include "platform/kivora/CProjectDatabase.h"
#include "tests/support/RecordingDataFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using KivoraTest::RecordingDataFactory;

struct RunWindowCase
{
    const char* name;
    // No run window: the factory has no project database.
    std::optional<std::pair<std::int32_t, std::int32_t>> startAndDuration;
    // Expected seconds. The end is the start plus the corrected duration: a run of 0 from 3600
    // counts as 3600 and ends at 7200.
    std::int32_t start, duration, end;
};

const RunWindowCase kRunWindows[] = {
    {"no project database", std::nullopt, 0, 0, 0},
    {"one hour in, two hours long", std::pair{3600, 7200}, 3600, 7200, 10800},
    {"from midnight", std::pair{0, 60}, 0, 60, 60},
    {"a run of no length lasts an hour", std::pair{3600, 0}, 3600, 3600, 7200},
    {"a negative run lasts an hour", std::pair{0, -5}, 0, 3600, 3600},
};

TEST(CKivUIDataFactoryTest, TheRunWindowComesFromTheProjectDatabase)
{
    for (const RunWindowCase& c : kRunWindows) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so a hidden database does not carry over.
        RecordingDataFactory factory;
        if (c.startAndDuration) {
            factory.Database().SetModelStartTime(c.startAndDuration->first);
            factory.Database().SetModelRunDuration(c.startAndDuration->second);
        } else {
            factory.HideProjectDatabase();
        }
        // Reading through a const base reference requires the getters to be const.
        const CKivUIDataFactory& document = factory;
        EXPECT_EQ(c.start, document.GetStartSeconds());
        EXPECT_EQ(c.duration, document.GetDurationSeconds());
        EXPECT_EQ(c.end, document.GetEndSeconds());
    }
}

TEST(CKivUIDataFactoryTest, AHostWithoutLayoutsAnswersAnEmptyProvider)
{
    RecordingDataFactory factory;
    EXPECT_EQ(nullptr, factory.GetLayoutDataProvider());
}

} // namespace
