// What the categorised filter page offers: the categories the results know and the sheet wants, one representation
// per thing a user can choose, and the name lookups the filter string's reader and writer use.

#include "routing/FilterCategories.h"

#include "platform/kivora/CAnalysisActivity.h"
#include "platform/kivora/CAnalysisTarget.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/simulator/EntityAttribute.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Vantel::Model::CSpatialObjectsReferenceTable;
using Vantel::Model::CSpatialObjectsReferenceTableItem;
using Vantel::Model::ReferenceID;
using Vantel::Simulator::EntityAttribute;

constexpr std::uint32_t TargetFlag = CSpatialObjectsReferenceTableItem::TargetFlag;

// Takes the items by value and binds them by reference, so each one can be moved into the table.
// The plain numbers become the reference IDs by a cast, which lets the tests use them as indexes
// later.
CSpatialObjectsReferenceTable Table(std::vector<std::pair<std::uint32_t, CSpatialObjectsReferenceTableItem>> items)
{
    CSpatialObjectsReferenceTable table;
    for (auto& [reference, item] : items)
        table.Add(static_cast<ReferenceID>(reference), std::move(item));
    return table;
}

// Results over a small network: targets of several kinds, origins and final destinations with kinds their family
// cannot name, and two entity types.
class Results : public CVornResEntityDataManagerBase
{
public:
    // The definition decides which attributes and activity values the results know, so tests vary
    // it through the argument while the names and tables below stay the same.
    explicit Results(EntityAttributeDefinition definition = EntityAttributeDefinition::Standard())
        : CVornResEntityDataManagerBase(std::move(definition))
    {
        // The arguments are the entity type names, then the tables of targets, origins and final
        // destinations. Of the six targets, 1, 2 and 6 are offered: 3 lacks the flag, 4 is marked
        // as skipped and 5 has the unknown kind 99. Platform 1 stands in all three tables with the
        // same kind, 66, which targets and final destinations can represent and origins cannot.
        SetResults({"Commuter", "Visitor"},
                   Table({{1, {"Main Exit", 1, TargetFlag}},
                          {2, {"Hall", 6, TargetFlag}},
                          {3, {"Not a target", 6, 0}},
                          {4, {"Skipped", 5, TargetFlag, true}},
                          {5, {"Unknown kind", 99, TargetFlag}},
                          {6, {"Platform 1", 66, TargetFlag}}}),
                   Table({{10, {"Platform 1", 66, 0}}, {11, {"North Gate", 2, 0}}, {12, {"Zone A", 24, 0}}}),
                   Table({{20, {"North Gate", 2, 0}}, {21, {"Platform 1", 66, 0}}, {22, {"Main Exit", 1, 0}}}));
    }
};

// The standard attributes with another activity value list, or without one category.
EntityAttributeDefinition Definition(std::vector<std::int64_t> activities, std::uint32_t leftOut = 0)
{
    const EntityAttributeDefinition standard = EntityAttributeDefinition::Standard();
    EntityAttributeDefinition definition;
    for (const auto& attribute : standard.GetAttributes()) {
        // The default 0 leaves nothing out. This test comes before the one for the activity
        // attribute, so leaving that category out would win over the value list given for it.
        if (attribute->GetAttributeId() == leftOut) continue;
        if (attribute->GetAttributeId() != EntityAttributeDefinition::ActivityId) {
            // The other attributes are passed on as the same shared objects; only the activity
            // attribute is rebuilt, since its value list is what differs.
            definition.Add(attribute);
            continue;
        }
        // Everything but the values is taken from the standard attribute, so the rebuilt one is
        // still recognised as the activity category. The values start empty and are filled from
        // the argument.
        EntityAttribute::Description description{attribute->GetDisplayName(), attribute->GetAttributeName(),
                                                 attribute->GetAttributeId(), attribute->GetAttributeType(),
                                                 attribute->GetFlags(),       {}};
        description.values.assign(activities.begin(), activities.end());
        definition.Add(boost::make_shared<EntityAttribute>(description));
    }
    return definition;
}

// "Class:description" of each representation of a category, in order.
std::vector<std::string> Offered(const FilterCategories& categories, std::uint32_t category)
{
    // A category without representations and one with an empty list look alike here. A test that
    // must tell them apart asks GetRepresentations itself.
    std::vector<std::string> offered;
    if (const CGenericObjectArray* objects = categories.GetRepresentations(category))
        for (const CGenericObject* object : *objects)
            offered.push_back(std::string(object->GetSmartTimeClass()->GetClassName()) + ":" +
                              std::string(object->GetDescription()));
    return offered;
}

