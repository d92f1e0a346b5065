// The delay-point parameters page in a sheet laid out as the delay-point editor's tabs are, which owns the
// entity-delay rows and writes down what the page asks of it: what the decision and dispersion show, the maximum
// time's range, the delays a group shares, fixed links and the Links tab, a group table, a full single save and
// Cancel.

#include "objects/Delay_Dialog.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/DelayPointPageSheet.h"
#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/AssociationControl.h"
#include "resources/tables/CapacitySection.h"
#include "resources/tables/DelayPointEditor.h"
#include "tests/objects/CapacitySectionTest.h"
#include "tests/support/EntityDelayChecks.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;

constexpr const char* NoLinkOption =
    "Please specify a routing behaviour under the Link Properties for this Delay Point.";
// The standard range message of a single-precision number.
constexpr const char* MaxTimeRange = "Please enter a number between 0 and 1e+07.";

// The tabs after "Parameters", each an empty page, so that "Links" is the third tab as in the delay-point editor.
constexpr UINT AdditionalTemplate = 69050;
// The four pages are added in a fixed order, "Parameters" 0, "Additional Parameters" 1, "Links" 2
// and "Dispersion" 3, and the tests address tabs by these indexes.
constexpr UINT LinksTemplate = 69051;
constexpr UINT DispersionTemplate = 69052;

