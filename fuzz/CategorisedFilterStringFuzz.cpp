// Arbitrary filter strings read over result data whose names hold what the language escapes. Reading is all or
// nothing: a refused string leaves the reading as it was. What a string reads as, written again, is a standard
// string that reads back to the same choice, negations and logic, and writes again byte for byte.
#include "routing/CategorisedFilterString.h"

#include "routing/FilterCategories.h"
#include "tests/support/FilterResults.h"

#include "platform/kivora/CFilterUtil.h"
#include "platform/kivora/CProjectDatabase.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Reading = CategorisedFilterString::Reading;

void Check(bool holds)
{
    // Aborts instead of using assert, so a broken property still stops the run when NDEBUG is
    // defined.
    if (!holds) std::abort();
}

const std::vector<std::uint32_t> kEveryCategory{FilterCategories::Target, FilterCategories::EntityType,
                                                FilterCategories::Activity, FilterCategories::Origin,
                                                FilterCategories::FinalDestination};

struct Setting
{
    // The results are declared before the categories that receive their address, so they are built
    // first and destroyed last.
    Setting() { categories.Initialise(&results); }

    KivoraTest::FilterResults results;
    CProjectDatabase database;
    FilterCategories categories{[] { return &kEveryCategory; }, [](Vantel::Model::ReferenceID) { return nullptr; },
                                [](const CModelObject&) { return true; }};
};

// The pointer leads into the reading's own attributes, so it is good only while that reading lives
// unchanged; null means the category is absent.
const CategorisedFilterString::Attribute* Of(const Reading& reading, std::uint32_t category)
{
    for (const auto& attribute : reading.attributes)
        if (attribute.categoryId == category) return &attribute;
    return nullptr;
}

std::vector<CategorisedFilterString::Group> Groups(const Reading& reading)
{
    std::vector<CategorisedFilterString::Group> groups;
    // Walking the fixed order makes the groups independent of the order in which the attributes
    // were read. An attribute without objects still gives a group.
    for (const std::uint32_t category : FilterCategories::FixedOrder)
        if (const auto* attribute = Of(reading, category))
            groups.push_back({category, attribute->negated, {attribute->objects.begin(), attribute->objects.end()}});
    return groups;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Setting setting;
    const std::string filter(reinterpret_cast<const char*>(data), size);

    Reading reading;
    // 7 and 9 are marks set before reading: a refusal must leave both in place and the attributes
    // empty.
    reading.filterMethod = 7;
    reading.logicMethod = 9;
    if (!CategorisedFilterString::Read(filter, 2, setting.categories, reading)) {
        Check(reading.filterMethod == 7 && reading.logicMethod == 9 && reading.attributes.empty());
        return 0;
    }
    if (reading.filterMethod != 2) return 0;

    const auto groups = Groups(reading);
    int written = 0;
    // Counts only groups that hold objects: with groups of 2, 0 and 1 objects, written is 2.
    for (const auto& group : groups)
        written += group.objects.empty() ? 0 : 1;
    const std::string again = CategorisedFilterString::Write(2, reading.logicMethod, groups, &setting.database);
    Check(CFilterUtil::IsSimpleFilter(again));
    if (written == 0) {
        Check(again.empty());
        return 0;
    }
    Reading second;
    Check(CategorisedFilterString::Read(again, 2, setting.categories, second));
    // A single written group has nothing to be combined with, so its logic is not compared.
    if (written > 1) Check(second.logicMethod == reading.logicMethod);
    for (const auto& group : groups) {
        const auto* attribute = Of(second, group.categoryId);
        Check(attribute != nullptr && attribute->missing.empty());
        // Both readings use the same setting, so comparing pointers, in order, asks for the very
        // same objects.
        Check(std::vector<const CGenericObject*>(attribute->objects.begin(), attribute->objects.end()) ==
              group.objects);
        // A group without objects must still be found above, but its negation is not compared.
        if (!group.objects.empty()) Check(attribute->negated == group.excluded);
    }
    // Uses the second reading's own logic, which for a single group may differ from the first, yet
    // the text must match.
    Check(CategorisedFilterString::Write(2, second.logicMethod, Groups(second), &setting.database) == again);
    return 0;
}
