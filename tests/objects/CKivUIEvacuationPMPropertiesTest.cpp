// The pre-movement page in a sheet of its own, transferred the way the evacuation zone's sheet does it: each edited
// object keeps a pre-movement time; one object is always written back, a group only when the user changed something
// on the page, and then every object gets the page's time.

#include "objects/CKivUIEvacuationPMProperties.h"

#include "platform/kivora/CEvacuationPremovementTime.h"
#include "platform/kivora/Delay_Point.h"
#include "resources/tables/EvacuationPremovementPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/OnePageSheet.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Time = CEvacuationPremovementTime;

// The zones' times, by object; the zones themselves come with the evacuation zone's editor.
std::map<const CGenericObject*, Time>& Times()
{
    // Created on first use and shared by the tests and the transfer functions. The key is the
    // object's address, and looking up an object that has no entry adds one with a default time.
    static std::map<const CGenericObject*, Time> times;
    return times;
}

// Fills the page's members first and calls ShowFields last, so that what is shown comes from the
// new time and not from the one before.
void Load(CKivUIEvacuationPMProperties& page, const Time& time)
{
    page.m_type = time.m_type;
    page.m_scenario = time.m_scenario;
    page.m_alertness = time.m_alertness;
    page.m_familiarity = time.m_familiarity;
    page.m_buildingType = time.m_buildingType;
    page.m_staffTraining = time.m_staffTraining;
    page.m_alarmType = time.m_alarmType;
    page.m_minimum = time.m_minimum;
    page.m_mean = time.m_mean;
    page.m_maximum = time.m_maximum;
    page.ShowFields();
}

// The reverse of Load. It copies the whole page, categories and delays alike, whichever type is
// chosen, so a time saved as custom still carries the categories that were picked earlier.
void Save(const CKivUIEvacuationPMProperties& page, Time& time)
{
    time.m_type = page.m_type;
    time.m_scenario = page.m_scenario;
    time.m_alertness = page.m_alertness;
    time.m_familiarity = page.m_familiarity;
    time.m_buildingType = page.m_buildingType;
    time.m_staffTraining = page.m_staffTraining;
    time.m_alarmType = page.m_alarmType;
    time.SetDelays(page.m_minimum, page.m_mean, page.m_maximum);
}

// The two functions the one-page sheet is given for its data: One for a single object, Many for a
// group. Both return 1 on every path, including the one where a group is left unwritten.
struct PremovementTransfer
{
    static int One(CKivUIEvacuationPMProperties& page, CGenericObject* object, UIObjectTransferDirection direction)
    {
        if (direction == e_objectToControls)
            Load(page, Times()[object]);
        else
            Save(page, Times()[object]);
        return 1;
    }
    static int Many(CKivUIEvacuationPMProperties& page, CGenericObjectArray* objects,
                    UIObjectTransferDirection direction)
    {
        if (direction == e_objectToControls) {
            // A group shows the time of its first object, whatever the others hold, so the array
            // must not be empty.
            Load(page, Times()[objects->ElementAt(0)]);
            return 1;
        }
        // Without this check, OK on an untouched group would copy the first object's time over all
        // the others. Leaving still returns 1, since nothing to write is no failure.
        if (!page.m_changed) return 1;
        // Every object gets the complete page, not just the field that was changed. Typing a new
        // mean therefore also replaces the type, the categories and the other two delays of each
        // object.
        for (CGenericObject* object : *objects)
            Save(page, Times()[object]);
        return 1;
    }
};

using PremovementSheet = KivoraTest::OnePageSheet<CKivUIEvacuationPMProperties, PremovementTransfer>;

// Leaves the type and the remaining categories as a new time has them; the enabling test expects
// the category radios to be usable with that type.
Time Guidance(int scenario, int alertness, int familiarity = 0)
{
    Time time;
    time.m_scenario = scenario;
    time.m_alertness = alertness;
    time.m_familiarity = familiarity;
    return time;
}

// Leaves the categories at their defaults. Comparing a stored time with Custom(...) therefore
// checks that the categories are still the defaults too, unless the test sets them on the expected
// value.
Time Custom(int minimum, int mean, int maximum)
{
    Time time;
    time.m_type = Time::e_typeCustom;
    time.SetDelays(minimum, mean, maximum);
    return time;
}

