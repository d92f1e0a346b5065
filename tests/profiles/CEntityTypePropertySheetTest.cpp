// The entity-type editor as a user works it: the coupled male and female shares, the messages that keep the sheet
// open, the enable rules of the size and luggage choices, a protected entity type shown disabled, the speed-profile
// choices the profile page offers, and exactly what OK writes back (Cancel writes nothing). The last tests load
// entity types into a sheet whose pages already show, as the data-clones editor does.

#include "profiles/CEntityTypePropertySheet.h"

#include "framework/ObjectFile.h"
#include "framework/StandardException.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/DataClonesEditor.h"
#include "resources/tables/EntityTypeEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using Share = Vantel::Utility::FixedPoint2;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Drive the entity-type sheet with scripted user actions and compare the entity type afterwards
// with a clone taken before. The first tests open the sheet modally through Edit; the embedded
// ones create it as a child window and load objects with Load; the last group reaches it through
// the data-clones editor. Expected results are mostly built on a clone, changed directly in the
// way the script should change the original, and compared as a whole with IsEqualTo. Scripts and
// expected message boxes have to be registered before the step that opens them.
constexpr const char* Caption = "Entity Type";

// The system speed profiles of the seeded library, by the names the combos show.
constexpr const char* CommutersFlat = "Commuters on flat ground";
constexpr const char* CommutersStairsUp = "Commuters climbing stairs";
constexpr const char* CommutersStairsDown = "Commuters descending stairs";
constexpr const char* GeneralFlat = "General population on flat ground";
constexpr const char* LeisureFlat = "Leisure travellers on flat ground";
constexpr const char* LeisureStairs = "Leisure travellers on stairs";
constexpr const char* ReducedMobilityFlat = "Reduced mobility on flat ground";
constexpr const char* CommutersEscalators = "Commuters walking on escalators";

// The text of the combo's selected item, "" when none is selected.
std::string Selected(const DialogView& d, int combo)
{
    // A negative index means that nothing is selected; it is caught before the cast, which would
    // turn it into a huge position.
    const int index = d.SelectedItem(combo);
    return index < 0 ? std::string() : d.Items(combo).at(static_cast<std::size_t>(index));
}

// Holds one factory, one driver and one sheet for each test. Members are destroyed in reverse
// order, so the sheet goes before the driver and the factory it worked with.
class EntityTypeSheetTest : public testing::Test
{
protected:
    // The name must be one the factory knows, as the result is dereferenced at once. Object below
    // hands out the pointer itself, which the profile setters take.
    Entity_Type& Type(const char* name) { return *factory.Find<Entity_Type>(name); }
    template <class T> T* Object(const char* name) { return factory.Find<T>(name); }
    // The caller owns the clone. It serves either as the state before an edit or as the base of an
    // expected result.
    static std::unique_ptr<Entity_Type> Snapshot(const Entity_Type& type)
    {
        return std::unique_ptr<Entity_Type>(static_cast<Entity_Type*>(type.Clone()));
    }
    // Opens the sheet on the entity type and plays the script in it.
    INT_PTR Edit(Entity_Type& type, std::function<void(DialogView&)> script)
    {
        // Registered before DoModal, which returns only once the script has closed the sheet.
        ui.OnDialog(Caption, std::move(script));
        return sheet.DoModal(&factory, nullptr, &type);
    }

    RecordingDataFactory factory;
    UiDriver ui;
    CEntityTypePropertySheet sheet{Caption};
};

TEST_F(EntityTypeSheetTest, PagesShowTheEntityType)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    EXPECT_EQ(IDCANCEL, Edit(commuter, [](DialogView& d) {
                  EXPECT_THAT(d.Tabs(), ElementsAre("Appearance", "Profile"));
                  EXPECT_EQ("55", d.Text(IDC_RATIO_MALES));
                  EXPECT_EQ("45", d.Text(IDC_RATIO_FEMALES));
                  // The spins count hundredths of a percent, so a share of 55 stands at 5500 and
                  // the two positions add up to 10000.
                  EXPECT_EQ(5500, d.Position(IDC_SPIN_RATIO_MALES));
                  EXPECT_EQ(4500, d.Position(IDC_SPIN_RATIO_FEMALES));
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_ENTITY_SIZE_PROFILE));
                  EXPECT_EQ(SampleProject::AdultMales, Selected(d, IDC_SIZE_PROFILE_MALES));
                  EXPECT_EQ(SampleProject::AdultFemales, Selected(d, IDC_SIZE_PROFILE_FEMALES));
                  EXPECT_TRUE(d.IsChecked(IDC_RADIO_LUGGAGE_PROFILE));
                  EXPECT_EQ(SampleProject::HandLuggage, Selected(d, IDC_LUGGAGE_PROFILE));
                  EXPECT_FALSE(d.IsChecked(IDC_PRM));
                  // The checks that follow concern controls of the second page, so its tab is
                  // selected first.
                  d.SelectTab("Profile");
                  EXPECT_EQ("UK Commuters", Selected(d, IDC_ENTITY_PROFILE));
                  EXPECT_TRUE(d.IsChecked(IDC_PROFILE_SYSTEM));
                  EXPECT_EQ(CommutersFlat, Selected(d, IDC_SYSTEM_SPEED_PROFILE));
                  d.Cancel();
              }));
}

