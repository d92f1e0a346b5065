// The host offers the library's entity-type editor: edit on an entity type opens it, and its OK changes the project.

#include "host/EditorRegistry.h"

#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "profiles/CEntityTypePropertySheet.h"
#include "resources/tables/EntityTypeEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

class EditorRegistryTest : public ::testing::Test
{
protected:
    EditorRegistryTest() { KivoraHost::RegisterEditors(); }
    ~EditorRegistryTest() override { Registry().RemoveDefinition(&Entity_Type::classEntity_Type); }

    static CKivUIPropertyDefinitions& Registry() { return *CKivUIPropertyDefinitions::GetInstance(); }
};

TEST_F(EditorRegistryTest, EntityTypesHaveTheirSheet)
{
    const CKivUIDefinition* definition = Registry().GetDefinition(&Entity_Type::classEntity_Type);
    ASSERT_NE(nullptr, definition);
    const std::unique_ptr<CKivUIDataClonePropertySheet> sheet(definition->CreatePropertySheet());
    EXPECT_NE(nullptr, dynamic_cast<CEntityTypePropertySheet*>(sheet.get()));
}

TEST_F(EditorRegistryTest, EditingAnEntityTypeChangesTheProject)
{
    KivoraHost::HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter{document, out};
    std::istringstream script("edit \"Entity Type\" Tourist\nclick " + std::to_string(Resources::Control::IDC_PRM) +
                              "\nok\nchanges\n");
    EXPECT_EQ(0, interpreter.RunScript(script, "test", errors)) << errors.str();
    EXPECT_NE(std::string::npos, out.str().find("changed Entity Type \"Tourist\": PRM false -> true\n")) << out.str();
}

TEST_F(EditorRegistryTest, AProtectedEntityTypeShowsDisabledAndOkWritesNothing)
{
    KivoraHost::HostDocument document;
    CGenericObjectArray* types = document.GetProjectDatabase()->GetPool(Entity_Type::GetThisSmartTimeClass());
    ASSERT_NE(nullptr, types);
    static_cast<Entity_Type*>(types->Find(CString("Tourist")))->SetSystemImmutable(true);
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter{document, out};
    std::istringstream script("edit \"Entity Type\" Tourist\nok\nchanges\n");
    EXPECT_EQ(0, interpreter.RunScript(script, "test", errors)) << errors.str();
    EXPECT_NE(std::string::npos, out.str().find("OK: nothing changed\n")) << out.str();
    EXPECT_NE(std::string::npos, out.str().find("no changes since the project was loaded\n")) << out.str();

    std::istringstream click("edit \"Entity Type\" Tourist\nclick " + std::to_string(Resources::Control::IDC_PRM) +
                             "\n");
    EXPECT_EQ(1, interpreter.RunScript(click, "test", errors));
    EXPECT_NE(std::string::npos, errors.str().find("test:2: error: cannot click")) << errors.str();
    EXPECT_NE(std::string::npos, errors.str().find("it is disabled")) << errors.str();
}

} // namespace
