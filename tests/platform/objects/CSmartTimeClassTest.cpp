// Class records as the library uses them: found by class name and by persistence key, kind-of tests along the
// class tree, creation only of classes that can be created, and one record per name and key.

#include "platform/pellix/CSmartTimeClass.h"
#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CGenericObjectSnapShotArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Both lookups hand back the address of the one static record, so the checks compare identity, not
// content. A name or key nobody registered gives null instead of an exception.
TEST(CSmartTimeClass, FindsRecordsByClassNameAndByKey)
{
    EXPECT_EQ(&Exit::classExit, CSmartTimeClass::FromClassName("Exit"));
    // Name and key are separate indexes: this class is named Entity_Type but keyed "EntityType",
    // so the two strings can't be swapped between the lookups.
    EXPECT_EQ(&Entity_Type::classEntity_Type, CSmartTimeClass::FromKey("EntityType"));
    EXPECT_EQ(nullptr, CSmartTimeClass::FromClassName("Entity Type")) << "the display name is not the class name";
    EXPECT_EQ(nullptr, CSmartTimeClass::FromKey("NoSuchKey"));
    EXPECT_EQ(CString("Exits"), Exit::classExit.GetPluralName());
    EXPECT_EQ(CString("CDestinationNode"), Exit::classExit.GetBaseClassName());
}

TEST(CSmartTimeClass, KindOfTestsFollowTheClassTree)
{
    const Exit exit;
    // IsSmartKindOf accepts the object's own class or a base at any distance, while IsSmartClass
    // further down accepts the exact class alone. That is why CDestinationNode passes the first
    // test and fails the second.
    EXPECT_TRUE(exit.IsSmartKindOf(&CDestinationNode::classCDestinationNode));
    EXPECT_TRUE(exit.IsSmartKindOf(&CModelObject::classCModelObject));
    EXPECT_TRUE(exit.IsSmartKindOf(&CGenericObject::classCGenericObject));
    EXPECT_FALSE(exit.IsSmartKindOf(&Entity_Type::classEntity_Type));
    EXPECT_FALSE(exit.IsSmartKindOf(nullptr));
    EXPECT_TRUE(exit.IsSmartClass(&Exit::classExit));
    EXPECT_FALSE(exit.IsSmartClass(&CDestinationNode::classCDestinationNode));
    EXPECT_TRUE(CGateModeProfile::classCGateModeProfile.IsDerivedFrom(&CDataProfile::classCDataProfile));
}

TEST(CSmartTimeClass, CreatesObjectsOnlyOfConcreteClasses)
{
    // The object comes back through a base pointer and belongs to the caller, so it goes straight
    // into a unique_ptr.
    const std::unique_ptr<CGenericBaseClass> exit(Exit::classExit.CreateObject());
    ASSERT_NE(nullptr, exit);
    EXPECT_TRUE(exit->IsSmartClass(&Exit::classExit));
    EXPECT_FALSE(CModelObject::classCModelObject.CanCreateObject());
    // For a class that can't be created the result is null, not an exception, so callers have to
    // check it.
    EXPECT_EQ(nullptr, CDataProfile::classCDataProfile.CreateObject());
}

TEST(CSmartTimeClass, ArrayRecordsSayTheyAreArrays)
{
    EXPECT_TRUE(CGenericObjectArray::classCGenericObjectArray.IsArrayClass());
    EXPECT_TRUE(CGenericObjectSnapShotArray::classCGenericObjectSnapShotArray.IsArrayClass());
    EXPECT_FALSE(Exit::classExit.IsArrayClass());
}

TEST(CSmartTimeClass, RegistersWhileItLivesAndRefusesTakenNamesAndKeys)
{
    {
        // The constructor enters the record under its name and key, and leaving the inner block
        // takes both out again.
        const CSmartTimeClass record(&CGenericObject::classCGenericObject, "CTestOnlyObject", "Test Only Object",
                                     "Test Only Objects", "CGenericObject", false, nullptr, 1, "TestOnlyObject");
        EXPECT_EQ(&record, CSmartTimeClass::FromKey("TestOnlyObject"));
        // Each attempt reuses one taken string and pairs it with a fresh one, so the throw can be
        // pinned on the name here and on the key below.
        EXPECT_THROW(CSmartTimeClass(nullptr, "CTestOnlyObject", "", "", "", false, nullptr, 1, "OtherKey"),
                     std::logic_error);
        EXPECT_THROW(CSmartTimeClass(nullptr, "CTestOnlyOther", "", "", "", false, nullptr, 1, "TestOnlyObject"),
                     std::logic_error);
    }
    // The lookup must miss now, or it would return the address of a destroyed local.
    EXPECT_EQ(nullptr, CSmartTimeClass::FromClassName("CTestOnlyObject"));
}

} // namespace
