// An object's entity filter, and a direction modifier's memory of visited targets, keep only choices a project file
// can name again.

#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using KivoraTest::SampleProject;

// Checks that a refused choice leaves the previous one standing, for an object's entity filter and
// for a direction modifier's target list. The fixture fills a fresh project before each test, and
// the tests look objects up in its pools by class and name. An accepted choice is set or read
// first, then one holding a refused object is tried. The setter must throw, and the getter must
// still give the earlier choice.
class CModelTargetsTest : public testing::Test
{
protected:
    void SetUp() override { SampleProject::Fill(m_database); }

    // The lookup reads the pool without a null check, so it needs a class that the sample project
    // holds objects of.
    CGenericObject* Named(const CSmartTimeClass* smartClass, const char* name) const
    {
        return m_database.GetPool(smartClass)->Find(CString(name));
    }
    CNewStairObject& MainStair() const
    {
        return *static_cast<CNewStairObject*>(Named(&CNewStairObject::classCNewStairObject, SampleProject::MainStair));
    }

    CProjectDatabase m_database;
};

TEST_F(CModelTargetsTest, ChoiceNoFileCouldNameIsRefusedAndTheOldOneKept)
{
    CGenericObject* const exit = Named(&Exit::classExit, SampleProject::NorthExit);
    CGenericObject* const commuter = Named(&Entity_Type::classEntity_Type, SampleProject::Commuter);
    struct Case
    {
        const char* label;
        CGenericObject* object;
        const char* error;
    };
    // The refused object is named in the message by its own description. The stair's up end
    // therefore shows as "Main Stair BOTTOM", while the upper level shows the plain stair name.
    const Case targets[] = {
        {"stair end", MainStair().GetProxyUp(), "CModelTargets::SetTargets: \"Main Stair BOTTOM\" cannot be listed"},
        {"stair upper level", MainStair().GetUpperLevelObject(),
         "CModelTargets::SetTargets: \"Main Stair\" cannot be listed"},
        {"entity type", commuter, "CModelTargets::SetTargets: \"Commuter\" cannot be listed"},
    };
    for (const Case& c : targets) {
        SCOPED_TRACE(c.label);
        CModelTargets filter;
        CGenericObjectArray chosen;
        chosen.Add(exit);
        filter.SetTargets(chosen);
        // The second choice still starts with the acceptable exit, so a setter that stored entries
        // one by one before meeting the bad one would be caught only by the check of the kept
        // list, which must be the exit alone.
        chosen.Add(c.object);
        try {
            filter.SetTargets(chosen);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(c.error), error.what());
        }
        const CGenericObjectArray kept = filter.GetTargets();
        ASSERT_EQ(1, kept.GetSize());
        EXPECT_EQ(exit, kept.ElementAt(0));
    }

    CModelTargets filter;
    CGenericObjectArray types;
    types.Add(exit);
    EXPECT_THROW(filter.SetEntityTypes(types), std::invalid_argument) << "an exit is no entity type";
    EXPECT_EQ(0, filter.GetEntityTypes().GetSize());
}

TEST_F(CModelTargetsTest, EntityMemoryTargetsRefuseAStairEndToo)
{
    auto* retype = static_cast<Direction_Modifier*>(
        Named(&Direction_Modifier::classDirection_Modifier, SampleProject::LeisureRetype));
    // Copied before the refused call so that there is something to compare with. The sample's two
    // targets also ensure that an emptied list would show as a difference.
    const CGenericObjectArray before = retype->GetEMDTargetList();
    ASSERT_EQ(2, before.GetSize());
    CGenericObjectArray wanted;
    wanted.Add(MainStair().GetProxyDown());
    EXPECT_THROW(retype->SetEMDTargetList(wanted), std::invalid_argument);
    EXPECT_TRUE(retype->GetEMDTargetList().IsEqualTo(before));
}

} // namespace
