// The escalator editor as a whole: its tabs and which of them a user can open for one escalator or a group, the
// Links tab following the link option at once, and a group's entity filters each keeping what the user left alone.

#include "objects/CEscalatorPropertySheet.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/mfc/WinPropertySheet.h"
#include "resources/tables/EscalatorParametersPage.h"
#include "resources/tables/RoutingEditor.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::PropertyPageCase;
using KivoraTest::SampleProject;
using KivoraTest::ShownTabs;
using Escalator = CNewEscalatorObject;
using Sheet = CEscalatorPropertySheet;

// SetLinkPropertyMode takes a whole option object, not a number, so the mode is put into a fresh
// one whose other fields keep their defaults.
void SetLinkOption(Escalator& escalator, std::int32_t mode)
{
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    escalator.SetLinkPropertyMode(option);
}

// Whether the user can open the Links, Entity Filter and Target Parameters tabs.
struct TabStates
{
    // The order of these members matters: the case tables and TabsIn fill them by position. {true,
    // true, false} means that Links and Entity Filter can be opened and Target Parameters can't.
    bool links, filter, target;
    bool operator==(const TabStates&) const = default;
};

// GoogleTest finds this printer through the namespace of its argument, so it has to stay beside
// TabStates. A failed comparison then reads like "{links 1, filter 0, target 1}" instead of raw
// bytes.
void PrintTo(const TabStates& t, std::ostream* os)
{
    *os << "{links " << t.links << ", filter " << t.filter << ", target " << t.target << "}";
}

TabStates TabsIn(const DialogView& d)
{
    // Filled by position, so the three queries must keep the order in which TabStates declares its
    // members.
    return {d.IsTabEnabled(Sheet::e_linksTab), d.IsTabEnabled(Sheet::e_entityFilterTab),
            d.IsTabEnabled(Sheet::e_targetParametersTab)};
}

// Gives the tests the two sample escalators. Each call looks the object up again and dereferences
// the result at once, so both names must exist in the sample project.
class EscalatorSheetTest : public KivoraTest::ObjectSheetHarness<CEscalatorPropertySheet>
{
protected:
    Escalator& Concourse() { return *factory.Find<Escalator>(SampleProject::ConcourseEscalator); }
    Escalator& Platform() { return *factory.Find<Escalator>(SampleProject::PlatformEscalator); }
};

TEST_F(EscalatorSheetTest, TheThreeConstructorsGiveTheSameSixTabs)
{
    // The list is in tab order, and "(disabled)" marks a tab the user can't open. The sample
    // escalator therefore starts without a filter but with its links specified, which matches the
    // "no filter, specify links" case below.
    ExpectSameTabsFromEachConstructor(Concourse(), {"Parameters", "Links", "Entity Filter (disabled)", "Availability",
                                                    "Condition (disabled)", "Target Parameters"});
}

TEST_F(EscalatorSheetTest, OnlyTheConditionAndAvailabilityPagesAreFoundByIndex)
{
    Sheet sheet;
    // The second value is the expected page index, with -1 for a kind that isn't found. Counting
    // the six tabs from 0 puts Availability at 3 and Condition at 4. Links has a tab too, at 1,
    // yet is expected as -1, so a visible tab doesn't imply that the lookup finds its page.
    const PropertyPageCase cases[] = {
        {Sheet::e_main, -1},  {Sheet::e_conditions, 4},        {Sheet::e_entityFilter, -1},
        {Sheet::e_links, -1}, {Sheet::e_availability, 3},      {Sheet::e_finalDestinations, -1},
        {Sheet::e_fds, -1},   {Sheet::e_targetParameters, -1},
    };
    ExpectPropertyPages(sheet, cases);
}

struct SingleTabCase
{
    const char* name;
    bool filter;
    std::int32_t linkOption;
    TabStates tabs;
};