struct FilterCategoriesTest : testing::Test
{
    // The order differs from the fixed one on purpose of the first test, and 0x8 sits among the
    // categories to show that an attribute which is no category is passed over.
    std::vector<std::uint32_t> wanted{FilterCategories::Origin,     FilterCategories::Target,
                                      FilterCategories::Activity,   0x8,
                                      FilterCategories::EntityType, FilterCategories::FinalDestination};
    // Indexed by reference number. It starts empty, so until a test fills it no reference resolves
    // to a model object.
    std::vector<const CModelObject*> resolved;
    // No object has a null address, so the predicate accepts everything until a test points this
    // at an object.
    const CModelObject* rejected = nullptr;
    // The callbacks hold the fixture's address and look at its members when called, not when
    // built. A test can therefore change wanted, resolved and rejected after construction, as long
    // as it does so before Initialise.
    FilterCategories categories{[this] { return &wanted; },
                                [this](ReferenceID reference) {
                                    // A reference beyond the end gives null and no access outside
                                    // the vector; with three entries, reference 6 takes that way.
                                    const auto index = static_cast<std::size_t>(reference);
                                    return index < resolved.size() ? resolved[index] : nullptr;
                                },
                                [this](const CModelObject& object) { return &object != rejected; }};
};

TEST_F(FilterCategoriesTest, EveryCategoryOffersWhatItsFamilyCanName)
{
    Results results;
    categories.Initialise(&results);

    // Only known categories are supported, in the sheet's order; the other attributes are not categories.
    EXPECT_EQ(
        (std::vector<std::uint32_t>{FilterCategories::Origin, FilterCategories::Target, FilterCategories::Activity,
                                    FilterCategories::EntityType, FilterCategories::FinalDestination}),
        categories.GetSupportedCategories());
    EXPECT_FALSE(categories.IsAttributeCategoryPermitted(0x8));

    // Targets need the target flag and no skip; an unknown kind is left out.
    EXPECT_EQ((std::vector<std::string>{"CAnalysisTargetExit:Main Exit", "CAnalysisTargetNode:Hall",
                                        "CAnalysisTargetTrainService:Platform 1"}),
              Offered(categories, FilterCategories::Target));
    EXPECT_EQ((std::vector<std::string>{"Entity_Type:Commuter", "Entity_Type:Visitor"}),
              Offered(categories, FilterCategories::EntityType));
    // A train service cannot be an origin: it costs only itself.
    EXPECT_EQ((std::vector<std::string>{"CAnalysisOriginEntrance:North Gate", "CAnalysisOriginGroup:Zone A"}),
              Offered(categories, FilterCategories::Origin));
    // The entrance is represented by an origin class among the final destinations too, while the
    // train service and the exit have classes of their own. The order is that of the table.
    EXPECT_EQ((std::vector<std::string>{"CAnalysisOriginEntrance:North Gate",
                                        "CAnalysisFinalDestinationTrainService:Platform 1",
                                        "CAnalysisFinalDestinationExit:Main Exit"}),
              Offered(categories, FilterCategories::FinalDestination));
    EXPECT_EQ(8u, Offered(categories, FilterCategories::Activity).size());

    CGenericObjectArray available;
    categories.GetCategorisedAvailableObjects(available);
    // The sum follows the fixed order of categories: three targets, two entity types, eight
    // activities, two origins and three final destinations, 18 in all. The sheet's order, which
    // begins with Origin, has no effect on this list.
    ASSERT_EQ(3 + 2 + 8 + 2 + 3, available.GetSize());
    EXPECT_EQ(CString("Main Exit"), available.ElementAt(0)->GetDescription());
    // Index 3 is the first place after the three targets, so the entity types come second.
    EXPECT_EQ(CString("Commuter"), available.ElementAt(3)->GetDescription());
}

TEST_F(FilterCategoriesTest, UnknownActivityCodeCostsOnlyItself)
{
    // Three codes go in and two representations come out, so 0x41 moves up from the third place to
    // index 1.
    Results results(Definition({3, 0x07, 0x41}));
    categories.Initialise(&results);

    ASSERT_EQ(2, categories.GetRepresentations(FilterCategories::Activity)->GetSize());
    // The cast reaches the activity code, which the general object does not offer, and gives null
    // if the representation is of another class.
    const auto* upward =
        dynamic_cast<const CAnalysisActivity*>(categories.GetRepresentations(FilterCategories::Activity)->ElementAt(1));
    ASSERT_NE(nullptr, upward);
    EXPECT_EQ(0x41, upward->GetActivityCode());
    EXPECT_EQ(CString("On Stairs Up"), upward->GetDescription());
    // The same counts as with the standard activity list: an unknown code does not disturb the
    // categories around it.
    EXPECT_EQ(2u, Offered(categories, FilterCategories::Origin).size());
    EXPECT_EQ(3u, Offered(categories, FilterCategories::FinalDestination).size());
}