// The shares always add up to 100: each spin step and each typed share moves the other share and both spins.
struct CouplingCase
{
    const char* name;
    // The share of males before the action; the test gives the females the rest up to 100.
    Share male;
    std::function<void(DialogView&)> act;
    // The texts expected afterwards. A typed text stays as typed, while a calculated share is
    // written with two decimals: "45.5" for the females gives "54.50" for the males.
    const char* maleText;
    const char* femaleText;
    // Expected spin positions in hundredths of a percent, 6001 for 60.01.
    int malePosition;
    int femalePosition;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const CouplingCase& c, std::ostream* os)
{
    *os << c.name;
}

// One spin step is 0.01. Five steps up from 99.98 would give 100.03, so the share stops at 100 and
// the other at 0; three steps down for the females take 40 to 39.97 and the males to 60.03.
const CouplingCase kCouplings[] = {
    {"SpinningMalesUp", 60, [](DialogView& d) { d.Spin(IDC_SPIN_RATIO_MALES, 1); }, "60.01", "39.99", 6001, 3999},
    {"SpinningPastTheTopStopsAt100", Share(99.98), [](DialogView& d) { d.Spin(IDC_SPIN_RATIO_MALES, 5); }, "100.00",
     "0.00", 10000, 0},
    {"SpinningFemalesDown", 60, [](DialogView& d) { d.Spin(IDC_SPIN_RATIO_FEMALES, -3); }, "60.03", "39.97", 6003,
     3997},
    {"TypingFemalesAndLeaving", 60,
     [](DialogView& d) {
         d.SetText(IDC_RATIO_FEMALES, "45.5");
         // Tab moves the focus out of the edit, and that is when the typed share is carried over
         // to the other one.
         d.PressKey(VK_TAB);
     },
     "54.50", "45.5", 5450, 4550},
    {"TypingAShareWithBinaryNoise", 60,
     [](DialogView& d) {
         // 0.29 has no exact binary form, and 0.29 * 100 comes out slightly below 29. Cutting off
         // the fraction would give position 28 and 99.72 for the females; rounding gives 29 and
         // 99.71.
         d.SetText(IDC_RATIO_MALES, "0.29");
         d.PressKey(VK_TAB);
     },
     "0.29", "99.71", 29, 9971},
    {"TypingAShareAbove100LeavesTheOther", 60,
     [](DialogView& d) {
         // A share outside the range is not carried over: the females keep 40 and both spins their
         // old positions, while the typed 120 stays in the edit.
         d.SetText(IDC_RATIO_MALES, "120");
         d.PressKey(VK_TAB);
     },
     "120", "40", 6000, 4000},
};

class CouplingTest : public EntityTypeSheetTest, public testing::WithParamInterface<CouplingCase>
{
};

// Runs one entry of kCouplings: sets the starting shares, plays the action, then reads both texts
// and both spins while the sheet is still open.
TEST_P(CouplingTest, SharesMoveTogether)
{
    const CouplingCase& c = GetParam();
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // Starts from a pair that adds up to 100, so a wrong total afterwards can only come from the
    // action.
    commuter.SetGenderRatio(c.male, Share(100) - c.male);
    Edit(commuter, [&c](DialogView& d) {
        c.act(d);
        EXPECT_EQ(c.maleText, d.Text(IDC_RATIO_MALES));
        EXPECT_EQ(c.femaleText, d.Text(IDC_RATIO_FEMALES));
        EXPECT_EQ(c.malePosition, d.Position(IDC_SPIN_RATIO_MALES));
        EXPECT_EQ(c.femalePosition, d.Position(IDC_SPIN_RATIO_FEMALES));
        d.Cancel();
    });
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shares, CouplingTest, testing::ValuesIn(kCouplings),
                         [](const testing::TestParamInfo<CouplingCase>& info) { return info.param.name; });

TEST_F(EntityTypeSheetTest, HoldingASpinSpeedsUpAfterASecond)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // Starting at 0 leaves the males' spin the whole range to climb, so the upper limit does not
    // cut the measurement short.
    commuter.SetGenderRatio(0, 100);
    Edit(commuter, [](DialogView& d) {
        d.HoldSpin(IDC_SPIN_RATIO_MALES, 1, 1500);
        const int position = d.Position(IDC_SPIN_RATIO_MALES);
        // The bound is a loose one, so the test does not depend on the exact number of repeats in
        // 1500 ms.
        EXPECT_GT(position, 20) << "steps of 10 after the first second";
        // The coupling has to hold during the faster steps too, with the two positions still
        // adding up to 10000.
        EXPECT_EQ(10000 - position, d.Position(IDC_SPIN_RATIO_FEMALES));
        d.Cancel();
    });
}

// Each share is checked on OK, the male one first, then their total; the sheet stays open with the values typed.
struct ShareMessageCase
{
    const char* name;
    // The texts typed into the two edits; they are strings so that a case can also leave one
    // empty.
    const char* male;
    const char* female;
    const char* message;
    // The page's own messages; the exchange's standard prompt has its own caption and icon.
    bool pageMessage;
};