// A property sheet hosts each page as a child window and takes the tab's text from the caption, so
// both styles are needed even though the pages hold no controls.
constexpr Resources::DialogTemplate kDialogs[] = {
    {AdditionalTemplate, "Additional Parameters", WS_CHILD | WS_CAPTION, 0, {0, 0, 100, 50}, {8, "MS Shell Dlg"}, {}},
    {LinksTemplate, "Links", WS_CHILD | WS_CAPTION, 0, {0, 0, 100, 50}, {8, "MS Shell Dlg"}, {}},
    {DispersionTemplate, "Dispersion", WS_CHILD | WS_CAPTION, 0, {0, 0, 100, 50}, {8, "MS Shell Dlg"}, {}},
};
// The table must stand above the registrar: objects at namespace scope in one source file are
// constructed in the order they are defined, and the registrar is given this table. Both are ready
// before a test body builds a sheet.
const Resources::ResourceTable kTable{"delay page test sheet", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// What the page asked of its sheet, in order: "dispersion on|off" and "links M".
// The mode the point's routing keeps.
int LinkOption(const Delay_Point& point)
{
    // The cast lets checks that hold a const point call a getter that is not const. The flag is
    // the one SetLinkOption writes with, so both sides address the same setting.
    return const_cast<Delay_Point&>(point).GetLinkPropertyMode(true);
}

// Log of the requests the page makes to its sheet, kept outside the sheet because the tests read
// it after Edit has returned.
std::vector<std::string>& SheetCalls()
{
    // A function-local static lives for the whole test run, so entries would pass from one test to
    // the next if the DelayPageTest constructor did not clear them.
    static std::vector<std::string> calls;
    return calls;
}

class DelayPageSheet : public CKivUIDataClonePropertySheet, public DelayPointPageSheet
{
public:
    DelayPageSheet()
    {
        // The order of the AddEnabledPage calls fixes the tab indexes. Inserting a page before
        // "Links" or "Dispersion" would make IsTabEnabled look at the wrong tab.
        AddEnabledPage(&m_page, true);
        for (CKivUIDataClonesPropertyPage* page : {&m_additional, &m_links, &m_dispersion})
            AddEnabledPage(page, true);
        // Publishes the page for code that has no sheet at hand. There is one slot, so a second
        // sheet alive at the same time would replace the first one's page, and destroying either
        // would clear it.
        s_page = &m_page;
    }
    // The one owner of the entity-delay rows; the page only points at them.
    ~DelayPageSheet() override
    {
        // The pointer is cleared first so that nothing finds the page while it is being torn down.
        // The rows are then destroyed in the destructor's body, when the page and the array it
        // points at are both still whole.
        s_page = nullptr;
        m_entityDelayItems.RecurseDestroy();
    }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        // The pointer form of dynamic_cast turns an object of another type into null instead of
        // throwing, so the page is handed null in that case. The array road below does no such
        // conversion.
        return m_page.TransObjectData(dynamic_cast<Delay_Point*>(object), PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        // The array goes on as it is, which leaves the type check to the page. The last test
        // depends on this: a cast or filter here would hide the std::bad_cast it expects.
        return m_page.TransObjectArrayData(objects, PageTransferDirection(direction));
    }
    bool CanGroupEdit() override { return true; }
    // Logs before it switches the tab, so a test can check both that the page asked and that the
    // tab followed.
    void ShowFocalDistributionTab(bool show) override
    {
        SheetCalls().push_back(show ? "dispersion on" : "dispersion off");
        EnablePage(&m_dispersion, show);
    }
    // Only the mode is logged, and no tab is touched here. A change of the Links tab seen by a
    // test therefore does not come from this call, and the log and the tab state have to be
    // checked separately.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override
    {
        SheetCalls().push_back("links " + std::to_string(properties.LinkPropertyMode));
    }

    // Valid only while a sheet exists, and null otherwise. Lambdas given to Edit receive a
    // DialogView and not the sheet, so PlaceOf gets at the page's windows this way.
    static inline Delay_Dialog* s_page = nullptr;

private:
    // Must stay declared before the page, which stores its address: members are constructed in
    // this order and destroyed in reverse, so the array outlives the page that points at it.
    CGenericObjectArray m_entityDelayItems;
    Delay_Dialog m_page{&m_entityDelayItems};
    CKivUIDataClonesPropertyPage m_additional{AdditionalTemplate};
    CKivUIDataClonesPropertyPage m_links{LinksTemplate};
    CKivUIDataClonesPropertyPage m_dispersion{DispersionTemplate};
};

constexpr int LinksTab = DelayPointPageSheet::LinksTab;

// Gives a control's rectangle in screen coordinates, so two results are comparable only while the
// sheet stays where it is. Call it from inside an edit, when the page and its controls exist.
CRect PlaceOf(int control)
{
    CRect place;
    DelayPageSheet::s_page->GetDlgItem(control)->GetWindowRect(&place);
    return place;
}

// Takes a plain integer and not an enumerator so that a test can also store -1, a point for which
// no option has been chosen.
void SetLinkOption(Delay_Point& point, std::int32_t mode)
{
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    point.SetLinkPropertyMode(option, true);
}

// Fixture for the tests below: sample points and types are looked up by name, and new points are
// added to the same project. The lookups that return references dereference the result at once, so
// the name has to exist in the sample project.
class DelayPageTest : public KivoraTest::ObjectSheetHarness<DelayPageSheet>
{
protected:
    DelayPageTest() { SheetCalls().clear(); }

    Delay_Point& Barriers() { return *factory.Find<Delay_Point>(SampleProject::TicketBarriers); }
    Delay_Point& Desk() { return *factory.Find<Delay_Point>(SampleProject::InformationDesk); }
    Delay_Point& NewPoint(const char* name)
    {
        return *KivoraTest::Build<Delay_Point>(name).AddTo(*factory.GetProjectDatabase());
    }
    Entity_Type* Type(const char* name) { return factory.Find<Entity_Type>(name); }
    CDelayProfile* Profile(const char* name) { return factory.Find<CDelayProfile>(name); }
};

// Runs each of its tests on both roads, Modal and Clones, which must lead to the same stored
// values. Tests that read tabs throughout use the plain fixture.
class DelayPageRoadTest : public DelayPageTest, public testing::WithParamInterface<SheetRoad>
{
};

TEST_P(DelayPageRoadTest, TheDecisionShowsTheMaximumTimeAndTheDispersionItsParameter)
{
    Delay_Point& desk = Desk();
    // Guards the starting point: every visibility check below assumes Boltzmann and Distance, so a
    // changed sample stops the test here and not in a misleading place. The stored numbers follow
    // the order of the list items, with Distance 0 and Boltzmann 1.
    ASSERT_EQ(1, desk.m_dispersion) << "Boltzmann";
    ASSERT_EQ(0, desk.m_decision) << "Distance";
    EXPECT_EQ(
        IDCANCEL, EditOn(GetParam(), desk, [](DialogView& d) {
            EXPECT_EQ((std::vector<std::string>{"Distance", "Time", "Time and Distance"}), d.Items(IDC_DELAY_DECISION));
            EXPECT_EQ((std::vector<std::string>{"Linear", "Boltzmann"}), d.Items(IDC_DELAY_DISPERSION));
            EXPECT_FALSE(d.IsVisible(IDC_DELAY_MAX_TIME));
            EXPECT_EQ("Ratio", d.Text(IDC_DELAY_FACTOR_LABEL));
            EXPECT_TRUE(d.IsVisible(IDC_DELAY_RATIO));
            EXPECT_FALSE(d.IsVisible(IDC_DELAY_FACTOR));
            // The ratio and the factor share one spot on the page, so exactly one of them may be
            // visible. The label changes with them, "Ratio" for Boltzmann and "Factor" for Linear.
            EXPECT_EQ(PlaceOf(IDC_DELAY_FACTOR), PlaceOf(IDC_DELAY_RATIO));
            EXPECT_EQ("0.5", d.Text(IDC_DELAY_RATIO));

            struct Decision
            {
                const char* item;
                bool timed;
            };
            // Only "Time and Distance" uses a maximum time; "Time" alone does not. The loop starts
            // with the shown case because the page opens with the controls hidden, so the two
            // later rounds prove that they are hidden again.
            for (const Decision& c :
                 {Decision{"Time and Distance", true}, Decision{"Time", false}, Decision{"Distance", false}}) {
                SCOPED_TRACE(c.item);
                d.SelectItem(IDC_DELAY_DECISION, c.item);
                for (const int control : {IDC_DELAY_MAX_TIME_LABEL, IDC_DELAY_MAX_TIME, IDC_DELAY_SECONDS})
                    EXPECT_EQ(c.timed, d.IsVisible(control)) << control;
            }
            // The dispersion was Boltzmann until here, so this selection swaps the two edits and
            // the label.
            d.SelectItem(IDC_DELAY_DISPERSION, "Linear");
            EXPECT_EQ("Factor", d.Text(IDC_DELAY_FACTOR_LABEL));
            EXPECT_TRUE(d.IsVisible(IDC_DELAY_FACTOR));
            EXPECT_FALSE(d.IsVisible(IDC_DELAY_RATIO));
            d.Cancel();
        }));
}

TEST_P(DelayPageRoadTest, AMaximumTimeOutOfRangeIsRefusedWhileItIsHidden)
{
    Delay_Point& desk = Desk();
    const float before = desk.m_maxTime;
    // The expectation has to be set before the sheet opens, since the box appears inside the edit.
    // The value typed below, 20000000, is 2e+07 and so twice the upper limit.
    ui.ExpectMessageBox(MaxTimeRange);
    EXPECT_EQ(IDCANCEL, EditOn(GetParam(), desk, [](DialogView& d) {
                  d.SelectItem(IDC_DELAY_DECISION, "Time and Distance");
                  d.SetText(IDC_DELAY_MAX_TIME, "20000000");
                  // Hides the edit again with the bad value still in it. The range check must
                  // cover hidden edits too, or OK would close the sheet and the result would be
                  // IDOK.
                  d.SelectItem(IDC_DELAY_DECISION, "Distance");
                  // A failed ASSERT leaves only this lambda, not the test, so the checks after
                  // EditOn still run.
                  ASSERT_FALSE(d.IsVisible(IDC_DELAY_MAX_TIME));
                  d.Ok();
                  EXPECT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(before, desk.m_maxTime);
}

TEST_P(DelayPageRoadTest, AFixedLinksPointSpecifiesLinksAndItsLinksTabStaysDisabled)
{
    Delay_Point& desk = Desk();
    desk.m_fixedLinks = true;
    // Starts from a different option on purpose: the specified links seen on the page and after OK
    // can then only come from the fixed-links flag.
    SetLinkOption(desk, CLinkRoutingProperties::e_noChange);
    EXPECT_EQ(
        IDOK, EditOn(GetParam(), desk, [](DialogView& d) {
            EXPECT_TRUE(d.IsChecked(IDC_DELAY_LINK_SPECIFY));
            for (const int radio : {IDC_DELAY_LINK_NO_CHANGE, IDC_DELAY_LINK_FINAL_DESTINATION, IDC_DELAY_LINK_SPECIFY})
                EXPECT_FALSE(d.IsEnabled(radio)) << radio;
            // The tab checks are made on the modal road only, while the radio buttons and the
            // saved option are checked on both.
            if (GetParam() == SheetRoad::Modal) {
                EXPECT_FALSE(d.IsTabEnabled(LinksTab));
                // Changing the decision is a likely moment for the page to work out its tabs
                // again, and the Links tab must not come back on although "specify" is checked.
                d.SelectItem(IDC_DELAY_DECISION, "Time");
                EXPECT_FALSE(d.IsTabEnabled(LinksTab)) << "a decision change keeps the rule";
            }
            d.Ok();
        }));
    // OK stores the forced option even though the user could not click any of the radio buttons:
    // no change before, specified links after.
    EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, desk.GetLinkPropertyMode(true));
}

INSTANTIATE_TEST_SUITE_P(Roads, DelayPageRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             return KivoraTest::RoadName(info.param);
                         });

TEST_F(DelayPageTest, TheLinkOptionSwitchesTheLinksTabAndTellsTheSheet)
{
    Delay_Point& desk = Desk();
    SetLinkOption(desk, CLinkRoutingProperties::e_noChange);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  EXPECT_FALSE(d.IsTabEnabled(LinksTab));
                  d.Click(IDC_DELAY_LINK_SPECIFY);
                  EXPECT_TRUE(d.IsTabEnabled(LinksTab));
                  d.SelectItem(IDC_DELAY_DECISION, "Time");
                  EXPECT_TRUE(d.IsTabEnabled(LinksTab));
                  d.Click(IDC_DELAY_LINK_FINAL_DESTINATION);
                  EXPECT_FALSE(d.IsTabEnabled(LinksTab));
                  d.Ok();
              }));
    // Two entries for two clicks, "links 2" for specifying links and "links 1" for the final
    // destination. Loading the point and changing the decision must log nothing, and a single
    // point causes no dispersion entry either.
    EXPECT_EQ((std::vector<std::string>{"links 2", "links 1"}), SheetCalls());
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, desk.GetLinkPropertyMode(true));
}

