// Objects made for a file being read: only the object the file describes starts unnamed and without an identity;
// its members, the objects after it and every object outside the loader's scope keep what their constructors give.

#include "platform/pellix/ObjectFromFile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A database object holding another, as model objects hold values that are objects themselves.
struct Holder : CDatabaseObject
{
    CDatabaseObject member;
};

void ExpectMadeAsAlways(const CDatabaseObject& object)
{
    EXPECT_EQ(CString(CGenericObject::DefaultName), object.GetDescription());
    EXPECT_NE(GUID{}, object.GetGUID());
}

void ExpectMadeForTheFile(const CDatabaseObject& object)
{
    EXPECT_EQ(CString(), object.GetDescription());
    EXPECT_EQ(GUID{}, object.GetGUID());
}

TEST(ObjectFromFileTest, OnlyTheFirstObjectMadeWhileArmedIsTheFiles)
{
    std::unique_ptr<CDatabaseObject> first;
    std::unique_ptr<CDatabaseObject> second;
    {
        const ObjectFromFile fromFile;
        first = std::make_unique<CDatabaseObject>();
        second = std::make_unique<CDatabaseObject>();
    }
    ExpectMadeForTheFile(*first);
    ExpectMadeAsAlways(*second);
    ExpectMadeAsAlways(CDatabaseObject());
}

TEST(ObjectFromFileTest, MembersOfTheFilesObjectAreMadeAsAlways)
{
    std::unique_ptr<Holder> holder;
    {
        const ObjectFromFile fromFile;
        holder = std::make_unique<Holder>();
    }
    ExpectMadeForTheFile(*holder);
    ExpectMadeAsAlways(holder->member);
}

TEST(ObjectFromFileTest, AFirstObjectThatIsNoDatabaseObjectLeavesTheIdentityOfTheNextAlone)
{
    std::unique_ptr<CGenericObject> plain;
    std::unique_ptr<CGenericObjectArray> named;
    std::unique_ptr<CDatabaseObject> next;
    {
        const ObjectFromFile fromFile;
        plain = std::make_unique<CGenericObject>();
        next = std::make_unique<CDatabaseObject>();
    }
    EXPECT_EQ(CString(), plain->GetDescription());
    ExpectMadeAsAlways(*next);
    {
        // A class that names its objects itself keeps the name; the object is the file's all the same.
        const ObjectFromFile fromFile;
        named = std::make_unique<CGenericObjectArray>("Given");
        next = std::make_unique<CDatabaseObject>();
    }
    EXPECT_EQ(CString("Given"), named->GetDescription());
    ExpectMadeAsAlways(*next);
}

} // namespace
