// The host as the user of an object sheet: edit opens the class's sheet from the editor registry, the commands that
// follow work the dialog as a person would, a message box waits for its answer, and only an accepted OK changes the
// project. The sheet is the tests' small delay-point sheet, registered for each test's scope.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/win/WinSystem.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::SampleProject;
using KivoraTest::TemporaryFolder;
using Lines = std::vector<std::string>;

// Runs command scripts against a sample project and compares what the interpreter prints, line by
// line or in part. A small test sheet is registered for delay points, and the scripts open it with
// edit or clones, type, click and answer boxes, menus and file dialogs, then list the changes.
// Other tests open the host's own dialogs, such as the condition and the final destinations. A
// table of bad scripts fixes the exact error line for each mistake, and the last tests cover
// interactive input and an exception thrown while a sheet is made.
constexpr const char* EditBarriers = "edit \"Delay Point\" \"Ticket Barriers\"\n";
constexpr const char* CapacityBox =
    "message box \"KivoraUI\" (exclamation): \"Please enter an integer between 1 and 1000.\" [ok]";

class HostDialogTest : public ::testing::Test
{
protected:
    HostDialogTest()
    {
        // The definition holds a function and not a sheet, so each edit or clones command gets a
        // new sheet, even when one script opens several.
        Registry().SetDefinition(&Delay_Point::classDelay_Point,
                                 CKivUIDefinition([] { return new DelayPointTestSheet(); }));
    }
    ~HostDialogTest() override { Registry().RemoveDefinition(&Delay_Point::classDelay_Point); }

    // It is static so that the local clean-up struct in one of the tests, which has no fixture
    // object to call it on, can use it too.
    static CKivUIPropertyDefinitions& Registry() { return *CKivUIPropertyDefinitions::GetInstance(); }
    int Run(const std::string& script)
    {
        // The name "test" becomes the first part of the error lines, as in "test:2: error: ...".
        // Both streams belong to the fixture and keep growing over several calls, so a test that
        // runs twice clears the one it compares.
        std::istringstream input(script);
        return interpreter.RunScript(input, "test", errors);
    }
    // The printed lines that are not part of a dialog's dump (those are indented, or start with the window class).
    Lines Said() const
    {
        // Searching backwards from position 0 can only match at the start of the line, so the two
        // conditions are prefix tests. Echoed commands begin with "> " and message boxes with
        // their own words, so both are kept. A message that began with two spaces would be taken
        // for a part of the dump and lost.
        Lines lines;
        std::istringstream stream(out.str());
        for (std::string line; std::getline(stream, line);)
            if (line.rfind("#32770", 0) != 0 && line.rfind("  ", 0) != 0) lines.push_back(line);
        return lines;
    }

    // The interpreter is built from the document and the stream, so it must be declared after
    // them.
    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    CommandInterpreter interpreter{document, out};
};

TEST_F(HostDialogTest, OkWritesTheEditedValuesBackAfterAnInvalidOneWasRefused)
{
    // The first ok finds 5000 outside 1 to 1000 and raises the box, the second answers the box,
    // and the sheet stays open. Capacity is then typed again under its number, 1002, and the third
    // ok writes the object.
    ASSERT_EQ(0, Run(std::string(EditBarriers) + "type Capacity 5000\n"
                                                 "ok\n"
                                                 "ok\n"
                                                 "type 1002 55\n"
                                                 "tab Flow\n"
                                                 "check \"Limit flow rate\" off\n"
                                                 "ok\n"
                                                 "changes\n"))
        << errors.str();
    // Both edits appear on one line because they belong to one object. Their order is not the
    // order of typing, since Capacity was edited first and is listed last.
    EXPECT_EQ(Lines({"> edit \"Delay Point\" \"Ticket Barriers\"", "> type Capacity 5000", "> ok", CapacityBox, "> ok",
                     "> type 1002 55", "> tab Flow", "> check \"Limit flow rate\" off", "> ok", "OK: 1 object written",
                     "> changes",
                     "changed Delay Point \"Ticket Barriers\": FlowRateLimited true -> false; Capacity 40 -> 55"}),
              Said());
    // After the refusal the field still holds the rejected 5000 and has the focus, so the user can
    // correct it in place.
    EXPECT_NE(std::string::npos, out.str().find("    Edit 1002 \"5000\": focus\n"))
        << "the dialog is printed after each step:\n"
        << out.str();
}