TEST_F(DelayPageTest, ASinglePointWithoutALinkOptionIsRefused)
{
    Delay_Point& desk = Desk();
    // -1 matches none of the three radio buttons, so the page opens without a choice.
    SetLinkOption(desk, -1);
    ui.ExpectMessageBox(NoLinkOption).Flags(MB_ICONEXCLAMATION);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  // The first OK is refused and leaves the sheet open. After a choice the second
                  // OK closes it, which gives IDOK and shows that the refusal does not stick.
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  d.Click(IDC_DELAY_LINK_NO_CHANGE);
                  d.Ok();
              }));
    EXPECT_EQ(CLinkRoutingProperties::e_noChange, desk.GetLinkPropertyMode(true));
}

TEST_F(DelayPageTest, TheSingleSaveWritesEveryFieldAndCancelWritesNothing)
{
    Delay_Point& desk = Desk();
    SetLinkOption(desk, CLinkRoutingProperties::e_noChange);
    CEntityDelay fallback(nullptr, Profile(SampleProject::TicketCheck), true);
    desk.SetEntityDelays({&fallback});
    // A full copy taken before either edit, so that the Cancel check compares the whole point and
    // not just the fields named below.
    const std::unique_ptr<CGenericObject> before(desk.Clone());
    // One set of edits serves both passes, so Cancel is tested against exactly the changes that OK
    // later saves. The order matters: the ratio is typed while Boltzmann is still selected and the
    // factor after the switch to Linear, so each edit is showing when it is filled.
    const auto act = [](DialogView& d) {
        d.SetText(IDC_DELAY_NAME, "Help Point");
        d.SetText(IDC_CAPACITY, "12");
        d.SelectItem(IDC_DELAY_DECISION, "Time and Distance");
        d.SetText(IDC_DELAY_MAX_TIME, "45");
        d.SetText(IDC_DELAY_RATIO, "0.75");
        d.SelectItem(IDC_DELAY_DISPERSION, "Linear");
        d.SetText(IDC_DELAY_FACTOR, "2.5");
        d.Click(IDC_DELAY_LINK_FINAL_DESTINATION);
        d.Click(IDC_DELAY_LIMIT_FLOW);
        d.SetText(IDC_DELAY_MAX_FLOW, "30");
        d.Click(IDC_ASSOCIATION_NEW);
    };
    EXPECT_EQ(IDCANCEL, Edit(desk, [&act](DialogView& d) {
                  act(d);
                  d.Cancel();
              }));
    // Also the precondition of the second pass, which has to start from an unchanged point.
    EXPECT_TRUE(before->IsEqualTo(desk)) << "Cancel";

    EXPECT_EQ(IDOK, Edit(desk, [&act](DialogView& d) {
                  act(d);
                  d.Ok();
              }));
    EXPECT_EQ(CString("Help Point"), desk.GetDescription());
    EXPECT_EQ(12, desk.m_capacity);
    EXPECT_EQ(2, desk.m_decision);
    EXPECT_EQ(45.0f, desk.m_maxTime);
    // The ratio is saved although Linear hid its edit before OK; the factor typed afterwards is
    // saved beside it.
    EXPECT_EQ(0.75f, desk.m_boltzmannRatio);
    EXPECT_EQ(0, desk.m_dispersion);
    EXPECT_EQ(2.5f, desk.m_dispersionFactor);
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, desk.GetLinkPropertyMode(true));
    EXPECT_TRUE(desk.IsFlowRateLimited());
    EXPECT_EQ(30.0, desk.GetMaxFlowPerMinute());
    const std::vector<CEntityDelay*> delays = desk.GetEntityDelays();
    // The fallback row from the start plus the one added by the New button. The ASSERT protects
    // the indexing below.
    ASSERT_EQ(2u, delays.size());
    EXPECT_TRUE(delays[0]->IsFallbackProfile());
    EXPECT_EQ(nullptr, delays[0]->GetEntityType()) << "no reference to the page's placeholder";
    EXPECT_EQ(Profile(SampleProject::TicketCheck), delays[0]->GetDelayProfile());
    EXPECT_FALSE(delays[1]->IsFallbackProfile());
}

