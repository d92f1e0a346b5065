/*
 * Checks the class records that the macros attach to classes: lookup and creation by name, the
 * walk up the base classes, and the contents of a record. Three classes derive from one another in
 * a line, each with the next stronger macro, so a test can tell what each level adds.
 */
#include "platform/mfc/CObject.h"

#include "platform/mfc/CArchive.h"

#include <gtest/gtest.h>

#include <memory>

// Outside the anonymous namespace: the class records are found by name, and each macro's functions are used.
class TestVehicle : public CObject
{
    DECLARE_DYNAMIC(TestVehicle)
};
IMPLEMENT_DYNAMIC(TestVehicle, CObject)

class TestTrain : public TestVehicle
{
    DECLARE_DYNCREATE(TestTrain)
};
IMPLEMENT_DYNCREATE(TestTrain, TestVehicle)

class TestTram : public TestTrain
{
    DECLARE_SERIAL(TestTram)
};

// The 3 is the schema that the record test expects.
IMPLEMENT_SERIAL(TestTram, TestTrain, 3)

namespace {

// A null runtimeClass stands for a name that must not be found.
struct NameCase
{
    const char* name;
    const CRuntimeClass* runtimeClass;
    bool creatable;
};

TEST(CObjectTest, ClassesAreFoundAndCreatedByName)
{
    const NameCase cases[] = {
        {"TestVehicle", RUNTIME_CLASS(TestVehicle), false},
        {"TestTrain", RUNTIME_CLASS(TestTrain), true},
        {"TestTram", RUNTIME_CLASS(TestTram), true},
        {"CObject", RUNTIME_CLASS(CObject), false},
        {"testtram", nullptr, false},
        {"NoSuchClass", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.runtimeClass, CRuntimeClass::FromName(c.name));
        // The caller owns the created object. A class without creation gives null, like an unknown
        // name.
        const std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.name));
        ASSERT_EQ(c.creatable, object != nullptr);
        if (object) {
            EXPECT_EQ(c.runtimeClass, object->GetRuntimeClass());
        }
    }
}

TEST(CObjectTest, KindFollowsTheClassTree)
{
    const std::unique_ptr<CObject> tram(RUNTIME_CLASS(TestTram)->CreateObject());
    EXPECT_TRUE(tram->IsKindOf(RUNTIME_CLASS(TestTrain)));
    EXPECT_TRUE(tram->IsKindOf(RUNTIME_CLASS(TestVehicle)));
    EXPECT_TRUE(tram->IsKindOf(RUNTIME_CLASS(CObject)));
    // The relation runs only from derived to base.
    EXPECT_FALSE(RUNTIME_CLASS(TestTrain)->IsDerivedFrom(RUNTIME_CLASS(TestTram)));
    EXPECT_TRUE(tram->IsSerializable());
    const std::unique_ptr<CObject> train(RUNTIME_CLASS(TestTrain)->CreateObject());
    // The answer comes from the object's own class, not from a serializable class derived from it.
    EXPECT_FALSE(train->IsSerializable());
}

TEST(CObjectTest, RecordsCarryNameSizeSchemaAndBase)
{
    const CRuntimeClass* tram = RUNTIME_CLASS(TestTram);
    EXPECT_STREQ("TestTram", tram->m_lpszClassName);
    EXPECT_EQ(static_cast<int>(sizeof(TestTram)), tram->m_nObjectSize);
    EXPECT_EQ(3u, tram->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(TestTrain), tram->m_pBaseClass);
    // Without the serial macro a record holds this marker in place of a schema.
    EXPECT_EQ(NonSerialSchema, RUNTIME_CLASS(TestTrain)->m_wSchema);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}

} // namespace