TEST_F(HostDialogTest, TheClonesEditorWritesWhatApplyCommittedAndNothingAfterIt)
{
    // The apply commits Capacity 55 and the new object under its new name. The 60 typed afterwards
    // is dropped by the cancel, which cannot take back what apply has written.
    ASSERT_EQ(0, Run("clones \"Delay Point\"\n"
                     "select List1 \"Ticket Barriers\"\n"
                     "type Capacity 55\n"
                     "click New\n"
                     "rename List1 \"Delay Point #001\" Kiosk\n"
                     "apply\n"
                     "select List1 \"Ticket Barriers\"\n"
                     "type Capacity 60\n"
                     "cancel\n"
                     "changes\n"))
        << errors.str();
    const Lines said = Said();
    // The comparison below counts four lines back from the end, which is only valid when there are
    // at least four. An ASSERT is needed because it leaves the test, where an EXPECT would go on.
    ASSERT_GE(said.size(), 4u);
    // Changes are measured from the loaded project, so the line reads 40 -> 55. The object made
    // with New is listed as created and under the name it was given before the apply.
    EXPECT_EQ(Lines({"cancelled: the edits since the last Apply were dropped", "> changes",
                     "changed Delay Point \"Ticket Barriers\": Capacity 40 -> 55", "created Delay Point \"Kiosk\""}),
              Lines(said.end() - 4, said.end()));
}

TEST_F(HostDialogTest, TheClonesEditorHidesTheConditionalAnalysesTheProjectHides)
{
    // The clones command needs an editor for the class, and a bare sheet without pages is enough
    // because only the list of names is examined.
    Registry().SetDefinition(&CKivTimeAnalysis::classCKivTimeAnalysis,
                             CKivUIDefinition([] { return new CKivUIDataClonePropertySheet(); }));
    // A failing ASSERT returns from the test at once, and the fixture's destructor only removes
    // the delay point definition. A local object's destructor runs on either way out and takes
    // this second definition away.
    struct Unregister
    {
        ~Unregister() { Registry().RemoveDefinition(&CKivTimeAnalysis::classCKivTimeAnalysis); }
    } unregister;
    CProjectDatabase& database = *document.GetProjectDatabase();
    // One analysis is marked conditional and the other is left as it is, so the loop can tell
    // hiding the conditional ones from hiding them all.
    static_cast<CKivTimeAnalysis*>(
        database.GetPool(&CKivTimeAnalysis::classCKivTimeAnalysis)->Find(CString(SampleProject::ConcourseCount)))
        ->SetConditional(true);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        database.SetConditionalAnalysesHidden(hidden);
        // The output builds up over the rounds. Without this the name printed in the first round
        // would still be found in the second, where it must be missing.
        out.str("");
        ASSERT_EQ(0, Run("clones \"Time Analysis\"\ncancel\n")) << errors.str();
        // The name must be there exactly when hiding is off: in the first round false != true and
        // it is found, in the second it is not.
        EXPECT_EQ(!hidden, out.str().find(SampleProject::ConcourseCount) != std::string::npos) << out.str();
        EXPECT_NE(std::string::npos, out.str().find(SampleProject::PlatformOccupancy)) << out.str();
    }
}

TEST_F(HostDialogTest, ContextMenusAndFileDialogsWaitForTheCommandsThatAnswerThem)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("barriers.exp");
    // Each rightclick, Export and Import leaves something waiting, and the next command answers
    // that and not the editor. The two cancels therefore close the file dialog and the menu, and
    // the ok still finds the editor open.
    ASSERT_EQ(0, Run("clones \"Delay Point\"\n"
                     "rightclick List1 \"Ticket Barriers\"\n"
                     "choose Copy\n"
                     "select List1 \"Ticket Barriers\"\n"
                     "click Export...\n"
                     "file " +
                     file +
                     "\n"
                     "click Import...\n"
                     "cancel\n"
                     "rightclick List1 \"Information Desk\"\n"
                     "cancel\n"
                     "ok\n"
                     "changes\n"))
        << errors.str();
    const Lines said = Said();
    const auto has = [&said](const std::string& line) {
        return std::find(said.begin(), said.end(), line) != said.end();
    };
    // The whole menu is one output line with its entries and the commands that can answer it, so a
    // reordered or renamed entry fails here.
    EXPECT_TRUE(has("popup menu \"New\" | \"Delete\" | \"Rename\" | \"Copy\" [choose ENTRY, or cancel]"));
    // The save dialog's line is tested by its beginning and its end, which leaves the text between
    // them free to vary.
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& line) {
        return line.starts_with("save file dialog \"Save As\"") && line.ends_with("[file PATH, or cancel]");
    }));
    // Copy makes a numbered twin, "Ticket Barriers #001". It is the last line and the only change
    // expected after the ok.
    EXPECT_EQ(Lines({"created Delay Point \"Ticket Barriers #001\""}), Lines(said.end() - 1, said.end()));
    EXPECT_FALSE(TemporaryFolder::ReadBytes(file).empty());
}