TEST_F(EscalatorSheetTest, AnEscalatorsFilterAndLinkOptionDecideItsTabs)
{
    // Two independent rules are crossed here. The filter flag opens either Entity Filter or Target
    // Parameters, never both for a single escalator, and Links is open only for e_specifyLinks.
    // With a filter and a final destination the result is {false, true, false}.
    const SingleTabCase cases[] = {
        {"filter, specify links", true, CLinkRoutingProperties::e_specifyLinks, {true, true, false}},
        {"no filter, specify links", false, CLinkRoutingProperties::e_specifyLinks, {true, false, true}},
        {"filter, final destination", true, CLinkRoutingProperties::e_finalDestination, {false, true, false}},
        {"no filter, no change", false, CLinkRoutingProperties::e_noChange, {false, false, true}},
    };
    for (const SingleTabCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both inputs are set anew in each round, so no case depends on what the one before it
        // left behind.
        Escalator& concourse = Concourse();
        concourse.SetHasFilter(c.filter);
        SetLinkOption(concourse, c.linkOption);
        // Edit returns the command that closed the dialog. The tab checks must run inside the
        // callback, while the dialog is still open, and the callback has to end by closing it.
        EXPECT_EQ(IDCANCEL, Edit(concourse, [&c](DialogView& d) {
                      EXPECT_EQ(c.tabs, TabsIn(d));
                      d.Cancel();
                  }));
    }
}

TEST_F(EscalatorSheetTest, ALinkOptionClickSwitchesTheLinksTabAtOnce)
{
    // The tab is checked after a click and before OK, so it must react to the button itself and
    // not to a save. The last click goes back to final destination, which leaves OK with a mode to
    // write that differs from "specify".
    EXPECT_EQ(IDOK, Edit(Concourse(), [](DialogView& d) {
                  d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION);
                  EXPECT_FALSE(d.IsTabEnabled(Sheet::e_linksTab));
                  d.Click(IDC_ESCALATOR_LINK_SPECIFY);
                  EXPECT_TRUE(d.IsTabEnabled(Sheet::e_linksTab));
                  d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION);
                  d.Ok();
              }));
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, Concourse().GetLinkPropertyMode());
}

struct GroupTabCase
{
    const char* name;
    // The first flag is set on the concourse escalator and the second on the platform escalator.
    bool firstFilter, secondFilter;
    TabStates tabs;
};

TEST_F(EscalatorSheetTest, AGroupOpensTheFilterTabForFilteredEscalatorsAndTargetParametersForTheOthers)
{
    // The link option isn't touched, so Links stays open in each row and only the other two tabs
    // vary. In a group they aren't opposites: one filtered escalator is enough for Entity Filter,
    // and one unfiltered escalator is enough for Target Parameters.
    const GroupTabCase cases[] = {
        {"all filtered", true, true, {true, true, false}},
        {"none filtered", false, false, {true, false, true}},
        // Each page's group save writes only to the escalators it applies to, so both are open.
        {"some filtered", true, false, {true, true, true}},
    };
    for (const GroupTabCase& c : cases) {
        SCOPED_TRACE(c.name);
        Concourse().SetHasFilter(c.firstFilter);
        Platform().SetHasFilter(c.secondFilter);
        EXPECT_EQ(IDCANCEL, Edit({&Concourse(), &Platform()}, [&c](DialogView& d) {
                      EXPECT_EQ(c.tabs, TabsIn(d));
                      d.Cancel();
                  }));
    }
}

TEST_F(EscalatorSheetTest, AGroupSaveKeepsEachEscalatorsOwnFilter)
{
    Escalator& concourse = Concourse();
    Escalator& platform = Platform();
    concourse.SetHasFilter(true);
    platform.SetHasFilter(true);
    // The two methods differ on purpose. If the group save wrote one common value, at least one of
    // the checks at the end would fail.
    concourse.GetFilter()->SetFilterMethod(CKivFilterBase::e_filterAll);
    platform.GetFilter()->SetFilterMethod(CKivFilterBase::e_filterNone);
    EXPECT_EQ(IDOK, Edit({&concourse, &platform}, [](DialogView& d) {
                  // An MFC property page normally gets its window only when its tab is first
                  // shown. Visiting the tab makes the filter page take part in the OK, without
                  // which the test would prove little.
                  d.SelectTab(Sheet::e_entityFilterTab);
                  d.Ok();
              }));
    EXPECT_EQ(CKivFilterBase::e_filterAll, concourse.GetFilter()->GetFilterMethod());
    EXPECT_EQ(CKivFilterBase::e_filterNone, platform.GetFilter()->GetFilterMethod());
}