// The order of the checks shows in the second case: 120 and 30 break both the male range and the
// total, and the male range is reported. 60 and 30 are both in range, so only their sum of 90 is
// refused.
const ShareMessageCase kShareMessages[] = {
    {"TotalShort", "60", "30", "Please ensure male and female gender ratios total 100%.", true},
    {"MaleAbove100BeforeTheTotal", "120", "30", "Please enter a male gender ratio between zero and 100%.", true},
    {"FemaleAbove100", "60", "101", "Please enter a female gender ratio between zero and 100%.", true},
    {"MaleNoNumber", "", "100", "Please enter a number.", false},
};

class ShareMessageTest : public EntityTypeSheetTest, public testing::WithParamInterface<ShareMessageCase>
{
};

TEST_P(ShareMessageTest, RefusedOkKeepsTheSheetOpenAndWritesNothing)
{
    const ShareMessageCase& c = GetParam();
    Entity_Type& commuter = Type(SampleProject::Commuter);
    const auto before = Snapshot(commuter);
    // The expectation is set before the sheet opens. Caption and flags are added only for the
    // page's own messages, so the standard prompt is matched by its text alone.
    MessageBoxExpectation& box = ui.ExpectMessageBox(c.message);
    if (c.pageMessage) box.Caption("Error").Flags(MB_OK | MB_ICONSTOP);
    EXPECT_EQ(IDCANCEL, Edit(commuter, [&c](DialogView& d) {
                  d.SetText(IDC_RATIO_MALES, c.male);
                  // Enter presses OK without leaving the edit, so the other share is not coupled to it.
                  d.SetText(IDC_RATIO_FEMALES, c.female);
                  d.PressKey(VK_RETURN);
                  // The reads below need the open sheet. A failed ASSERT leaves the script only,
                  // not the test around it.
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_EQ(c.male, d.Text(IDC_RATIO_MALES));
                  EXPECT_EQ(c.female, d.Text(IDC_RATIO_FEMALES));
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(commuter));
    // A refused OK must not reach the host either: no call is recorded in the factory.
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shares, ShareMessageTest, testing::ValuesIn(kShareMessages),
                         [](const testing::TestParamInfo<ShareMessageCase>& info) { return info.param.name; });

// The tourist starts with both combos off, so each click on a profile radio has to enable its
// controls, and the click on another radio has to disable them again.
TEST_F(EntityTypeSheetTest, SizeAndLuggageCombosFollowTheirRadios)
{
    const std::vector<int> sizeControls = {IDC_LABEL_SIZE_MALES, IDC_SIZE_PROFILE_MALES, IDC_LABEL_SIZE_FEMALES,
                                           IDC_SIZE_PROFILE_FEMALES};
    Edit(Type(SampleProject::Tourist), [&](DialogView& d) {
        for (const int control : sizeControls)
            EXPECT_FALSE(d.IsEnabled(control)) << "the tourist uses system sizes";
        EXPECT_FALSE(d.IsEnabled(IDC_LUGGAGE_PROFILE)) << "the tourist's luggage is system random";
        d.Click(IDC_RADIO_ENTITY_SIZE_PROFILE);
        for (const int control : sizeControls)
            EXPECT_TRUE(d.IsEnabled(control));
        d.Click(IDC_RADIO_LUGGAGE_PROFILE);
        EXPECT_TRUE(d.IsEnabled(IDC_LUGGAGE_PROFILE));
        d.Click(IDC_RADIO_ENTITY_SIZE_SYSTEM);
        for (const int control : sizeControls)
            EXPECT_FALSE(d.IsEnabled(control));
        d.Click(IDC_RADIO_NO_LUGGAGE);
        EXPECT_FALSE(d.IsEnabled(IDC_LUGGAGE_PROFILE));
        d.Cancel();
    });
}

// The ids of every control of a template that has one.
std::vector<int> ControlsOf(UINT templateId)
{
    // The template id has to be a registered one, as the result is dereferenced. Controls with id
    // -1 are left out because they share that id and cannot be addressed one by one.
    std::vector<int> ids;
    for (const Resources::DialogControl& control : Resources::FindDialogTemplate(templateId)->controls)
        if (control.id != -1) ids.push_back(control.id);
    return ids;
}

TEST_F(EntityTypeSheetTest, ProtectedEntityTypeShowsEveryControlDisabled)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // Protects this one object and leaves the rest of the model as it was, which is why OK stays
    // enabled further down.
    commuter.SetReadOnly(true);
    Edit(commuter, [](DialogView& d) {
        for (const int control : ControlsOf(Resources::Dialog::IDD_ENTITY_TYPE))
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        // Each page is checked while it is in front, against the ids of its own template.
        d.SelectTab("Profile");
        for (const int control : ControlsOf(Resources::Dialog::IDD_ENTITY_TYPE_ADVANCED))
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "the model itself is writable";
        d.Cancel();
    });
}

TEST_F(EntityTypeSheetTest, OkWritesExactlyWhatWasChanged)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // Starts as an equal copy and receives just the changes the script makes, so the comparison at
    // the end also catches a value that was changed without being asked for.
    auto expected = Snapshot(commuter);
    expected->m_colour = RGB(255, 0, 0);
    // One step up from the commuter's 55 and 45.
    expected->SetGenderRatio(Share(55.01), Share(44.99));
    expected->SetEntitySizeProfileMales(Object<CSizeProfileEntity>(SampleProject::AdultFemales));
    expected->SetLuggageSizeProfile(Object<CSizeProfileLuggage>(SampleProject::WheeledCases));
    expected->m_isPRM = true;
    expected->m_alwaysStandOnEscalators = true;
    expected->SetProfile("UK Leisure Travellers");
    // The commuters' system profile does not suit the new entity profile.
    expected->SetDistributionKey("");
    // Clicking the user source clears this flag.
    expected->m_useSystemSpeedProfiles = false;
    expected->m_flatGroundSpeedProfile = Object<CSpeedProfile>(SampleProject::BriskWalkers);
    // Ticking the box for stairs up means that the speed is given instead of generated, so the
    // flag is the reverse of the check mark.
    expected->m_autoGenerateStairsUp = false;
    // The same kind of combo offers both sorts of profile, and they are stored differently: a
    // system profile by its key, as here, a project profile as an object, as for the flat ground
    // above.
    expected->SetStairsUpDistributionKey("SP_LEISURE_STAIRS");

    // The colour button opens a dialog of its own in the middle of the script, so its handler has
    // to be waiting before the sheet opens.
    ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Red"); });
    EXPECT_EQ(IDOK, Edit(commuter, [](DialogView& d) {
                  d.Click(IDC_ENTITY_COLOUR);
                  d.Spin(IDC_SPIN_RATIO_MALES, 1);
                  d.SelectItem(IDC_SIZE_PROFILE_MALES, SampleProject::AdultFemales);
                  d.SelectItem(IDC_LUGGAGE_PROFILE, SampleProject::WheeledCases);
                  d.Check(IDC_PRM);
                  d.Check(IDC_ALWAYS_STAND_ON_ESCALATORS);
                  d.SelectTab("Profile");
                  d.SelectItem(IDC_ENTITY_PROFILE, "UK Leisure Travellers");
                  // The script follows the order the controls need: this click brings up the user
                  // combos, and the check below enables the stairs combo before an item is
                  // selected in it.
                  d.Click(IDC_PROFILE_USER);
                  d.SelectItem(IDC_FLAT_GROUND_PROFILE, SampleProject::BriskWalkers);
                  d.Check(IDC_SPECIFY_STAIRS_UP);
                  d.SelectItem(IDC_STAIRS_UP_PROFILE, LeisureStairs);
                  d.Ok();
              }));
    EXPECT_TRUE(expected->IsEqualTo(commuter));
    EXPECT_THAT(factory.Calls(), IsEmpty()) << "the sheet writes into the object; the host is told by its caller";
}