TEST_F(HostDialogTest, CancelChangesNothing)
{
    // The field does take the 55, since the type command succeeds without an error, so the final
    // line shows that cancel discarded a real edit.
    ASSERT_EQ(0, Run(std::string(EditBarriers) + "type Capacity 55\ncancel\nchanges\n")) << errors.str();
    EXPECT_EQ(Lines({"> edit \"Delay Point\" \"Ticket Barriers\"", "> type Capacity 55", "> cancel",
                     "cancelled: nothing was changed", "> changes", "no changes since the project was loaded"}),
              Said());
}

TEST_F(HostDialogTest, SeveralNamesAreEditedTogether)
{
    // Only the maximum time is typed. The two objects may differ in other fields, and those must
    // keep their own values: the change lines name MaxTime alone, from 8 and from 120 to 30.
    ASSERT_EQ(0, Run("edit \"Delay Point\" \"Ticket Barriers\" \"Information Desk\"\n"
                     "type \"Maximum time (s)\" 30\n"
                     "ok\n"
                     "changes\n"))
        << errors.str();
    // With two objects open the name field shows a common text in place of either name, and the
    // later ok must not write that text into them.
    EXPECT_NE(std::string::npos, out.str().find("Edit 1001 \"Multiple Delay Points\"")) << out.str();
    const Lines said = Said();
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(Lines({"OK: 2 objects written", "> changes", "changed Delay Point \"Ticket Barriers\": MaxTime 8 -> 30",
                     "changed Delay Point \"Information Desk\": MaxTime 120 -> 30"}),
              Lines(said.end() - 4, said.end()));
}

TEST_F(HostDialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    // The first round is accepted with Enter and the second dropped with Escape. The result is 40
    // -> 55: the 60 is gone, and the value accepted before it stays although the same object was
    // opened again.
    ASSERT_EQ(0, Run(std::string(EditBarriers) + "type Capacity 55\nkey enter\n" + EditBarriers +
                     "type Capacity 60\nkey escape\nchanges\n"))
        << errors.str();
    EXPECT_EQ(Lines({"> edit \"Delay Point\" \"Ticket Barriers\"", "> type Capacity 55", "> key enter",
                     "OK: 1 object written", "> edit \"Delay Point\" \"Ticket Barriers\"", "> type Capacity 60",
                     "> key escape", "cancelled: nothing was changed", "> changes",
                     "changed Delay Point \"Ticket Barriers\": Capacity 40 -> 55"}),
              Said());
}

TEST_F(HostDialogTest, OpenShowsTheFunctionDialogAndPrintsWhatItCollected)
{
    // The open command without a name lists the dialogs it knows, which is where the description
    // checked at the end comes from. The following lines then fill in the function dialog.
    ASSERT_EQ(0, Run("open\n"
                     "open function\n"
                     "click \"y = a sin(x) + b\"\n"
                     "click 1091\n"
                     "type 1001 3\n"
                     "type 1057 0.5\n"
                     "click Top\n"
                     "click Left\n"
                     "ok\n"))
        << errors.str();
    const Lines said = Said();
    ASSERT_GE(said.size(), 5u);
    // The 3 typed into control 1001 comes back as b and the 0.5 typed into 1057 as the adjustment.
    // Coefficients that were not typed are printed as 0. The last five lines are the dialog's
    // whole result.
    EXPECT_EQ(Lines({"function type: sine", "equate as: x =", "coefficients: a 0, b 3, c 0, d 0", "adjustment: 0.5",
                     "direction: top, left"}),
              Lines(said.end() - 5, said.end()));
    EXPECT_NE(std::string::npos, out.str().find("\"Mathematics Function\": a function's type")) << out.str();
}

TEST_F(HostDialogTest, OpenObjectsChoosesAmongAClasssObjectsAndPrintsTheChoice)
{
    // Picking marks an entry in list 43, and the > button then moves it to the chosen side.
    // Without the click the ok would have no choice to print.
    ASSERT_EQ(0, Run("open\n"
                     "open objects Exit\n"
                     "pick 43 Exit \"South Exit\"\n"
                     "click >\n"
                     "ok\n"))
        << errors.str();
    EXPECT_EQ("chosen: South Exit", Said().back());
    EXPECT_NE(std::string::npos, out.str().find("\"Select Objects\": choose among a class's objects")) << out.str();
}

TEST_F(HostDialogTest, OpenGraphsChoosesAmongTheProjectsGraphsAndPrintsTheChoice)
{
    // The >> button chooses every graph at once and < gives "Custom defined" back, so the count
    // graph must be the last one printed.
    ASSERT_EQ(0, Run("open\n"
                     "open graphs\n"
                     "click >>\n"
                     "pick 44 Graph \"Custom defined\"\n"
                     "click <\n"
                     "ok\n"))
        << errors.str();
    EXPECT_EQ("chosen: Concourse Count Graph", Said().back());
    EXPECT_NE(std::string::npos, out.str().find("\"Select Objects\": choose among the project's graphs")) << out.str();
    EXPECT_NE(std::string::npos, out.str().find("\"Reporting Analyses\"")) << out.str();
}