// The order matters: EnabledControls, kAllCategories and AllBut all follow it, and their lists are
// compared element by element.
constexpr int kCategoryRadios[] = {IDC_PM_GENERIC_BUILDING,
                                   IDC_PM_MEDICAL_CARE,
                                   IDC_PM_TRANSPORTATION,
                                   IDC_PM_AWAKE,
                                   IDC_PM_SLEEPING,
                                   IDC_PM_MANAGED_OCCUPANCY,
                                   IDC_PM_FAMILIAR,
                                   IDC_PM_UNFAMILIAR,
                                   IDC_PM_B1,
                                   IDC_PM_B2,
                                   IDC_PM_B3,
                                   IDC_PM_M1,
                                   IDC_PM_M2,
                                   IDC_PM_M3,
                                   IDC_PM_A1,
                                   IDC_PM_A2,
                                   IDC_PM_A3};
constexpr int kValueEdits[] = {IDC_PM_MINIMUM, IDC_PM_MEAN, IDC_PM_MAXIMUM};

// The enabled radios of the page, by id; the edits are reported as "values".
std::vector<int> EnabledControls(const DialogView& d)
{
    // The three edits become a single entry 0 at the end, and only when all three are enabled. A
    // page with just one or two of them enabled reports none, so a test that cares about single
    // edits has to ask for each.
    std::vector<int> enabled;
    for (const int radio : kCategoryRadios)
        if (d.IsEnabled(radio)) enabled.push_back(radio);
    if (d.IsEnabled(IDC_PM_MINIMUM) && d.IsEnabled(IDC_PM_MEAN) && d.IsEnabled(IDC_PM_MAXIMUM)) enabled.push_back(0);
    return enabled;
}

std::vector<std::string> Values(const DialogView& d)
{
    return {d.Text(IDC_PM_MINIMUM), d.Text(IDC_PM_MEAN), d.Text(IDC_PM_MAXIMUM)};
}

class PremovementPageTest : public KivoraTest::ObjectSheetHarness<PremovementSheet>
{
protected:
    // Entries are keyed by address, so one left behind could be taken for the time of a later
    // test's object that happens to get the same address.
    ~PremovementPageTest() override { Times().clear(); }
    // Delay points stand in for the zones here. The transfer uses them only as keys into the
    // times.
    Delay_Point& Zone(const char* name) { return *factory.Find<Delay_Point>(name); }
};

// One row of the enabling table: the time stored before the sheet opens, the controls expected to
// be enabled in the order of kCategoryRadios, and the alertness radio expected to be checked,
// which may itself be disabled.
struct EnableCase
{
    const char* name;
    Time stored;
    std::vector<int> enabled;
    int alertnessShown;
};

const std::vector<int> kAllCategories(std::begin(kCategoryRadios), std::end(kCategoryRadios));

// Walks kCategoryRadios rather than the argument, so the result keeps the order the comparison
// needs however the disabled ones are listed.
std::vector<int> AllBut(std::vector<int> disabled)
{
    std::vector<int> enabled;
    for (const int radio : kCategoryRadios)
        if (std::find(disabled.begin(), disabled.end(), radio) == disabled.end()) enabled.push_back(radio);
    return enabled;
}

TEST_F(PremovementPageTest, TheTypeScenarioAndAlertnessDecideWhatIsEnabled)
{
    // Two rows differ from what one might expect. A managed occupancy stored with medical care
    // opens as sleeping, because medical care does not offer it. Transportation disables all
    // alertness radios, yet the stored one, sleeping, stays checked. With a custom time only the
    // edits are enabled, the 0, and the default alertness, awake, is still checked.
    const EnableCase cases[] = {
        {"generic, awake", Guidance(Time::e_genericBuilding, Time::e_awake), kAllCategories, IDC_PM_AWAKE},
        {"generic, sleeping", Guidance(Time::e_genericBuilding, Time::e_sleeping), kAllCategories, IDC_PM_SLEEPING},
        {"generic, managed", Guidance(Time::e_genericBuilding, Time::e_managedOccupancy),
         AllBut({IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR}), IDC_PM_MANAGED_OCCUPANCY},
        {"medical, awake", Guidance(Time::e_medicalCare, Time::e_awake),
         AllBut({IDC_PM_MANAGED_OCCUPANCY, IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR}), IDC_PM_AWAKE},
        {"medical, managed becomes sleeping", Guidance(Time::e_medicalCare, Time::e_managedOccupancy),
         AllBut({IDC_PM_MANAGED_OCCUPANCY, IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR}), IDC_PM_SLEEPING},
        {"transportation", Guidance(Time::e_transportation, Time::e_sleeping),
         AllBut({IDC_PM_AWAKE, IDC_PM_SLEEPING, IDC_PM_MANAGED_OCCUPANCY, IDC_PM_FAMILIAR, IDC_PM_UNFAMILIAR}),
         IDC_PM_SLEEPING},
        {"custom", Custom(10, 20, 30), {0}, IDC_PM_AWAKE},
    };
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Delay_Point& zone = Zone(SampleProject::TicketBarriers);
        // Every row uses the same zone, so its time is replaced before each edit and nothing of
        // the previous row remains.
        Times()[&zone] = c.stored;
        EXPECT_EQ(IDCANCEL, Edit(zone, [&c](DialogView& d) {
                      EXPECT_EQ(c.enabled, EnabledControls(d));
                      EXPECT_TRUE(d.IsChecked(c.alertnessShown));
                      d.Cancel();
                  }));
    }
}