// Guards against values changed by merely passing through the controls. The three types differ in
// their sources: system and project sizes, system and user speed profiles.
TEST_F(EntityTypeSheetTest, OkWithoutChangesLeavesEveryValue)
{
    for (const char* name : {SampleProject::Commuter, SampleProject::Tourist, SampleProject::WheelchairUser}) {
        SCOPED_TRACE(name);
        Entity_Type& type = Type(name);
        const auto before = Snapshot(type);
        // A new sheet for each type, so nothing shown for the previous one can be written into the
        // next.
        CEntityTypePropertySheet fresh(Caption);
        ui.OnDialog(Caption, [](DialogView& d) {
            // Brings the second page up as well, so that both pages have shown the type before OK.
            d.SelectTab("Profile");
            d.Ok();
        });
        EXPECT_EQ(IDOK, fresh.DoModal(&factory, nullptr, &type));
        EXPECT_TRUE(before->IsEqualTo(type));
    }
}

// Changes values on both pages before cancelling, so a page that saved when its tab was left would
// be noticed.
TEST_F(EntityTypeSheetTest, CancelWritesNothing)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    const auto before = Snapshot(commuter);
    EXPECT_EQ(IDCANCEL, Edit(commuter, [](DialogView& d) {
                  d.Spin(IDC_SPIN_RATIO_MALES, 3);
                  d.Click(IDC_RADIO_ENTITY_SIZE_SYSTEM);
                  d.Check(IDC_PRM);
                  d.SelectTab("Profile");
                  d.Click(IDC_PROFILE_USER);
                  d.SelectItem(IDC_FLAT_GROUND_PROFILE, SampleProject::SlowWalkers);
                  d.Cancel();
              }));
    EXPECT_TRUE(before->IsEqualTo(commuter));
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

TEST_F(EntityTypeSheetTest, ProfilePageOffersTheSystemProfilesOfTheVersionThenTheProjectProfiles)
{
    // Version 1 knows fewer system profiles: the stairs profile of the leisure travellers, the
    // reduced mobility one and the escalator one are missing from the list below.
    factory.Database().SetDatabaseVersion(1);
    Entity_Type& tourist = Type(SampleProject::Tourist);
    Edit(tourist, [](DialogView& d) {
        d.SelectTab("Profile");
        EXPECT_EQ(Texts({CommutersFlat, CommutersStairsUp, CommutersStairsDown, GeneralFlat, LeisureFlat,
                         SampleProject::BriskWalkers, SampleProject::SlowWalkers}),
                  d.Items(IDC_FLAT_GROUND_PROFILE))
            << "profiles the version does not know are left out; the project's come last";
        // The escalator combo offers the same list as the flat ground, in the same order.
        EXPECT_EQ(d.Items(IDC_FLAT_GROUND_PROFILE), d.Items(IDC_ESCALATORS_DOWN_PROFILE));
        EXPECT_EQ(SampleProject::SlowWalkers, Selected(d, IDC_FLAT_GROUND_PROFILE));
        d.Click(IDC_PROFILE_SYSTEM);
        EXPECT_EQ(Texts({GeneralFlat, LeisureFlat}), d.Items(IDC_SYSTEM_SPEED_PROFILE))
            << "system profiles valid for the leisure travellers, never the project's";
        d.Cancel();
    });
}