// Two points' delays, as (entity type or null, profile or null, fallback), and the rows the group shows.
struct DelaySpec
{
    // Null stands for the fallback delay, whose row reads "All Other Entity Types".
    const char* type;
    // Each case must name a profile: seed looks this name up without the null check that it makes
    // for the type.
    const char* profile;
    bool fallback;
};
struct CommonDelaysCase
{
    const char* name;
    std::vector<DelaySpec> first;
    std::vector<DelaySpec> second;
    // Expected rows in the order shown, each as "entity type | profile".
    std::vector<std::string> rows;
};

TEST_F(DelayPageTest, AGroupShowsTheDelaysItsPointsShareAndAnUntouchedOkKeepsEachPointsOwn)
{
    const char* tourist = SampleProject::Tourist;
    const char* commuter = SampleProject::Commuter;
    const char* check = SampleProject::TicketCheck;
    const char* search = SampleProject::BagSearch;
    // A delay counts as shared when both points have the same type with the same profile, whatever
    // its place in the list. The fallback row appears in every case, but its profile is blank when
    // the two differ: Ticket Check against Bag Search gives "All Other Entity Types | ". A delay
    // found on one point only, such as Commuter in the second case, is not shown.
    const std::vector<CommonDelaysCase> cases = {
        {"identical lists in another order",
         {{nullptr, check, true}, {tourist, search, false}},
         {{tourist, search, false}, {nullptr, check, true}},
         {"All Other Entity Types | Ticket Check", "Tourist | Bag Search"}},
        {"an extra delay",
         {{nullptr, check, true}, {tourist, search, false}},
         {{nullptr, check, true}, {tourist, search, false}, {commuter, search, false}},
         {"All Other Entity Types | Ticket Check"}},
        {"fallback profiles A and A",
         {{nullptr, check, true}},
         {{nullptr, check, true}, {tourist, search, false}},
         {"All Other Entity Types | Ticket Check"}},
        {"fallback profiles A and B",
         {{nullptr, check, true}},
         {{nullptr, search, true}, {tourist, search, false}},
         {"All Other Entity Types | "}},
        {"a profile for another entity type",
         {{nullptr, check, true}, {tourist, search, false}},
         {{nullptr, check, true}, {commuter, search, false}},
         {"All Other Entity Types | Ticket Check"}},
    };
    Delay_Point& a = NewPoint("First Delay");
    Delay_Point& b = NewPoint("Second Delay");
    for (const CommonDelaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces a point's delays for the next case. The CEntityDelay objects belong to this
        // lambda and are gone when it returns, so the later reads rely on the point not keeping
        // these pointers.
        const auto seed = [this](Delay_Point& point, const std::vector<DelaySpec>& specs) {
            std::vector<std::unique_ptr<CEntityDelay>> delays;
            std::vector<CEntityDelay*> pointers;
            for (const DelaySpec& s : specs)
                pointers.push_back(delays
                                       .emplace_back(std::make_unique<CEntityDelay>(
                                           s.type != nullptr ? Type(s.type) : nullptr, Profile(s.profile), s.fallback))
                                       .get());
            point.SetEntityDelays(pointers);
        };
        seed(a, c.first);
        seed(b, c.second);
        // Taken as snapshots before the edit, because a save may replace the delay objects and
        // leave plain pointers useless.
        const auto beforeA = KivoraTest::SnapshotDelays(a.GetEntityDelays());
        const auto beforeB = KivoraTest::SnapshotDelays(b.GetEntityDelays());
        EXPECT_EQ(IDOK, Edit({&a, &b}, [&c](DialogView& d) {
                      EXPECT_EQ(c.rows, KivoraTest::DelayRows(d));
                      d.Ok();
                  }));
        // The group may show fewer rows than a point has. In the case "an extra delay" one row is
        // shown, yet the second point must still have all three after OK, so an untouched list
        // must not be written back.
        KivoraTest::ExpectSameDelays(beforeA, a.GetEntityDelays());
        KivoraTest::ExpectSameDelays(beforeB, b.GetEntityDelays());
    }
}

