// kivora-host's scripts of what a person reaches and reads through it, with the output each must print in full:
// choose (the object-selection dialogs: one object, one or several for an operation, visual elements such as a
// stair's ends), reach (spins held and clicked, protected objects, the editor's maximum and conversion, renaming at
// once), read (the controls and their names, one control, what changed after a step, message-box icons, a refused
// character), escalators (the escalator editor: a partner renamed, a refused speed, the Links tab following the link
// option, two escalators together, the data-clones editor), exit (the exit editor on one exit, on two together, and in
// the data-clones editor), stairs (a stair's parameters page: the bidirectional notice, its links tabs, a rename and a
// direction written), and tell (what OK and Apply wrote, a Cancel after an Apply, the list sorted again after a
// rename). The scripts and their expected output are files in tests/host/scripts; KIVORA_UPDATE_SCRIPTS=1 writes the
// output over the expected files for review.

#include "host/CommandInterpreter.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Entity_Type.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The host's own editors, registered for the test's scope.
class HostEditors
{
public:
    HostEditors() { KivoraHost::RegisterEditors(); }
    ~HostEditors() { CKivUIPropertyDefinitions::GetInstance()->RemoveDefinition(&Entity_Type::classEntity_Type); }
};

class HostScriptTest : public ::testing::TestWithParam<const char*>
{
protected:
    HostEditors editors;
};

TEST_P(HostScriptTest, PrintsWhatItsExpectedOutputShows)
{
    const std::string base = std::string(KIVORA_HOST_SCRIPTS) + "/" + GetParam();
    std::ifstream script(base + ".script");
    ASSERT_TRUE(script) << "cannot open " << base << ".script";
    KivoraHost::HostDocument document;
    std::ostringstream out;
    KivoraHost::CommandInterpreter interpreter(document, out);
    const int result = interpreter.RunScript(script, GetParam(), out);
    if (std::getenv("KIVORA_UPDATE_SCRIPTS") != nullptr) std::ofstream(base + ".expected") << out.str();
    EXPECT_EQ(0, result) << out.str();
    EXPECT_EQ(Contents(base + ".expected"), out.str());
}

TEST(HostScript, ALabelShownTwiceNamesNoControlAndTheErrorSaysWhichNamesDo)
{
    const HostEditors editors;
    KivoraHost::HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    KivoraHost::CommandInterpreter interpreter(document, out);
    std::istringstream script("edit \"Entity Type\" Tourist\ntype Males 60\n");
    EXPECT_EQ(1, interpreter.RunScript(script, "test", errors));
    EXPECT_EQ("test:2: error: \"Males\" names 2 controls: say \"Gender Ratio/Males:\", \"Entity Sizes/Males:\" (see "
              "controls)\n",
              errors.str());
}

INSTANTIATE_TEST_SUITE_P(Groups, HostScriptTest,
                         ::testing::Values("choose", "escalators", "exit", "reach", "read", "stairs", "tell"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
