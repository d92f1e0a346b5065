// The host's commands as a script runs them: what classes, list, show, readonly, save, load and changes print, one
// clear line and nothing changed for every kind of bad input, and a script that stops at its first error.

#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "host/HostError.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;
using KivoraHost::HostError;
using KivoraTest::Build;
using KivoraTest::SampleProject;
using KivoraTest::TemporaryFolder;
using Lines = std::vector<std::string>;

// getline drops the line ends, so a final newline adds no empty entry, empty text gives no lines,
// and a blank line in the middle stays as an empty string.
Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// GoogleTest builds a new fixture for each test, so edits to the document do not carry over. No
// test loads a project before its first command: they rely on a new HostDocument already holding
// the sample project.
class CommandInterpreterTest : public ::testing::Test
{
protected:
    // What the commands printed, echo and all; the script's errors go to errors.
    Lines Run(const std::string& script, int expectedExit = 0)
    {
        // Clears what earlier commands printed. The errors stream is not cleared, so a test that
        // calls Run more than once sees the messages of all its runs together.
        out.str("");
        std::istringstream input(script);
        // The name "test" is what script errors start with, as in "test:4: error:". The expected
        // exit code is 0 for a script that ends normally or by quit, and 1 for one stopped by an
        // error.
        EXPECT_EQ(expectedExit, interpreter.RunScript(input, "test", errors));
        return SplitLines(out.str());
    }
    // What one command printed, without the echo.
    Lines Execute(const std::string& line)
    {
        out.str("");
        // A HostError passes straight through to the test, so callers that expect one must catch
        // it and read out themselves.
        interpreter.Execute(line);
        return SplitLines(out.str());
    }

    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    // Declared last because it is built from document and out: members are constructed in
    // declaration order and destroyed in reverse, so both outlive it.
    CommandInterpreter interpreter{document, out};
};

TEST_F(CommandInterpreterTest, ClassesListsEveryModelClassWithItsCount)
{
    // Compares order, spacing and counts at once. Each column is as wide as its longest entry plus
    // two spaces, 29 + 2 for CPassengerDistributionProfile, so a longer class name shifts all the
    // rows. The counts add up to the 105 objects that save and load report below; adding a sample
    // object means changing both places.
    EXPECT_EQ(Lines({
                  "Entity_Type                    Entity Type              3 objects",
                  "CSizeProfileEntity             Entity Size Profile      2 objects",
                  "CSizeProfileLuggage            Luggage Size Profile     2 objects",
                  "CSpeedProfile                  Speed Profile            2 objects",
                  "CPassengerDistributionProfile  Passenger Distribution   2 objects",
                  "CSupplyType                    Supply Type              2 objects",
                  "Exit                           Exit                     3 objects",
                  "Delay_Point                    Delay Point              2 objects",
                  "Entrance                       Entrance                 3 objects",
                  "CModelPopulatedZone            Populated Zone           2 objects",
                  "CEvacuationObject              Evacuation Zone          2 objects",
                  "CModelQueue                    Queue                    3 objects",
                  "CQueueGroup                    Queue Group              2 objects",
                  "Focal_Node                     Focal Node               2 objects",
                  "CWaitingZone                   Waiting Zone             5 objects",
                  "LevelExit                      Level Exit               2 objects",
                  "LevelEntrance                  Level Entrance           2 objects",
                  "Direction_Modifier             Direction Modifier       2 objects",
                  "CNewStairObject                Stair                    5 objects",
                  "CNewEscalatorObject            Escalator                2 objects",
                  "CGroup                         Group                    3 objects",
                  "CGateModeProfile               Gate Control Profile     2 objects",
                  "CExitProfile                   Exit Profile             2 objects",
                  "CKivNamedCondition             Named Condition          2 objects",
                  "CAvailabilityProfile           Availability Profile     2 objects",
                  "CDemandProfile                 Arrival Profile          2 objects",
                  "CKivNamedFilter                Named Filter             2 objects",
                  "CKivTimeAnalysis               Time Analysis            2 objects",
                  "CTrainService                  Train Service            2 objects",
                  "CKivGraphFx                    Graph                    2 objects",
                  "CKivGate                       Gate                     3 objects",
                  "CKivSingleGate                 Gate Side                4 objects",
                  "CEventProfile                  Event Profile            4 objects",
                  "CEventTimer                    Event Timer              2 objects",
                  "CDelayProfile                  Delay Profile            2 objects",
                  "Drift_Zone                     Drift Zone               6 objects",
                  "CKivMesoscopicTransitZone      Mesoscopic Transit Zone  4 objects",
                  "FocalDriftZone                 Focal Drift Zone         2 objects",
                  "CMultipathZone                 Multipath Zone           3 objects",
                  "CRouteGuide                    Route Guide              2 objects",
                  "CModelCAD                      CAD                      2 objects",
              }),
              Execute("classes"));
}

