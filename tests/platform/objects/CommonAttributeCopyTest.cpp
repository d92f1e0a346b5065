// The group template an editor seeds from several objects: values all objects share, default where they differ,
// routings setting by setting with the links every object has, demand lines equal in every object, filters with the
// objects every filter lists, and nothing of objects of other classes.

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The model objects the entrances refer to, alive for the whole program.
struct Targets
{
    Targets()
    {
        south.SetDescription("South Exit");
        north.SetDescription("North Exit");
        commuter.SetDescription("Commuter");
        tourist.SetDescription("Tourist");
        morning.SetDescription("Morning Arrivals");
    }

    Exit south;
    Exit north;
    Entity_Type commuter;
    Entity_Type tourist;
    CDemandProfile morning;
};

// Built at the first call, which happens while a test runs, and so after the static class records
// are set up. The addresses then stay the same, which lets the cases compare link targets by
// pointer.
Targets& Shared()
{
    static Targets targets;
    return targets;
}

// Adds a link from the entrance to the target. The percentage is set on the element at the index
// AddLink returns, because the list keeps its own copy and the local info is gone after the call.
void AddLink(Entrance& from, CModelObject* to, float percentage)
{
    CLinkInfo info;
    info.SetFromInfo(&from, false, false, false);
    info.SetToInfo(to, false, false, false);
    CLinking& routing = *from.GetLinking(true);
    routing.GetLinks().GetAt(routing.AddLink(info)).SetPercentage(percentage);
}

// Makes a new line on each call, so two lines with the same arguments are equal by IsEqualTo but
// never by pointer. Without a profile argument the line has none.
boost::shared_ptr<IDemandData> Line(unsigned population, Entity_Type* type, CDemandProfile* profile = nullptr)
{
    auto line = boost::make_shared<CDemandData>(population);
    line->SetEntityObject(type);
    line->SetDemandProfile(profile);
    return line;
}

// One row of the table: vary runs once for each entrance with index 0 to count - 1, then expect
// examines the template made from them.
struct CommonCase
{
    // Also becomes the test's name once everything but letters and digits is dropped, so rows must
    // still differ after that.
    const char* name;
    int count;
    // Gives the entrance of the index its values.
    std::function<void(Entrance&, int index)> vary;
    // What the template holds.
    std::function<void(Entrance&)> expect;
};

// A new entrance, for the defaults; never changed.
Entrance& Fresh()
{
    // Expected defaults are read from this entrance instead of being written as numbers, so a
    // changed default doesn't break the cases. Changing it in one case would falsify the others.
    static Entrance fresh;
    return fresh;
}

