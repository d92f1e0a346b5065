// The identity index against a plain map: every object found after any mix of insertions and removals (removals
// move entries back in the table, growth and reserving rebuild it), nothing found that was never inserted or was
// removed.

#include "platform/kivora/IdentityIndex.h"
#include "platform/kivora/CDatabaseObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

TEST(IdentityIndexTest, AgreesWithAMapThroughInsertionsAndRemovals)
{
    std::vector<std::unique_ptr<CDatabaseObject>> objects;
    for (int i = 0; i < 3000; ++i)
        objects.push_back(std::make_unique<CDatabaseObject>());
    // Grown as it fills, sized beforehand for fewer objects than come, and for all of them.
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{1000}, objects.size()}) {
        SCOPED_TRACE(reserved);
        IdentityIndex index;
        index.Reserve(reserved);
        std::map<GUID, CDatabaseObject*> expected;
        std::mt19937 random(7);
        for (int step = 0; step < 20000; ++step) {
            CDatabaseObject* object = objects[random() % objects.size()].get();
            const GUID& identity = object->GetGUID();
            if (random() % 3 == 0) {
                index.Erase(identity);
                expected.erase(identity);
            } else {
                EXPECT_EQ(expected.emplace(identity, object).second, index.Insert(identity, object));
            }
            if (step % 1000 == 0) {
                for (const auto& held : objects)
                    ASSERT_EQ(expected.count(held->GetGUID()) != 0 ? held.get() : nullptr, index.Find(held->GetGUID()));
            }
        }
        EXPECT_EQ(expected.size(), index.GetSize());
        for (const auto& held : objects)
            EXPECT_EQ(expected.count(held->GetGUID()) != 0 ? held.get() : nullptr, index.Find(held->GetGUID()));
        // Room asked for afterwards, less or more than is held, keeps every entry.
        index.Reserve(0);
        index.Reserve(4 * objects.size());
        for (const auto& held : objects)
            EXPECT_EQ(expected.count(held->GetGUID()) != 0 ? held.get() : nullptr, index.Find(held->GetGUID()));
    }
}

TEST(IdentityIndexTest, AnIdentityIsHeldOnceAndRemovingAnAbsentOneChangesNothing)
{
    CDatabaseObject first;
    CDatabaseObject second;
    IdentityIndex index;
    EXPECT_TRUE(index.Insert(GUID{}, &first));
    EXPECT_FALSE(index.Insert(GUID{}, &second));
    EXPECT_EQ(&first, index.Find(GUID{}));
    index.Erase(second.GetGUID());
    EXPECT_EQ(1u, index.GetSize());
    EXPECT_EQ(&first, index.Find(GUID{}));
    EXPECT_THROW(index.Insert(second.GetGUID(), nullptr), std::invalid_argument);
    EXPECT_THROW(index.Reserve(std::numeric_limits<std::size_t>::max()), std::length_error);
    EXPECT_EQ(&first, index.Find(GUID{}));
}

} // namespace
