// The condition editor embedded in a host dialog over the sample project, worked through the UI driver: every change
// recompiles and colours the text and says so in the status line, names come from the list, Enter and Escape stay in
// the editor, and single and group transfers load and store conditions, never one that does not compile.

#include "routing/CKivUIConditionalFunctionalityInsert.h"

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/RichEditRuns.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ConditionEditor.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"
#include "tests/support/StatusLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Drives the condition editor through a small host dialog registered here under its own template
// id. A case builds an EditorHost, may load a condition into its editor with direction 0, and
// hands a script to Run, which shows the dialog modally and presses OK once the script is done.
// The editor object outlives its window, so its text, its change flags and its stores with
// direction 1 can be checked after Run returns. Conditions are written straight into the exits of
// the sample project, where ConditionOf reads them back.
constexpr UINT HostTemplate = 67901;
constexpr int IDC_PLACE = 1001;
constexpr COLORREF DarkRed = RGB(192, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);
// A COLORREF is laid out as 0x00BBGGRR; red and blue are both 0x80 here, so the value equals
// RGB(128, 0, 128) whichever way it is read.
constexpr COLORREF Purple = 0x800080;

// The placeholder reaches down to 10 + 212 = 222, clear of the buttons at 228, and its right edge
// at 10 + 300 = 310 lines up with that of Cancel at 260 + 50.
constexpr Resources::DialogControl kControls[] = {
    {IDC_PLACE, "Static", "Editor goes here", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {10, 10, 300, 212}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {206, 228, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {260, 228, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {HostTemplate,
     "Condition host",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 320, 248},
     {8, "MS Shell Dlg"},
     kControls},
};
// Objects of one source file are initialised from top to bottom, so the table has to stay above
// the registrar that takes it, and below the dialog array it refers to.
const Resources::ResourceTable kTable{"condition editor tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// A page's stand-in: it places the editor over its placeholder as it starts.
class EditorHost : public CDialog
{
public:
    // The editor gets the dialog as its parent while no window exists yet; windows appear when
    // DoModal runs, so loading and EnableAll may come before that.
    explicit EditorHost(CKivUIDataFactory* document) : CDialog(HostTemplate), m_editor(document, this) {}

    CKivUIConditionalFunctionalityInsert m_editor;
    bool m_placed = false;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The template's controls exist by the time OnInitDialog runs, so the placeholder can be
        // found here and not in the constructor. The result is kept because a script can check it
        // later, while this function has no way to report it.
        m_placed = m_editor.CreateInPlace(GetDlgItem(IDC_PLACE));
        return TRUE;
    }
};

// Text and colour come back as one pair so that a single comparison catches a right message in the
// wrong colour.
std::pair<std::string, COLORREF> Status(const DialogView& d)
{
    return KivoraTest::StatusLine(d, IDC_CONDITION_STATUS);
}

// A std::string rather than a literal, because make_pair would deduce const char* from a literal
// and the pair would no longer have the type that Status returns.
const std::string Valid = "The condition is valid";

class CKivUIConditionalFunctionalityInsertTest : public testing::Test
{
protected:
    // Opens the host, lets the script act, and closes it with OK.
    template <class Script> void Run(EditorHost& host, Script script)
    {
        // The script is registered before DoModal, which does not return until the dialog closes.
        // A script must leave the dialog open, since OK is pressed after it.
        m_ui.OnDialog(HostTemplate, [&](DialogView& d) {
            script(d);
            d.Ok();
        });
        // A fatal assertion returns from the function it stands in, which is why Run is void; the
        // calling test still goes on after a failure here.
        ASSERT_EQ(IDOK, host.DoModal());
    }

    CConditionStruct& ConditionOf(const char* exit)
    {
        // The reference leads into the exit itself, so it shows what a store really wrote. The
        // result of Find is used unchecked: the name has to be that of an exit in the sample
        // project.
        return m_factory.Find<Exit>(exit)->GetAvailabilityManager()->GetCondition();
    }

    UiDriver m_ui;
    RecordingDataFactory m_factory;
};

TEST_F(CKivUIConditionalFunctionalityInsertTest, TypingRecompilesAndColoursTheConditionOnEveryChange)
{
    EditorHost host(&m_factory);
    Run(host, [&](DialogView& d) {
        EXPECT_TRUE(host.m_placed);
        EXPECT_EQ(std::make_pair(std::string("The condition cannot be empty"), DarkRed), Status(d));
        d.Type(IDC_CONDITION_SCRIPT, "[concourse count::count inside > 2");
        // The typed name was in lower case; the editor replaces it with the spelling of the known
        // name while the bracket is still open.
        EXPECT_EQ("[Concourse Count::Count Inside > 2", d.Text(IDC_CONDITION_SCRIPT));
        // The opening bracket, the 29 characters of the name and the 4 of " > 2" make 34, so
        // column 35 is the position just past the end, where the closing bracket is missed.
        EXPECT_EQ(std::make_pair(
                      std::string("Line 1, column 35: missing \"]\" to close the \"[\" at line 1, column 1."), DarkRed),
                  Status(d));
        d.Type("]");
        EXPECT_EQ(std::make_pair(Valid, Black), Status(d));
        const std::vector<RichEditRun> runs = d.Runs(IDC_CONDITION_SCRIPT);
        // The bracket, the name and the rest form three runs of differing format, which puts the
        // name at index 1.
        ASSERT_EQ(3u, runs.size());
        EXPECT_EQ("Concourse Count::Count Inside", runs[1].text);
        EXPECT_EQ(Purple, runs[1].colour);
    });
    // The window is gone by now, so these values come from what the editor object kept.
    EXPECT_EQ("[Concourse Count::Count Inside > 2]", host.m_editor.GetConditionString());
    EXPECT_TRUE(host.m_editor.HasConditionChanged());
    EXPECT_FALSE(host.m_editor.HasIndeterminateState());
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, TheStatusLineSaysWhatTheCompilerSays)
{
    struct StatusCase
    {
        const char* label;
        const char* text;
        const char* status;
        COLORREF colour;
    };
    const StatusCase cases[] = {
        {"valid", "[Concourse Count::Speed > 1.5]", "The condition is valid", Black},
        {"disabled analysis", "[Platform 1 Occupancy::Count Inside > 80]",
         "Line 1, column 2: unknown name \"Platform 1 Occupancy::Count Inside\".", DarkRed},
        {"keyword respelled, clause missing", "[Concourse Count::Speed > 1] and",
         "Line 1, column 33: expected a clause \"[...]\", \"(\" or \"Not\", found the end of the condition.", DarkRed},
        {"second line", "[Concourse Count::Speed > 1] Or\n[X > 1]", "Line 2, column 2: unknown name \"X\".", DarkRed},
        {"nothing but spaces", "   ", "The condition cannot be empty", DarkRed},
    };
    EditorHost host(&m_factory);
    Run(host, [&](DialogView& d) {
        for (const StatusCase& c : cases) {
            SCOPED_TRACE(c.label);
            // SetText replaces the whole text, so one open dialog serves all the cases and none
            // depends on the one before.
            d.SetText(IDC_CONDITION_SCRIPT, c.text);
            EXPECT_EQ(std::make_pair(std::string(c.status), c.colour), Status(d));
        }
    });
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, AddPutsTheChosenNameAtTheCaret)
{
    EditorHost host(&m_factory);
    Run(host, [&](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_CONDITION_NAMES),
                    testing::ElementsAre("Concourse Count::Concourse Density::Area", "Concourse Count::Count Inside",
                                         "Concourse Count::Distance Travelled", "Concourse Count::Speed"));
        // The first name is selected from the start, so Add has something to insert even before
        // the user picks a name.
        EXPECT_EQ(0, d.SelectedItem(IDC_CONDITION_NAMES));
        d.Type(IDC_CONDITION_SCRIPT, "[");
        d.SelectItem(IDC_CONDITION_NAMES, "Concourse Count::Speed");
        d.Click(IDC_CONDITION_ADD);
        EXPECT_EQ("[Concourse Count::Speed", d.Text(IDC_CONDITION_SCRIPT));
        EXPECT_TRUE(d.HasFocus(IDC_CONDITION_SCRIPT));
        // No control is named here: the keys go to whatever has the focus, so this works because
        // Add hands the focus back to the text and leaves the caret behind the inserted name.
        d.Type(" > 4]");
        EXPECT_EQ(Valid, Status(d).first);
    });
    EXPECT_EQ("[Concourse Count::Speed > 4]", host.m_editor.GetConditionString());
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, AddWithoutNamesReplacesTheSelectionByNothing)
{
    EditorHost host(nullptr);
    Run(host, [&](DialogView& d) {
        EXPECT_TRUE(d.Items(IDC_CONDITION_NAMES).empty());
        d.SetText(IDC_CONDITION_SCRIPT, "[A > 1]");
        EXPECT_EQ("Line 1, column 2: unknown name \"A\".", Status(d).first) << "no document, no names";
        // The range runs from offset 1 up to but not including 2, which is the "A". Add with an
        // empty list then replaces it by an empty string, and "[A > 1]" becomes "[ > 1]".
        d.SelectText(IDC_CONDITION_SCRIPT, 1, 2);
        d.Click(IDC_CONDITION_ADD);
        EXPECT_EQ("[ > 1]", d.Text(IDC_CONDITION_SCRIPT));
    });
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, EnterMakesANewLineAndEscapeClosesNothing)
{
    EditorHost host(&m_factory);
    Run(host, [&](DialogView& d) {
        d.Type(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed > 1]\nOr [Concourse Count::Speed < 0]");
        // A typed newline is read back as a carriage return and line feed pair, so the text is
        // longer than what was typed.
        EXPECT_EQ("[Concourse Count::Speed > 1]\r\nOr [Concourse Count::Speed < 0]", d.Text(IDC_CONDITION_SCRIPT));
        EXPECT_EQ(Valid, Status(d).first);
        d.PressKey(VK_ESCAPE);
        EXPECT_TRUE(d.IsOpen());
        // Moving to the names list shows that the keys are also swallowed when the focus is
        // outside the text.
        d.Click(IDC_CONDITION_NAMES);
        d.PressKey(VK_ESCAPE);
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.IsOpen()) << "the editor's own OK and Cancel do nothing";
    });
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, DisabledTheEditorHidesItsStatusLine)
{
    EditorHost host(&m_factory);
    // There is no window yet, so the editor has to remember the state and apply it when its
    // controls are created.
    host.m_editor.EnableAll(false);
    Run(host, [&](DialogView& d) {
        for (const int id : {IDC_CONDITION_NAMES, IDC_CONDITION_ADD, IDC_CONDITION_SCRIPT, IDC_CONDITION_NOTE,
                             IDC_CONDITION_EXAMPLES, IDC_CONDITION_EXAMPLE_1, IDC_CONDITION_EXAMPLE_5})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_FALSE(d.IsVisible(IDC_CONDITION_STATUS));
        EXPECT_FALSE(d.IsVisible(IDC_PLACE)) << "the editor stands in the placeholder's place";
        // Switching back must happen inside the script, because the controls checked next exist
        // only while the dialog is open.
        host.m_editor.EnableAll(true);
        EXPECT_TRUE(d.IsEnabled(IDC_CONDITION_SCRIPT));
        EXPECT_TRUE(d.IsVisible(IDC_CONDITION_STATUS));
    });
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, ItTakesThePlaceholdersPlace)
{
    EditorHost host(&m_factory);
    Run(host, [&](DialogView&) {
        CRect place;
        CRect editor;
        // Both rectangles are in screen coordinates, so they compare directly although the two
        // windows are different.
        host.GetDlgItem(IDC_PLACE)->GetWindowRect(&place);
        host.m_editor.GetWindowRect(&editor);
        EXPECT_EQ(place.TopLeft(), editor.TopLeft());
    });
    CKivUIConditionalFunctionalityInsert orphan(&m_factory, nullptr);
    // An editor built without a parent, and a placeholder pointer that is null, are both answered
    // with a false result.
    EXPECT_FALSE(orphan.CreateInPlace(&host));
    EXPECT_FALSE(host.m_editor.CreateInPlace(nullptr));
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, ASingleConditionLoadsAndStoresWithItsTerms)
{
    CConditionStruct condition;
    condition.SetConditionStringForDialog("[concourse count::speed > 1]");
    EditorHost host(&m_factory);
    // Direction 0 loads and 1 stores; the result is 1 on success and 0 when nothing could be
    // transferred, as with the null object at the end.
    EXPECT_EQ(1, host.m_editor.TransObjectData(&condition, 0));
    Run(host, [&](DialogView& d) {
        EXPECT_EQ("[Concourse Count::Speed > 1]", d.Text(IDC_CONDITION_SCRIPT)) << "shown respelled";
        EXPECT_EQ(Valid, Status(d).first);
    });
    // The store writes the respelled text together with its compiled terms, although the editor
    // does not count the respelling as an edit.
    EXPECT_EQ(1, host.m_editor.TransObjectData(&condition, 1));
    EXPECT_EQ(3u, condition.GetCondition(false).size());
    EXPECT_EQ(CString("[Concourse Count::Speed > 1]"), condition.GetConditionStringForDialog()) << "stored as shown";
    EXPECT_FALSE(host.m_editor.HasConditionChanged()) << "respelling is no change of the user's";
    EXPECT_EQ(0, host.m_editor.TransObjectData(nullptr, 1));
}

