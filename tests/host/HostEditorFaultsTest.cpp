// The editors' worst cases met the way a person meets them, through kivora-host's commands: a project holding a value
// the pages refuse, an object exported and imported again, a profile list that must follow the object shown, and an
// imported object with a careless name or the generated mark. Each time the program stays up, nothing is written that
// the script did not ask for, and a save and load afterwards gives back every value.

#include "host/CommandInterpreter.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;
using KivoraTest::TemporaryFolder;

class HostEditorFaultsTest : public ::testing::Test
{
protected:
    HostEditorFaultsTest() { KivoraHost::RegisterEditors(); }
    ~HostEditorFaultsTest() override
    {
        CKivUIPropertyDefinitions::GetInstance()->RemoveDefinition(&Entity_Type::classEntity_Type);
    }

    Entity_Type& Type(const char* name)
    {
        CGenericObjectArray* types = document.GetProjectDatabase()->GetPool(Entity_Type::GetThisSmartTimeClass());
        auto* type = static_cast<Entity_Type*>(types->Find(CString(name)));
        if (type == nullptr) throw std::runtime_error(std::string("no entity type ") + name);
        return *type;
    }
    int Run(const std::string& script)
    {
        out.str("");
        errors.str("");
        std::istringstream input(script);
        return interpreter.RunScript(input, "test", errors);
    }
    bool Printed(const std::string& line) const { return out.str().find(line) != std::string::npos; }
    // What `show` prints for the object, without the command's echo.
    std::string Shown(const std::string& name)
    {
        EXPECT_EQ(0, Run("show \"Entity Type\" \"" + name + "\"\n")) << errors.str();
        return out.str().substr(out.str().find('\n') + 1);
    }
    // The object's values after the project went through a file and came back.
    std::string ShownAfterSaveAndLoad(const std::string& name)
    {
        const std::string file = folder.File("project.kivora");
        EXPECT_EQ(0, Run("save " + file + "\nload " + file + "\n")) << errors.str();
        return Shown(name);
    }

    TemporaryFolder folder;
    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    CommandInterpreter interpreter{document, out};
};

TEST_F(HostEditorFaultsTest, AProjectHoldingARefusedShareOpensTheEditorWhichSaysSoAndWritesNothing)
{
    Type("Commuter").SetGenderRatio(150, 45);
    const std::string file = folder.File("refused.kivora");
    ASSERT_EQ(0, Run("save " + file + "\nload " + file + "\n")) << errors.str();
    const std::string before = Shown("Commuter");

    ASSERT_EQ(0, Run("clones \"Entity Type\"\nselect List1 Commuter\nok\nselect List1 Tourist\nok\ncancel\nchanges\n"))
        << errors.str() << out.str();
    EXPECT_TRUE(Printed("message box \"Error\" (stop): \"Please enter a male gender ratio between zero and 100%.\""))
        << out.str();
    EXPECT_TRUE(Printed("no changes since the project was loaded")) << out.str();
    EXPECT_EQ(before, Shown("Commuter"));
    EXPECT_EQ(before, ShownAfterSaveAndLoad("Commuter"));
}

TEST_F(HostEditorFaultsTest, AnObjectExportedAndImportedAgainKeepsItsProfiles)
{
    const std::string file = folder.File("commuter.exp");
    ASSERT_EQ(0, Run("clones \"Entity Type\"\nselect List1 Commuter\nclick Export...\nfile " + file +
                     "\nclick Import...\nfile " + file + "\nok\n"))
        << errors.str() << out.str();
    EXPECT_TRUE(Printed("OK: 1 object written")) << out.str();

    const std::string original = Shown("Commuter");
    std::string imported = Shown("Commuter #001");
    // The two differ only in the description.
    const std::string name = "\"Commuter #001\"";
    for (std::size_t at; (at = imported.find(name)) != std::string::npos;)
        imported.replace(at, name.size(), "\"Commuter\"");
    EXPECT_EQ(original, imported);
    for (const char* reference : {"\"Adult Males\"", "\"Adult Females\"", "\"Hand Luggage\""})
        EXPECT_NE(std::string::npos, imported.find(reference)) << imported;

    EXPECT_EQ(Shown("Commuter #001"), ShownAfterSaveAndLoad("Commuter #001"));
}

TEST_F(HostEditorFaultsTest, TheSystemSpeedProfilesListedAreThoseOfTheObjectShown)
{
    // Commuter shows its own profile's system list first; Tourist, of another entity profile, is then switched to
    // system speed profiles. Nothing is selected in the new list, so OK stores an empty system key.
    ASSERT_EQ(0, Run("clones \"Entity Type\"\nselect List1 Commuter\ntab Profile\nselect List1 Tourist\n"
                     "click \"System defined speed profile\"\nget 1097\nok\n"))
        << errors.str() << out.str();
    const std::string list = out.str().substr(out.str().find("> get 1097"));
    EXPECT_EQ(std::string::npos, list.find("Commuters")) << list;
    EXPECT_NE(std::string::npos, list.find("Leisure travellers on flat ground")) << list;

    const std::string tourist = Shown("Tourist");
    EXPECT_EQ(std::string::npos, tourist.find("SP_COMMUTER")) << tourist;
    EXPECT_NE(std::string::npos, tourist.find("UseSystemSpeedProfiles      true")) << tourist;
    EXPECT_NE(std::string::npos, tourist.find("DistributionKey             \"\"")) << tourist;
    EXPECT_EQ(tourist, ShownAfterSaveAndLoad("Tourist"));
}

TEST_F(HostEditorFaultsTest, AnImportedObjectIsNamedAsARenameWouldAndIsTheUsersToDelete)
{
    Entity_Type& tourist = Type("Tourist");
    tourist.SetDescription(CString("  Day Tripper "));
    tourist.SetAutoGenerated(true);
    const std::string file = folder.File("tripper.exp");
    ASSERT_EQ(0, Run("clones \"Entity Type\"\nselect List1 0\nclick Export...\nfile " + file + "\ncancel\n"))
        << errors.str() << out.str();
    ASSERT_TRUE(Printed("row \"  Day Tripper \" selected")) << out.str();

    ASSERT_EQ(0, Run("clones \"Entity Type\"\nclick Import...\nfile " + file + "\nok\nchanges\n"))
        << errors.str() << out.str();
    const std::string created = "Day Tripper";
    EXPECT_TRUE(Printed("created Entity Type \"Day Tripper\"\n")) << out.str();
    const std::string shown = Shown(created);
    EXPECT_NE(std::string::npos, shown.find("AutoGenerated               false")) << shown;
    EXPECT_EQ(shown, ShownAfterSaveAndLoad(created));

    ASSERT_EQ(0,
              Run("clones \"Entity Type\"\nselect List1 \"" + created + "\"\nclick Delete\nok\nlist \"Entity Type\"\n"))
        << errors.str() << out.str();
    EXPECT_FALSE(Printed(created + "\n")) << out.str();
}

} // namespace