TEST_F(EntityTypeSheetTest, ProfilePageShowsTheControlsOfItsSource)
{
    // Labels, check boxes and combos of the user source, which have to appear and vanish together.
    const std::vector<int> userRows = {IDC_LABEL_FLAT_GROUND, IDC_FLAT_GROUND_PROFILE,     IDC_SPECIFY_STAIRS_UP,
                                       IDC_STAIRS_UP_PROFILE, IDC_SPECIFY_ESCALATORS_DOWN, IDC_ESCALATORS_DOWN_PROFILE};
    // The commuter starts with a system profile, so the user rows are hidden at first and the
    // click below has to swap the two groups.
    Edit(Type(SampleProject::Commuter), [&](DialogView& d) {
        d.SelectTab("Profile");
        EXPECT_TRUE(d.IsVisible(IDC_SYSTEM_SPEED_PROFILE));
        EXPECT_TRUE(d.IsVisible(IDC_LABEL_SPEED_PROFILE));
        for (const int control : userRows)
            EXPECT_FALSE(d.IsVisible(control)) << control;
        d.Click(IDC_PROFILE_USER);
        EXPECT_FALSE(d.IsVisible(IDC_SYSTEM_SPEED_PROFILE));
        for (const int control : userRows)
            EXPECT_TRUE(d.IsVisible(control)) << control;
        EXPECT_FALSE(d.IsEnabled(IDC_STAIRS_UP_PROFILE)) << "the commuter's stairs are generated";
        d.Check(IDC_SPECIFY_STAIRS_UP);
        EXPECT_TRUE(d.IsEnabled(IDC_STAIRS_UP_PROFILE));
        d.SelectItem(IDC_STAIRS_UP_PROFILE, CommutersStairsUp);
        // Unticking disables the combo but leaves its selection alone, so ticking the box again
        // would find the former choice.
        d.Uncheck(IDC_SPECIFY_STAIRS_UP);
        EXPECT_FALSE(d.IsEnabled(IDC_STAIRS_UP_PROFILE));
        EXPECT_EQ(CommutersStairsUp, Selected(d, IDC_STAIRS_UP_PROFILE)) << "the choice is kept";
        d.Cancel();
    });
}

TEST_F(EntityTypeSheetTest, ChangingTheEntityProfileOffersOnlyItsSystemProfiles)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    auto expected = Snapshot(commuter);
    // Only the entity profile and the key should differ in the end; the key belongs to the profile
    // selected by its name below.
    expected->SetProfile("UK Mobility Impaired");
    expected->SetDistributionKey("SP_PRM_FLAT");
    Edit(commuter, [](DialogView& d) {
        d.SelectTab("Profile");
        EXPECT_EQ(Texts({CommutersFlat, CommutersStairsUp, CommutersStairsDown, GeneralFlat, CommutersEscalators}),
                  d.Items(IDC_SYSTEM_SPEED_PROFILE));
        d.SelectItem(IDC_ENTITY_PROFILE, "UK Mobility Impaired");
        // The list is filled anew for the chosen entity profile. The general profile suits both,
        // while the commuters' own ones are gone.
        EXPECT_EQ(Texts({GeneralFlat, ReducedMobilityFlat}), d.Items(IDC_SYSTEM_SPEED_PROFILE));
        // The commuters' profile is not in the new list, and no other is chosen in its place.
        EXPECT_EQ(-1, d.SelectedItem(IDC_SYSTEM_SPEED_PROFILE));
        d.SelectItem(IDC_SYSTEM_SPEED_PROFILE, ReducedMobilityFlat);
        d.Ok();
    });
    EXPECT_TRUE(expected->IsEqualTo(commuter));
}

// The user leaves the new list without a selection, and OK then stores an empty key in place of
// the commuters' one.
TEST_F(EntityTypeSheetTest, ChangingTheEntityProfileWithoutChoosingASpeedProfileClearsIt)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    Edit(commuter, [](DialogView& d) {
        d.SelectTab("Profile");
        d.SelectItem(IDC_ENTITY_PROFILE, "UK Leisure Travellers");
        d.Ok();
    });
    EXPECT_EQ(CString("UK Leisure Travellers"), commuter.GetProfile());
    EXPECT_EQ(CString(), commuter.GetDistributionKey()) << "the former choice suits the former entity profile only";
}