TEST_F(HostDialogTest, OpenPopulationShowsAGroupPerEntityTypeAndPrintsTheSizesAfterOk)
{
    // The dialog is opened twice, since its two ways out print different things: cancel says that
    // nothing was changed, and ok prints a line of size for each entity type.
    ASSERT_EQ(0, Run("open population\ncancel\nopen population\nok\n")) << errors.str();
    EXPECT_NE(std::string::npos, out.str().find("\"Service instance properties\"")) << out.str();
    EXPECT_NE(std::string::npos, out.str().find("Alighters")) << out.str();
    const Lines said = Said();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(Lines({"population: Commuter 0", "population: Tourist 0", "population: Wheelchair User 0"}),
              Lines(said.end() - 3, said.end()));
    EXPECT_NE(std::string::npos, out.str().find("cancelled: nothing was changed")) << out.str();
}

TEST_F(HostDialogTest, OpenTargetsShowsTheTargetSelectionPageAndPrintsTheChoice)
{
    // The << button brings in the queues of the selected class, and the delete key then removes
    // the highlighted "Ticket Queue A", so B and C remain. The last line repeats the caption of
    // the chosen radio button.
    ASSERT_EQ(0, Run("open\n"
                     "open targets\n"
                     "select 1048 Queues\n"
                     "click <<\n"
                     "select 1066 \"Ticket Queue A\"\n"
                     "key delete\n"
                     "click \"All Entities EXCEPT heading to these targets\"\n"
                     "ok\n"))
        << errors.str();
    const Lines said = Said();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(Lines({"chosen: Ticket Queue B", "chosen: Ticket Queue C",
                     "heading: All Entities EXCEPT heading to these targets"}),
              Lines(said.end() - 3, said.end()));
    EXPECT_NE(std::string::npos, out.str().find("\"Targets\": choose the nodes, exits")) << out.str();
}

TEST_F(HostDialogTest, OpenConditionStoresTheConditionTheHostKeepsAndSaysWhetherItCompiled)
{
    // The host keeps one condition between openings. The first round stores a typed text, the
    // second is cancelled and must leave it alone, and the third replaces it with a named
    // condition.
    ASSERT_EQ(0, Run("open condition\n"
                     "type 4586 \"[concourse count::speed > 1.5]\"\n"
                     "ok\n"
                     "open condition\n"
                     "cancel\n"
                     "open condition\n"
                     "click \"Condition Object\"\n"
                     "select 5073 \"Platform Busy\"\n"
                     "ok\n"))
        << errors.str();
    // The field rewrites the names in the case the project uses, so the output reports both what
    // it shows and what was typed. One comparison counts as 3 terms, the measure, the sign and the
    // number, and two of them joined by Or give 3 + 1 + 3 = 7.
    EXPECT_EQ(Lines({"> open condition", "> type 4586 \"[concourse count::speed > 1.5]\"",
                     "the field shows \"[Concourse Count::Speed > 1.5]\" for \"[concourse count::speed > 1.5]\"",
                     "> ok", "stored: a condition of its own", "text: \"[Concourse Count::Speed > 1.5]\"",
                     "compiled: yes, 3 terms", "> open condition", "> cancel",
                     "cancelled: the condition was kept as it was", "> open condition", "> click \"Condition Object\"",
                     "> select 5073 \"Platform Busy\"", "> ok", "stored: the named condition \"Platform Busy\"",
                     "text: \"[Platform 1 Occupancy::Count Inside > 80] Or [Concourse Count::Count Inside > 150]\"",
                     "compiled: yes, 7 terms"}),
              Said());
    EXPECT_NE(std::string::npos, out.str().find("RichEdit20A 4586 \"[Concourse Count::Speed > 1.5]\""))
        << "opened again on the kept condition:\n"
        << out.str();
}

