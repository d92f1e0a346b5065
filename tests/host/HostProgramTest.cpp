// kivora-host as a user runs it: the demo runs through, a script stops at its first error with the line and a
// failing exit status, input from a pipe is read without a prompt, and a wrong command line is refused.

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using KivoraTest::TemporaryFolder;

// The exit status is the shell's, which for a pipeline is that of its last command, the host. A
// host killed by a signal therefore shows up as a shell status above 128, while -1 stands for a
// pipe that could not be opened or a shell that did not exit normally. The tests expect 0, 1 or 2,
// so none of these failures can pass for a result.
struct Outcome
{
    int exitStatus;
    // Standard output and error together.
    std::string output;
};

// Runs the program through the shell with the arguments as written; its standard input is the typed text, a printf
// format ("\\n" ends a line), or nothing.
Outcome RunHost(const std::string& arguments, const std::string& typed = "")
{
    // The typed text stands between single quotes and is printf's format, so it must hold no
    // single quote, and a percent sign in it would start a conversion. With no text printf writes
    // nothing and the host meets the end of its input at once. The redirection belongs to the host
    // alone, the last command of the pipeline.
    const std::string command = "printf '" + typed + "' | '" + KIVORA_HOST_PROGRAM + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "popen failed"};
    std::string output;
    char buffer[4096];
    // Appending by count rather than as a C string keeps zero bytes in the output. The loop ends
    // when a read gives nothing, at the end of the output or on a read error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    // Closed only after the output was read to its end: closing earlier could stop the host with a
    // broken pipe while it is still writing, and change the status under test.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The lines appear in the output in this order, others between them allowed.
void ExpectInOrder(const std::string& output, std::initializer_list<const char*> lines)
{
    std::size_t from = 0;
    for (const char* line : lines) {
        // The newline ties a text to the end of a printed line but not to its start, so an entry
        // may be just the tail of a longer line.
        const std::size_t at = output.find(std::string(line) + '\n', from);
        // An assertion in a helper returns from the helper only; the calling test goes on.
        // Stopping here also matters for the next step, since npos + 1 is 0 and the search would
        // start again from the top.
        ASSERT_NE(std::string::npos, at) << "missing after position " << from << ": " << line << "\n" << output;
        // One past the start of the match is enough to make a repeated entry find a later
        // occurrence, as with "OK: 1 object written", which the demo has to print twice before its
        // four-object line.
        from = at + 1;
    }
}

TEST(HostProgram, DemoRunsThroughTheSampleProject)
{
    const Outcome demo = RunHost("--demo");
    EXPECT_EQ(0, demo.exitStatus) << demo.output;
    ExpectInOrder(
        demo.output,
        {"> classes",
         "Entity_Type                    Entity Type              3 objects",
         "> show Tourist",
         "  LuggageOption               1",
         "> edit \"Entity Type\" Tourist",
         "saved a picture of the dialog to entity-type-sheet.png",
         "> controls",
         "4998   edit          \"Gender Ratio/Males:\"                                                       \"50\"",
         "> tab Profile",
         "> spin \"Gender Ratio/Males\" up 5",
         "    Edit 5000 \"49.95\"",
         "> type 4998 150",
         "> ok",
         "message box \"Error\" (stop): \"Please enter a male gender ratio between zero and 100%.\" [ok]",
         "OK: 1 object written",
         "changed Entity Type \"Tourist\": MaleShare 50.00 -> 70.00; FemaleShare 50.00 -> 30.00; "
         "LuggageOption 1 -> 0; PRM false -> true; FlatGroundSpeedProfile \"Slow Walkers\" -> \"Brisk Walkers\"",
         "> edit \"Delay Point\" \"Information Desk\"",
         "> tab Links",
         "> click \"Link by entity choice\"",
         "    SysListView32 4729 \"\": column \"Linked To\", row \"Platform Focal Point\", row \"Southbound Transfer\"",
         "OK: 1 object written",
         "> clones \"Entity Type\"",
         "> click New",
         "> rename List1 \"Entity Type #001\" \"Day Tripper\"",
         "> click Copy",
         "> select List1 Commuter",
         "message box \"Error\" (stop): \"Please enter a male gender ratio between zero and 100%.\" [ok]",
         "> click Delete",
         "OK: 4 objects written",
         "removed Entity Type \"Wheelchair User\"",
         "created Entity Type \"Day Tripper\"",
         "created Entity Type \"Coach Tourist\"",
         "> readonly on",
         "setting ReadOnly false -> true",
         "saved 106 objects to station.kvproject",
         "loaded 106 objects from station.kvproject",
         "no changes since the project was loaded",
         "> readonly off",
         "setting ReadOnly true -> false"});
}