// A profile the lists cannot offer (a newer database version's) is shown unselected and survives an OK.
TEST_F(EntityTypeSheetTest, OkKeepsASystemProfileTheListCannotOffer)
{
    // The wheelchair user's key belongs to a profile that version 1 does not offer, so the combo
    // has nothing to select.
    factory.Database().SetDatabaseVersion(1);
    Entity_Type& wheelchair = Type(SampleProject::WheelchairUser);
    Edit(wheelchair, [](DialogView& d) {
        d.SelectTab("Profile");
        EXPECT_EQ(-1, d.SelectedItem(IDC_SYSTEM_SPEED_PROFILE));
        d.Ok();
    });
    // An empty selection clears the key only after a change of entity profile. Here the user
    // changed nothing, so the stored key has to stay.
    EXPECT_EQ(CString("SP_PRM_FLAT"), wheelchair.GetDistributionKey());
}

// The id under which the host template below is registered and with which SetUp creates the
// dialog.
constexpr UINT EmbeddingTemplate = 65410;

// A host without controls of its own, so the controls a test reads through the host belong to the
// embedded sheet.
constexpr Resources::DialogTemplate kEmbedding[] = {
    {EmbeddingTemplate,
     "Data Clones",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 280, 320},
     {8, "MS Shell Dlg"},
     {}},
};
const Resources::ResourceTable kEmbeddingTable{"entity-type editor tests", kEmbedding, {}, {}, nullptr};
// Defined after the table it registers: within one file such objects are initialised in the order
// of their definition.
const Resources::ResourceRegistrar kEmbeddingRegistrar(kEmbeddingTable);

// The data-clones editor embeds the sheet, lets it create its pages, and loads one object after another into them.
class EmbeddedSheetTest : public EntityTypeSheetTest
{
protected:
    // The host window comes first because the sheet is created as its child. The sheet and both
    // pages get their document before Create, so it is there when the page windows are made.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(EmbeddingTemplate));
        sheet.SetDocument(&factory);
        for (CKivUIDataClonesPropertyPage* page :
             std::initializer_list<CKivUIDataClonesPropertyPage*>{&sheet.m_appearancePage, &sheet.m_profilePage})
            page->SetDocument(&factory);
        ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT));
        // Visiting the second page and returning makes both pages exist before anything is loaded,
        // and leaves the first in front.
        sheet.SetActivePage(1);
        sheet.SetActivePage(0);
    }
    // Destroys the window of the embedded sheet along with the host's, while the sheet object and
    // the factory are still alive.
    void TearDown() override { host.DestroyWindow(); }

    // As the data-clones editor loads the object it shows.
    void Load(Entity_Type& type)
    {
        // The sheet is told which object is being edited before the values are transferred. The
        // second argument of TransObjectData is the direction: 0 fills the pages, 1 writes them
        // back to the object.
        sheet.SetCloneDialogEditObject(&type);
        sheet.TransObjectData(&type, 0);
    }

    CDialog host;
};

TEST_F(EmbeddedSheetTest, EachEntityTypeLoadedShowsInThePagesAtOnce)
{
    // The view is opened on the host, yet reaches the controls of the embedded pages.
    DialogView d(host);
    Load(Type(SampleProject::Commuter));
    EXPECT_EQ("55", d.Text(IDC_RATIO_MALES));
    EXPECT_EQ(5500, d.Position(IDC_SPIN_RATIO_MALES));
    EXPECT_TRUE(d.IsEnabled(IDC_SIZE_PROFILE_MALES));

    // Loads over the commuter without creating the pages again, so texts, spin positions and
    // enabled states all have to be replaced.
    Load(Type(SampleProject::Tourist));
    EXPECT_EQ("50", d.Text(IDC_RATIO_MALES));
    EXPECT_EQ(5000, d.Position(IDC_SPIN_RATIO_MALES)) << "the spins step from the loaded shares";
    EXPECT_FALSE(d.IsEnabled(IDC_SIZE_PROFILE_MALES));
    d.SelectTab("Profile");
    EXPECT_TRUE(d.IsChecked(IDC_PROFILE_USER));
    EXPECT_EQ(SampleProject::SlowWalkers, Selected(d, IDC_FLAT_GROUND_PROFILE));
    EXPECT_EQ(LeisureStairs, Selected(d, IDC_STAIRS_DOWN_PROFILE));

    Entity_Type& wheelchair = Type(SampleProject::WheelchairUser);
    // Has to be set before loading, as the pages take their enabled state from the object they are
    // given.
    wheelchair.SetSystemImmutable(true);
    Load(wheelchair);
    // The Profile page is still in front from the previous object, so this also shows that a load
    // reaches the page currently shown.
    EXPECT_FALSE(d.IsEnabled(IDC_ENTITY_PROFILE));
    EXPECT_TRUE(d.IsChecked(IDC_PROFILE_SYSTEM));
    d.SelectTab("Appearance");
    EXPECT_FALSE(d.IsEnabled(IDC_RATIO_MALES));
    EXPECT_TRUE(d.IsChecked(IDC_PRM));
}

TEST_F(EmbeddedSheetTest, WritingBackGivesTheWorkingCopyThePagesValues)
{
    DialogView d(host);
    Entity_Type& tourist = Type(SampleProject::Tourist);
    // Edits go into a copy, as in the editor, and the tourist itself stays unchanged to serve as
    // the base of the expected values.
    const std::unique_ptr<Entity_Type> copy = Snapshot(tourist);
    Load(*copy);
    d.Spin(IDC_SPIN_RATIO_FEMALES, 2);
    d.Check(IDC_PRM);
    // Leaving the page saves its controls.
    d.SelectTab("Profile");
    // 1 is the direction from the pages to the object.
    sheet.TransObjectData(copy.get(), 1);

    auto expected = Snapshot(tourist);
    // Two steps up for the females take the tourist's 50 to 50.02, and the coupling takes the
    // males to 49.98.
    expected->SetGenderRatio(Share(49.98), Share(50.02));
    expected->m_isPRM = true;
    EXPECT_TRUE(expected->IsEqualTo(*copy));
}