TEST_F(HostDialogTest, OpenDestinationsWritesTheEditedDestinationsOfAnEntrancesLineOnlyAfterOk)
{
    // The same edit is made twice, first cancelled and then accepted. The changes command after
    // each round shows that the project stays as loaded until the ok.
    ASSERT_EQ(0, Run("open destinations\n"
                     "click \"Uniform Distribution\"\n"
                     "cancel\n"
                     "changes\n"
                     "open destinations\n"
                     "click \"Uniform Distribution\"\n"
                     "ok\n"
                     "changes\n"))
        << errors.str();
    Lines said = Said();
    // Thirteen lines are compared word for word and the last is long and checked in parts, which
    // makes fourteen. The count is asserted first, so the last line can be taken off below.
    ASSERT_EQ(14u, said.size()) << out.str();
    const std::string changed = said.back();
    said.pop_back();
    EXPECT_EQ(
        Lines({"> open destinations", "> click \"Uniform Distribution\"", "> cancel",
               "unchanged: the final destinations of \"Street Entrance\" line 1", "> changes",
               "no changes since the project was loaded", "> open destinations", "> click \"Uniform Distribution\"",
               "> ok", "stored: the final destinations of \"Street Entrance\" line 1", "destination: South Exit 50%",
               "destination: Taxi Rank Exit 50%", "> changes"}),
        said);
    // A result of 0 means that the line begins with this text, where merely finding it could match
    // further along.
    EXPECT_EQ(0u, changed.find("changed Entrance \"Street Entrance\": DemandLines")) << changed;
    EXPECT_NE(std::string::npos, changed.find("-> {DemandBasis 0, InitialPopulation 500, EntityObject \"Commuter\""))
        << changed;
    // With two exits an even distribution gives each 100 / 2 = 50, which matches the percentages
    // printed when the dialog closed.
    EXPECT_NE(std::string::npos, changed.find("Link \"South Exit\", Percentage 50, EntityTypes {}, FinalDestinations "
                                              "{}, Link \"Taxi Rank Exit\", Percentage 50"))
        << changed;
    EXPECT_NE(std::string::npos, out.str().find("#32770 template 29031 \"Final Destinations\"")) << out.str();
}

// The kept condition outlives the project it named a condition of: after a load it names the loaded project's
// condition of the same identity, never the object of the project that went.
TEST_F(HostDialogTest, TheKeptConditionFollowsItsNamedConditionIntoALoadedProject)
{
    const TemporaryFolder folder;
    const std::string project = folder.File("station.kvproject");
    // The load replaces the project between the two openings. The second dialog is accepted
    // without an edit, so its three lines can only come from the condition kept over the load.
    ASSERT_EQ(0, Run("open condition\n"
                     "click \"Condition Object\"\n"
                     "select 5073 \"Concourse Crowded\"\n"
                     "ok\n"
                     "save " +
                     project + "\nload " + project +
                     "\n"
                     "open condition\n"
                     "ok\n"))
        << errors.str();
    const Lines said = Said();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(Lines({"stored: the named condition \"Concourse Crowded\"",
                     "text: \"[Concourse Count::Count Inside > 200]\"", "compiled: yes, 3 terms"}),
              Lines(said.end() - 3, said.end()));
}

TEST_F(HostDialogTest, OpenObjectsNeedsAKnownClass)
{
    // The objects dialog cannot open without a class, while the function dialog refuses one. The
    // two mistakes have their own messages, and both stop the script with a result of 1.
    EXPECT_EQ(1, Run("open objects\n"));
    EXPECT_EQ("test:1: error: the objects dialog needs a class (see classes)\n", errors.str());
    // Both messages are compared whole, so the first has to go before the second script runs.
    errors.str("");
    EXPECT_EQ(1, Run("open function Exit\n"));
    EXPECT_EQ("test:1: error: the function dialog takes no class\n", errors.str());
}

TEST_F(HostDialogTest, DumpPrintsTheDialogAgainAndSnapshotSavesAPicture)
{
    const TemporaryFolder folder;
    const std::string picture = folder.File("barriers.png");
    // The dump and snapshot commands both print the dialog again. The cancel closes it and prints
    // no further copy, which gives the three expected below.
    ASSERT_EQ(0, Run(std::string(EditBarriers) + "dump\nsnapshot " + picture + "\ncancel\n")) << errors.str();
    const std::string header = "#32770 template 61184 \"Ticket Barriers\"\n";
    const std::string printed = out.str();
    std::size_t dumps = 0;
    // Each search starts one character after the last match, so the same header is not counted
    // twice and the loop ends when none is left.
    for (std::size_t at = printed.find(header); at != std::string::npos; at = printed.find(header, at + 1))
        ++dumps;
    EXPECT_EQ(3u, dumps) << "on opening, after dump and after snapshot:\n" << printed;
    EXPECT_NE(std::string::npos, printed.find("saved a picture of the dialog to " + picture + "\n"));
    const std::vector<unsigned char> png = TemporaryFolder::ReadBytes(picture);
    // These eight bytes open every PNG file, so the test shows that the picture really is a PNG
    // whatever its name says.
    const std::vector<unsigned char> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The comparison takes the first eight bytes through iterators, so a shorter file has to end
    // the test here.
    ASSERT_GE(png.size(), signature.size());
    EXPECT_EQ(signature, std::vector<unsigned char>(png.begin(), png.begin() + 8));
}

