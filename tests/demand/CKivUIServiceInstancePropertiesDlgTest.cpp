// The service-instance population dialog as its callers use it: the passenger type and arrival time it shows, one
// line per group whose size the user edits, the groups handed back after OK and left alone after Cancel, and the
// arrival times and sizes it refuses.

#include "demand/CKivUIServiceInstancePropertiesDlg.h"

#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/ServiceInstanceDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using namespace Resources::Control;
using Resources::Dialog::IDD_SERVICE_INSTANCE_PROPERTIES;

// Row 0 of this grid holds the headings, so groups[i] is on row i + 1, with its type in column 0
// and its size in column 1.
constexpr int Grid = 1234321;

class CKivUIServiceInstancePropertiesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PopulationGroup commuters;
        commuters.m_size = 12;
        commuters.m_entityObject = factory.Find<Entity_Type>(KivoraTest::SampleProject::Commuter);
        commuters.m_finalDestinations.GetLinks().Add(factory.Find<Exit>(KivoraTest::SampleProject::NorthExit));
        PopulationGroup tourists;
        tourists.m_size = 3;
        tourists.m_entityObject = factory.Find<Entity_Type>(KivoraTest::SampleProject::Tourist);
        // The third group stays as constructed, with no entity type set; the first test expects a
        // blank name for it on row 3.
        groups = {commuters, tourists, PopulationGroup{}};
    }

    // Shows the dialog over the fixture's groups, checks that DoModal answers the expected code
    // and returns what the dialog holds afterwards. A test registers its handler or message box on
    // ui before calling this, because the call blocks until the dialog has ended.
    std::vector<PopulationGroup> Run(CKivUIServiceInstancePropertiesDlg& dialog, int expected)
    {
        dialog.SetDocument(&factory);
        dialog.SetPopulation(groups);
        EXPECT_EQ(expected, dialog.DoModal());
        return dialog.GetPopulation();
    }

    UiDriver ui;
    KivoraTest::RecordingDataFactory factory;
    std::vector<PopulationGroup> groups;
};

TEST_F(CKivUIServiceInstancePropertiesDlgTest, ShowsTheGroupsAndHandsBackTheEditedSizes)
{
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        EXPECT_EQ("Service instance properties", d.Caption());
        EXPECT_EQ("Alighters", d.Text(IDC_SERVICE_PASSENGER_TYPE));
        EXPECT_EQ("01:01:01", d.Text(IDC_SERVICE_ARRIVAL_TIME));
        EXPECT_EQ("Entity Type", d.GridCellText(Grid, 0, 0));
        EXPECT_EQ("Population", d.GridCellText(Grid, 0, 1));
        EXPECT_EQ("Commuter", d.GridCellText(Grid, 1, 0));
        EXPECT_EQ("12", d.GridCellText(Grid, 1, 1));
        EXPECT_EQ("", d.GridCellText(Grid, 3, 0));
        // The mask leaves out other state bits, so the test asks just for a read-only name.
        EXPECT_EQ(GVIS_READONLY, d.GridCellState(Grid, 1, 0) & GVIS_READONLY);
        d.EditGridCell(Grid, 2, 1, "40");
        d.Ok();
    });
    // 3661 seconds are 1 hour, 1 minute and 1 second, the 01:01:01 the handler expects.
    CKivUIServiceInstancePropertiesDlg dialog("Alighters", 3661);
    std::vector<PopulationGroup> expected = groups;
    // Grid row 2 is groups[1], whose 3 becomes 40; comparing whole vectors also covers the groups
    // the user left alone.
    expected[1].m_size = 40;
    EXPECT_EQ(expected, Run(dialog, IDOK));
    EXPECT_EQ(12u, groups[0].m_size) << "the caller's groups are copied, not edited";
}

TEST_F(CKivUIServiceInstancePropertiesDlgTest, CancelLeavesTheGroupsAsGiven)
{
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        d.EditGridCell(Grid, 1, 1, "99");
        d.Cancel();
    });
    CKivUIServiceInstancePropertiesDlg dialog("Stayers");
    EXPECT_EQ(groups, Run(dialog, IDCANCEL));
}

TEST_F(CKivUIServiceInstancePropertiesDlgTest, AnEmptyPopulationGivesAnEmptyGrid)
{
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        EXPECT_EQ("00:00:00", d.Text(IDC_SERVICE_ARRIVAL_TIME)) << "no arrival time is midnight";
        EXPECT_EQ("Population", d.GridCellText(Grid, 0, 1));
        d.Ok();
    });
    // Run passes this vector on, so it is emptied first; the heading row is expected even with no
    // groups below it.
    groups.clear();
    CKivUIServiceInstancePropertiesDlg dialog;
    EXPECT_TRUE(Run(dialog, IDOK).empty());
}

TEST_F(CKivUIServiceInstancePropertiesDlgTest, AnArrivalBeyondTheDayEndsTheDialogAtOnce)
{
    ui.ExpectMessageBox("The arrival time is beyond the end of the day.").Answer(IDOK);
    // A time equal to the number of seconds in a day is already refused. The dialog answers -1 and
    // still hands back the groups it was given.
    CKivUIServiceInstancePropertiesDlg dialog("Alighters", CKivUIServiceInstancePropertiesDlg::SecondsPerDay);
    EXPECT_EQ(groups, Run(dialog, -1));
}

TEST_F(CKivUIServiceInstancePropertiesDlgTest, ASizeBeyondACountKeepsTheDialogOpen)
{
    ui.ExpectMessageBox("Please enter an integer between 0 and 4294967295.").Answer(IDOK);
    ui.OnDialog(IDD_SERVICE_INSTANCE_PROPERTIES, [](DialogView& d) {
        // 4294967296 is 2 to the power 32, one more than a 32-bit count holds; the maximum entered
        // below is accepted.
        d.EditGridCell(Grid, 1, 1, "4294967296");
        d.Ok();
        ASSERT_TRUE(d.IsOpen());
        d.EditGridCell(Grid, 1, 1, "4294967295");
        d.Ok();
    });
    CKivUIServiceInstancePropertiesDlg dialog("Alighters");
    EXPECT_EQ(std::numeric_limits<std::uint32_t>::max(), Run(dialog, IDOK)[0].m_size);
}

} // namespace