TEST(EntityTypePropertySheet, IsCreatableWithItsTwoPagesAndRefusesOtherObjects)
{
    // Creates the sheet from its runtime class alone, without a caption or a parent. The result is
    // a CObject owned by the unique_ptr, so the cast below only looks at it.
    const std::unique_ptr<CObject> created(RUNTIME_CLASS(CEntityTypePropertySheet)->CreateObject());
    auto* sheet = dynamic_cast<CEntityTypePropertySheet*>(created.get());
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(2, sheet->GetPageCount());
    EXPECT_FALSE(sheet->CanGroupEdit());
    // The sheet names no main page, and asking for one has to answer nullptr.
    EXPECT_EQ(nullptr, sheet->GetPropertyPage(CKivUIDataClonePropertySheet::e_main));
    CSize size;
    EXPECT_TRUE(sheet->DoPageResize(&size, nullptr, &sheet->m_appearancePage));
    EXPECT_EQ(CSize(522, 564), size);
    KivoraTest::RecordingDataFactory factory;
    // A speed profile is no entity type, so the sheet has to throw and not treat it as one.
    EXPECT_THROW(sheet->TransObjectData(factory.Find<CSpeedProfile>(SampleProject::SlowWalkers), 0),
                 Vantel::Exception::StandardException);
}

// The data-clones editor on entity types, as a user meets it.
class EntityTypeEditorTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    // Ties the sheet to the class of Entity_Type, so the editor shows this sheet when it is opened
    // for that class.
    EntityTypeEditorTest() { Register<CEntityTypePropertySheet>(Entity_Type::GetThisSmartTimeClass()); }
    // Opens the editor for entity types with the given one as the first object shown.
    INT_PTR OpenOn(Entity_Type& type) { return Open(Entity_Type::GetThisSmartTimeClass(), 0, false, &type); }
    Entity_Type& Type(const char* name) { return *factory.Find<Entity_Type>(name); }
};

// Shared by the tests that start with an object whose shares the page refuses.
constexpr const char* MaleShareOutOfRange = "Please enter a male gender ratio between zero and 100%.";

TEST_F(EntityTypeEditorTest, AFirstObjectThePagesRefuseIsShownOnItsPageAndNothingIsWritten)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // 150 and -50 add up to 100, so the total is right and only the range check can refuse them.
    commuter.SetGenderRatio(Share(150), Share(-50));
    const std::unique_ptr<Entity_Type> before(static_cast<Entity_Type*>(commuter.Clone()));
    // Told once as the editor opens on it, and again when the user tries to leave the page.
    ui.ExpectMessageBox(MaleShareOutOfRange).Caption("Error");
    ui.ExpectMessageBox(MaleShareOutOfRange).Caption("Error");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        // The refused values are shown as they are, so the user can see what to correct.
        EXPECT_EQ("150", d.Text(IDC_RATIO_MALES));
        d.SelectTab("Profile");
        EXPECT_TRUE(d.IsVisible(IDC_RATIO_MALES)) << "the page that refuses stays in front";
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, OpenOn(commuter));
    // After the cancel nothing may be committed, no write recorded and the object unchanged,
    // although it was invalid from the start.
    EXPECT_FALSE(editor.IsCommitted());
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_TRUE(before->IsEqualTo(commuter));
}

TEST_F(EntityTypeEditorTest, EveryPageOfTheFirstObjectShowsItsValuesOnceCorrected)
{
    Entity_Type& commuter = Type(SampleProject::Commuter);
    commuter.SetGenderRatio(Share(150), Share(-50));
    // One message only, on opening. Both shares are corrected before the tab is changed, so
    // leaving the page raises no second one.
    ui.ExpectMessageBox(MaleShareOutOfRange).Caption("Error");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SetText(IDC_RATIO_MALES, "60");
        d.SetText(IDC_RATIO_FEMALES, "40");
        d.SelectTab("Profile");
        // One of the two radios has to be on. With both off, the second page would never have
        // received the object after the refusal on the first.
        EXPECT_TRUE(d.IsChecked(IDC_PROFILE_USER) || d.IsChecked(IDC_PROFILE_SYSTEM)) << "the page was loaded";
        d.Ok();
    });
    EXPECT_EQ(IDOK, OpenOn(commuter));
    Share male;
    Share female;
    // Fills both arguments with the stored shares, which have to be the typed ones.
    commuter.GetGenderRatio(male, female);
    EXPECT_EQ(Share(60), male);
    EXPECT_EQ(Share(40), female);
}