// Checks that cloning also gives the copy a separate upper object, tied to the copy and not to the
// original.
TEST_F(EscalatorSheetTest, ACopiedEscalatorHasAPartnerOfItsOwn)
{
    Escalator& concourse = Concourse();
    // Clone hands over a new object that the caller must delete, and its result needs a cast back
    // to the escalator type.
    const std::unique_ptr<Escalator> copy(static_cast<Escalator*>(concourse.Clone()));
    CModelObject* partner = copy->GetUpperLevelObject();
    ASSERT_NE(nullptr, partner);
    EXPECT_NE(concourse.GetUpperLevelObject(), partner);
    // The way back from the partner is tested by two routes, the linked node and the static
    // lookup. Both must end at the copy; a partner that still pointed to the original would fail
    // here.
    EXPECT_EQ(copy.get(), partner->GetLinkedNode());
    EXPECT_EQ(copy.get(), Escalator::EscalatorLowerFromGenericObject(partner));
    // Renaming the copy's partner would show up in the original's partner if the two shared any
    // text or object.
    partner->SetDescription("Elsewhere");
    EXPECT_EQ(std::string("Top of ") + SampleProject::ConcourseEscalator,
              concourse.GetUpperLevelObject()->GetDescription().GetString());
}

TEST_F(EscalatorSheetTest, AnEscalatorsFilterIsCopiedAndStoredWithIt)
{
    Escalator& platform = Platform();
    platform.GetFilter()->SetFilterMethod(CKivFilterBase::e_filterAll);
    const std::unique_ptr<Escalator> copy(static_cast<Escalator*>(platform.Clone()));
    ASSERT_NE(nullptr, copy->GetFilter());
    EXPECT_EQ(CKivFilterBase::e_filterAll, copy->GetFilter()->GetFilterMethod());
    // Equality before the change and inequality after it belong together. They show that IsEqualTo
    // takes the filter into account and that the copy owns its filter: with a shared one, the
    // change below would reach both escalators and they would still be equal.
    EXPECT_TRUE(copy->IsEqualTo(platform));
    copy->GetFilter()->SetFilterMethod(CKivFilterBase::e_filterNone);
    EXPECT_FALSE(copy->IsEqualTo(platform));
}

TEST_F(EscalatorSheetTest, TheLinksAreWrittenBackOnlyWhenTheUserChangedThem)
{
    Escalator& concourse = Concourse();
    // This reference is read after both edits, so the test relies on Edit keeping the same
    // CLinking object in place.
    const CLinking& routing = *concourse.GetLinking(true);
    EXPECT_EQ(IDOK, Edit(concourse, [](DialogView& d) {
                  // Merely opening the tab and pressing OK must leave no edit update behind, even
                  // though the page has loaded the links.
                  d.SelectTab(Sheet::e_linksTab);
                  d.Ok();
              }));
    EXPECT_TRUE(routing.GetEditUpdates().empty());
    EXPECT_EQ(IDOK, Edit(concourse, [](DialogView& d) {
                  d.SelectTab(Sheet::e_linksTab);
                  d.DragBar("PercentageGraph", 0, 60);
                  d.Ok();
              }));
    // ASSERT stops the test here if the list is empty, because the next line reads its first
    // element.
    ASSERT_EQ(1u, routing.GetEditUpdates().size());
    EXPECT_EQ(&concourse, routing.GetEditUpdates()[0].node);
}