// A condition that does not compile would reach the model as no condition at all while looking stored.
TEST_F(CKivUIConditionalFunctionalityInsertTest, AConditionThatDoesNotCompileIsNeverStored)
{
    CConditionStruct condition;
    condition.SetConditionStringForDialog("[Concourse Count::Speed > 1]");
    EditorHost host(&m_factory);
    host.m_editor.TransObjectData(&condition, 0);
    // A loaded condition can be stored before any window was shown, so compiling does not depend
    // on the text control.
    EXPECT_EQ(1, host.m_editor.TransObjectData(&condition, 1));
    Run(host, [&](DialogView& d) { d.SetText(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed >"); });
    // The refusal leaves both halves of the old condition in place: the text and its three terms
    // still belong together.
    EXPECT_EQ(0, host.m_editor.TransObjectData(&condition, 1));
    EXPECT_EQ(3u, condition.GetCondition(false).size());
    EXPECT_EQ(CString("[Concourse Count::Speed > 1]"), condition.GetConditionStringForDialog());
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, AGroupWithDifferentConditionsIsStoredOnlyWhenTheUserEditsIt)
{
    CGenericObjectArray exits;
    exits.Add(m_factory.Find<Exit>(SampleProject::SouthExit));
    exits.Add(m_factory.Find<Exit>(SampleProject::NorthExit));
    // The South Exit takes its condition from a named one and the North Exit has none, which makes
    // the group differ.
    const CString southBefore = ConditionOf(SampleProject::SouthExit).GetConditionString(true);

    EditorHost untouched(&m_factory);
    untouched.m_editor.TransObjectArrayData(&exits, 0);
    EXPECT_TRUE(untouched.m_editor.HasIndeterminateState());
    EXPECT_EQ("", untouched.m_editor.GetConditionString());
    Run(untouched, [&](DialogView& d) {
        EXPECT_EQ("", d.Text(IDC_CONDITION_SCRIPT));
        EXPECT_EQ(Valid, Status(d).first) << "the first object's condition is held and checked";
    });
    // Success is reported although nothing is written: an indeterminate group that was not edited
    // keeps its separate conditions.
    EXPECT_EQ(1, untouched.m_editor.TransObjectArrayData(&exits, 1));
    EXPECT_TRUE(ConditionOf(SampleProject::SouthExit).m_usesNamedCondition);
    EXPECT_EQ(southBefore, ConditionOf(SampleProject::SouthExit).GetConditionString(true));
    EXPECT_EQ(CString(), ConditionOf(SampleProject::NorthExit).GetConditionString(true));

    EditorHost edited(&m_factory);
    edited.m_editor.TransObjectArrayData(&exits, 0);
    Run(edited, [&](DialogView& d) { d.Type(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed > 3]"); });
    EXPECT_EQ(1, edited.m_editor.TransObjectArrayData(&exits, 1));
    for (const char* exit : {SampleProject::SouthExit, SampleProject::NorthExit}) {
        SCOPED_TRACE(exit);
        CConditionStruct& condition = ConditionOf(exit);
        // Storing a typed text turns off the link to the named condition; otherwise the exit would
        // go on using that one and not the new text.
        EXPECT_FALSE(condition.m_usesNamedCondition);
        EXPECT_EQ(CString("[Concourse Count::Speed > 3]"), condition.GetConditionString(true));
        EXPECT_EQ(3u, condition.GetCondition(true).size());
    }
    EXPECT_TRUE(m_factory.Calls().empty()) << "the editor asks nothing of the host";
}

TEST_F(CKivUIConditionalFunctionalityInsertTest, AGroupEditedIntoABrokenConditionKeepsEveryObjectsCondition)
{
    CGenericObjectArray exits;
    exits.Add(m_factory.Find<Exit>(SampleProject::SouthExit));
    exits.Add(m_factory.Find<Exit>(SampleProject::NorthExit));
    EditorHost host(&m_factory);
    host.m_editor.TransObjectArrayData(&exits, 0);
    Run(host, [&](DialogView& d) { d.Type(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed > 3"); });
    // The text is refused for the group as a whole, so no exit is changed and the South Exit keeps
    // its named condition.
    EXPECT_EQ(0, host.m_editor.TransObjectArrayData(&exits, 1));
    EXPECT_TRUE(ConditionOf(SampleProject::SouthExit).m_usesNamedCondition);
    EXPECT_EQ(CString(), ConditionOf(SampleProject::NorthExit).GetConditionString(true));
}

} // namespace