TEST_F(EntityTypeEditorTest, AnExportedEntityTypeImportsWithEveryReferenceItHad)
{
    KivoraTest::TemporaryFolder folder;
    const std::string path = folder.File("commuter.exp");
    Entity_Type& commuter = Type(SampleProject::Commuter);
    // Makes sure there is a reference to follow; otherwise the comparison further down could pass
    // with two null pointers.
    ASSERT_NE(nullptr, commuter.GetEntitySizeProfileMales());
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        // The click opens the file dialog at once, so its answer has to be prepared before each
        // click. The import reads the same path that the export has just written.
        ui.ExpectFileDialog().Saving().Answer(path);
        d.Click(IDC_CLONES_EXPORT);
        ui.ExpectFileDialog().Saving(false).Answer(path);
        d.Click(IDC_CLONES_IMPORT);
        EXPECT_EQ(SampleProject::AdultMales, Selected(d, IDC_SIZE_PROFILE_MALES));
        d.Ok();
    });
    EXPECT_EQ(IDOK, OpenOn(commuter));
    Entity_Type* imported = nullptr;
    // The pool holds the original as well, so that one is skipped. The import is recognised by a
    // description that starts with the commuter's, which allows for something added at the end.
    for (CGenericObject* object : *factory.Database().GetPool(Entity_Type::GetThisSmartTimeClass()))
        if (object != &commuter && object->GetDescription().Find(SampleProject::Commuter) == 0)
            imported = static_cast<Entity_Type*>(object);
    ASSERT_NE(nullptr, imported);
    // Compares pointers: the import has to refer to the same objects of this project, not to equal
    // copies of them.
    EXPECT_EQ(commuter.GetEntitySizeProfileMales(), imported->GetEntitySizeProfileMales());
    EXPECT_EQ(commuter.GetEntitySizeProfileFemales(), imported->GetEntitySizeProfileFemales());
    EXPECT_EQ(commuter.GetLuggageSizeProfile(), imported->GetLuggageSizeProfile());
    // The descriptions may differ, so they are made equal first and the comparison covers
    // everything else.
    imported->SetDescription(commuter.GetDescription());
    EXPECT_TRUE(imported->IsEqualTo(commuter));
}

TEST_F(EntityTypeEditorTest, ReferencesToAnotherProjectsObjectsAreClearedAndNamedInOneMessage)
{
    KivoraTest::TemporaryFolder folder;
    const std::string path = folder.File("elsewhere.exp");
    Entity_Type& commuter = Type(SampleProject::Commuter);
    const std::unique_ptr<Entity_Type> elsewhere(static_cast<Entity_Type*>(commuter.Clone()));
    // Made on the spot and never added to the factory's database, so the reference written to the
    // file finds no match on import.
    CSizeProfileEntity foreignMales;
    elsewhere->SetEntitySizeProfileMales(&foreignMales);
    {
        // The inner block ends the life of the file object, which closes the file before the
        // import opens it.
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(ObjectFile::Write(file, *Entity_Type::GetThisSmartTimeClass(), *elsewhere));
    }
    ui.ExpectMessageBox("The file refers to objects this project does not have. These references were cleared: "
                        "MaleSizeProfile.")
        .Caption("Error");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        ui.ExpectFileDialog().Saving(false).Answer(path);
        d.Click(IDC_CLONES_IMPORT);
        // Only the reference to the males' profile is cleared. The females' one belongs to this
        // project and has to be found again.
        EXPECT_EQ(SampleProject::AdultFemales, Selected(d, IDC_SIZE_PROFILE_FEMALES)) << "the others are kept";
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, OpenOn(commuter));
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(EntityTypeEditorTest, TheSystemSpeedProfilesOfferedAreThoseOfTheObjectShown)
{
    factory.Database().SetDatabaseVersion(1);
    Entity_Type& tourist = Type(SampleProject::Tourist);
    const CString touristKey = tourist.GetDistributionKey();
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        // The page is opened on the commuter first and the tourist selected afterwards, so a list
        // filled for the commuter has to be replaced when the object changes.
        d.SelectTab("Profile");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::Tourist);
        d.Click(IDC_PROFILE_SYSTEM);
        EXPECT_EQ(Texts({GeneralFlat, LeisureFlat}), d.Items(IDC_SYSTEM_SPEED_PROFILE))
            << "the leisure travellers' profiles, not the commuters'";
        d.Ok();
    });
    EXPECT_EQ(IDOK, OpenOn(Type(SampleProject::Commuter)));
    EXPECT_TRUE(tourist.m_useSystemSpeedProfiles);
    // The source changed but no profile was picked, so the key has to be the one the tourist had
    // before.
    EXPECT_EQ(touristKey, tourist.GetDistributionKey()) << "no commuter's key the user never chose";
}

TEST_F(EntityTypeEditorTest, ChangingTheEntityProfileWithTheProjectsProfilesKeepsTheSystemKey)
{
    Entity_Type& tourist = Type(SampleProject::Tourist);
    // The tourist uses the project's speed profiles, so this key is stored without being in use. A
    // change of entity profile clears the key only while the system source is chosen; here it has
    // to survive.
    tourist.SetDistributionKey("SP_LEISURE_FLAT");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectTab("Profile");
        d.SelectItem(IDC_ENTITY_PROFILE, "UK Commuters");
        d.Ok();
    });
    EXPECT_EQ(IDOK, OpenOn(tourist));
    EXPECT_EQ(CString("UK Commuters"), tourist.GetProfile());
    EXPECT_EQ(CString("SP_LEISURE_FLAT"), tourist.GetDistributionKey());
}

} // namespace