// Gives the two escalators a different value in each routing setting, such as 10 and 20 for
// followers. A group save that wrote a setting nobody changed would make the pair equal, and the
// checks would notice.
void SeedRoutings(Escalator& a, Escalator& b)
{
    CLinking& first = *a.GetLinking(true);
    CLinking& second = *b.GetLinking(true);
    first.SetPercentOfFollowers(10);
    second.SetPercentOfFollowers(20);
    first.SetPercentOfLeaders(5);
    second.SetPercentOfLeaders(15);
    first.m_entityChoiceMethod = CLinking::FewestOccupants;
    second.m_entityChoiceMethod = CLinking::ShortestDistance;
    first.m_useTargetAvailability = true;
    second.m_useTargetAvailability = false;
}

TEST_F(EscalatorSheetTest, AGroupWritesTheRoutingSettingsTheUserChangedOnly)
{
    // Each case holds a name, a function that seeds both escalators, the user's actions and the
    // final checks. The callbacks don't close the dialog themselves; that is left to
    // RunGroupCases.
    const GroupEditCase<Escalator> cases[] = {
        {"left alone", SeedRoutings, [](DialogView& d) { d.SelectTab(Sheet::e_linksTab); },
         [](const Escalator& a, const Escalator& b) {
             // The checks receive const escalators, while GetLinking is called on a non-const one,
             // hence the cast. Nothing is modified through it.
             const CLinking& first = *const_cast<Escalator&>(a).GetLinking(true);
             const CLinking& second = *const_cast<Escalator&>(b).GetLinking(true);
             EXPECT_EQ(10, first.GetPercentOfFollowers());
             EXPECT_EQ(20, second.GetPercentOfFollowers());
             EXPECT_EQ(5, first.GetPercentOfLeaders());
             EXPECT_EQ(15, second.GetPercentOfLeaders());
             EXPECT_EQ(CLinking::FewestOccupants, first.m_entityChoiceMethod);
             EXPECT_EQ(CLinking::ShortestDistance, second.m_entityChoiceMethod);
             EXPECT_TRUE(first.m_useTargetAvailability);
             EXPECT_FALSE(second.m_useTargetAvailability);
         }},
        {"followers typed", SeedRoutings,
         [](DialogView& d) {
             d.SelectTab(Sheet::e_linksTab);
             // One typed value goes to both escalators: followers turn from 10 and 20 into 30 and
             // 30, while leaders stay at 5 and 15.
             d.SetText(IDC_ROUTE_FOLLOWERS, "30");
         },
         [](const Escalator& a, const Escalator& b) {
             const CLinking& first = *const_cast<Escalator&>(a).GetLinking(true);
             const CLinking& second = *const_cast<Escalator&>(b).GetLinking(true);
             EXPECT_EQ(30, first.GetPercentOfFollowers());
             EXPECT_EQ(30, second.GetPercentOfFollowers());
             EXPECT_EQ(5, first.GetPercentOfLeaders());
             EXPECT_EQ(15, second.GetPercentOfLeaders());
             EXPECT_TRUE(first.m_useTargetAvailability);
             EXPECT_FALSE(second.m_useTargetAvailability);
         }},
    };
    RunGroupCases<Escalator>(cases, Concourse(), Platform());
}

TEST_F(EscalatorSheetTest, AReadOnlyModelLeavesOnlyCancel)
{
    // The model must be read-only before the sheet opens, since the buttons are checked without
    // any further action.
    factory.SetReadOnly(true);
    Edit(Concourse(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // A sheet without an Apply button passes as well as one where it is disabled. The short
        // circuit keeps IsEnabled from being asked about a control that isn't there.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
}

TEST_F(EscalatorSheetTest, CancelWritesNothing)
{
    Escalator& concourse = Concourse();
    // The clone is taken before the dialog opens and serves as the reference for the whole object,
    // not just for the two fields edited below.
    const std::unique_ptr<Escalator> before(static_cast<Escalator*>(concourse.Clone()));
    EXPECT_EQ(IDCANCEL, Edit(concourse, [](DialogView& d) {
                  // Real changes are needed before Cancel, or the final comparison would hold even
                  // for a sheet that saved on Cancel.
                  d.SetText(IDC_ESCALATOR_DESCRIPTION, "Other");
                  d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION);
                  d.Cancel();
              }));
    EXPECT_TRUE(concourse.IsEqualTo(*before));
}

} // namespace
