// Arrays of object pointers as trees, choosers and pages use them: nesting, removal without destruction, destruction
// of each object exactly once, lookups, sorting, and the owning snapshot array.

#include "platform/pellix/CGenericObjectArray.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectSnapShotArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "tests/support/ArchiveBuffer.h"
#include "tests/support/ModelBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using KivoraTest::ArchiveBuffer;
using KivoraTest::Build;

// Counts its own destruction, so a test sees what an array destroyed and how often.
class CountedObject : public CGenericObject
{
public:
    // The counter is held by reference, so it has to outlive each object built on it. Passing
    // false for deleteMe marks an object that RecurseDestroy has to leave alone.
    CountedObject(const char* name, int& destroyed, bool deleteMe = true)
        : CGenericObject(name, deleteMe), m_destroyed(destroyed)
    {
    }
    ~CountedObject() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

// Reads one level only: a nested array contributes its own description, not those of its objects.
// Comparing the result with a literal list therefore checks content and order together.
std::vector<CString> Names(const CGenericObjectArray& array)
{
    std::vector<CString> names;
    for (const CGenericObject* object : array)
        names.push_back(object->GetDescription());
    return names;
}

// Top: a, [branch: b, [leaf branch: c]], d
class NestedArrays : public testing::Test
{
protected:
    // The arrays take the addresses of fixture members, which the fixture itself destroys. Tests
    // built on it may remove or flatten but must not call RecurseDestroy, which would delete
    // members that were never allocated with new.
    void SetUp() override
    {
        m_leafBranch.Add(&m_c);
        m_branch.Add(&m_b);
        m_branch.Add(&m_leafBranch);
        m_top.Add(&m_a);
        m_top.Add(&m_branch);
        m_top.Add(&m_d);
    }