// The width and height a PNG file's header gives.
std::pair<unsigned, unsigned> PngSize(const std::vector<unsigned char>& png)
{
    // PNG stores its numbers with the highest byte first: 00 00 04 00 is 4 * 256 = 1024. The bytes
    // are made unsigned before shifting, because a top byte of 128 or more would not fit a signed
    // int. at() throws on a file that is too short.
    const auto word = [&](std::size_t at) {
        return (unsigned{png.at(at)} << 24) | (unsigned{png.at(at + 1)} << 16) | (unsigned{png.at(at + 2)} << 8) |
               unsigned{png.at(at + 3)};
    };
    // The 8 signature bytes are followed by the first chunk's 4 bytes of length and 4 of type, so
    // the width starts at 16 and the height at 20.
    return {word(16), word(20)};
}

TEST_F(HostDialogTest, ASnapshotWhileABoxWaitsShowsTheBoxAndOneOfTheScreenShowsEverything)
{
    const TemporaryFolder folder;
    const std::string before = folder.File("before.png");
    const std::string withBox = folder.File("box.png");
    const std::string screen = folder.File("screen.png");
    // Unlike click, snapshot can be used while a message box waits, and it does not answer the
    // box. The ok after the two pictures does that, and the cancel then closes the sheet.
    ASSERT_EQ(0, Run(std::string(EditBarriers) + "snapshot " + before + "\ntype Capacity 5000\nok\nsnapshot " +
                     withBox + "\nsnapshot --screen " + screen + "\nok\ncancel\n"))
        << errors.str();
    const std::string printed = out.str();
    EXPECT_NE(std::string::npos, printed.find("saved a picture of the dialog to " + withBox + "\n")) << printed;
    EXPECT_NE(std::string::npos, printed.find("saved a picture of the screen to " + screen + "\n")) << printed;
    EXPECT_NE(TemporaryFolder::ReadBytes(before), TemporaryFolder::ReadBytes(withBox)) << "the box shows";
    // The picture of the screen must have the full width and height that the system reports,
    // whatever the size of the dialog.
    EXPECT_EQ((std::pair<unsigned, unsigned>(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))),
              PngSize(TemporaryFolder::ReadBytes(screen)));
}

// Each script stops at the bad line with one clear line, and the project is as it was.
struct BadInputCase
{
    // Becomes part of the test's name, so it may hold only letters and digits and must not occur
    // twice in the table.
    const char* name;
    const char* script;
    // The expected line without its line break, which the test adds before comparing.
    const char* error;
};