// Each row mixes agreement and difference in its own way. In the row with other link data both
// entrances link to South Exit, at 60 and 70 percent, and the template gets no link at all:
// sharing the target isn't enough.
const CommonCase kCases[] = {
    {"plain values all agree", 3,
     [](Entrance& e, int) {
         e.GetAvailabilityManager()->SetSecondsBeforeAction(45);
         e.GetAvailabilityManager()->m_usesCondition = true;
     },
     [](Entrance& t) {
         EXPECT_EQ(45, t.GetAvailabilityManager()->GetSecondsBeforeAction());
         EXPECT_TRUE(t.GetAvailabilityManager()->m_usesCondition);
     }},
    {"one plain value differs", 3,
     [](Entrance& e, int i) {
         // The entrances hold 45, 45 and 50 seconds, so the template falls back to the default,
         // neither the first value nor the most frequent one. The period of 300 agrees and is
         // kept, as each value is judged by itself.
         e.GetAvailabilityManager()->SetSecondsBeforeAction(i == 2 ? 50 : 45);
         e.GetAvailabilityManager()->SetMinimumActivityPeriod(300);
     },
     [](Entrance& t) {
         EXPECT_EQ(Fresh().GetAvailabilityManager()->GetSecondsBeforeAction(),
                   t.GetAvailabilityManager()->GetSecondsBeforeAction());
         EXPECT_EQ(300, t.GetAvailabilityManager()->GetMinimumActivityPeriod());
     }},
    {"routing settings all agree", 2,
     [](Entrance& e, int) {
         CLinking& routing = *e.GetLinking(true);
         routing.SetRouteMode(CLinking::e_linkEntityChoice);
         routing.m_entityChoiceMethod = CLinking::FewestOccupants;
         routing.SetPercentOfLeaders(30);
         routing.SetPercentOfFollowers(10);
         routing.m_useTargetAvailability = true;
     },
     [](Entrance& t) {
         const CLinking& routing = *t.GetLinking(true);
         EXPECT_EQ(CLinking::e_linkEntityChoice, routing.GetRouteMode());
         EXPECT_EQ(CLinking::FewestOccupants, routing.m_entityChoiceMethod);
         EXPECT_EQ(30, routing.GetPercentOfLeaders());
         EXPECT_EQ(10, routing.GetPercentOfFollowers());
         EXPECT_TRUE(routing.m_useTargetAvailability);
     }},
    {"one routing setting differs", 3,
     [](Entrance& e, int i) {
         CLinking& routing = *e.GetLinking(true);
         // Leaders are 30, 40, 30 and the availability flag is false, true, true, so both fall
         // back. Followers are 10 throughout and survive, which shows that one differing setting
         // doesn't discard the whole routing.
         routing.SetPercentOfLeaders(i == 1 ? 40 : 30);
         routing.SetPercentOfFollowers(10);
         routing.m_useTargetAvailability = i != 0;
     },
     [](Entrance& t) {
         const CLinking& routing = *t.GetLinking(true);
         EXPECT_EQ(Fresh().GetLinking(true)->GetPercentOfLeaders(), routing.GetPercentOfLeaders());
         EXPECT_EQ(10, routing.GetPercentOfFollowers());
         EXPECT_EQ(Fresh().GetLinking(true)->m_useTargetAvailability, routing.m_useTargetAvailability);
     }},
    {"links all objects have, or only some", 3,
     [](Entrance& e, int i) {
         // All three link to South Exit at 60 percent, but entrance 1 lacks North Exit, so one
         // link remains. The route mode differs at entrance 2 and falls back without taking the
         // shared link with it.
         AddLink(e, &Shared().south, 60);
         if (i != 1) AddLink(e, &Shared().north, 40);
         e.GetLinking(true)->SetRouteMode(i == 2 ? CLinking::e_linkEntityType : CLinking::e_linkPercentage);
     },
     [](Entrance& t) {
         const CLinking& routing = *t.GetLinking(true);
         EXPECT_EQ(Fresh().GetLinking(true)->GetRouteMode(), routing.GetRouteMode());
         ASSERT_EQ(1, routing.GetLinks().GetSize());
         EXPECT_EQ(&Shared().south, routing.GetLinks().GetAt(0).Link());
         EXPECT_EQ(60.0f, routing.GetLinks().GetAt(0).GetPercentage());
     }},
    {"a link to the same target with other data", 2,
     [](Entrance& e, int i) { AddLink(e, &Shared().south, i == 0 ? 60.0f : 70.0f); },
     [](Entrance& t) { EXPECT_EQ(0, t.GetLinking(true)->GetLinks().GetSize()); }},
    {"demand lines equal in every object", 3,
     [](Entrance& e, int i) {
         // Entrance 0 holds lines of 500 and 120, entrance 1 adds one of 501, and entrance 2 has
         // just the 500. Only that line is in all three.
         CSourceNodeOrigin::DemandLines lines{Line(500, &Shared().commuter, &Shared().morning)};
         if (i != 2) lines.push_back(Line(120, &Shared().tourist));
         // Equal to the others' first line but for its population.
         if (i == 1) lines.push_back(Line(501, &Shared().commuter, &Shared().morning));
         e.SetDemandLines(lines);
     },
     [](Entrance& t) {
         ASSERT_EQ(1u, t.GetDemandLines().size());
         // Compared by value against a newly made line, since the template must not hold the
         // entrances' own line objects.
         EXPECT_TRUE(t.GetDemandLines()[0]->IsEqualTo(*Line(500, &Shared().commuter, &Shared().morning)));
     }},
    {"one object: everything but its name", 1,
     [](Entrance& e, int) {
         // With a single entrance everything trivially agrees, so its link and its line both
         // arrive. The description is still the group's and not "Gate 0".
         AddLink(e, &Shared().north, 100);
         e.SetDemandLines({Line(80, &Shared().tourist)});
     },
     [](Entrance& t) {
         EXPECT_EQ(1, t.GetLinking(true)->GetLinks().GetSize());
         EXPECT_EQ(1u, t.GetDemandLines().size());
         EXPECT_EQ(CString("Multiple Entrances"), t.GetDescription());
     }},
};

