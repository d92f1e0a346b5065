// The categorised filter string over result data whose names hold what the language escapes: generated choices
// written, read and written again unchanged; hostile strings read all or nothing; names no representation has kept
// aside; the words true and false; the writer's joining words.

#include "routing/CategorisedFilterString.h"

#include "routing/FilterCategories.h"
#include "tests/support/FilterResults.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Group = CategorisedFilterString::Group;
using Reading = CategorisedFilterString::Reading;

// The supplier in the fixture hands out the address of this vector, so it has to outlive each
// fixture object; namespace scope gives it that lifetime.
const std::vector<std::uint32_t> kEveryCategory{FilterCategories::EntityType, FilterCategories::Target,
                                                FilterCategories::Activity, FilterCategories::Origin,
                                                FilterCategories::FinalDestination};

class CategorisedFilterStringTest : public testing::Test
{
protected:
    // Initialise gets the address of the results member, and it can run here because all members,
    // categories included, are built before the constructor's body. Destruction goes the other way
    // round, so categories is gone before the results it was given.
    CategorisedFilterStringTest() { categories.Initialise(&results); }

    // Copies the pointers and not the objects, in the order the category offers them. A category
    // without representations gives null from GetRepresentations and an empty list here, so
    // callers can loop without a test.
    std::vector<const CGenericObject*> Offered(std::uint32_t category) const
    {
        std::vector<const CGenericObject*> offered;
        if (const CGenericObjectArray* objects = categories.GetRepresentations(category))
            offered.assign(objects->begin(), objects->end());
        return offered;
    }

    // Finds the first offered object whose description equals the name exactly, letter case
    // included. A miss is recorded with ADD_FAILURE, since an ASSERT cannot be used in a function
    // that returns a value; the calling test therefore goes on with a null pointer after the
    // failure is noted.
    const CGenericObject* Named(std::uint32_t category, const char* name) const
    {
        for (const CGenericObject* object : Offered(category))
            if (object->GetDescription() == CString(name)) return object;
        ADD_FAILURE() << "no representation " << name;
        return nullptr;
    }

    // The reading's attribute of a category.
    static const CategorisedFilterString::Attribute* Of(const Reading& reading, std::uint32_t category)
    {
        // The result points into the reading's own list, so it is good for as long as that reading
        // is neither changed nor destroyed.
        for (const auto& attribute : reading.attributes)
            if (attribute.categoryId == category) return &attribute;
        return nullptr;
    }

    // Writes with filter method 2, the one that puts the chosen objects into the string. Methods
    // 0, 1 and 3 are tested through the static Write directly.
    std::string Write(std::int32_t logic, const std::vector<Group>& groups) const
    {
        return CategorisedFilterString::Write(2, logic, groups, &database);
    }

    KivoraTest::FilterResults results;
    CProjectDatabase database;
    // These callbacks keep everything the results offer: all five categories are wanted, no
    // reference resolves to a model object, and the predicate accepts whatever it is asked about.
    FilterCategories categories{[] { return &kEveryCategory; }, [](Vantel::Model::ReferenceID) { return nullptr; },
                                [](const CModelObject&) { return true; }};
};

