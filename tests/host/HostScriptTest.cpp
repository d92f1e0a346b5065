// kivora-host's scripts of what a person reaches and reads through it, with the output each must print in full: every
// NAME.script in tests/host/scripts (each says in its opening comment what it shows) against NAME.expected;
// KIVORA_UPDATE_SCRIPTS=1 writes the output over the expected files for review.

#include "host/CommandInterpreter.h"
#include "host/EditorRegistry.h"
#include "host/HostDocument.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Entity_Type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The host's own editors, registered for the test's scope, with the hosted controls the host installs.
class HostEditors
{
public:
    HostEditors() { KivoraHost::RegisterEditors(); }
    ~HostEditors() { CKivUIPropertyDefinitions::GetInstance()->RemoveDefinition(&Entity_Type::classEntity_Type); }

private:
    const HostedControlsInstallation m_hostedControls;
};

class HostScriptTest : public ::testing::TestWithParam<std::string>
{
protected:
    HostEditors editors;
    // The host installs the hosted chart and grid controls for its life, as the size-profile editor needs them.
    HostedControlsInstallation hostedControls;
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

// Every script in the folder, by name, so a new script is a test without touching this file.
std::vector<std::string> ScriptNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KIVORA_HOST_SCRIPTS))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Groups, HostScriptTest, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
