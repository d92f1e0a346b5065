// The entity-type providers over the sample project: all entity types, an override list, a demand line's types
// (a supply type expanded) and the share of the line they hold.

#include "objects/CEntityTypeProvider.h"
#include "objects/CEntityTypeProviderDemandLine.h"

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Keeps the order and any duplicates, so comparing two results also catches a reordered or doubled
// list. The array must not be null; an empty one gives an empty vector.
std::vector<std::string> Names(const CGenericObjectArray* objects)
{
    std::vector<std::string> names;
    for (const CGenericObject* object : *objects)
        names.push_back(object->GetDescription().GetString());
    return names;
}

// Expected names are read from the supply itself, so the tests hold whatever mix the sample
// project defines.
std::vector<std::string> TypeNames(const CSupplyType& supply)
{
    std::vector<std::string> names;
    for (const Entity_Type* type : supply.GetEntityTypes())
        names.push_back(type->GetDescription().GetString());
    return names;
}

class CEntityTypeProviderTest : public testing::Test
{
protected:
    // Looks an object up by class and name. A missing name records a failure but does not stop the
    // test: the cast then yields null, as it does for an object that is no CDatabaseObject.
    CDatabaseObject* Object(const CSmartTimeClass* smartClass, const char* name)
    {
        CGenericObject* object = m_factory.GetObjectsOfClass(smartClass)->Find(CString(name));
        EXPECT_NE(nullptr, object) << name;
        return dynamic_cast<CDatabaseObject*>(object);
    }
    CDatabaseObject* EntityType(const char* name) { return Object(&Entity_Type::classEntity_Type, name); }
    CDatabaseObject* Supply(const char* name) { return Object(&CSupplyType::classCSupplyType, name); }
    std::vector<std::string> AllEntityTypes()
    {
        return Names(m_factory.GetObjectsOfClass(&Entity_Type::classEntity_Type));
    }

    // Over a fresh sample project.
    RecordingDataFactory m_factory;
};

TEST_F(CEntityTypeProviderTest, AnswersAllEntityTypesOnlyWithADocument)
{
    CEntityTypeProvider provider;
    provider.SetUseAllEntityTypes(true);
    // Without a document the switch alone has nothing to list, yet the answer is an empty array
    // and not null, so callers can ask for its size directly.
    EXPECT_EQ(0, provider.GetEntityTypes()->GetSize());
    provider.SetDocument(&m_factory);
    const std::vector<std::string> all = AllEntityTypes();
    // An empty project would make the comparisons below pass without proving anything.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all, Names(provider.GetEntityTypes()));
    // Asked again, the list is rebuilt rather than grown.
    EXPECT_EQ(all, Names(provider.GetEntityTypes()));
}

TEST_F(CEntityTypeProviderTest, OverrideWithAnEntityTypeOrASupplyAndKeepsItForOtherObjects)
{
    CEntityTypeProvider provider;
    provider.SetDocument(&m_factory);
    provider.SetUseAllEntityTypes(true);
    // The all-types switch is already on, so this also shows that the override takes precedence
    // over it. A supply is expanded into its entity types rather than listed itself.
    provider.SetOverride(true, EntityType(SampleProject::Tourist));
    EXPECT_EQ(std::vector<std::string>{SampleProject::Tourist}, Names(provider.GetEntityTypes()));

    auto* mix = static_cast<CSupplyType*>(Supply(SampleProject::CommuterMix));
    const std::vector<std::string> mixTypes = TypeNames(*mix);
    ASSERT_FALSE(mixTypes.empty());
    provider.SetOverride(true, mix);
    EXPECT_EQ(mixTypes, Names(provider.GetEntityTypes()));

    // Neither an entity type nor a supply: the override stays on with the list it had.
    provider.SetOverride(true, Object(&CModelObject::classCModelObject, SampleProject::NorthExit));
    EXPECT_EQ(mixTypes, Names(provider.GetEntityTypes()));

    // Turning the override off brings back the full list, because the all-types switch was never
    // cleared. Reset, tried next with the override on again, must likewise drop the override and
    // leave the switch and the document in force.
    provider.SetOverride(false, nullptr);
    EXPECT_EQ(AllEntityTypes(), Names(provider.GetEntityTypes()));
    provider.SetOverride(true, EntityType(SampleProject::Tourist));
    provider.Reset();
    EXPECT_EQ(AllEntityTypes(), Names(provider.GetEntityTypes()));
}

TEST_F(CEntityTypeProviderTest, ADemandLineOffersItsTypesAndReleasesItsShare)
{
    // The inner block bounds the provider's life so that its share can be counted: 2 owners while
    // it exists, 1 again once it is gone.
    auto line = boost::make_shared<CDemandData>(10u);
    {
        CEntityTypeProviderDemandLine provider(line);
        EXPECT_EQ(2, line.use_count());
        EXPECT_EQ(0, provider.GetEntityTypes()->GetSize()) << "a line without an entity object offers none";

        // The entity object is set after the provider was built, and again for the supply below,
        // so the provider has to read the line at each call instead of remembering its types.
        line->SetEntityObject(EntityType(SampleProject::Commuter));
        EXPECT_EQ(std::vector<std::string>{SampleProject::Commuter}, Names(provider.GetEntityTypes()));

        auto* mix = static_cast<CSupplyType*>(Supply(SampleProject::LeisureMix));
        line->SetEntityObject(mix);
        const std::vector<std::string> mixTypes = TypeNames(*mix);
        ASSERT_FALSE(mixTypes.empty());
        EXPECT_EQ(mixTypes, Names(provider.GetEntityTypes()));

        // The switches answer as the base provider does.
        provider.SetDocument(&m_factory);
        // The line still holds the mix, so getting all entity types here means the switch outranks
        // the line's own types.
        provider.SetUseAllEntityTypes(true);
        EXPECT_EQ(AllEntityTypes(), Names(provider.GetEntityTypes()));
    }
    EXPECT_EQ(1, line.use_count());
    CEntityTypeProviderDemandLine withoutLine(nullptr);
    // A provider may be built without a line; it then answers an empty array, as it does for a
    // line without an entity object.
    EXPECT_EQ(0, withoutLine.GetEntityTypes()->GetSize());
}

} // namespace