class CommonAttributeCopyTest : public testing::TestWithParam<CommonCase>
{
};

TEST_P(CommonAttributeCopyTest, TemplateHoldsWhatEveryObjectShares)
{
    const CommonCase& c = GetParam();
    // The entrances are owned here while the array holds plain pointers to them. Growing the
    // vector moves the unique_ptrs, not the entrances, so those pointers stay valid.
    std::vector<std::unique_ptr<Entrance>> entrances;
    CGenericObjectArray array;
    for (int i = 0; i < c.count; ++i) {
        entrances.push_back(std::make_unique<Entrance>());
        // Gives each entrance a different description, so the group name can't be a value they
        // happened to share.
        entrances.back()->SetDescription("Gate " + CString(std::to_string(i).c_str()));
        c.vary(*entrances.back(), i);
        array.Add(entrances.back().get());
    }
    // An object of another class with values of its own changes nothing.
    Exit other;
    // Were this exit counted, the first case would see 45, 45, 45 and 7 seconds and lose its
    // shared value, so each case also checks that other classes are skipped.
    other.GetAvailabilityManager()->SetSecondsBeforeAction(7);
    other.GetAvailabilityManager()->SetMinimumActivityPeriod(8);
    array.Add(&other);

    Entrance common;
    common.CommonAttributeCopy(array);
    c.expect(common);
    EXPECT_EQ(CString("Multiple Entrances"), common.GetDescription());
    // Sharing a line would let an edit of the template change an entrance behind its back, so each
    // template line is compared by address with each source line.
    for (const auto& line : common.GetDemandLines())
        for (const auto& entrance : entrances)
            for (const auto& theirs : entrance->GetDemandLines())
                EXPECT_NE(line.get(), theirs.get()) << "the template's lines are its own";
}