TEST_F(CommandInterpreterTest, ListFindsAClassByAnyOfItsNames)
{
    const Lines exits{SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit};
    // The class name, its plural and another letter case must all find the same class. Command
    // names, by contrast, are case-sensitive, as the bad input table shows.
    for (const char* name : {"Exit", "exits", "EXIT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(exits, Execute(std::string("list ") + name));
    }
    // A name with blanks needs quotes to arrive as one argument.
    EXPECT_EQ(Lines({SampleProject::MorningPeakGates, SampleProject::NightClosure}),
              Execute("list \"gate control profiles\""));

    // Empties the class so that list has nothing to print. The message then uses the plural
    // display name, although the command was given the class name.
    for (const char* name : {SampleProject::MorningPeakGates, SampleProject::NightClosure})
        document.RemoveObject(
            static_cast<CDatabaseObject*>(
                document.GetProjectDatabase()->GetPool(&CGateModeProfile::classCGateModeProfile)->Find(CString(name))),
            false, nullptr, true);
    EXPECT_EQ(Lines{"no Gate Control Profiles"}, Execute("list CGateModeProfile"));
}

TEST_F(CommandInterpreterTest, ShowPrintsANodesRoutingWithItsMethodTargetsAndPercentages)
{
    const Lines shown = Execute("show \"Ticket Barriers\"");
    // rfind from position 0 tests for a prefix. The leading blanks and the trailing one keep a
    // field such as SecondaryRouting from matching.
    const auto routing = std::find_if(shown.begin(), shown.end(),
                                      [](const std::string& line) { return line.rfind("  Routing ", 0) == 0; });
    // Must be an ASSERT: going on with the end iterator would dereference it in the next checks.
    ASSERT_NE(shown.end(), routing);
    // The comma after the number keeps Method 1 from matching a longer number such as 10.
    EXPECT_NE(std::string::npos, routing->find("Method 1, "));
    // Both links are looked for in the same string because a nested record prints on one line.
    // Their percentages, 80 and 20, make up the whole flow.
    EXPECT_NE(std::string::npos, routing->find("Link \"Main Stair\", ForStairsDown true, Percentage 80, "
                                               "EntityTypes {}, FinalDestinations {}"));
    EXPECT_NE(std::string::npos, routing->find("Link \"East Stair\", ForStairsDown false, Percentage 20, "
                                               "EntityTypes {}, FinalDestinations {}"));

    // The stair has a second routing under its own field name, and its links carry FromStairTop
    // where the barriers' links carry ForStairsDown.
    const Lines stair = Execute("show \"Main Stair\"");
    const auto second = std::find_if(stair.begin(), stair.end(),
                                     [](const std::string& line) { return line.rfind("  SecondaryRouting ", 0) == 0; });
    ASSERT_NE(stair.end(), second);
    EXPECT_NE(std::string::npos, second->find("Method 3, "));
    EXPECT_NE(std::string::npos, second->find("Link \"Ticket Queue A\", FromStairTop false, Percentage 0, "
                                              "EntityTypes {}, FinalDestinations {}"));
}

TEST_F(CommandInterpreterTest, ShowPrintsAnOriginsDemandLinesWithTheirTypesAndProfiles)
{
    const Lines shown = Execute("show \"Street Entrance\"");
    const auto lines = std::find_if(shown.begin(), shown.end(),
                                    [](const std::string& line) { return line.rfind("  DemandLines ", 0) == 0; });
    ASSERT_NE(shown.end(), lines);
    // The opening brace ties this text to the first entry of the list. The match stops at the
    // brace after FinalDestinations, so the destinations can change without breaking the test.
    EXPECT_NE(std::string::npos, lines->find("{DemandBasis 0, InitialPopulation 500, EntityObject \"Commuter\", "
                                             "DemandProfile \"Morning Arrivals\", FinalDestinations {"));
    // A reference that is not set prints as a bare none, without the quotes an object name would
    // have.
    EXPECT_NE(std::string::npos, lines->find("DemandBasis 1, InitialPopulation 120, EntityObject \"Tourist\", "
                                             "DemandProfile none, FinalDestinations {"));
}

TEST_F(CommandInterpreterTest, AScriptThatEditsNothingReportsNoChanges)
{
    // changes comes last in the script so that its answer is the last printed line; the commands
    // before it only read.
    const Lines printed = Run("show \"Main Stair\"\nshow \"Street Entrance\"\nlist Stairs\nclasses\nchanges\n");
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ("no changes since the project was loaded", printed.back());
}

TEST_F(CommandInterpreterTest, ShowPrintsEveryValueOfAnyClass)
{
    // One object in full fixes the layout: names padded to the longest, UseFocalPointNavigation
    // with 23 characters, plus two spaces; text in quotes, unset references as none, empty lists
    // as {}.
    EXPECT_EQ(
        Lines({
            "Exit \"Taxi Rank Exit\"",
            "  Description              \"Taxi Rank Exit\"",
            "  AutoGenerated            false",
            "  Availability             none",
            "  TimeScope                1",
            "  CombineMethod            1",
            "  UsesCondition            false",
            "  SecondsBeforeAction      0",
            "  MinActivityPeriod        0",
            "  MaxActivityPeriod        0",
            "  MinTimeBetweenActions    0",
            "  ConditionUsesNamed       false",
            "  NamedCondition           none",
            "  ConditionTerms           {}",
            "  ConditionText            \"\"",
            "  Frame                    {m0 1, m1 0, m2 0, m3 0, m4 0, m5 1, m6 0, m7 0, m8 0, m9 0, m10 1, m11 0, "
            "m12 0, m13 0, m14 0, m15 1}",
            "  Routing                  {Description \"\", Method 0, EntityChoiceMethod 2, "
            "UseTargetAvailability false, PercentOfLeaders 0, PercentOfFollowers 0, LinkPropertyMode 2}",
            "  FlowRateLimited          true",
            "  MaxFlowPerMinute         30",
            "  UseFocalPointNavigation  true",
            "  UseExitProfile           false",
            "  ExitProfile              none",
        }),
        Execute("show \"Taxi Rank Exit\""));

    const CProjectDatabase& database = *document.GetProjectDatabase();
    // Goes through the classes the database holds, not a fixed list, so a newly added class is
    // checked too. It takes the first object of each, so a class without objects in the sample
    // would break this loop.
    for (INT_PTR i = 0; i < database.GetClassCount(); ++i) {
        CGenericObject& object = *database.GetClassAt(i)->GetObjects().ElementAt(0);
        SCOPED_TRACE(object.GetDescription().GetString());
        // Shown by name alone, without the class, so the first object of each class needs a name
        // no other class shares; otherwise show refuses it as ambiguous.
        const Lines shown = Execute("show \"" + std::string(object.GetDescription().GetString()) + "\"");
        const ObjectFieldList fields = object.GetFields();
        // One heading line plus one line per field. A value that spread over several lines would
        // break this count, and the loop below relies on it for its indexes.
        ASSERT_EQ(fields.GetSize() + 1, shown.size());
        for (std::size_t j = 0; j < fields.GetSize(); ++j)
            EXPECT_EQ(0u, shown[j + 1].find(std::string("  ") + fields[j].name + ' ')) << shown[j + 1];
    }
}

TEST_F(CommandInterpreterTest, ShowTakesAClassWhenObjectsOfSeveralClassesShareTheName)
{
    // Gives an Entity Type the name an Exit already has. From here the bare name is refused, and
    // naming the class first, by display name or in lower case, settles which object is meant.
    Build<Entity_Type>(SampleProject::NorthExit).AddTo(*document.GetProjectDatabase());
    EXPECT_THROW(Execute("show \"North Exit\""), HostError);
    EXPECT_EQ("Entity Type \"North Exit\"", Execute("show \"Entity Type\" \"North Exit\"").front());
    EXPECT_EQ("Exit \"North Exit\"", Execute("show exit North\\ Exit").front()) << "a backslash keeps the space";
}

// One line of input and the complete message it must raise, compared as a whole rather than
// searched for a part.
struct BadInputCase
{
    const char* label;
    const char* line;
    const char* error;
};

// Argument errors end with the usage of the command concerned. The long word has 69 characters and
// is cut to its first 64, followed by dots after the closing quote. In it's the apostrophe stands
// inside a word and opens no quote. The two file rows expect the system's own text for a missing
// path.
const BadInputCase kBadInput[] = {
    {"unknown command", "frobnicate now", "unknown command 'frobnicate' (see help)"},
    {"command in other case", "Classes", "unknown command 'Classes' (see help)"},
    {"unknown class", "list Lift", "unknown class 'Lift' (see classes)"},
    {"unknown object", "show Nobody", "no object is named \"Nobody\""},
    {"object of another class", "show Exit Tourist", "no object is named \"Tourist\""},
    {"missing argument", "list", "missing arguments: list CLASS"},
    {"too many arguments", "readonly on now", "too many arguments: readonly on|off"},
    {"argument where none is taken", "classes Exit", "too many arguments: classes"},
    {"readonly neither on nor off", "readonly yes", "readonly takes on or off, not 'yes'"},
    {"quote not closed", "show \"North Exit", "a quote is not closed"},
    {"load of a missing file", "load /nonexistent/station.kvproject",
     "cannot open '/nonexistent/station.kvproject': No such file or directory"},
    {"save into a missing folder", "save /nonexistent/station.kvproject",
     "cannot save '/nonexistent/station.kvproject': No such file or directory"},
    {"a long word is quoted short", "list Escalator-0123456789-0123456789-0123456789-0123456789-0123456789-tail",
     "unknown class 'Escalator-0123456789-0123456789-0123456789-0123456789-0123456789'... (see classes)"},
    {"a quote in a quoted word is escaped", "readonly it's", "readonly takes on or off, not 'it\\'s'"},
};

// Input that once crashed the host, or reached a dialog as key presses: a line is plain text.
struct ControlCase
{
    const char* label;
    // A std::string, not a char pointer, because the line may contain NUL bytes that would end a C
    // string early.
    std::string line;
    const char* error;
};

// Columns count from 1 over the raw line, quotes and blanks included: in show "North the h is
// character 11, so the escape after it is at column 12. The strings with NUL bytes are given their
// length explicitly for the same reason.
const ControlCase kControlCharacters[] = {
    {"only NUL bytes", std::string(3, '\0'),
     "the line holds the control character '\\x00' at column 1; commands are plain text"},
    {"NUL between blanks", std::string(" \0 ", 3),
     "the line holds the control character '\\x00' at column 2; commands are plain text"},
    {"escape in a name", "show \"North\x1b Exit\"",
     "the line holds the control character '\\x1b' at column 12; commands are plain text"},
    {"delete after a command", "classes\x7f",
     "the line holds the control character '\\x7f' at column 8; commands are plain text"},
};

TEST_F(CommandInterpreterTest, ControlCharactersAreRefusedNeverRun)
{
    for (const ControlCase& c : kControlCharacters) {
        SCOPED_TRACE(c.label);
        out.str("");
        try {
            interpreter.Execute(c.line);
            // Reached when no exception came. ADD_FAILURE records it and lets the remaining rows
            // run.
            ADD_FAILURE() << "accepted";
        } catch (const HostError& error) {
            EXPECT_EQ(std::string(c.error), error.what());
        }
        // The refusal must come before any output, even for a line that starts with a valid
        // command such as classes.
        EXPECT_EQ("", out.str());
    }
}

TEST_F(CommandInterpreterTest, ScriptEchoesAControlCharacterEscapedAndStopsThere)
{
    // An array, so that sizeof sees past the NUL inside; the - 1 leaves off the terminator. Built
    // from a plain pointer, the script would end after the eighth character.
    constexpr char text[] = "readonly\0 on\nreadonly on\n";
    // The echo shows the refused line quoted and with the NUL written out as \x00, so no raw
    // control byte reaches the output. The second line, valid by itself, is not echoed because the
    // script has already stopped.
    EXPECT_EQ(Lines({"> \"readonly\\x00 on\""}), Run(std::string(text, sizeof text - 1), 1));
    EXPECT_EQ("test:1: error: the line holds the control character '\\x00' at column 9; commands are plain text\n",
              errors.str());
    // No changes means that neither readonly line took effect.
    EXPECT_EQ(Lines{}, document.DescribeChanges());
}

TEST_F(CommandInterpreterTest, BadInputIsOneClearLineAndChangesNothing)
{
    // All rows run against the same document, so the check after each row names the first one that
    // altered it. This includes the failed load, which must leave the current project in place.
    for (const BadInputCase& c : kBadInput) {
        SCOPED_TRACE(c.label);
        out.str("");
        try {
            interpreter.Execute(c.line);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const HostError& error) {
            EXPECT_EQ(std::string(c.error), error.what());
        }
        EXPECT_EQ("", out.str());
        EXPECT_EQ(Lines{}, document.DescribeChanges());
    }
}

TEST_F(CommandInterpreterTest, ScriptStopsAtItsFirstErrorWithTheLineNumber)
{
    const Lines printed = Run("# the sample project\n\nreadonly on\nlist Lift\nreadonly off\n", 1);
    EXPECT_EQ(Lines({"# the sample project", "> readonly on", "the project is read-only", "> list Lift"}), printed);
    EXPECT_EQ("test:4: error: unknown class 'Lift' (see classes)\n", errors.str());
    EXPECT_TRUE(document.IsReadOnly()) << "the line after the error did not run";
}

TEST_F(CommandInterpreterTest, QuitEndsAScriptAndInteractiveInputGoesOnAfterAnError)
{
    // quit ends the script with exit code 0, and the line after it is not run.
    EXPECT_EQ(Lines({"> quit"}), Run("quit\nreadonly on\n"));
    EXPECT_FALSE(document.IsReadOnly());

    // A second interpreter on the same document and stream. The typed input carries no line number
    // in its errors, and the error on the first line does not stop the second.
    CommandInterpreter typed(document, out);
    std::istringstream input("list Lift\nreadonly on\nquit\nreadonly off\n");
    out.str("");
    typed.RunInteractive(input, errors, true);
    EXPECT_EQ("error: unknown class 'Lift' (see classes)\n", errors.str());
    // Three prompts for three lines read. Typed lines are not echoed, so after the failed command,
    // whose message goes to errors, the second prompt follows the first directly.
    EXPECT_EQ("kivora> kivora> the project is read-only\nkivora> ", out.str());
    EXPECT_TRUE(document.IsReadOnly());
}

TEST_F(CommandInterpreterTest, ChangesFollowSavingAndLoading)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("station.kvproject");
    // Saves while read-only, switches that off, then loads. The load must bring the saved switch
    // back and also become the new baseline, so the last changes reports nothing even though
    // ReadOnly differs from its first value. The path stands unquoted in the script, so it must
    // not contain blanks.
    const Lines printed = Run("readonly on\nchanges\nsave " + file + "\nreadonly off\nload " + file + "\nchanges\n");
    EXPECT_EQ(Lines({
                  "> readonly on",
                  "the project is read-only",
                  "> changes",
                  "setting ReadOnly false -> true",
                  "> save " + file,
                  "saved 105 objects to " + file,
                  "> readonly off",
                  "the project is writable",
                  "> load " + file,
                  "loaded 105 objects from " + file,
                  "> changes",
                  "no changes since the project was loaded",
              }),
              printed);
    EXPECT_TRUE(document.IsReadOnly()) << "the switch was saved with the project";

    // Overwrites the saved file with four bytes that are no project. The errors stream must still
    // be empty at this point, since the comparison below covers all its text.
    TemporaryFolder::WriteBytes(file, {'n', 'o', 't', '\n'});
    Run("load " + file + "\n", 1);
    EXPECT_EQ("test:1: error: '" + file + "' is not a project file\n", errors.str());
}

TEST_F(CommandInterpreterTest, HelpNamesOnlyCommandsThatExist)
{
    const Lines help = Execute("help");
    ASSERT_FALSE(help.empty());
    for (const std::string& line : help) {
        // Takes a help line as a command only if it starts at the margin and has a gap of two
        // blanks before its description; headings and indented continuation lines are skipped.
        if (line.front() == ' ' || line.find("  ") == std::string::npos) continue;
        const std::string command = line.substr(0, line.find(' '));
        SCOPED_TRACE(command);
        try {
            // Three empty arguments are more than commands such as classes and readonly accept, so
            // those stop at their argument check instead of acting. Any other error is fine here;
            // just an unknown command fails the test.
            interpreter.Execute(command + " \"\" \"\" \"\"");
        } catch (const HostError& error) {
            EXPECT_EQ(std::string::npos, std::string(error.what()).find("unknown command"));
        }
    }
}

} // namespace