TEST_F(PremovementPageTest, ChoosingMedicalCareMovesAManagedOccupancyToSleeping)
{
    Delay_Point& zone = Zone(SampleProject::TicketBarriers);
    Times()[&zone] = Guidance(Time::e_genericBuilding, Time::e_managedOccupancy);
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  d.Click(IDC_PM_MEDICAL_CARE);
                  // The move happens at the click, not at OK: the managed radio is disabled by the
                  // new scenario, and the check has to go to one that medical care still allows.
                  EXPECT_TRUE(d.IsChecked(IDC_PM_SLEEPING));
                  EXPECT_FALSE(d.IsEnabled(IDC_PM_MANAGED_OCCUPANCY));
                  d.Ok();
              }));
    EXPECT_EQ(Time::e_medicalCare, Times()[&zone].m_scenario);
    EXPECT_EQ(Time::e_sleeping, Times()[&zone].m_alertness);
}

// The stand-in's figures: a generic building, awake and familiar, B1 M1 A1 is 30, 60, 120 seconds; with B3 it is
// 50, 105, 210.
TEST_F(PremovementPageTest, CategoriesDeriveTheValuesAndCustomKeepsTheLastOnesToEdit)
{
    Delay_Point& zone = Zone(SampleProject::TicketBarriers);
    Times()[&zone] = Custom(1, 2, 3);
    // Stores 1, 2, 3 under the guidance type, values that do not fit the categories. Seeing 30,
    // 60, 120 on opening then proves that the page derived them instead of showing the stored
    // ones.
    Times()[&zone].m_type = Time::e_typeGuidance;
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  EXPECT_EQ("British Standard PD 7974-6", d.Text(IDC_PM_TYPE));
                  EXPECT_EQ((std::vector<std::string>{"30", "60", "120"}), Values(d));
                  d.Click(IDC_PM_B3);
                  EXPECT_EQ((std::vector<std::string>{"50", "105", "210"}), Values(d));
                  // Choosing custom keeps the last derived values, 50, 105, 210, as the start for
                  // typing, and swaps which controls can be used: the edits open and the
                  // categories close.
                  d.SelectItem(IDC_PM_TYPE, "Custom");
                  for (const int edit : kValueEdits)
                      EXPECT_TRUE(d.IsEnabled(edit)) << edit;
                  EXPECT_FALSE(d.IsEnabled(IDC_PM_B1));
                  EXPECT_EQ((std::vector<std::string>{"50", "105", "210"}), Values(d));
                  d.SetText(IDC_PM_MINIMUM, "45");
                  d.Ok();
              }));
    // The typed 45 replaces the minimum and the other two stay as derived with B3. The building
    // type is 2 because B3, the third choice counted from 0, is saved although its radio was
    // disabled by then.
    Time expected = Custom(45, 105, 210);
    expected.m_buildingType = 2;
    EXPECT_EQ(expected, Times()[&zone]);
}

