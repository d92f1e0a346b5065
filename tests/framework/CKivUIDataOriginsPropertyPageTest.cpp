// An origin named after an imported origin takes that origin's demand lines, converted by the host.

#include "framework/CKivUIDataOriginsPropertyPage.h"

#include "platform/kivora/Delay_Point.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/DialogView.h"
#include "resources/tables/ImportedDataPages.h"
#include "tests/framework/ImportedDataTestPages.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace KivoraTest::ImportedDataTest;
using KivoraTest::Build;
using KivoraTest::SampleProject;
using Resources::Control::IDC_OBJECT_DESCRIPTION;
using testing::ElementsAre;
using testing::IsEmpty;

// Carries the name given in the combo box, the class of the edited object and the two imported
// lines, in the form the factory records.
constexpr const char* Converted = R"(ConvertImportedDemandLines("Platform 1", Delay_Point, [120, 80], []))";

// Any model class stands for an origin here: the page only hands the edited object's class to the host.
class CKivUIDataOriginsPropertyPageTest : public ImportedDataFixture
{
protected:
    // The entries cover one rule each: Platform 1 is available with two lines, Platform 2 has a
    // line but is not available, Car Park is available without lines, and Bus Station is a
    // destination.
    CKivUIDataOriginsPropertyPageTest()
    {
        Import().AddOrigin("Platform 1", true, {{120}, {80}});
        Import().AddOrigin("Platform 2", false, {{60}});
        Import().AddOrigin("Car Park", true, {});
        Import().AddDestination("Bus Station");
        // The 5 belongs to none of the imported origins, so finding it later means that the lines
        // were left alone.
        page.SetDemandLines({5});
    }

    // Found once: the tests rename it.
    Delay_Point& desk = *factory.Find<Delay_Point>(SampleProject::InformationDesk);

    OriginPage page;
    OnePageSheet sheet{page};
};

TEST_F(CKivUIDataOriginsPropertyPageTest, TheComboBoxOffersTheImportedOriginsAvailableForUse)
{
    ui.OnDialog(Caption, [](DialogView& d) {
        // Platform 2 is missing because it is not available for use, Bus Station because it is a
        // destination.
        EXPECT_THAT(d.Items(IDC_OBJECT_DESCRIPTION), ElementsAre("Platform 1", "Car Park"));
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &desk);
}

TEST_F(CKivUIDataOriginsPropertyPageTest, AnAvailableImportedOriginReplacesTheDemandLines)
{
    struct Case
    {
        const char* label;
        void (*act)(DialogView&);
        const char* converted;
    };
    // The second case finds Platform 1 through "platform 1", and the host is handed the name as
    // typed.
    const Case cases[] = {
        {"picked", [](DialogView& d) { d.SelectItem(IDC_OBJECT_DESCRIPTION, "Platform 1"); }, Converted},
        {"typed in other letter case", [](DialogView& d) { d.SetText(IDC_OBJECT_DESCRIPTION, "platform 1"); },
         R"(ConvertImportedDemandLines("platform 1", Delay_Point, [120, 80], []))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        factory.ClearCalls();
        // A new page that starts from 5 again, so lines loaded in the previous case cannot pass
        // for a fresh load.
        OriginPage casePage;
        casePage.SetDemandLines({5});

        Edit(casePage, desk, [&c](DialogView& d) {
            c.act(d);
            // Checked while the dialog is open: the lines are replaced as soon as the name is
            // given, not at OK.
            EXPECT_THAT(d.Items(IDC_DEMAND_LINES), ElementsAre("120", "80"));
            d.Cancel();
        });

        // The dialog was cancelled, yet the page keeps the new lines: Cancel does not put its list
        // back.
        EXPECT_THAT(casePage.DemandLines(), ElementsAre(120u, 80u));
        EXPECT_THAT(factory.Calls(), ElementsAre(c.converted));
    }
}

TEST_F(CKivUIDataOriginsPropertyPageTest, AnImportedOriginWithoutLinesLeavesTheListEmpty)
{
    ui.OnDialog(Caption, [](DialogView& d) {
        // The origin matches, so the 5 has to go although there is nothing to put in its place.
        d.SelectItem(IDC_OBJECT_DESCRIPTION, "Car Park");
        EXPECT_THAT(d.Items(IDC_DEMAND_LINES), IsEmpty());
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &desk);

    EXPECT_THAT(page.DemandLines(), IsEmpty());
}

TEST_F(CKivUIDataOriginsPropertyPageTest, ANameNoAvailableOriginHasLeavesTheDemandLinesAsTheyWere)
{
    // An origin that is not available, an imported destination and a name the import does not
    // have: none of them may load lines.
    for (const char* typed : {"Platform 2", "Bus Station", "Concourse"}) {
        SCOPED_TRACE(typed);
        OriginPage casePage;
        casePage.SetDemandLines({5});

        Edit(casePage, desk, [typed](DialogView& d) {
            d.SetText(IDC_OBJECT_DESCRIPTION, typed);
            EXPECT_THAT(d.Items(IDC_DEMAND_LINES), ElementsAre("5"));
            d.Ok();
        });

        EXPECT_THAT(casePage.DemandLines(), ElementsAre(5u));
        EXPECT_THAT(factory.Calls(), IsEmpty());
        // OK has renamed the desk, so it gets its name back and the next pass starts from the same
        // state.
        desk.SetDescription(SampleProject::InformationDesk);
    }
}

TEST_F(CKivUIDataOriginsPropertyPageTest, ANewObjectNamedAfterAnImportedOriginBringsItsLinesAtOnce)
{
    struct Case
    {
        const char* label;
        const char* name;
        bool forNewStuff;
        std::vector<unsigned> lines;
    };
    // It takes both a new object and the name of an available origin to replace the 5 by 120 and
    // 80; with either one missing the 5 stays.
    const Case cases[] = {
        {"new, imported name", "Platform 1", true, {120, 80}},
        {"existing, imported name", "Platform 1", false, {5}},
        {"new, plain name", "Concourse", true, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        factory.ClearCalls();
        // This object belongs to the test and not to the factory. Declared before the sheet, it
        // outlives it.
        auto origin = Build<Delay_Point>(c.name).Build();
        OriginPage casePage;
        casePage.SetDemandLines({5});
        OnePageSheet caseSheet(casePage);
        // Has to be set before DoModal, because the lines are loaded while the dialog opens.
        caseSheet.SetIsForNewStuff(c.forNewStuff);
        // The script changes nothing, so new lines can come only from opening the page.
        ui.OnDialog(Caption, [&c](DialogView& d) {
            EXPECT_EQ(c.name, d.Text(IDC_OBJECT_DESCRIPTION));
            d.Cancel();
        });

        caseSheet.DoModal(&factory, nullptr, origin.get());

        EXPECT_EQ(c.lines, casePage.DemandLines());
    }
    EXPECT_THAT(factory.Calls(), IsEmpty()) << "only the first case converts";
}

TEST_F(CKivUIDataOriginsPropertyPageTest, AGroupEditLoadsNoLines)
{
    CGenericObjectArray points;
    points.Add(&desk);
    points.Add(factory.Find<Delay_Point>(SampleProject::TicketBarriers));
    ui.OnDialog(Caption, [](DialogView& d) {
        // For a single object this name would load 120 and 80; with two points the 5 has to stay
        // and the host must not be asked.
        d.SetText(IDC_OBJECT_DESCRIPTION, "Platform 1");
        d.Ok();
    });

    sheet.DoModal(&factory, nullptr, points);

    EXPECT_THAT(page.DemandLines(), ElementsAre(5u));
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

} // namespace