TEST_F(CategorisedFilterStringTest, GeneratedChoicesReadBackAndWriteAgainByteForByte)
{
    // The fixed seed makes all 400 rounds the same in each run. The standard fixes the numbers
    // mt19937 gives, and taking remainders directly avoids the distributions, whose results may
    // differ between libraries.
    std::mt19937 random(20261227);
    for (int round = 0; round < 400; ++round) {
        std::vector<Group> groups;
        int written = 0;
        for (const std::uint32_t category : FilterCategories::FixedOrder) {
            // The reference stays good for this pass only, as the next emplace_back may move the
            // vector's elements.
            Group& group = groups.emplace_back();
            group.categoryId = category;
            // The flag is drawn even when the group ends up empty. Such a group is left out of the
            // string, so its flag is lost and is not compared below.
            group.excluded = random() % 3 == 0;
            // Objects are taken in the order they are offered, which lets the comparison after
            // reading be strict about order as well as content.
            for (const CGenericObject* object : Offered(category))
                if (random() % 3 == 0) group.objects.push_back(object);
            if (!group.objects.empty()) ++written;
        }
        const std::int32_t logic = static_cast<std::int32_t>(random() % 2);
        const std::string filter = Write(logic, groups);
        SCOPED_TRACE(filter);

        Reading reading;
        // A round that chose nothing writes an empty string, and the reader must refuse it. The
        // check is fatal because the rest of the round uses what the reading holds.
        ASSERT_EQ(written > 0, CategorisedFilterString::Read(filter, 2, categories, reading));
        if (written == 0) continue;
        // The joining word stands between groups, so a string with one group does not show which
        // logic was chosen and reads back as 2. Writing that single group again with 2 still gives
        // the same text, because there is nothing to join.
        EXPECT_EQ(written > 1 ? logic : 2, reading.logicMethod);
        for (Group& group : groups) {
            const auto* attribute = Of(reading, group.categoryId);
            // A successful read has an attribute for each of the categories, also for those whose
            // group was empty and is absent from the string.
            ASSERT_NE(nullptr, attribute);
            EXPECT_TRUE(attribute->missing.empty());
            EXPECT_EQ(group.objects,
                      std::vector<const CGenericObject*>(attribute->objects.begin(), attribute->objects.end()));
            if (!group.objects.empty()) {
                EXPECT_EQ(group.excluded, attribute->negated);
            }
            // The second writing uses the negation that was read, not the one generated, so a flag
            // the reader got wrong would show up in the text.
            group.excluded = attribute->negated;
        }
        EXPECT_EQ(filter, Write(reading.logicMethod, groups));
    }
}

TEST_F(CategorisedFilterStringTest, WriterJoinsGroupsInTheGivenOrderAndLeavesEmptyOnesOut)
{
    // The excluded but empty Activity group stands between two filled ones, so a writer that
    // treated it as a group would leave a stray Not or a second joining word in the middle.
    const std::vector<Group> groups{
        {FilterCategories::Target,
         false,
         {Named(FilterCategories::Target, "Main Exit"), Named(FilterCategories::Target, "Hall")}},
        {FilterCategories::Activity, true, {}},
        {FilterCategories::EntityType, true, {Named(FilterCategories::EntityType, R"(Tour "Group")")}}};
    // Logic 0 joins the groups with And, while the objects inside a group are joined with Or
    // whatever the logic. Targets carry a lexical type before the quoted name, entity types do
    // not, and the quotes inside Tour "Group" are written with a backslash.
    EXPECT_EQ(R"(( [ Target = Exit:"Main Exit" ] Or [ Target = FocalNode:"Hall" ] ) And )"
              R"(Not ( [ EntityType = "Tour \"Group\"" ] ))",
              Write(0, groups));
    EXPECT_NE(std::string::npos, Write(2, groups).find(" ) Or Not ( ")) << "no logic chosen joins with Or";
    // An excluded group without objects must leave nothing at all, not even its Not.
    EXPECT_EQ("", Write(0, {{FilterCategories::Target, true, {}}}));
    // Methods 1 and 0 write a word and ignore the groups, although these are filled here; a method
    // outside 0 to 2 writes an empty string.
    EXPECT_EQ("true", CategorisedFilterString::Write(1, 0, groups, &database));
    EXPECT_EQ("false", CategorisedFilterString::Write(0, 0, groups, &database));
    EXPECT_EQ("", CategorisedFilterString::Write(3, 0, groups, &database));
}