TEST(HostProgram, ScriptStopsAtItsFirstErrorWithTheLine)
{
    const TemporaryFolder folder;
    const std::string script = folder.File("steps.txt");
    const std::string text = "classes\n\n# a comment counts as a line\nshow Nobody\nreadonly on\n";
    TemporaryFolder::WriteBytes(script, std::vector<unsigned char>(text.begin(), text.end()));
    const Outcome run = RunHost("--script '" + script + "'");
    EXPECT_EQ(1, run.exitStatus);
    ExpectInOrder(run.output, {"> classes", "> show Nobody"});
    EXPECT_NE(std::string::npos, run.output.find(script + ":4: error: no object is named \"Nobody\"\n")) << run.output;
    // Commands are echoed as they run, so the missing word shows that the line after the error was
    // not even started.
    EXPECT_EQ(std::string::npos, run.output.find("readonly")) << "nothing after the error ran";

    const Outcome missing = RunHost("--script '" + folder.File("missing.txt") + "'");
    EXPECT_EQ(1, missing.exitStatus);
    EXPECT_NE(std::string::npos, missing.output.find("cannot open")) << missing.output;

    // Opening a folder for reading succeeds on Linux and only the read fails, hence "cannot read"
    // here against "cannot open" for the missing file. The whole output is compared, so nothing
    // else may be printed.
    const Outcome notAFile = RunHost("--script '" + folder.File("") + "'");
    EXPECT_EQ(1, notAFile.exitStatus) << "a folder runs no line, which is no success";
    EXPECT_EQ("kivora-host: cannot read '" + folder.File("") + "': Is a directory\n", notAFile.output);
}

TEST(HostProgram, PipedInputRunsWithoutAPromptAndGoesOnAfterAnError)
{
    // The doubled backslash leaves \n for printf to turn into a line end. The first command fails
    // on purpose; unlike a script file, piped input must go on to the next two and still end with
    // status 0.
    const Outcome run = RunHost("", "list Lift\\nreadonly on\\nchanges\\n");
    EXPECT_EQ(0, run.exitStatus);
    ExpectInOrder(run.output, {"error: unknown class 'Lift' (see classes)", "the project is read-only",
                               "setting ReadOnly false -> true"});
    EXPECT_EQ(std::string::npos, run.output.find("kivora>"));
}

TEST(HostProgram, TheDemoGivenAFolderLeavesThePictureAndTheProjectItWroteThere)
{
    const TemporaryFolder folder;
    // Only a path so far: the test does not create the folder, so the demo has to.
    const std::string kept = folder.File("kept");
    const Outcome demo = RunHost("--demo '" + kept + "'");
    ASSERT_EQ(0, demo.exitStatus) << demo.output;
    const std::vector<unsigned char> picture = TemporaryFolder::ReadBytes(kept + "/entity-type-sheet.png");
    // Asserted first because the comparison below takes eight bytes from the start, which a
    // shorter file would not have.
    ASSERT_GE(picture.size(), 8u);
    EXPECT_EQ((std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}),
              std::vector<unsigned char>(picture.begin(), picture.begin() + 8));
    EXPECT_FALSE(TemporaryFolder::ReadBytes(kept + "/station.kvproject").empty());
}

TEST(HostProgram, WrongCommandLineIsRefusedWithTheUsage)
{
    // An unknown option, an option without its value, and one argument too many. Status 2 keeps
    // them apart from a script that failed, which ends with 1.
    for (const char* arguments : {"--bogus", "--script", "--demo one two"}) {
        SCOPED_TRACE(arguments);
        const Outcome run = RunHost(arguments);
        EXPECT_EQ(2, run.exitStatus);
        // Position 0 means the usage is the first thing printed, with nothing run or reported
        // before it.
        EXPECT_EQ(0u, run.output.find("usage: kivora-host")) << run.output;
    }
}

} // namespace