const BadInputCase BadInputs[] = {
    {"UnknownControl", "edit \"Delay Point\" \"Ticket Barriers\"\nclick Nothing\nok\n",
     "test:2: error: the dialog has no control \"Nothing\""},
    {"DisabledControl",
     "edit \"Delay Point\" \"Ticket Barriers\"\ntab Flow\ncheck 1101 off\ntype \"Persons per minute\" 10\n",
     "test:4: error: cannot type into control 1102: it is disabled"},
    {"OkOfAReadOnlyProject", "readonly on\nedit \"Delay Point\" \"Ticket Barriers\"\nok\n",
     "test:3: error: cannot click the OK button: it is disabled"},
    {"UnknownTab", "edit \"Delay Point\" \"Ticket Barriers\"\ntab Extras\n",
     "test:2: error: the sheet has no tab \"Extras\""},
    {"NoApplyButton", "edit \"Delay Point\" \"Ticket Barriers\"\napply\n",
     "test:2: error: cannot press Apply: the dialog has no Apply button"},
    {"WaitWithoutANumber", "edit \"Delay Point\" \"Ticket Barriers\"\nwait soon\n",
     "test:2: error: wait takes whole milliseconds, not 'soon'"},
    {"CheckToAnUnknownState", "edit \"Delay Point\" \"Ticket Barriers\"\ntab Flow\ncheck 1101 maybe\n",
     "test:3: error: check takes on, off or mixed, not 'maybe'"},
    {"SelectInAnEdit", "edit \"Delay Point\" \"Ticket Barriers\"\nselect Capacity First\n",
     "test:2: error: control 1002 has no items: it is no combo box, list box or list view"},
    {"ScrollAnUnknownBar", "edit \"Delay Point\" \"Ticket Barriers\"\nscroll Capacity diagonal up\n",
     "test:2: error: scroll takes vertical or horizontal, not 'diagonal'"},
    {"ScrollToAnUnknownPart", "edit \"Delay Point\" \"Ticket Barriers\"\nscroll Capacity vertical sideways\n",
     "test:2: error: scroll takes up, down, pageup, pagedown or a position, not 'sideways'"},
    {"ScrollAFieldWithoutABar", "edit \"Delay Point\" \"Ticket Barriers\"\nscroll Capacity vertical -3\n",
     "test:2: error: cannot scroll control 1002: it shows no vertical scroll bar"},
    {"UnknownKey", "edit \"Delay Point\" \"Ticket Barriers\"\nkey hyper\n",
     "test:2: error: unknown key 'hyper' (see help)"},
    {"AnswerTheBoxHasNoButtonFor", "edit \"Delay Point\" \"Ticket Barriers\"\ntype Capacity 0\nok\nyes\n",
     "test:4: error: the message box has no yes button: answer ok"},
    {"DialogCommandWhileTheBoxWaits", "edit \"Delay Point\" \"Ticket Barriers\"\ntype Capacity 0\nok\nclick Cancel\n",
     "test:4: error: 'click' cannot be used while a message box waits for its answer (see above)"},
    {"ProjectCommandInADialog", "edit \"Delay Point\" \"Ticket Barriers\"\nsave elsewhere.kvproject\n",
     "test:2: error: 'save' cannot be used while a dialog is open: finish it with ok or cancel"},
    {"DialogCommandWithoutADialog", "click OK\n", "test:1: error: 'click' needs an open dialog (see edit)"},
    {"AnswerWithoutABox", "yes\n", "test:1: error: 'yes' answers a message box, and none is shown"},
    {"SnapshotWithAnUnknownOption", "edit \"Delay Point\" \"Ticket Barriers\"\nsnapshot --big x.png\n",
     "test:2: error: snapshot takes a file name, or --screen and a file name, not '--big'"},
    {"ClassWithoutAnEditor", "edit Exit \"North Exit\"\n", "test:1: error: there is no editor for Exits"},
    {"RenameAnItemTheListLacks", "clones \"Delay Point\"\nrename List1 Nowhere Somewhere\n",
     "test:2: error: control \"List1\" has no item \"Nowhere\""},
    {"ChooseAGrayedEntry", "readonly on\nclones \"Delay Point\"\nrightclick List1 \"Ticket Barriers\"\nchoose Copy\n",
     "test:4: error: the popup menu's entry \"Copy\" is grayed"},
    {"ChooseWithoutAMenu", "clones \"Delay Point\"\nchoose Copy\n",
     "test:2: error: 'choose' answers a popup menu, and none is shown"},
    {"FileWithoutAFileDialog", "clones \"Delay Point\"\nfile x.exp\n",
     "test:2: error: 'file' answers a file dialog, and none is shown"},
    {"DialogCommandWhileTheMenuWaits", "clones \"Delay Point\"\nrightclick List1 \"Ticket Barriers\"\nclick OK\n",
     "test:3: error: 'click' cannot be used while a popup menu waits for a choice (see above)"},
    {"TypedCarriageReturnPressesNoButton", "edit \"Delay Point\" \"Ticket Barriers\"\ntype Capacity \"50\r\"\nok\n",
     "test:2: error: cannot type the control character \\x0d: a control key is pressed, not typed"},
    {"EscapeInARenamedNameEndsNothing", "clones \"Delay Point\"\nrename List1 \"Ticket Barriers\" \"Gate\x1b\"\nok\n",
     "test:2: error: the line holds the control character '\\x1b' at column 37; commands are plain text"},
    {"ScriptEndsAtAMenu", "clones \"Delay Point\"\nrightclick List1 \"Ticket Barriers\"\n",
     "test:2: error: the script ended with a popup menu open: it was cancelled"},
    {"ClonesOfAClassWithoutAnEditor", "clones \"Gate Control Profile\"\n",
     "test:1: error: there is no editor for Gate Control Profiles"},
    {"ClonesHoldingNoObject", "clones \"Delay Point\" 0\n",
     "test:1: error: the most objects the editor holds is a whole number above 0, not '0'"},
    {"SpinSideways", "edit \"Delay Point\" \"Ticket Barriers\"\nspin Capacity left\n",
     "test:2: error: a spin goes up or down, not 'left'"},
    {"SpinAFieldWithoutASpin", "edit \"Delay Point\" \"Ticket Barriers\"\nspin Capacity up\n",
     "test:2: error: cannot spin control 1002: it is no up-down control"},
    {"HoldWithoutANumber", "edit \"Delay Point\" \"Ticket Barriers\"\nhold Capacity up long\n",
     "test:2: error: hold takes whole milliseconds, not 'long'"},
    {"ProtectWithAnUnknownMark", "protect \"Ticket Barriers\" sealed\n",
     "test:1: error: protect takes immutable, readonly, generated or off, not 'sealed'"},
    {"ProtectAnUnknownObject", "protect Nowhere immutable\n", "test:1: error: no object is named \"Nowhere\""},
    {"ConversionsNeitherOnNorOff", "conversions maybe\n", "test:1: error: conversions takes on or off, not 'maybe'"},
    {"GetAnUnknownControl", "edit \"Delay Point\" \"Ticket Barriers\"\nget Nothing\n",
     "test:2: error: the dialog has no control \"Nothing\""},
    {"ScriptEndsInTheClonesEditor", "clones \"Delay Point\"\nselect List1 \"Ticket Barriers\"\n",
     "test:2: error: the script ended with a dialog open: it was cancelled"},
    {"UnknownObject", "edit \"Delay Point\" \"Ticket Barriers\" Nowhere\n",
     "test:1: error: no object is named \"Nowhere\""},
    {"NameTwice", "edit \"Delay Point\" \"Ticket Barriers\" \"Ticket Barriers\"\n",
     "test:1: error: \"Ticket Barriers\" is named twice"},
    {"ScriptEndsInADialog", "edit \"Delay Point\" \"Ticket Barriers\"\ntype Capacity 55\n",
     "test:2: error: the script ended with a dialog open: it was cancelled"},
    {"ScriptEndsAtABox", "edit \"Delay Point\" \"Ticket Barriers\"\ntype Capacity 0\nok\n",
     "test:3: error: the script ended with a message box open: it was cancelled"},
};

