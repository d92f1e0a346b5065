// The name combo box of the imported-data pages: what it offers, how typing and picking name the object, and the
// pages without imported data.

#include "framework/CKivUIDataClonesImportedDataPropertyPage.h"

#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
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
using testing::IsEmpty;

class CKivUIDataClonesImportedDataPropertyPageTest : public ImportedDataFixture
{
protected:
    // The base fixture is complete before this body runs, so the import it set up can be extended
    // here.
    CKivUIDataClonesImportedDataPropertyPageTest()
    {
        Import().AddDestination("Bus Station");
        Import().AddDestination("Platform 2 East");
    }

    // Found once: the tests rename it.
    Exit& northExit = *factory.Find<Exit>(SampleProject::NorthExit);

    // Declared ahead of the sheet that is built from it, so the page exists first and outlives the
    // sheet.
    DestinationPage page;
    OnePageSheet sheet{page};
};

TEST_F(CKivUIDataClonesImportedDataPropertyPageTest, TheComboBoxOffersTheImportedNamesInTheirOrderUnderTheName)
{
    // DoModal does not return until the dialog closes, so the script has to be registered before
    // it and must end by closing the dialog.
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_OBJECT_DESCRIPTION), ElementsAre("Bus Station", "Platform 2 East"));
        EXPECT_EQ(SampleProject::NorthExit, d.Text(IDC_OBJECT_DESCRIPTION));
        d.Cancel();
    });

    sheet.DoModal(&factory, nullptr, &northExit);
}

TEST_F(CKivUIDataClonesImportedDataPropertyPageTest, TypingOrPickingANameRenamesTheObjectOnlyOnOk)
{
    // The lambdas become plain function pointers, so they can capture nothing and get what they
    // need through the DialogView.
    struct Case
    {
        const char* label;
        void (*act)(DialogView&);
        bool ok;
        const char* expected;
    };
    const Case cases[] = {
        {"typed", [](DialogView& d) { d.SetText(IDC_OBJECT_DESCRIPTION, "Concourse Exit"); }, true, "Concourse Exit"},
        {"picked", [](DialogView& d) { d.SelectItem(IDC_OBJECT_DESCRIPTION, "Platform 2 East"); }, true,
         "Platform 2 East"},
        {"typed after a pick",
         [](DialogView& d) {
             // Type adds to the picked text where SetText replaces it: "Bus Station" plus " Lane"
             // gives "Bus Station Lane", a name that is not in the import.
             d.SelectItem(IDC_OBJECT_DESCRIPTION, "Bus Station");
             d.Type(IDC_OBJECT_DESCRIPTION, " Lane");
         },
         true, "Bus Station Lane"},
        {"picked, then cancelled", [](DialogView& d) { d.SelectItem(IDC_OBJECT_DESCRIPTION, "Bus Station"); }, false,
         SampleProject::NorthExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share northExit. Without this reset the cancelled case would still find "Bus
        // Station Lane" from the case before it.
        northExit.SetDescription(SampleProject::NorthExit);
        DestinationPage casePage;
        Edit(casePage, northExit, [&c](DialogView& d) {
            c.act(d);
            c.ok ? d.Ok() : d.Cancel();
        });

        // Wrapped in std::string so that the texts are compared; two char pointers would be
        // compared by address.
        EXPECT_EQ(c.expected, std::string(northExit.GetDescription().GetString()));
    }
}

TEST_F(CKivUIDataClonesImportedDataPropertyPageTest, AGroupEditOffersNoNamesAndSavesNoNameThroughTheComboBox)
{
    CGenericObjectArray exits;
    // The array takes pointers to the factory's own exits, so a name saved by mistake would show
    // in the factory afterwards.
    exits.Add(&northExit);
    exits.Add(factory.Find<Exit>(SampleProject::SouthExit));
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_OBJECT_DESCRIPTION), IsEmpty());
        EXPECT_EQ("Multiple Exits", d.Text(IDC_OBJECT_DESCRIPTION));
        // An imported destination is typed on purpose: a save would then show both as a new name
        // and as a recorded host call.
        d.SetText(IDC_OBJECT_DESCRIPTION, "Bus Station");
        d.Ok();
    });

    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, exits));

    EXPECT_EQ(SampleProject::NorthExit, std::string(northExit.GetDescription().GetString()));
    // The lookup goes by the old name, so finding the exit shows that it was not renamed.
    EXPECT_NE(nullptr, factory.Find<Exit>(SampleProject::SouthExit));
    EXPECT_THAT(factory.Calls(), IsEmpty()) << "no single destination took a name";
}

// Without imported data a page is a plain name page: no names offered, the name typed is the name, the host told
// nothing, an origin's lines untouched.
TEST_F(CKivUIDataClonesImportedDataPropertyPageTest, WithoutImportedDataThePagesArePlainNamePages)
{
    struct Case
    {
        const char* label;
        // False leaves no manager at all, true puts back one that holds no data; the pages must
        // behave alike in both cases.
        bool emptyManager;
    };
    const Case cases[] = {{"no manager", false}, {"a manager without data", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first pass drops the fixture's import here, so the manager that the second pass adds
        // is empty.
        RemoveImport();
        if (c.emptyManager) {
            // Ends the test on failure, because without a manager the second case would merely
            // repeat the first.
            ASSERT_TRUE(CDataImportManagerAccessor::GetAccessor().AddNewManager(&factory, nullptr));
        }
        EXPECT_EQ(nullptr, CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(&factory, true));
        // The inner lambda copies the pointer, so it stays usable after the outer one has
        // returned; the literals it points to live as long as the program.
        const auto typeIntoEmptyList = [](const char* typed) {
            return [typed](DialogView& d) {
                EXPECT_THAT(d.Items(IDC_OBJECT_DESCRIPTION), IsEmpty());
                d.SetText(IDC_OBJECT_DESCRIPTION, typed);
                d.Ok();
            };
        };
        DestinationPage destinationPage;
        Edit(destinationPage, northExit, typeIntoEmptyList("Bus Station"));
        EXPECT_EQ("Bus Station", std::string(northExit.GetDescription().GetString()));

        OriginPage originPage;
        // The 5 is a marker that comes from no import, so still finding it after OK shows that the
        // page loaded no lines.
        originPage.SetDemandLines({5});
        Edit(originPage, northExit, typeIntoEmptyList("Platform 1"));
        EXPECT_THAT(originPage.DemandLines(), ElementsAre(5u));

        EXPECT_THAT(factory.Calls(), IsEmpty());
    }
}

TEST_F(CKivUIDataClonesImportedDataPropertyPageTest, AManagerIsFoundWithoutDataOnlyWhenDataIsNotRequired)
{
    RemoveImport();
    // The new manager is empty, so the two lookups below differ in the flag alone: false finds it,
    // true gives null.
    ASSERT_TRUE(CDataImportManagerAccessor::GetAccessor().AddNewManager(&factory, nullptr));
    EXPECT_EQ(&Import(), CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(&factory, false));
    EXPECT_EQ(nullptr, CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(&factory, true));
    // One train service is enough to count as data; no origin or destination is needed.
    Import().AddTrainService("IC 101");
    EXPECT_EQ(&Import(), CKivUIDataClonesImportedDataPropertyPage::GetAppropriateDataImportManager(&factory, true));
}

} // namespace