TEST_F(DelayPageTest, AGroupDisablesTheNameAndTheDispersionTabAndWritesAChangedListToEveryPoint)
{
    Delay_Point& a = NewPoint("First Delay");
    Delay_Point& b = NewPoint("Second Delay");
    CEntityDelay fallback(nullptr, Profile(SampleProject::TicketCheck), true);
    // Only the first point is given a delay, so whatever the second one holds after OK must come
    // from the group's list.
    a.SetEntityDelays({&fallback});
    EXPECT_EQ(IDOK, Edit({&a, &b}, [](DialogView& d) {
                  EXPECT_EQ("Multiple Delay Points", d.Text(IDC_DELAY_NAME));
                  EXPECT_FALSE(d.IsEnabled(IDC_DELAY_NAME));
                  EXPECT_FALSE(d.IsTabEnabled(3)) << "Dispersion";
                  // The second point has no fallback delay of another profile.
                  EXPECT_EQ((std::vector<std::string>{"All Other Entity Types | Ticket Check"}),
                            KivoraTest::DelayRows(d));
                  // Adding a row marks the list as changed. From then on OK writes the complete
                  // list, the shared fallback row and the new one, to both points.
                  d.Click(IDC_ASSOCIATION_NEW);
                  d.Ok();
              }));
    // The single entry shows that a group switches the Dispersion tab off once and sends no link
    // options.
    EXPECT_EQ((std::vector<std::string>{"dispersion off"}), SheetCalls());
    for (const Delay_Point* point : {&a, &b}) {
        SCOPED_TRACE(point->GetDescription().GetString());
        const std::vector<CEntityDelay*> delays = point->GetEntityDelays();
        ASSERT_EQ(2u, delays.size());
        EXPECT_TRUE(delays[0]->IsFallbackProfile());
        EXPECT_EQ(nullptr, delays[0]->GetEntityType());
    }
}

