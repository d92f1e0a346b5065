// The host's tree commands on a sheet with two object trees: items are opened, picked, added to the selection, ticked
// and dragged from one tree to the other by their paths, and Delete on the right tree gives them back.

#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Exit.h"
#include "tests/host/TreePairSheet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;
using KivoraTest::TreePairSheet;

// Editing an exit here opens the two-tree sheet, because the constructor registers it for the Exit
// class before a script runs. Scripts then drive the sheet through the interpreter, and the tests
// read the trees' state back from the printed text.
class HostTreeCommandsTest : public ::testing::Test
{
protected:
    HostTreeCommandsTest()
    {
        // The definition holds a function that makes a new sheet, not a sheet, so no state of the
        // trees is carried from one test into the next through the registry.
        Registry().SetDefinition(&Exit::classExit, CKivUIDefinition([] { return new TreePairSheet(); }));
    }
    // The registry is a single instance shared by the whole process. Left registered, this sheet
    // would also open for exits in tests that run later in the same program.
    ~HostTreeCommandsTest() override { Registry().RemoveDefinition(&Exit::classExit); }

    static CKivUIPropertyDefinitions& Registry() { return *CKivUIPropertyDefinitions::GetInstance(); }
    int Run(const std::string& script)
    {
        // The output is not cleared between calls, so a second Run in one test would add to the
        // first one's text.
        std::istringstream input(script);
        return interpreter.RunScript(input, "test", errors);
    }
    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    CommandInterpreter interpreter{document, out};
};

TEST_F(HostTreeCommandsTest, ItemsMoveBetweenTreesByDragAndComeBackWithDelete)
{
    // Two items are selected, and the drag names just one of them. Both must move; afterwards only
    // North Exit is picked and given back, so Commuter is left on the right to be ticked.
    ASSERT_EQ(0, Run("edit Exit \"North Exit\"\n"
                     "pick Available Exit \"North Exit\"\n"
                     "ctrlclick Available \"Entity Type\" Commuter\n"
                     "drag Available Exit \"North Exit\" to Chosen\n"
                     "collapse Available Exit\n"
                     "pick Chosen Exit \"North Exit\"\n"
                     "key delete\n"
                     "tick Chosen \"Entity Type\" Commuter\n"
                     "dump\n"
                     "cancel\n"))
        << errors.str();
    const std::string printed = out.str();
    // Cut at the echo of the command after the drag, so that text printed while the items were
    // being picked cannot satisfy the checks.
    const std::string afterDrag = printed.substr(printed.find("> collapse"));
    // Tourist must follow its group directly on the left and Commuter must be in the tree on the
    // right, which shows that the ctrlclicked item went along.
    EXPECT_NE(std::string::npos, afterDrag.find("SysTreeView32 1001 \"\": item \"Entity Type\" expanded unchecked, "
                                                "item \"Entity Type\" > \"Tourist\""))
        << afterDrag;
    EXPECT_NE(std::string::npos, afterDrag.find("SysTreeView32 1002 \"\": item \"Entity Type\" collapsed unchecked, "
                                                "item \"Entity Type\" > \"Commuter\""))
        << afterDrag;
    // After a step only what changed is printed; the dump shows both trees whole.
    const std::string afterDelete = printed.substr(printed.find("> dump"));
    EXPECT_NE(std::string::npos, afterDelete.find("item \"Exit\" > \"North Exit\" unchecked")) << afterDelete;
    // North Exit was the only exit moved, so its group must no longer head the right tree once the
    // item is gone.
    EXPECT_EQ(std::string::npos, afterDelete.find("SysTreeView32 1002 \"\": item \"Exit\"")) << afterDelete;
    EXPECT_NE(std::string::npos, afterDelete.find("\"Commuter\" checked")) << printed;
}

TEST_F(HostTreeCommandsTest, ADragWithoutATargetIsAnError)
{
    // An item path has a varying number of parts, one in "collapse Available Exit" and two here.
    // Without the word "to", Chosen cannot be told from a further part of the path.
    EXPECT_NE(0, Run("edit Exit \"North Exit\"\n"
                     "drag Available Exit \"North Exit\" Chosen\n"
                     "cancel\n"));
    EXPECT_NE(std::string::npos, errors.str().find("drag ends with to CONTROL")) << errors.str();
}

} // namespace
