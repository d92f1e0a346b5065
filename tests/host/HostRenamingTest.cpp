// The host renaming objects through the rename and replace-name dialogs: a name is written only when it passes the
// name check, a refused one is reported by the document's error box, and a replacement writes all its names or none.

#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;
using KivoraTest::SampleProject;

// A host on a fresh sample project, its script run to the end.
struct Host
{
    int Run(const std::string& script)
    {
        // Errors go to a stream of their own, so a test can print them beside the ordinary output
        // when the result is not 0.
        std::istringstream input(script);
        return interpreter.RunScript(input, "test", errors);
    }
    std::vector<std::string> ExitNames() const
    {
        std::vector<std::string> names;
        // The names come in the pool's order, which the expected lists follow: North, South, Taxi
        // Rank. A rename that moved its object within the pool would fail the comparison too.
        for (const CGenericObject* exit : *document.GetProjectDatabase()->GetPool(&Exit::classExit))
            names.emplace_back(exit->GetDescription().GetString());
        return names;
    }

    // The document and the output stream come before the interpreter because it is constructed
    // from both, and members are built in the order of their declaration.
    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    CommandInterpreter interpreter{document, out};
};

TEST(HostRenamingTest, ARenameIsWrittenOnlyOnceItsNamePasses)
{
    struct RenameCase
    {
        const char* name;
        const char* typed;
        const char* refusal; // nullptr: written at once
    };
    // The second case differs from the South Exit only in its capitals, so the check for a name
    // already in use has to ignore case.
    const RenameCase cases[] = {
        {"a fresh name", "Main Exit", nullptr},
        {"another exit's name in another case", "south exit", "This name cannot be used as a new name."},
        {"a character file names forbid", "North:Exit", "This name cannot be used as a new name."},
        {"an empty name", "", "This name cannot be used as a new name."},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, since an accepted name would otherwise still be in the project
        // when the next case looks for "North Exit".
        Host host;
        // A refused name opens the dialog again, where the user gives up.
        std::string script = "name Exit \"North Exit\"\ntype 4106 \"" + std::string(c.typed) + "\"\nok\n";
        // The first ok in the script raises the error box, the one added here closes it, and
        // cancel leaves the dialog that has opened again. An accepted name has closed the dialog
        // already and needs neither.
        script += c.refusal != nullptr ? "ok\ncancel\n" : "";
        ASSERT_EQ(0, host.Run(script)) << host.errors.str() << host.out.str();
        if (c.refusal == nullptr) {
            EXPECT_EQ((std::vector<std::string>{c.typed, SampleProject::SouthExit, SampleProject::TaxiRankExit}),
                      host.ExitNames());
        } else {
            EXPECT_NE(std::string::npos, host.out.str().find(c.refusal)) << host.out.str();
            // No change at all may be reported, which covers the whole project and not just the
            // exit's name.
            EXPECT_TRUE(host.document.DescribeChanges().empty());
        }
    }
}

TEST(HostRenamingTest, AReplacementWritesAllItsNamesOrNone)
{
    struct ReplaceCase
    {
        const char* name;
        const char* command;
        const char* replace;
        const char* with;
        const char* scope;
        std::vector<std::string> names;
    };
    const std::vector<std::string> unchanged{SampleProject::NorthExit, SampleProject::SouthExit,
                                             SampleProject::TaxiRankExit};
    // For the first clash, "North Exit" would become "South Exit", which another exit already has,
    // so nothing is written. In the last case only one of the three names would end up empty, yet
    // the other two stay as they were as well. Replacing " Exit" with its leading space by nothing
    // is accepted, because "North", "South" and "Taxi Rank" remain.
    const ReplaceCase cases[] = {
        {"every exit",
         "replace Exit",
         "Exit",
         "Gate",
         "\"All objects\"",
         {"North Gate", "South Gate", "Taxi Rank Gate"}},
        {"the selected exit only",
         "replace Exit \"Taxi Rank Exit\"",
         "Exit",
         "Gate",
         "\"Selected objects\"",
         {SampleProject::NorthExit, SampleProject::SouthExit, "Taxi Rank Gate"}},
        {"an empty replacement", "replace Exit", " Exit", "", "\"All objects\"", {"North", "South", "Taxi Rank"}},
        {"the host keeps no search results", "replace Exit", "Exit", "Gate", "\"Selected search results\"", unchanged},
        {"one new name clashing with another exit's", "replace Exit", "North", "South", "\"All objects\"", unchanged},
        {"two new names clashing with each other", "replace Exit", "North", "Taxi Rank", "\"All objects\"", unchanged},
        {"a new name emptied", "replace Exit", "North Exit", "", "\"All objects\"", unchanged},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        // Control 4165 takes the text to replace and 4166 its replacement; the scope is then
        // chosen by its label, which carries its own quotes because it contains a space.
        std::string script = std::string(c.command) + "\ntype 4165 \"" + c.replace + "\"\ntype 4166 \"" + c.with +
                             "\"\nclick " + c.scope + "\nok\n";
        // Expecting unchanged names doubles as the sign that the replacement is refused, and the
        // extra ok closes the error box. The search-results case changes nothing either but gets
        // no extra ok, so a new case that leaves the names alone without a box needs an exception
        // here too.
        if (c.names == unchanged && std::string(c.scope) != "\"Selected search results\"") script += "ok\n";
        ASSERT_EQ(0, host.Run(script)) << host.errors.str() << host.out.str();
        EXPECT_EQ(c.names, host.ExitNames()) << host.out.str();
    }
}

TEST(HostRenamingTest, AnEmptyTextToReplaceIsAskedForAgain)
{
    Host host;
    // The first ok is given with nothing typed and raises the box, the second closes it. The
    // typing after that works only if the dialog is still open, so the final names show that the
    // user can carry on from the refusal.
    ASSERT_EQ(0, host.Run("replace Exit\nok\nok\ntype 4165 Exit\ntype 4166 Way\nclick \"All objects\"\nok\n"))
        << host.errors.str() << host.out.str();
    EXPECT_NE(std::string::npos, host.out.str().find("Please select some text to replace")) << host.out.str();
    EXPECT_EQ((std::vector<std::string>{"North Way", "South Way", "Taxi Rank Way"}), host.ExitNames());
}

} // namespace