TEST_F(DelayPageTest, AGroupWritesOnlyWhatTheUserChanged)
{
    using Case = GroupEditCase<Delay_Point>;
    // Gives the two points different values in each field the page edits here, so the group has no
    // common value to show and any stray write shows up in at least one point.
    const auto differing = [](Delay_Point& a, Delay_Point& b) {
        a.m_capacity = 10;
        b.m_capacity = 20;
        a.m_decision = 0;
        b.m_decision = 1;
        a.m_dispersion = 0;
        b.m_dispersion = 1;
        a.m_maxTime = 8;
        b.m_maxTime = 120;
        a.m_boltzmannRatio = 0.5f;
        b.m_boltzmannRatio = 0.7f;
        a.m_dispersionFactor = 1;
        b.m_dispersionFactor = 2;
        SetLinkOption(a, CLinkRoutingProperties::e_noChange);
        SetLinkOption(b, CLinkRoutingProperties::e_specifyLinks);
        a.LimitFlowRate(false);
        b.LimitFlowRate(true);
        b.SetMaxFlowPerMinute(50);
        // The outlines cover 10 x 10 = 100 and 5 x 4 = 20, so that a density gives each point a
        // different capacity.
        KivoraTest::SetOutline(a, KivoraTest::Rectangle(0, 0, 10, 10), {5, 5, 0});
        KivoraTest::SetOutline(b, KivoraTest::Rectangle(0, 0, 5, 4), {1, 1, 0});
    };
    // The counterpart of the seeding above: each point must still have its own values after an OK
    // without edits.
    const auto expectOwn = [](const Delay_Point& a, const Delay_Point& b) {
        EXPECT_EQ(10, a.m_capacity);
        EXPECT_EQ(20, b.m_capacity);
        EXPECT_EQ(0, a.m_decision);
        EXPECT_EQ(1, b.m_decision);
        EXPECT_EQ(0, a.m_dispersion);
        EXPECT_EQ(1, b.m_dispersion);
        EXPECT_EQ(8.0f, a.m_maxTime);
        EXPECT_EQ(120.0f, b.m_maxTime);
        EXPECT_EQ(0.5f, a.m_boltzmannRatio);
        EXPECT_EQ(0.7f, b.m_boltzmannRatio);
        EXPECT_EQ(1.0f, a.m_dispersionFactor);
        EXPECT_EQ(2.0f, b.m_dispersionFactor);
        EXPECT_EQ(CLinkRoutingProperties::e_noChange, LinkOption(a));
        EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, LinkOption(b));
        EXPECT_FALSE(a.IsFlowRateLimited());
        EXPECT_TRUE(b.IsFlowRateLimited());
    };
    // Both linear, or both Boltzmann, or both timed: the parameter's edit shows.
    const auto alike = [differing](int decision, int dispersion) {
        // Captures by value because the returned lambda outlives this call and its parameters. It
        // seeds the differing values first and then makes decision and dispersion equal; in the
        // other order the differing values would win.
        return [differing, decision, dispersion](Delay_Point& a, Delay_Point& b) {
            differing(a, b);
            a.m_decision = b.m_decision = decision;
            a.m_dispersion = b.m_dispersion = dispersion;
        };
    };
    // Each case holds a name, the seeding, the user's edits and the check. The checks cover the
    // edited field and, in several cases, a neighbour that must stay as it was.
    const Case cases[] = {
        {"untouched", differing, [](DialogView&) {}, expectOwn},
        {"capacity as a count", differing,
         [](DialogView& d) {
             // Capacities 10 and 20 have no common value, so the edit is blank. Typing 50 then
             // counts as a change for both points.
             EXPECT_EQ("", d.Text(IDC_CAPACITY));
             d.SetText(IDC_CAPACITY, "50");
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(50, a.m_capacity);
             EXPECT_EQ(50, b.m_capacity);
         }},
        {"capacity from a density over each outline", differing,
         [](DialogView& d) {
             // The density is multiplied by each point's own area: 2 x 100 = 200 for the first and
             // 2 x 20 = 40 for the second. One shared count would be wrong for at least one of
             // them.
             d.Click(IDC_CAPACITY_BY_DENSITY);
             d.SetText(IDC_DENSITY, "2");
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(200, a.m_capacity);
             EXPECT_EQ(40, b.m_capacity);
         }},
        {"decision", differing,
         [](DialogView& d) {
             // Decisions 0 and 1 leave the list without a selection. Choosing "Time and Distance"
             // brings up the maximum time, but 8 and 120 must survive because nothing was typed
             // there.
             EXPECT_EQ(-1, d.SelectedItem(IDC_DELAY_DECISION));
             d.SelectItem(IDC_DELAY_DECISION, "Time and Distance");
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(2, a.m_decision);
             EXPECT_EQ(2, b.m_decision);
             EXPECT_EQ(8.0f, a.m_maxTime) << "the maximum time was left alone";
             EXPECT_EQ(120.0f, b.m_maxTime);
         }},
        {"dispersion", differing, [](DialogView& d) { d.SelectItem(IDC_DELAY_DISPERSION, "Boltzmann"); },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(1, a.m_dispersion);
             EXPECT_EQ(1, b.m_dispersion);
             // Selecting Boltzmann makes the ratio apply to both points, yet showing its edit must
             // not count as changing it.
             EXPECT_EQ(0.5f, a.m_boltzmannRatio);
         }},
        {"factor", alike(0, 0), [](DialogView& d) { d.SetText(IDC_DELAY_FACTOR, "3.5"); },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(3.5f, a.m_dispersionFactor);
             EXPECT_EQ(3.5f, b.m_dispersionFactor);
             EXPECT_EQ(0.7f, b.m_boltzmannRatio);
         }},
        {"ratio", alike(0, 1), [](DialogView& d) { d.SetText(IDC_DELAY_RATIO, "0.25"); },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(0.25f, a.m_boltzmannRatio);
             EXPECT_EQ(0.25f, b.m_boltzmannRatio);
             EXPECT_EQ(2.0f, b.m_dispersionFactor);
         }},
        {"maximum time", alike(2, 0), [](DialogView& d) { d.SetText(IDC_DELAY_MAX_TIME, "60"); },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(60.0f, a.m_maxTime);
             EXPECT_EQ(60.0f, b.m_maxTime);
         }},
        {"link option", differing,
         [](DialogView& d) {
             // One point has no change and the other specified links, so neither button may be
             // checked; a checked one would claim an option for both.
             EXPECT_FALSE(d.IsChecked(IDC_DELAY_LINK_NO_CHANGE));
             EXPECT_FALSE(d.IsChecked(IDC_DELAY_LINK_SPECIFY));
             d.Click(IDC_DELAY_LINK_FINAL_DESTINATION);
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, LinkOption(a));
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, LinkOption(b));
         }},
        {"flow limit", differing,
         [](DialogView& d) {
             // The box starts from a mixed state, one point limited and one not, so it is set to
             // checked outright instead of being toggled. The flow of 30 then also replaces the
             // second point's 50.
             d.SetCheck(IDC_DELAY_LIMIT_FLOW, BST_CHECKED);
             d.SetText(IDC_DELAY_MAX_FLOW, "30");
         },
         [](const Delay_Point& a, const Delay_Point& b) {
             EXPECT_TRUE(a.IsFlowRateLimited());
             EXPECT_EQ(30.0, a.GetMaxFlowPerMinute());
             EXPECT_EQ(30.0, b.GetMaxFlowPerMinute());
             EXPECT_EQ(20, b.m_capacity);
         }},
    };
    // The same two points serve all the cases, which is why each case brings its own seeding.
    Delay_Point& a = NewPoint("First Delay");
    Delay_Point& b = NewPoint("Second Delay");
    RunGroupCases<Delay_Point>(cases, a, b);
}

TEST_F(DelayPageTest, AGroupWhoseFirstObjectIsNoDelayPointIsRefusedOnLoad)
{
    CGenericObjectArray objects;
    Entity_Type type;
    objects.Add(&type);
    objects.Add(&Desk());
    // The sheet is never opened: its constructor alone sets the page pointer, and the transfer is
    // called directly.
    DelayPageSheet sheet;
    // The wrong type comes first and a real delay point second, so a valid object later in the
    // array does not save the load.
    EXPECT_THROW(DelayPageSheet::s_page->TransObjectArrayData(&objects, e_objectToControls), std::bad_cast);
    // The array owns neither object: one is a local and the other belongs to the project. It is
    // emptied here because the local type, declared after the array, is destroyed before it and
    // would leave a dangling pointer inside.
    objects.RemoveAll();
}

} // namespace