// GoogleTest takes only letters, digits and underscores in these names and requires them to be
// unique, so "plain values all agree" turns into "plainvaluesallagree".
INSTANTIATE_TEST_SUITE_P(Cases, CommonAttributeCopyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CommonCase>& info) {
                             std::string name;
                             // The cast matters because isalnum has undefined behaviour for
                             // negative values, which a plain char may hold.
                             for (const char* ch = info.param.name; *ch != '\0'; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

// Even with no entrance to take values from, the copy still sets the group description. The fresh
// entrance has to be given the same one before the two can be equal.
TEST(CommonAttributeCopy, ArrayWithoutTheClassLeavesTheDefaults)
{
    Exit exit;
    exit.GetAvailabilityManager()->SetSecondsBeforeAction(7);
    CGenericObjectArray array;
    array.Add(&exit);
    Entrance common;
    common.CommonAttributeCopy(array);
    Entrance fresh;
    fresh.SetDescription("Multiple Entrances");
    EXPECT_TRUE(common.IsEqualTo(fresh));
}

TEST(CommonAttributeCopy, FilterTakesEachSettingAllAgreeOn)
{
    CKivNamedFilter a;
    CKivNamedFilter b;
    // Both filters get the same method and advanced setting, so these are kept. The strings set
    // next differ in the entity type alone, which is enough for the template to fall back to the
    // default string.
    for (CKivNamedFilter* filter : {&a, &b}) {
        filter->GetFilter().SetFilterMethod(CKivFilterBase::e_filterSelectedAttributes);
        filter->GetFilter().SetUseAdvancedFilter(true);
    }
    a.GetFilter().SetFilterString("( [ EntityType = \"Commuter\" ] )", nullptr, false);
    b.GetFilter().SetFilterString("( [ EntityType = \"Tourist\" ] )", nullptr, false);
    CGenericObjectArray array;
    array.Add(&a);
    array.Add(&b);
    CKivNamedFilter common;
    common.CommonAttributeCopy(array);
    EXPECT_EQ(CKivFilterBase::e_filterSelectedAttributes, common.GetFilter().GetFilterMethod());
    EXPECT_TRUE(common.GetFilter().IsUsingAdvancedFilter());
    EXPECT_EQ(CKivNamedFilter().GetFilter().GetFilterString(), common.GetFilter().GetFilterString());
    EXPECT_EQ(CString("Multiple Named Filters"), common.GetDescription());
}

// The chosen entity types and targets of a group of filters are those every filter chooses, in the first one's order,
// as often as every filter repeats them.
TEST(CommonAttributeCopy, FilterListsTheObjectsEveryFilterChooses)
{
    Entity_Type commuter, tourist, wheelchair;
    Exit south, north;
    // Builds the array from plain pointers, so the objects listed have to outlive the filters that
    // receive it.
    auto array = [](std::initializer_list<CGenericObject*> objects) {
        CGenericObjectArray a;
        for (CGenericObject* object : objects)
            a.Add(object);
        return a;
    };
    CModelTargets a, b, c;
    // Tourist is listed twice in each filter and therefore stays twice, commuter once. Wheelchair
    // is in the second filter alone and drops out. The second and third filters use another order,
    // so the result shows that the first one's order counts.
    a.SetEntityTypes(array({&commuter, &tourist, &tourist}));
    b.SetEntityTypes(array({&tourist, &wheelchair, &commuter, &tourist}));
    c.SetEntityTypes(array({&tourist, &commuter, &tourist}));
    // Each exit is missing from one filter: north from the third, south from the second. No target
    // is common to all, and the list ends up empty although the filters overlap in pairs.
    a.SetTargets(array({&south, &north}));
    b.SetTargets(array({&north}));
    c.SetTargets(array({&south}));
    for (CModelTargets* filter : {&a, &b, &c}) {
        filter->SetTargetFilterMode(CModelTargets::e_byType);
        filter->SetTypesExcluded(true);
    }
    Exit other;
    CModelTargets common;
    // The exit sits between the filters on purpose. It has to be skipped, not treated as a filter
    // that chooses nothing, which would empty the shared types.
    common.CommonAttributeCopy(array({&a, &other, &b, &c}));
    EXPECT_EQ(CModelTargets::e_byType, common.GetTargetFilterMode());
    EXPECT_TRUE(common.AreTypesExcluded());
    const CGenericObjectArray types = common.GetEntityTypes();
    ASSERT_EQ(3, types.GetSize());
    EXPECT_EQ(&commuter, types.ElementAt(0));
    EXPECT_EQ(&tourist, types.ElementAt(1));
    EXPECT_EQ(&tourist, types.ElementAt(2));
    EXPECT_EQ(0, common.GetTargets().GetSize());
    // The group name is "Multiple " followed by the plural name in the class record, so it is
    // built here the same way instead of being spelled out.
    EXPECT_EQ(CString("Multiple ") + CModelTargets::GetThisSmartTimeClass()->GetPluralName(), common.GetDescription());
}

} // namespace