// Joins the dialog fixture with a table row as parameter. Each row runs as a test of its own, with
// a new document, interpreter and registration, so a failed script cannot affect the next row.
class HostDialogBadInputTest : public HostDialogTest, public ::testing::WithParamInterface<BadInputCase>
{
};

TEST_P(HostDialogBadInputTest, StopsTheScriptAndChangesNothing)
{
    const BadInputCase& c = GetParam();
    EXPECT_EQ(1, Run(c.script));
    // The whole error text is compared, so a second message, for example about the dialog that was
    // still open when the script stopped, would fail the test.
    EXPECT_EQ(std::string(c.error) + "\n", errors.str());
    // The document is asked directly, because the script has stopped and can no longer run a
    // changes command.
    Lines changes = document.DescribeChanges();
    // The read-only case switched the setting on itself.
    std::erase(changes, "setting ReadOnly false -> true");
    EXPECT_EQ(Lines{}, changes);
}

// The last argument names each test after its row, so a failure shows the case and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, HostDialogBadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostDialogTest, AtTheTerminalAMistakeIsWrittenAndTheDialogWaitsForTheNextCommand)
{
    // The same kinds of mistake that stop a script are made here on purpose. After the unknown
    // control the sheet is still open, and after the wrong answer "no" the box still waits, so the
    // ok that follows answers it. The corrected 55 is then written.
    std::istringstream input(std::string(EditBarriers) + "click Nothing\ntype Capacity 0\nok\nno\nok\n"
                                                         "type Capacity 55\nok\nchanges\n");
    interpreter.RunInteractive(input, errors, false);
    // Interactive errors carry no source name or line number, and two of them can follow each
    // other because the session goes on. In the second, the repeated "no" is the name of the
    // missing button.
    EXPECT_EQ("error: the dialog has no control \"Nothing\"\n"
              "error: the message box has no no button: answer ok\n",
              errors.str());
    // Commands are not echoed in this mode, so the lines starting with "> " that the script tests
    // expect do not appear.
    EXPECT_EQ(
        Lines({CapacityBox, "OK: 1 object written", "changed Delay Point \"Ticket Barriers\": Capacity 40 -> 55"}),
        Said());
}

TEST_F(HostDialogTest, AtTheTerminalTheEndOfInputCancelsTheOpenDialog)
{
    // The input stops while the sheet is open with an edit in it. There is no ok, so the 55 must
    // be dropped and the cancelled dialog reported.
    std::istringstream input(std::string(EditBarriers) + "type Capacity 55\n");
    interpreter.RunInteractive(input, errors, false);
    EXPECT_EQ("error: the input ended with a dialog open: it was cancelled\n", errors.str());
    EXPECT_TRUE(document.DescribeChanges().empty());
}

TEST_F(HostDialogTest, AFailureInsideACommandIsOneErrorLineAndTheScriptStops)
{
    // This takes the place of the definition made by the fixture, whose destructor removes it as
    // usual. The return type is written out because a body that only throws would be deduced as
    // returning void.
    Registry().SetDefinition(&Delay_Point::classDelay_Point, CKivUIDefinition([]() -> CKivUIDataClonePropertySheet* {
        throw std::logic_error("the sheet cannot be made");
    }));
    EXPECT_EQ(1, Run(std::string(EditBarriers) + "changes\n"));
    // The exception's own text becomes the message, with the name and line of the command that
    // caused it, so nothing escapes from RunScript.
    EXPECT_EQ("test:1: error: the sheet cannot be made\n", errors.str());
    // The edit was echoed before it failed, and the missing echo of changes shows that the script
    // went no further.
    EXPECT_EQ(Lines({"> edit \"Delay Point\" \"Ticket Barriers\""}), Said());
}

} // namespace