TEST_F(FilterCategoriesTest, CategoryTheResultsDoNotKnowIsNeitherSupportedNorOffered)
{
    // The sheet still wants Origin, but the definition lacks it. A category needs both sides to be
    // supported.
    Results results(Definition({3}, FilterCategories::Origin));
    categories.Initialise(&results);

    EXPECT_FALSE(categories.IsCategorySupported(FilterCategories::Origin));
    // The answer is null and not an empty array, which is why the helper above tests the pointer
    // before it loops.
    EXPECT_EQ(nullptr, categories.GetRepresentations(FilterCategories::Origin));
    // The name lookup covers supported categories only, and 0 is its answer for a name it does not
    // find.
    EXPECT_EQ(0u, categories.AttributeIDFromName("Origin"));
    EXPECT_EQ(3u, Offered(categories, FilterCategories::FinalDestination).size());
}

TEST_F(FilterCategoriesTest, TargetsThePredicateRejectsAreNotOffered)
{
    Exit mainExit;
    Exit hall;
    // The places match the reference numbers of the target table: 1 is Main Exit and 2 is Hall.
    // Reference 6, Platform 1, lies beyond the end and resolves to null.
    resolved = {nullptr, &mainExit, &hall};
    // The predicate compares addresses, so two otherwise equal Exit objects are told apart and
    // only the second is turned down.
    rejected = &hall;
    Results results;
    categories.Initialise(&results);

    // The rejected hall goes; a target that resolves to no model object stays.
    EXPECT_EQ((std::vector<std::string>{"CAnalysisTargetExit:Main Exit", "CAnalysisTargetTrainService:Platform 1"}),
              Offered(categories, FilterCategories::Target));
}

TEST_F(FilterCategoriesTest, NameLookupsIgnoreCaseAndSpaces)
{
    Results results;
    categories.Initialise(&results);

    // The answer is the display name in its own spelling, whatever the spelling of the question;
    // an unknown name gives an empty string.
    EXPECT_EQ("Entity Type", categories.DisplayNameFromAttributeName("entitytype"));
    EXPECT_EQ("", categories.DisplayNameFromAttributeName("Speed"));
    // A blank inside the name makes no difference: with and without it, and in either letter case,
    // the same category is found.
    EXPECT_EQ(FilterCategories::FinalDestination, categories.AttributeIDFromName("final destination"));
    EXPECT_EQ(FilterCategories::FinalDestination, categories.AttributeIDFromName("FINALDESTINATION"));
    EXPECT_EQ(0u, categories.AttributeIDFromName("Speed"));
    EXPECT_EQ(5, categories.GetActivityCodeForName("queuing"));
    EXPECT_EQ(0, categories.GetActivityCodeForName("[none]"));

    // Category, class and name must all fit. The name is compared without regard to letter case or
    // the blanks around it.
    const CGenericObject* hall = categories.FindGetObjectRepresentation(
        FilterCategories::Target, CAnalysisTargetNode::GetThisSmartTimeClass(), "  hall ");
    ASSERT_NE(nullptr, hall);
    EXPECT_EQ(CString("Hall"), hall->GetDescription());
    // The same name in another kind or another category is another thing.
    EXPECT_EQ(nullptr, categories.FindGetObjectRepresentation(FilterCategories::Target,
                                                              CAnalysisTargetExit::GetThisSmartTimeClass(), "Hall"));
    EXPECT_EQ(nullptr, categories.FindGetObjectRepresentation(FilterCategories::Origin,
                                                              CAnalysisTargetNode::GetThisSmartTimeClass(), "Hall"));
}

TEST(FilterCategoriesCallbacks, EmptyCallbackThrows)
{
    const std::vector<std::uint32_t> targets{FilterCategories::Target};
    // Captures the local vector by reference and returns its address, so targets has to live
    // longer than the FilterCategories objects built in the loop.
    const FilterCategories::CategorySupplier supplier = [&targets] { return &targets; };
    const FilterCategories::ReferenceResolver resolver = [](ReferenceID) { return nullptr; };
    const FilterCategories::TargetPredicate predicate = [](const CModelObject&) { return true; };
    Results results;
    struct Case
    {
        const char* name;
        FilterCategories::CategorySupplier supplier;
        FilterCategories::ReferenceResolver resolver;
        FilterCategories::TargetPredicate predicate;
    };
    // Each row empties one callback and keeps the other two working, so the exception can come
    // only from the empty one. In the last row the resolver gives null for each reference, so an
    // empty predicate must be noticed even when no target resolves to an object.
    const Case cases[] = {{"supplier", {}, resolver, predicate},
                          {"resolver", supplier, {}, predicate},
                          {"predicate", supplier, resolver, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction accepts an empty callback; the exception is expected from Initialise. The
        // results hold flagged targets and the supplier asks for that category, so there is work
        // for the resolver and the predicate.
        FilterCategories categories(c.supplier, c.resolver, c.predicate);
        EXPECT_THROW(categories.Initialise(&results), boost::bad_function_call);
    }
}

} // namespace