TEST_F(PremovementPageTest, ValuesBeyondADayAreRefusedMinimumFirst)
{
    Delay_Point& zone = Zone(SampleProject::TicketBarriers);
    for (const int edit : kValueEdits) {
        SCOPED_TRACE(edit);
        // Restored for each edit, so only the value under test is out of range: 86401, one second
        // above the limit.
        Times()[&zone] = Custom(10, 20, 30);
        ui.ExpectMessageBox("Please enter an integer between 0 and 86400.");
        EXPECT_EQ(IDCANCEL, Edit(zone, [edit](DialogView& d) {
                      d.SetText(edit, "86401");
                      d.Ok();
                      EXPECT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
        EXPECT_EQ(Custom(10, 20, 30), Times()[&zone]);
    }
    // Two values too large: the minimum's refusal comes first, then, once it is put right, the maximum's.
    ui.ExpectMessageBox("Please enter an integer between 0 and 86400.");
    ui.ExpectMessageBox("Please enter an integer between 0 and 86400.");
    // The zone still holds 10, 20, 30 from the cancelled edits above. The maximum is typed first
    // but the minimum is refused first, so the order of checking follows the page and not the
    // typing. The last value, 86400, is the limit itself and is accepted.
    EXPECT_EQ(IDOK, Edit(zone, [](DialogView& d) {
                  d.SetText(IDC_PM_MAXIMUM, "90000");
                  d.SetText(IDC_PM_MINIMUM, "86401");
                  d.Ok();
                  EXPECT_TRUE(d.HasFocus(IDC_PM_MINIMUM));
                  d.SetText(IDC_PM_MINIMUM, "5");
                  d.Ok();
                  EXPECT_TRUE(d.HasFocus(IDC_PM_MAXIMUM));
                  d.SetText(IDC_PM_MAXIMUM, "86400");
                  d.Ok();
              }));
    EXPECT_EQ(Custom(5, 20, 86400), Times()[&zone]);
}

// Showing the values sends the edits' change notifications too; only the user's changes may count, or a group
// opened and closed with OK would get the first zone's time everywhere.
TEST_F(PremovementPageTest, AGroupIsWrittenOnlyAfterTheUserChangedThePage)
{
    Delay_Point& barriers = Zone(SampleProject::TicketBarriers);
    Delay_Point& desk = Zone(SampleProject::InformationDesk);
    // One way of using the page before OK. The member written tells whether the second zone is
    // expected to receive the page's time or to keep its own.
    struct Case
    {
        const char* name;
        Time first;
        std::function<void(DialogView&)> act;
        bool written;
    };
    const Time generic = Guidance(Time::e_genericBuilding, Time::e_sleeping, 1);
    const Case cases[] = {
        {"untouched, categories", generic, [](DialogView&) {}, false},
        {"untouched, custom", Custom(1, 2, 3), [](DialogView&) {}, false},
        {"category clicked", generic, [](DialogView& d) { d.Click(IDC_PM_TRANSPORTATION); }, true},
        {"type chosen", generic, [](DialogView& d) { d.SelectItem(IDC_PM_TYPE, "Custom"); }, true},
        {"value typed", Custom(1, 2, 3), [](DialogView& d) { d.SetText(IDC_PM_MEAN, "4"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both zones are set again for each case, since a case that writes leaves them with the
        // same time, and the next one needs them to differ.
        Times()[&barriers] = c.first;
        Times()[&desk] = Custom(7, 8, 9);
        EXPECT_EQ(IDOK, Edit({&barriers, &desk}, [&c](DialogView& d) {
                      c.act(d);
                      d.Ok();
                  }));
        // The two checks belong together. When nothing is written the desk must still hold 7, 8, 9
        // and so differ from the barriers; when the page is written it must have lost that time
        // and match the barriers completely, so a half-copied time fails.
        EXPECT_EQ(c.written, Times()[&desk] == Times()[&barriers]);
        EXPECT_EQ(c.written, !(Times()[&desk] == Custom(7, 8, 9)));
    }
}

TEST_F(PremovementPageTest, CancelWritesNothing)
{
    Delay_Point& zone = Zone(SampleProject::TicketBarriers);
    Times()[&zone] = Custom(10, 20, 30);
    EXPECT_EQ(IDCANCEL, Edit(zone, [](DialogView& d) {
                  d.SetText(IDC_PM_MEAN, "25");
                  // Going back to guidance makes the page derive other values, and this too has to
                  // be thrown away by Cancel together with the typed mean.
                  d.SelectItem(IDC_PM_TYPE, "British Standard PD 7974-6");
                  d.Cancel();
              }));
    EXPECT_EQ(Custom(10, 20, 30), Times()[&zone]);
}

TEST_F(PremovementPageTest, AnImmutableZoneShowsEveryControlDisabled)
{
    Delay_Point& zone = Zone(SampleProject::TicketBarriers);
    zone.SetSystemImmutable(true);
    Times()[&zone] = Custom(10, 20, 30);
    EditInClones(zone, [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_PM_TYPE));
        // An empty list means that no category radio is enabled and that not all three edits are.
        // The loop below asks for each edit, since a single enabled one would not appear in the
        // list.
        EXPECT_EQ(std::vector<int>{}, EnabledControls(d));
        for (const int edit : kValueEdits)
            EXPECT_FALSE(d.IsEnabled(edit)) << edit;
        d.Cancel();
    });
}

} // namespace