TEST_F(CategorisedFilterStringTest, TruthWordsSetTheMethodOnlyOfASelectedAttributesFilter)
{
    struct Case
    {
        const char* filter;
        std::int32_t method;
        bool read;
        std::int32_t readMethod;
    };
    // With method 2 the words are taken in any of these letter cases and with blanks or a tab
    // around them. The same word is refused when the method passed in is 1 or 0, and so is an
    // empty string.
    constexpr Case cases[] = {{"  TRUE ", 2, true, 1}, {"false", 2, true, 0}, {"False\t", 2, true, 0},
                              {"true", 1, false, 0},   {"true", 0, false, 0}, {"", 2, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Reading reading;
        // No row expects 7 from a successful read, so finding it afterwards shows that a refused
        // string left the field alone.
        reading.filterMethod = 7;
        EXPECT_EQ(c.read, CategorisedFilterString::Read(c.filter, c.method, categories, reading));
        EXPECT_EQ(c.read ? c.readMethod : 7, reading.filterMethod);
    }
}

TEST_F(CategorisedFilterStringTest, HostileStringsAreReadAllOrNothing)
{
    struct Case
    {
        const char* name;
        const char* filter;
        bool read;
    };
    // The refused rows break the form or name a lexical type the language does not have. A
    // well-formed term whose name matches no representation is accepted, because such names are
    // kept aside as missing. The first row mixes And with Or between groups, the second does so
    // inside one group.
    const Case cases[] = {
        {"And and Or at the top",
         R"(( [ Target = Exit:"Main Exit" ] ) And ( [ EntityType = "Commuter" ] ) Or )"
         R"(( [ Activity = "Walking" ] ))",
         false},
        {"AND and OR in one group",
         R"(( [ EntityType = "Commuter" ] Or [ EntityType = "Visitor" ] And )"
         R"([ EntityType = "And Or" ] ))",
         false},
        {"two attributes in one group", R"(( [ EntityType = "Commuter" ] Or [ Target = Exit:"Main Exit" ] ))", false},
        {"spatial term without a lexical type", R"(( [ Target = "Main Exit" ] ))", false},
        {"entity type without a quoted value", R"(( [ EntityType = Commuter ] ))", false},
        {"unknown lexical type", R"(( [ Target = Platform:"Main Exit" ] ))", false},
        {"an attribute twice", R"(( [ EntityType = "Commuter" ] ) Or ( [ EntityType = "Visitor" ] ))", false},
        {"Not And", R"(Not And ( [ EntityType = "Commuter" ] ))", false},
        {"a bare term", R"([ EntityType = "Commuter" ])", false},
        {"names no representation has", R"(( [ EntityType = "x" ] Or [ EntityType = "y" ] ))", true},
        {"Not Not cancels", R"(Not Not ( [ EntityType = "Commuter" ] ))", true},
        {"lexical types in other case, blanks around", "  ( [ target = exit:\"Main Exit\" ] )  ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading reading;
        // A value the reader does not give, so the check below can tell an untouched field from
        // one set to 0 or 2.
        reading.logicMethod = 9;
        EXPECT_EQ(c.read, CategorisedFilterString::Read(c.filter, 2, categories, reading));
        if (!c.read) {
            EXPECT_EQ(9, reading.logicMethod) << "a refused string changes nothing";
            EXPECT_TRUE(reading.attributes.empty());
        }
    }
}

TEST_F(CategorisedFilterStringTest, EscapedNamesNeverChangeTheTermsAroundThem)
{
    // The name closes its own quote and bracket and opens another term. Written without escapes it
    // would give ( [ EntityType = "x" ] Or [ EntityType = "y" ] ), a string the reader accepts as
    // two unknown names.
    const char* const injected = R"(x" ] Or [ EntityType = "y)";
    const std::string filter =
        Write(0, {{FilterCategories::EntityType, false, {Named(FilterCategories::EntityType, injected)}}});
    Reading reading;
    ASSERT_TRUE(CategorisedFilterString::Read(filter, 2, categories, reading));
    const auto* entityTypes = Of(reading, FilterCategories::EntityType);
    ASSERT_NE(nullptr, entityTypes);
    // One object with the full name shows that the text was read as a single term; two terms would
    // have left both names missing and no object here.
    ASSERT_EQ(1u, entityTypes->objects.size());
    EXPECT_EQ(CString(injected), entityTypes->objects.front()->GetDescription());
}

TEST_F(CategorisedFilterStringTest, NegationsAndNamesNoRepresentationHasAreKept)
{
    Reading reading;
    // One Not before the first group negates it, two before the second cancel out, and the And
    // between the groups reads as logic 0.
    ASSERT_TRUE(CategorisedFilterString::Read(R"(Not ( [ Target = Exit:"Main Exit" ] Or [ Target = Exit:"Old Exit" ] ))"
                                              R"( And Not Not ( [ EntityType = "Commuter" ] ))",
                                              2, categories, reading));
    EXPECT_EQ(0, reading.logicMethod);
    const auto* targets = Of(reading, FilterCategories::Target);
    const auto* entityTypes = Of(reading, FilterCategories::EntityType);
    ASSERT_TRUE(targets != nullptr && entityTypes != nullptr);
    EXPECT_TRUE(targets->negated);
    EXPECT_EQ(1u, targets->objects.size());
    // The missing entry keeps the lexical type with the quoted name, separated by a blank where
    // the filter string has a colon. The group's other name is still found, so one unknown name
    // does not cost its neighbours.
    EXPECT_EQ(std::vector<std::string>{"Exit \"Old Exit\""}, targets->missing);
    EXPECT_FALSE(entityTypes->negated);
    EXPECT_EQ(1u, entityTypes->objects.size());
}

} // namespace