    // Members are destroyed in reverse order, so the arrays declared below go first, while the
    // objects they point to still exist.
    CGenericObject m_a{"a"}, m_b{"b"}, m_c{"c"}, m_d{"d"};
    CGenericObjectArray m_top{"top"}, m_branch{"branch"}, m_leafBranch{"leaf branch"};
};

TEST_F(NestedArrays, FlattenReplacesNestedArraysByTheirObjectsDepthFirst)
{
    // The top array starts with three entries: a, branch, d. Branch opens into b and the leaf
    // branch, which opens into c, giving a, b, c, d. Only the top array is rewritten, so branch
    // still holds its two entries, b and the leaf branch.
    m_top.Flatten();
    EXPECT_EQ((std::vector<CString>{"a", "b", "c", "d"}), Names(m_top));
    EXPECT_EQ(2, m_branch.GetSize()) << "the nested arrays themselves are untouched";
}

TEST_F(NestedArrays, RecursedSizeAndTypeSearchReachNestedArrays)
{
    Exit exit;
    m_leafBranch.Add(&exit);
    // Five counts a, b, c, d and the exit. The two nested arrays are walked through but not
    // counted themselves.
    EXPECT_EQ(5, m_top.GetRecursedSize());
    EXPECT_TRUE(m_top.ContainsType(&Exit::classExit));
    EXPECT_TRUE(m_top.ContainsType(&CDestinationNode::classCDestinationNode)) << "kind of, not exact class";
    EXPECT_FALSE(m_top.ContainsType(&Delay_Point::classDelay_Point));
}

TEST_F(NestedArrays, RecurseRemoveTakesTheObjectOutEverywhere)
{
    // Now c is listed twice, directly in the top array and two levels down in the leaf branch. One
    // call has to clear both places, and the second call answers false because nothing is left to
    // remove.
    m_top.Add(&m_c);
    EXPECT_TRUE(m_top.RecurseRemove(&m_c));
    EXPECT_EQ(-1, m_top.Find(&m_c));
    EXPECT_EQ(0, m_leafBranch.GetSize());
    EXPECT_FALSE(m_top.RecurseRemove(&m_c));
}

TEST_F(NestedArrays, WalksEndWhenArraysContainEachOther)
{
    // This closes a ring: top holds branch, branch holds the leaf branch, and that holds top
    // again. A walk that did not notice arrays it had already entered would never return.
    m_leafBranch.Add(&m_top);
    EXPECT_EQ(4, m_top.GetRecursedSize());
    EXPECT_FALSE(m_top.ContainsType(&Exit::classExit));
    EXPECT_TRUE(m_top.RecurseRemove(&m_d));
    // After d is gone, flattening still meets the reference back to top. It adds nothing for it,
    // so a, b and c appear once each.
    m_top.Flatten();
    EXPECT_EQ((std::vector<CString>{"a", "b", "c"}), Names(m_top));
}

TEST(CGenericObjectArray, RemoveTakesEveryOccurrenceAndDestroysNothing)
{
    // Declared outside the inner scope so that it can still be read after both objects are gone.
    int destroyed = 0;
    {
        CountedObject a("a", destroyed);
        CountedObject b("b", destroyed);
        CGenericObjectArray array;
        array.Add(&a);
        array.Add(&b);
        array.Add(&a);
        // The array is a, b, a at this point, and a single call leaves just b. The next call for
        // the same object answers false.
        EXPECT_TRUE(array.Remove(&a));
        EXPECT_EQ((std::vector<CString>{"b"}), Names(array));
        EXPECT_FALSE(array.Remove(&a));
        array.RemoveAll();
        // Checked before the scope ends, so a count above zero could only come from Remove or
        // RemoveAll.
        EXPECT_EQ(0, destroyed);
    }
    EXPECT_EQ(2, destroyed) << "only the objects' own scope destroyed them";
}

TEST(CGenericObjectArray, RecurseDestroyDestroysEachObjectOnceAndSparesSharedOnes)
{
    int destroyed = 0;
    // Lives on the stack and is marked as not to be deleted, so destroying it through the array
    // would be an error as well as a wrong count.
    CountedObject shared("shared", destroyed, false);
    auto* top = new CGenericObjectArray("top");
    auto* nested = new CGenericObjectArray("nested");
    // Listed three times in all, once in the nested array and twice in the top one, yet it may be
    // deleted only once.
    auto* once = new CountedObject("listed twice", destroyed);
    nested->Add(once);
    nested->Add(new CountedObject("nested", destroyed));
    nested->Add(&shared);
    top->Add(once);
    top->Add(nested);
    top->Add(once);

    top->RecurseDestroy();

    // The two are the object listed repeatedly and the one found only in the nested array. The
    // shared object would have made it three. The top array survives its own call, emptied, and is
    // still the caller's to delete.
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ(0, top->GetSize());
    delete top;
}

TEST(CGenericObjectArray, RefusesNullAndOutOfRangeIndexes)
{
    CGenericObjectArray array;
    // Refusing null on entry is what lets loops such as the one in Names dereference entries
    // without a check.
    EXPECT_THROW(array.Add(nullptr), std::invalid_argument);
    CGenericObject object("only");
    array.Add(&object);
    EXPECT_EQ(&object, array.ElementAt(0));
    // With one entry only index 0 is valid. An index equal to the size and a negative one are both
    // refused.
    EXPECT_THROW(array.ElementAt(1), std::out_of_range);
    EXPECT_THROW(array.ElementAt(-1), std::out_of_range);
}

TEST(CGenericObjectArray, FindsByPointerAndByExactName)
{
    CGenericObject gate("Gate"), queue("Queue");
    CGenericObjectArray array;
    array.Add(&gate);
    array.Add(&queue);
    EXPECT_EQ(1, array.Find(&queue));
    // The cast selects the overload that takes an object pointer and answers an index, with -1 for
    // not found. The overload taking text answers the object itself, or null.
    EXPECT_EQ(-1, array.Find(static_cast<const CGenericObject*>(&array)));
    EXPECT_EQ(&queue, array.Find(CString("Queue")));
    EXPECT_EQ(nullptr, array.Find(CString("queue")));
}

TEST(CGenericObjectArray, AlphaSortIgnoresCaseAndKeepsOrderOfEqualNames)
{
    CGenericObject b("beta"), a("Alpha"), g("gamma"), a2("Alpha");
    CGenericObjectArray array;
    // The order is beta, Alpha, gamma, Alpha, with a ahead of a2, which is what the check for a
    // stable sort relies on.
    for (CGenericObject* object : {&b, &a, &g, &a2})
        array.Add(object);
    array.AlphaSort(true);
    EXPECT_EQ((std::vector<CString>{"Alpha", "Alpha", "beta", "gamma"}), Names(array));
    // Both Alpha objects have the same description, so only the address shows that the one added
    // first stayed in front.
    EXPECT_EQ(&a, array.ElementAt(0));
    array.AlphaSort(false);
    EXPECT_EQ((std::vector<CString>{"gamma", "beta", "Alpha", "Alpha"}), Names(array));
}

TEST(CGenericObjectArray, AssignmentCopiesPointersNotObjects)
{
    CGenericObject a("a");
    CGenericObjectArray source("source");
    source.Add(&a);
    CGenericObjectArray copy;
    copy = source;
    ASSERT_EQ(1, copy.GetSize());
    EXPECT_EQ(&a, copy.ElementAt(0));
    EXPECT_TRUE(copy.IsEqualTo(source));
    // Emptying the source leaves the copy with its one pointer, which shows that the two arrays do
    // not share a list.
    source.RemoveAll();
    EXPECT_EQ(1, copy.GetSize());
    EXPECT_FALSE(copy.IsEqualTo(source));
}

TEST(CGenericObjectArray, ReadBackHoldsNewObjectsOfTheSameClassesAndValues)
{
    // These pointers keep ownership of the originals, and the arrays below merely refer to them.
    const std::unique_ptr<Exit> exit = Build<Exit>("North Exit").Set(&Exit::m_useExitProfile, true).Build();
    const std::unique_ptr<Delay_Point> desk = Build<Delay_Point>("Desk").Set(&Delay_Point::m_capacity, 3).Build();
    CGenericObjectArray nested("nested");
    nested.Add(desk.get());
    CGenericObjectArray top("top");
    top.Add(exit.get());
    top.Add(&nested);

    ArchiveBuffer file;
    file.Store([&](CVantelArchive& archive) { archive.WriteObject(&top); });
    std::unique_ptr<CGenericObject> loaded;
    file.Load([&](CVantelArchive& archive) {
        loaded.reset(archive.ReadObject(&CGenericObjectArray::classCGenericObjectArray));
    });

    CGenericObjectArray& array = *loaded->IsArray();
    ASSERT_EQ(2, array.GetSize());
    // Equal in value but at another address: the file produced a new object and did not hand back
    // the original.
    EXPECT_TRUE(array.ElementAt(0)->IsEqualTo(*exit));
    EXPECT_NE(exit.get(), array.ElementAt(0));
    const CGenericObjectArray* loadedNested = array.ElementAt(1)->IsArray();
    ASSERT_NE(nullptr, loadedNested);
    EXPECT_EQ(CString("nested"), loadedNested->GetDescription());
    ASSERT_EQ(1, loadedNested->GetSize());
    EXPECT_TRUE(loadedNested->ElementAt(0)->IsEqualTo(*desk));
    // Destroying a plain array leaves its entries alone, so the objects read from the file are
    // destroyed here. The top array itself is then released by its own pointer.
    array.RecurseDestroy();
}

TEST(CGenericObjectSnapShotArray, CopiesItsObjectsByValue)
{
    CGenericObjectSnapShotArray snapshot("branch");
    // The snapshot owns what is added, so everything given to it has to come from new and must not
    // be deleted by the test.
    snapshot.Add(new CGenericObject("a"));
    auto* plain = new CGenericObjectArray("plain");
    plain->Add(new CGenericObject("deep"));
    snapshot.Add(plain);

    const CGenericObjectSnapShotArray copy(snapshot);
    ASSERT_EQ(2, copy.GetSize());
    EXPECT_NE(snapshot.ElementAt(0), copy.ElementAt(0));
    EXPECT_TRUE(copy.IsEqualTo(snapshot));
    EXPECT_NE(plain->ElementAt(0), copy.ElementAt(1)->IsArray()->ElementAt(0)) << "nested objects are copied too";

    // Changes only the original. Had the copy shared the object, both would have been renamed and
    // would still compare equal.
    snapshot.ElementAt(0)->SetDescription("renamed");
    EXPECT_FALSE(copy.IsEqualTo(snapshot));
}

TEST(CGenericObjectSnapShotArray, DestroyingItDestroysItsObjects)
{
    int destroyed = 0;
    {
        CGenericObjectSnapShotArray snapshot;
        snapshot.Add(new CountedObject("a", destroyed));
        snapshot.Add(new CountedObject("b", destroyed));
    }
    EXPECT_EQ(2, destroyed);
}

} // namespace
