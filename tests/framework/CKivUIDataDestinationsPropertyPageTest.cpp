// A destination's OK tells the host which imported name it released and which it took.

#include "framework/CKivUIDataDestinationsPropertyPage.h"

#include "platform/kivora/Exit.h"
#include "platform/ui-driver/DialogView.h"
#include "resources/tables/ImportedDataPages.h"
#include "tests/framework/ImportedDataTestPages.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace KivoraTest::ImportedDataTest;
using KivoraTest::SampleProject;
using Resources::Control::IDC_OBJECT_DESCRIPTION;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class CKivUIDataDestinationsPropertyPageTest : public ImportedDataFixture
{
protected:
    // North Exit is both an exit of the project and an imported destination, and Bus Station is an
    // imported name to take. South Exit is imported as an origin, so giving up that name must not
    // count as releasing a destination.
    CKivUIDataDestinationsPropertyPageTest()
    {
        Import().AddDestination(SampleProject::NorthExit);
        Import().AddDestination("Bus Station");
        Import().AddOrigin(SampleProject::SouthExit, true, {});
    }

    Exit& Find(const char* name) { return *factory.Find<Exit>(name); }
};

TEST_F(CKivUIDataDestinationsPropertyPageTest, OkTellsTheHostTheImportedNameReleasedThenTheOneTaken)
{
    struct Case
    {
        const char* label;
        const char* exit;
        const char* typed;
        bool updateDestinations;
        // The expected calls in order, as the factory records them. The first argument is the
        // exit's name before the edit, the second the imported name concerned, and the last is
        // false for a release and true for a take.
        std::vector<std::string> told;
    };
    // Imported names match without regard to letter case, yet the host gets the spelling that was
    // typed: "BUS station" takes "Bus Station". For the same reason a change from "North Exit" to
    // "NORTH EXIT" releases and takes nothing.
    const Case cases[] = {
        {"imported to imported",
         SampleProject::NorthExit,
         "Bus Station",
         true,
         {R"(ImportedNameChanged("North Exit", "North Exit", false))",
          R"(ImportedNameChanged("North Exit", "Bus Station", true))"}},
        {"taken in other letter case",
         SampleProject::TaxiRankExit,
         "BUS station",
         true,
         {R"(ImportedNameChanged("Taxi Rank Exit", "BUS station", true))"}},
        {"imported to plain",
         SampleProject::NorthExit,
         "Concourse Exit",
         true,
         {R"(ImportedNameChanged("North Exit", "North Exit", false))"}},
        {"only the letter case changed", SampleProject::NorthExit, "NORTH EXIT", true, {}},
        {"plain to plain", SampleProject::TaxiRankExit, "Concourse Exit", true, {}},
        {"an origin's imported name is no destination's", SampleProject::SouthExit, "Concourse Exit", true, {}},
        {"the page does not update destinations", SampleProject::NorthExit, "Bus Station", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The factory goes on collecting calls, so the list is emptied before the case adds its
        // own.
        factory.ClearCalls();
        // Looked up while the exit still has its old name; the reference stays good through the
        // rename.
        Exit& exit = Find(c.exit);
        DestinationPage page;
        // Has to be set before OK, where the host is told. With false the exit is still renamed,
        // which the description check below covers.
        page.m_updateDestinations = c.updateDestinations;

        EXPECT_EQ(IDOK, Edit(page, exit, [&c](DialogView& d) {
                      d.SetText(IDC_OBJECT_DESCRIPTION, c.typed);
                      d.Ok();
                  }));

        EXPECT_THAT(factory.Calls(), ElementsAreArray(c.told));
        EXPECT_EQ(c.typed, std::string(exit.GetDescription().GetString()));
        // Four cases look up North Exit by name, so it needs that name back before the next pass.
        exit.SetDescription(c.exit);
    }
}

TEST_F(CKivUIDataDestinationsPropertyPageTest, CancelTellsTheHostNothing)
{
    DestinationPage page;

    EXPECT_EQ(IDCANCEL, Edit(page, Find(SampleProject::NorthExit), [](DialogView& d) {
                  // With OK this pick would cause a release and a take, so an empty list shows
                  // that Cancel held back both.
                  d.SelectItem(IDC_OBJECT_DESCRIPTION, "Bus Station");
                  d.Cancel();
              }));

    EXPECT_THAT(factory.Calls(), IsEmpty());
}

// Apply runs the page's OK step; the OK after it must not release the old name a second time.
TEST_F(CKivUIDataDestinationsPropertyPageTest, AnOkAfterApplyDoesNotTellTheHostAgain)
{
    DestinationPage page;
    OnePageSheet sheet(page, true);
    ui.OnDialog(Caption, [](DialogView& d) {
        d.SelectItem(IDC_OBJECT_DESCRIPTION, "Bus Station");
        // After this the exit already has the picked name, so the OK that follows has no further
        // change to report.
        d.Apply();
        d.Ok();
    });

    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, &Find(SampleProject::NorthExit)));

    // ElementsAre fixes the number of calls as well as their order, so a repeat at OK would fail
    // here.
    EXPECT_THAT(factory.Calls(), ElementsAre(R"(ImportedNameChanged("North Exit", "North Exit", false))",
                                             R"(ImportedNameChanged("North Exit", "Bus Station", true))"));
}

} // namespace
