// The entity-type selection page in a sheet of its own: what it lists from a model database, drags both ways, the
// mode radios, and the buttons that move the selected entity types.

#include "profiles/CEntityTypePage.h"

#include "platform/kivora/CModelDatabase.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/EntityTypeSelectionPage.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// The page has no transfer: the host reads its members.
struct NoTransfer
{
    // Both answer 1 and touch neither the page nor the object. What the user chose is therefore
    // read from sheet.m_page once the dialog has closed.
    static int One(CEntityTypePage&, CGenericObject*, UIObjectTransferDirection) { return 1; }
    static int Many(CEntityTypePage&, CGenericObjectArray*, UIObjectTransferDirection) { return 1; }
};

using Sheet = KivoraTest::OnePageSheet<CEntityTypePage, NoTransfer>;
// Names the sheet and also selects the script registered with ui.OnDialog, so both uses have to
// stay the same.
constexpr const char* Caption = "Entity Type Choice";

// Handed out as a CProjectDatabase, although the object is a CModelDatabase. That actual type
// matters: the last test fills a plain CProjectDatabase with the same sample, and the page lists
// nothing.
std::unique_ptr<CProjectDatabase> SampleModelDatabase()
{
    auto database = std::make_unique<CModelDatabase>();
    SampleProject::Fill(*database);
    return database;
}

// Plays a script in the page's sheet and leaves the sheet alive afterwards, so a test can read the
// mode from sheet.m_page after Run returns.
class EntityTypePageTest : public testing::Test
{
protected:
    INT_PTR Run(KivoraTest::RecordingDataFactory& factory, UiDriver::DialogHandler script)
    {
        // The script has to be registered first, because DoModal returns only after the dialog has
        // closed.
        ui.OnDialog(Caption, std::move(script));
        CGenericObject object;
        return sheet.DoModal(&factory, nullptr, &object);
    }

    UiDriver ui;
    Sheet sheet{Caption};
};

TEST_F(EntityTypePageTest, EntityTypesDragBothWaysAndTheModeIsTheRadioChosen)
{
    KivoraTest::RecordingDataFactory factory(SampleModelDatabase());
    EXPECT_EQ(IDOK, Run(factory, [](DialogView& d) {
                  EXPECT_EQ((Names{SampleProject::Commuter, SampleProject::Tourist, SampleProject::WheelchairUser}),
                            d.Items(IDC_ENTITY_TYPES_AVAILABLE));
                  EXPECT_TRUE(d.Items(IDC_ENTITY_TYPES_CHOSEN).empty());
                  // No mode is preset: both radios start off until the user clicks one.
                  EXPECT_FALSE(d.IsChecked(IDC_ENTITY_TYPES_MODIFY_THESE));
                  EXPECT_FALSE(d.IsChecked(IDC_ENTITY_TYPES_ALL_EXCEPT));
                  d.DragItem(IDC_ENTITY_TYPES_AVAILABLE, SampleProject::Tourist, IDC_ENTITY_TYPES_CHOSEN);
                  d.DragItem(IDC_ENTITY_TYPES_AVAILABLE, SampleProject::Commuter, IDC_ENTITY_TYPES_CHOSEN);
                  // A moved item goes to the end of the list that receives it. Available starts as
                  // Commuter, Tourist, WheelchairUser; with the first two dragged away and Tourist
                  // brought back, it reads WheelchairUser, Tourist.
                  d.DragItem(IDC_ENTITY_TYPES_CHOSEN, SampleProject::Tourist, IDC_ENTITY_TYPES_AVAILABLE);
                  EXPECT_EQ((Names{SampleProject::Commuter}), d.Items(IDC_ENTITY_TYPES_CHOSEN));
                  EXPECT_EQ((Names{SampleProject::WheelchairUser, SampleProject::Tourist}),
                            d.Items(IDC_ENTITY_TYPES_AVAILABLE));
                  d.Click(IDC_ENTITY_TYPES_ALL_EXCEPT);
                  d.Ok();
              }));
    EXPECT_EQ(CEntityTypePage::e_allExcept, sheet.m_page.m_mode);
}

// Takes the same route as the drags, with a selection and a button for each move.
TEST_F(EntityTypePageTest, TheArrowsMoveTheSelectedEntityTypes)
{
    KivoraTest::RecordingDataFactory factory(SampleModelDatabase());
    EXPECT_EQ(IDOK, Run(factory, [](DialogView& d) {
                  d.SelectItem(IDC_ENTITY_TYPES_AVAILABLE, SampleProject::WheelchairUser);
                  d.Click(IDC_ENTITY_TYPES_CHOOSE);
                  EXPECT_EQ((Names{SampleProject::WheelchairUser}), d.Items(IDC_ENTITY_TYPES_CHOSEN));
                  d.SelectItem(IDC_ENTITY_TYPES_AVAILABLE, SampleProject::Commuter);
                  d.Click(IDC_ENTITY_TYPES_CHOOSE);
                  d.SelectItem(IDC_ENTITY_TYPES_CHOSEN, SampleProject::WheelchairUser);
                  d.Click(IDC_ENTITY_TYPES_RELEASE);
                  EXPECT_EQ((Names{SampleProject::Commuter}), d.Items(IDC_ENTITY_TYPES_CHOSEN));
                  // Available is left with Tourist after the two choices, and the released
                  // WheelchairUser is appended behind it.
                  EXPECT_EQ((Names{SampleProject::Tourist, SampleProject::WheelchairUser}),
                            d.Items(IDC_ENTITY_TYPES_AVAILABLE));
                  d.Click(IDC_ENTITY_TYPES_MODIFY_THESE);
                  d.Ok();
              }));
    EXPECT_EQ(CEntityTypePage::e_modifyThese, sheet.m_page.m_mode);
}

// Holds a function instead of a database, because each factory takes over the database it is given
// and the case table itself is const.
struct EmptyCase
{
    const char* name;
    std::function<std::unique_ptr<CProjectDatabase>()> database;
};

// A model database without entity types, and a project that is no model database, offer nothing.
TEST_F(EntityTypePageTest, WithoutEntityTypesBothListsAreEmptyAndNoModeIsChosen)
{
    const EmptyCase cases[] = {
        {"model database without entity types", [] { return std::make_unique<CModelDatabase>(); }},
        {"not a model database",
         [] {
             // Filled with the same sample as the other tests, so the empty lists come from the
             // kind of database and not from missing data.
             auto database = std::make_unique<CProjectDatabase>();
             SampleProject::Fill(*database);
             return database;
         }},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.name);
        KivoraTest::RecordingDataFactory factory(c.database());
        // Each case gets a new sheet, so the mode read at the end cannot be left over from the
        // case before.
        Sheet empty{Caption};
        ui.OnDialog(Caption, [](DialogView& d) {
            EXPECT_TRUE(d.Items(IDC_ENTITY_TYPES_AVAILABLE).empty());
            EXPECT_TRUE(d.Items(IDC_ENTITY_TYPES_CHOSEN).empty());
            d.Ok();
        });
        CGenericObject object;
        EXPECT_EQ(IDOK, empty.DoModal(&factory, nullptr, &object));
        // OK is accepted without a chosen mode, and the page reports e_modeNone.
        EXPECT_EQ(CEntityTypePage::e_modeNone, empty.m_page.m_mode);
    }
}

} // namespace
