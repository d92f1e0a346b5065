// The attribute filter bar in a host dialog, worked through the UI driver: a term built for each kind of attribute
// (listed objects by kind and name with their escapes, activities by name, typed numbers and truth values), the
// status line's words and colours with the error marked in the script, Tab moving within the bar, the checks that
// run only on Check Syntax and at initialisation, and the script on one line.

#include "routing/CAttributeFilterBar.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/RichEditRuns.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/simulator/CSpatialObjectsReferenceTable.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"
#include "resources/tables/AttributeFilterBar.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/StatusLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using testing::ElementsAre;
using Vantel::Model::CSpatialObjectsReferenceTable;
using Vantel::Model::CSpatialObjectsReferenceTableItem;
using Vantel::Model::ReferenceID;

// Drives the filter bar through real dialog windows and compares its script, status line, control
// states and validity flag with expected values. Factory serves EntityData as the attribute data,
// and BarHost creates the bar while its dialog initialises, handing it a document and a script.
// The fixture's Run opens that host modally, passes the open dialog to the test's lambda and then
// presses OK. Checks placed after Run read the bar object itself, which lives in the host and so
// outlasts the window. The last test does without BarHost and puts a bar created by class name
// into a modeless window.
constexpr UINT HostTemplate = 68800;
constexpr UINT BarId = 103;
// The three status colours tell the states apart: Red goes with a script not yet checked, DarkRed
// with a failed check and Black with a valid filter. DarkRed also differs from the pure red of the
// error mark that Marked looks for.
constexpr COLORREF DarkRed = RGB(192, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);

// Both buttons are tab stops, so the Tab test can tell a focus that goes round inside the bar from
// one that escapes to the host.
constexpr Resources::DialogControl kControls[] = {
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {226, 120, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {280, 120, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {HostTemplate,
     "Filter host",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 336, 140},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"attribute filter bar tests", kDialogs, {}, {}, nullptr};
// Takes kTable, so it has to stay below it: objects at namespace scope in one file are initialised
// in the order of their definitions.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Numbers the items from 1 in the order given, so in a list of four the last gets reference 4. The
// count restarts with each call, which means that the same number can occur in several tables.
CSpatialObjectsReferenceTable Table(std::vector<CSpatialObjectsReferenceTableItem> items)
{
    CSpatialObjectsReferenceTable table;
    std::uint32_t reference = 0;
    for (CSpatialObjectsReferenceTableItem& item : items)
        table.Add(static_cast<ReferenceID>(++reference), std::move(item));
    return table;
}

// Serves as the sole final destination and has to be wider than the closed value list for the
// drop-width test. The term test spells the same text out in its own literals, so a change here
// must be made there too.
const char* const LongName = "North Exit by the footbridge over the tracks to the bus station";

// Result-entity data whose names hold what the language escapes, an object the results leave out and one of a kind
// that has no display name (code 99).
class EntityData : public CVornResEntityDataManagerBase
{
public:
    EntityData()
    {
        // The four arguments come back, in this order, as the values of Entity Type, Target,
        // Origin and Final Destination. The number after an object's name is its kind: 1 is shown
        // as Exit, 2 as Entrance and 5 as Queue.
        SetResults({"Commuter", R"(Tour "Group" [A])", R"(C:\Staff)"},
                   Table({{"North Exit", 1, CSpatialObjectsReferenceTableItem::TargetFlag},
                          {"Closed Exit", 1, CSpatialObjectsReferenceTableItem::TargetFlag, true},
                          {R"(Queue "B")", 5, CSpatialObjectsReferenceTableItem::TargetFlag},
                          {"Mystery Spot", 99, CSpatialObjectsReferenceTableItem::TargetFlag}}),
                   Table({{"Street Entrance", 2, 0}}), Table({{LongName, 1, 0}}));
    }
};

class Factory : public RecordingDataFactory
{
public:
    // Returns the address of a member, so the pointer holds for as long as the factory does. A
    // factory therefore has to outlive the bars that use it.
    CVornResEntityDataManagerBase* GetAttributeProvider() override { return &m_data; }

private:
    EntityData m_data;
};

// A filter page's stand-in: it makes the bar, gives it the document and the script, and initialises it.
class BarHost : public CDialog
{
public:
    // Keeps both pointers as they are and uses them first in OnInitDialog, so the script's text
    // must still exist when DoModal runs. A null document is passed on to the bar unchanged, which
    // one of the tests relies on.
    BarHost(CKivUIDataFactory* document, const char* script)
        : CDialog(HostTemplate), m_document(document), m_initialScript(script)
    {
    }

    CAttributeFilterBar m_bar;

protected:
    // The order matters: the bar needs its window first, then the document and the script, and
    // Initialise comes last because it already checks the script against the document's data. A
    // test can thus find a verdict on the status line before anything is clicked.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (!m_bar.Create(this, Resources::Dialog::IDD_ATTRIBUTE_FILTER_BAR, WS_CHILD | WS_VISIBLE, BarId))
            return FALSE;
        m_bar.SetDocument(m_document);
        m_bar.SetFilterString(m_initialScript);
        m_bar.Initialise();
        return TRUE;
    }

private:
    CKivUIDataFactory* m_document;
    const char* m_initialScript;
};

// Joins text and colour in one value, so a single comparison covers both and a failure prints
// both.
std::pair<std::string, COLORREF> Status(const DialogView& d)
{
    return KivoraTest::StatusLine(d, IDC_FILTERBAR_STATUS);
}

// The script's characters shown bold, underlined and red: the error mark.
std::string Marked(const DialogView& d)
{
    std::string marked;
    // Both effect bits must be set, hence the comparison with the whole mask and not just a test
    // for nonzero. A COLORREF keeps red in its low byte, so 0x0000FF is pure red. Matching runs
    // are joined in order, and an empty result means that nothing is marked.
    for (const RichEditRun& run : d.Runs(IDC_FILTERBAR_SCRIPT))
        if ((run.effects & (CFE_BOLD | CFE_UNDERLINE)) == (CFE_BOLD | CFE_UNDERLINE) && run.colour == 0x0000FF)
            marked += run.text;
    return marked;
}

// KillTimer returns nonzero if the timer existed. Timers belong to a window, so the question goes
// to the script control's parent, which is the bar and not the host dialog. The id has to agree
// with the bar's own, or the answer is false whatever is running.
bool TimerRuns(const DialogView& d)
{
    // Killing a timer that runs is the one way to tell from outside; the tests end it there.
    return ::KillTimer(::GetParent(d.Control(IDC_FILTERBAR_SCRIPT)), 2020) != FALSE;
}

// Held as std::string and not as character pointers, so that std::make_pair yields the same pair
// type as Status returns.
const std::string Valid = "The filter is valid.";
const std::string NotValidated = "The filter has not been validated.";

class CAttributeFilterBarTest : public testing::Test
{
protected:
    // Opens the host with the script, lets the test act, and closes it with OK.
    void Run(BarHost& host, const std::function<void(DialogView&)>& script)
    {
        // The handler is registered before DoModal because that call does not return until the
        // dialog closes; the test's lambda runs inside it. Capturing by reference works since the
        // dialog has ended before Run returns.
        m_ui.OnDialog(HostTemplate, [&](DialogView& d) {
            script(d);
            d.Ok();
        });
        // A failed ASSERT leaves Run but not the test that called it, so the checks after Run are
        // still carried out.
        ASSERT_EQ(IDOK, host.DoModal());
    }

    UiDriver m_ui;
    Factory m_factory;
};

TEST_F(CAttributeFilterBarTest, OnlyFilterableAttributesAreListedAndEachTypeOffersItsValueControl)
{
    struct ValueCase
    {
        const char* attribute;
        bool listed;
        const char* typed;
        std::vector<std::string> values;
    };
    // The typed attributes start with a default that fits their type: 0.0 for a real, 0 for an
    // integer and TRUE for a truth value. Speed comes first on purpose of order: the list still
    // holds the target's values from the opening, so finding it empty shows that switching clears
    // it. "Closed Exit" is missing from the target's values because the results leave it out.
    const ValueCase cases[] = {
        {"Speed", false, "0.0", {}},
        {"Level", false, "0", {}},
        {"Entity ID", false, "0", {}},
        {"Is PRM", false, "TRUE", {}},
        {"Target", true, "", {"Exit : North Exit", R"(Queue : Queue "B")", "Mystery Spot"}},
        {"Entity Type", true, "", {"Commuter", R"(Tour "Group" [A])", R"(C:\Staff)"}},
        {"Activity",
         true,
         "",
         {"Walking", "Waiting", "Queuing", "Delayed", "On Stairs Up", "On Escalator Up", "On Stairs Down",
          "On Escalator Down"}},
        {"Origin", true, "", {"Entrance : Street Entrance"}},
        {"Final Destination", true, "", {std::string("Exit : ") + LongName}},
        {"Gender", true, "", {"Male", "Female"}},
    };
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_FILTERBAR_ATTRIBUTE),
                    ElementsAre("Target", "Entity Type", "Activity", "Origin", "Final Destination", "Entity ID",
                                "Speed", "Level", "Is PRM", "Gender"))
            << "Distance Travelled is no filter attribute";
        EXPECT_THAT(d.Items(IDC_FILTERBAR_NOT), ElementsAre("", "Not"));
        EXPECT_THAT(d.Items(IDC_FILTERBAR_OPERATOR), ElementsAre("=", "<", ">"));
        EXPECT_EQ(0, d.SelectedItem(IDC_FILTERBAR_OPERATOR));
        EXPECT_EQ(0, d.SelectedItem(IDC_FILTERBAR_ATTRIBUTE));
        EXPECT_TRUE(d.IsVisible(IDC_FILTERBAR_VALUES)) << "the first attribute, the target, lists its values";
        for (const ValueCase& c : cases) {
            SCOPED_TRACE(c.attribute);
            d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, c.attribute);
            EXPECT_EQ(c.listed, d.IsVisible(IDC_FILTERBAR_VALUES));
            // Exactly one of the two value controls is visible for an attribute, the list or the
            // edit.
            EXPECT_EQ(!c.listed, d.IsVisible(IDC_FILTERBAR_VALUE));
            if (c.listed) {
                EXPECT_EQ(c.values, d.Items(IDC_FILTERBAR_VALUES));
                EXPECT_EQ(0, d.SelectedItem(IDC_FILTERBAR_VALUES));
            } else {
                EXPECT_EQ(c.typed, d.Text(IDC_FILTERBAR_VALUE));
                EXPECT_TRUE(d.Items(IDC_FILTERBAR_VALUES).empty());
            }
        }
    });
}

TEST_F(CAttributeFilterBarTest, AddInsertsATermForEachKindOfAttributeAtTheCaret)
{
    struct TermCase
    {
        const char* label;
        const char* attribute;
        const char* value; // an item of the value list, or the text typed into the value edit
        const char* op;
        bool negated;
        const char* term;
        const char* status;
    };
    // The term uses the script's spelling of an attribute, so "Entity Type" becomes EntityType and
    // the kind stands before a quoted name with a colon. Quotes, square brackets and backslashes
    // inside the quotes get a backslash. Terms with a typed value end in a blank after the
    // bracket, while terms with a listed value end at the bracket.
    const TermCase cases[] = {
        {"target by kind and name", "Target", "Exit : North Exit", "=", false, R"([ Target = Exit:"North Exit" ])",
         "The filter is valid."},
        {"quotes in an object's name", "Target", R"(Queue : Queue "B")", "=", false,
         R"([ Target = Queue:"Queue \"B\"" ])", "The filter is valid."},
        {"a kind without display name has no prefix", "Target", "Mystery Spot", "=", false,
         R"([ Target = "Mystery Spot" ])", "Error parsing filter. ( Syntax is invalid. )"},
        {"entity type with quotes and brackets", "Entity Type", R"(Tour "Group" [A])", "=", false,
         R"([ EntityType = "Tour \"Group\" \[A\]" ])", "The filter is valid."},
        {"entity type with a backslash", "Entity Type", R"(C:\Staff)", "=", false, R"([ EntityType = "C:\\Staff" ])",
         "The filter is valid."},
        {"activity by its name", "Activity", "On Escalator Down", "=", false, R"([ Activity = "On Escalator Down" ])",
         "The filter is valid."},
        {"origin", "Origin", "Entrance : Street Entrance", "=", false, R"([ Origin = Entrance:"Street Entrance" ])",
         "The filter is valid."},
        {"final destination", "Final Destination",
         "Exit : North Exit by the footbridge over the tracks to the bus station", "=", false,
         R"([ FinalDestination = Exit:"North Exit by the footbridge over the tracks to the bus station" ])",
         "The filter is valid."},
        {"listed text, negated", "Gender", "Female", "=", true, R"(Not [ Gender = "Female" ])", "The filter is valid."},
        {"real typed", "Speed", "1.25", ">", false, "[ Speed > 1.25 ] ", "The filter is valid."},
        {"signed integer", "Level", "-2", "<", false, "[ Level < -2 ] ", "The filter is valid."},
        {"unsigned integer, negated", "Entity ID", "42", "=", true, "Not [ EntityID = 42 ] ", "The filter is valid."},
        {"truth value", "Is PRM", "FALSE", "=", false, "[ IsPRM = FALSE ] ", "The filter is valid."},
    };
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        for (const TermCase& c : cases) {
            SCOPED_TRACE(c.label);
            // Emptying the script puts the new term alone in it, so the whole text can be compared
            // with the expected term.
            d.SetText(IDC_FILTERBAR_SCRIPT, "");
            d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, c.attribute);
            // The attribute has to be selected before this question, since that selection decides
            // which value control is showing.
            if (d.IsVisible(IDC_FILTERBAR_VALUES))
                d.SelectItem(IDC_FILTERBAR_VALUES, c.value);
            else
                d.SetText(IDC_FILTERBAR_VALUE, c.value);
            d.SelectItem(IDC_FILTERBAR_OPERATOR, c.op);
            // Operator and negation are set in every round, even to their defaults, so that a
            // choice from the round before cannot leak into this term.
            d.SelectItem(IDC_FILTERBAR_NOT, c.negated ? "Not" : "");
            d.Click(IDC_FILTERBAR_ADD);
            EXPECT_EQ(c.term, d.Text(IDC_FILTERBAR_SCRIPT));
            EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_SCRIPT));
            // Adding inserts text without checking it. The object of unknown kind shows the
            // difference: its term goes in like the others, and the refusal comes with the button.
            EXPECT_EQ(std::make_pair(NotValidated, Red), Status(d));
            d.Click(IDC_FILTERBAR_CHECK);
            EXPECT_EQ(c.status, Status(d).first);
        }
    });
}

TEST_F(CAttributeFilterBarTest, TheProjectsOwnObjectsMakeTermsThatCompile)
{
    // Uses the plain recording factory instead of the fixture's Factory, so the lists come from
    // the sample project's data and not from EntityData.
    RecordingDataFactory project;
    BarHost host(&project, "");
    Run(host, [&](DialogView& d) {
        EXPECT_EQ("Exit : North Exit", d.Items(IDC_FILTERBAR_VALUES).front());
        d.SelectItem(IDC_FILTERBAR_VALUES, "Delay Point : Ticket Barriers");
        d.Click(IDC_FILTERBAR_ADD);
        d.Click(IDC_FILTERBAR_CHECK);
        EXPECT_EQ(std::make_pair(Valid, Black), Status(d));
    });
    // The list shows the kind as "Delay Point", with a blank, while the script needs the one-word
    // name DelayPoint.
    EXPECT_EQ(R"([ Target = DelayPoint:"Ticket Barriers" ])", std::string(host.m_bar.GetFilterString()));
    EXPECT_EQ(project.GetAttributeProvider(), host.m_bar.GetEntityDataManager()) << "the document's data";
}

TEST_F(CAttributeFilterBarTest, TermsGoWhereTheCaretIsAndTheScriptIsColoured)
{
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, "Speed");
        d.Click(IDC_FILTERBAR_ADD);
        // The Speed term left a blank behind it, so typing can go straight on. The "or" typed in
        // lower case is expected back as "Or", the script's own spelling.
        d.Type(IDC_FILTERBAR_SCRIPT, "or ");
        d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, "Target");
        d.Click(IDC_FILTERBAR_ADD);
        EXPECT_EQ(R"([ Speed = 0.0 ] Or [ Target = Exit:"North Exit" ])", d.Text(IDC_FILTERBAR_SCRIPT));
        std::string purple;
        for (const RichEditRun& run : d.Runs(IDC_FILTERBAR_SCRIPT))
            if (run.colour == 0x800080) purple += run.text + ' ';
        EXPECT_EQ("Speed Target Exit ", purple) << "attribute names and object kinds are the script's names";
        // An empty selection at 0 puts the caret before the whole script, so the next term must
        // land in front of the existing ones and not at the end.
        d.SelectText(IDC_FILTERBAR_SCRIPT, 0, 0);
        d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, "Gender");
        d.SelectItem(IDC_FILTERBAR_NOT, "Not");
        d.Click(IDC_FILTERBAR_ADD);
        // Names no control, so the text goes to whatever has the focus; that is the script,
        // because Add moves the focus there.
        d.Type(" And ");
        d.Click(IDC_FILTERBAR_CHECK);
        EXPECT_EQ(std::make_pair(Valid, Black), Status(d));
    });
    EXPECT_EQ(R"(Not [ Gender = "Male" ] And [ Speed = 0.0 ] Or [ Target = Exit:"North Exit" ])",
              std::string(host.m_bar.GetFilterString()));
    EXPECT_TRUE(host.m_bar.GetFilterIsValid());
}

TEST_F(CAttributeFilterBarTest, TheCheckSaysWhatIsWrongAndMarksWhere)
{
    struct CheckCase
    {
        const char* label;
        const char* script;
        const char* status;
        COLORREF colour;
        const char* marked;
    };
    // An incomplete script is marked at its last character: "[ Spe" at the "e", "And" at the "d".
    // An invalid one is marked where the fault begins, so Colour is marked at its "C" and 1.5 for
    // the integer Level at the "1". Values out of range get a message but no mark.
    const CheckCase cases[] = {
        {"valid", R"([ EntityType = "Commuter" ] And Not [ Target = Exit:"North Exit" ])", "The filter is valid.",
         Black, ""},
        {"empty", "", "The filter cannot be empty.", DarkRed, ""},
        {"ends inside a term", "[ Speed > 1 ] And [ Spe",
         "Error parsing filter. ( Syntax is valid but the filter "
         "is incomplete. )",
         DarkRed, "e"},
        {"ends after an operator word", "[ Speed > 1 ] And",
         "Error parsing filter. ( Syntax is valid but the filter "
         "is incomplete. )",
         DarkRed, "d"},
        {"unknown attribute mid-text", R"([ Speed > 1 ] Or [ Colour = "Red" ] And [ IsPRM = TRUE ])",
         "Error parsing filter. ( Syntax is invalid. )", DarkRed, "C"},
        {"error on the second line", "[ Speed > 1 ]\nOr [ Level = 1.5 ]",
         "Error parsing filter. ( Syntax is invalid. )", DarkRed, "1"},
        {"integer out of range", "[ Level > 99999999999 ]", "Error parsing filter. ( Decimal value is not in range. )",
         DarkRed, ""},
        {"real out of range", "[ Speed < 1e999 ]", "Error parsing filter. ( Decimal value is not in range. )", DarkRed,
         ""},
    };
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.label);
            d.SetText(IDC_FILTERBAR_SCRIPT, c.script);
            // Replacing the text already discards the verdict of the round before, so this is seen
            // ahead of the click.
            EXPECT_EQ(std::make_pair(NotValidated, Red), Status(d));
            d.Click(IDC_FILTERBAR_CHECK);
            EXPECT_EQ(std::make_pair(std::string(c.status), c.colour), Status(d));
            // Cases expecting an empty mark follow cases that had one, which also shows that an
            // old mark does not stay behind.
            EXPECT_EQ(c.marked, Marked(d));
            EXPECT_EQ(c.colour == Black, host.m_bar.GetFilterIsValid());
        }
    });
}

TEST_F(CAttributeFilterBarTest, AScriptTooLongToSearchSaysSo)
{
    // The script is 1,000,004 characters long. The host keeps just the pointer from c_str(), so
    // this string must live unchanged until the dialog has been initialised.
    const std::string script = std::string(1'000'000, ' ') + "TRUE";
    BarHost host(&m_factory, script.c_str());
    Run(host, [&](DialogView& d) {
        EXPECT_EQ(std::make_pair(std::string("Error parsing filter. ( Unable to perform error location search due to "
                                             "size of filter. )"),
                                 DarkRed),
                  Status(d));
        EXPECT_EQ("", Marked(d));
    });
}

TEST_F(CAttributeFilterBarTest, ChecksRunAtInitialisationAndOnTheButtonOnly)
{
    BarHost host(&m_factory, "[ speed > 1 ] or [ isprm = true ]");
    Run(host, [&](DialogView& d) {
        EXPECT_EQ(std::make_pair(Valid, Black), Status(d));
        EXPECT_EQ("[ Speed > 1 ] Or [ IsPRM = TRUE ]", d.Text(IDC_FILTERBAR_SCRIPT)) << "respelled as stored";
        // The selection spans the whole script: 13 characters for the first term, 4 for " Or " and
        // 16 for the second make 33.
        EXPECT_EQ(std::make_pair(0, 33), d.Selection(IDC_FILTERBAR_SCRIPT));
        EXPECT_TRUE(host.m_bar.GetFilterIsValid());
        EXPECT_FALSE(TimerRuns(d));

        d.Type(IDC_FILTERBAR_SCRIPT, " And");
        EXPECT_EQ(std::make_pair(NotValidated, Red), Status(d));
        EXPECT_FALSE(host.m_bar.GetFilterIsValid());
        // Five seconds is far beyond the 750 milliseconds a started validation timer waits, so a
        // check set off by typing would have shown by now.
        m_ui.AdvanceClock(5000);
        EXPECT_EQ(NotValidated, Status(d).first) << "no check while the user types";
        EXPECT_FALSE(TimerRuns(d));

        host.m_bar.SetFilterString("[ level = 2 ]");
        EXPECT_EQ(std::make_pair(0, 13), d.Selection(IDC_FILTERBAR_SCRIPT));
        d.Click(IDC_FILTERBAR_CHECK);
        EXPECT_TRUE(host.m_bar.GetFilterIsValid());
        // Differs from the script set before in case alone, and that one was respelled to this
        // same text. Setting it still drops the valid verdict, and a new check is needed.
        host.m_bar.SetFilterString("[ Level = 2 ]");
        EXPECT_EQ(std::make_pair(NotValidated, Red), Status(d)) << "the same script set again is checked again";
        EXPECT_FALSE(host.m_bar.GetFilterIsValid());
        EXPECT_FALSE(TimerRuns(d));
    });
    EXPECT_TRUE(host.m_bar.IsFilterChanged());
    EXPECT_EQ("[ Level = 2 ]", std::string(host.m_bar.GetFilterString()));
}

TEST_F(CAttributeFilterBarTest, ARestartedValidationTimerChecksOnceAfterItsDelay)
{
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        d.Type(IDC_FILTERBAR_SCRIPT, "[ Level = 3 ]");
        host.m_bar.RestartValidationTimer();
        m_ui.AdvanceClock(500);
        // The second start comes at 500 ms, so the check is due at 1250 and not at 750. The clock
        // then stands at 1249 after the next step and reaches the due time with the last one. Had
        // the first timer kept running, it would have fired within the 749.
        host.m_bar.RestartValidationTimer();
        m_ui.AdvanceClock(749);
        EXPECT_EQ(NotValidated, Status(d).first) << "the restart began the wait again";
        m_ui.AdvanceClock(1);
        EXPECT_EQ(Valid, Status(d).first);
        EXPECT_FALSE(TimerRuns(d)) << "stopped once it fired";
    });
}

TEST_F(CAttributeFilterBarTest, TabAndShiftTabMoveWithinTheBar)
{
    BarHost host(&m_factory, "TRUE");
    Run(host, [&](DialogView& d) {
        d.Click(IDC_FILTERBAR_SCRIPT);
        d.PressKey(VK_TAB);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_CHECK)) << "the status line is no tab stop";
        EXPECT_EQ("TRUE", d.Text(IDC_FILTERBAR_SCRIPT)) << "no tab typed";
        d.PressKey(VK_TAB);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_NOT)) << "round to the bar's first control, not the host's";
        d.PressKey(VK_TAB);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_ATTRIBUTE));
        // From the attribute list, two steps back pass the Not list and go round the start of the
        // bar to its last tab stop.
        d.PressKey(VK_TAB, WithShift);
        d.PressKey(VK_TAB, WithShift);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_CHECK));
        d.PressKey(VK_TAB, WithShift);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_SCRIPT));
        d.PressKey(VK_TAB, WithShift);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_ADD));
        d.PressKey(VK_TAB, WithShift);
        EXPECT_TRUE(d.HasFocus(IDC_FILTERBAR_VALUES)) << "the target's value list; the hidden edit is passed over";
    });
}

TEST_F(CAttributeFilterBarTest, TheScriptComesBackOnOneLine)
{
    struct LineCase
    {
        const char* label;
        const char* script;
        const char* line;
    };
    // A line break next to a bracket or a blank is dropped, and one between two words or digits
    // turns into a blank. In the last case "1", break, "5" must give "1 5", since joining them to
    // 15 would turn the text into a different number.
    const LineCase cases[] = {
        {"breaks beside brackets go", "[ Speed > 1 ]\n\nAnd\n[ Level = 2 ]", "[ Speed > 1 ]And[ Level = 2 ]"},
        {"blanks around a break stay as they are", "[ Speed > 1 ] \nOr\n ( TRUE )", "[ Speed > 1 ] Or ( TRUE )"},
        {"a break between two words leaves a blank", "[ Speed > 1 ] Or\nNot [ IsPRM = TRUE ]",
         "[ Speed > 1 ] Or Not [ IsPRM = TRUE ]"},
        {"a break inside a number leaves it two", "[ Speed > 1\n5 ]", "[ Speed > 1 5 ]"},
    };
    BarHost host(&m_factory, "");
    // Comes from the same data the bar compiles with, so the two verdicts compared below rest on
    // the same names.
    const auto* compiler = m_factory.GetAttributeProvider()->GetEntityFilterManager();
    Run(host, [&](DialogView& d) {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.label);
            d.SetText(IDC_FILTERBAR_SCRIPT, c.script);
            d.Click(IDC_FILTERBAR_CHECK);
            const std::string line(host.m_bar.GetFilterString());
            EXPECT_EQ(c.line, line);
            bool lineCompiles = true;
            // CreateExpression reports a refused text by throwing. The catch turns that into a
            // plain verdict, which can then be compared with the bar's for scripts that compile
            // and for those that do not.
            try {
                compiler->CreateExpression(line);
            } catch (const std::exception&) {
                lineCompiles = false;
            }
            EXPECT_EQ(host.m_bar.GetFilterIsValid(), lineCompiles) << "the line compiles as the script did";
        }
    });
}

TEST_F(CAttributeFilterBarTest, WithoutADocumentNothingIsListedAndChecksLeaveTheStatus)
{
    // With a null document the bar still opens and holds its script, but Add inserts nothing and a
    // check leaves the status as it was.
    BarHost host(nullptr, "[ Speed > 1 ]");
    Run(host, [&](DialogView& d) {
        EXPECT_TRUE(d.Items(IDC_FILTERBAR_ATTRIBUTE).empty());
        EXPECT_EQ(NotValidated, Status(d).first) << "nothing to compile with: the script's loading says so still";
        d.Click(IDC_FILTERBAR_ADD);
        EXPECT_EQ("[ Speed > 1 ]", d.Text(IDC_FILTERBAR_SCRIPT));
        d.Type(IDC_FILTERBAR_SCRIPT, " And");
        d.Click(IDC_FILTERBAR_CHECK);
        EXPECT_EQ(NotValidated, Status(d).first);
        // An empty script is the exception: it can be judged without a compiler, so its message
        // appears even here.
        d.SetText(IDC_FILTERBAR_SCRIPT, "");
        d.Click(IDC_FILTERBAR_CHECK);
        EXPECT_EQ("The filter cannot be empty.", Status(d).first);
    });
    EXPECT_EQ(nullptr, host.m_bar.GetEntityDataManager());
    EXPECT_FALSE(host.m_bar.GetFilterIsValid());
}

TEST_F(CAttributeFilterBarTest, EnableUISwitchesEveryControlAndListsDropWideEnough)
{
    BarHost host(&m_factory, "");
    Run(host, [&](DialogView& d) {
        const int ids[] = {IDC_FILTERBAR_NOT,    IDC_FILTERBAR_ATTRIBUTE, IDC_FILTERBAR_OPERATOR,
                           IDC_FILTERBAR_VALUE,  IDC_FILTERBAR_VALUES,    IDC_FILTERBAR_ADD,
                           IDC_FILTERBAR_SCRIPT, IDC_FILTERBAR_STATUS,    IDC_FILTERBAR_CHECK};
        host.m_bar.EnableUI(false);
        for (const int id : ids)
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        host.m_bar.EnableUI(true);
        for (const int id : ids)
            EXPECT_TRUE(d.IsEnabled(id)) << id;

        // This attribute's one value is LongName, which makes the list need more room than its
        // closed box has.
        d.SelectItem(IDC_FILTERBAR_ATTRIBUTE, "Final Destination");
        const HWND values = d.Control(IDC_FILTERBAR_VALUES);
        RECT box{};
        ::GetWindowRect(values, &box);
        // Both sides are widths in pixels: the drop-down list's on the left and the closed
        // control's on the right.
        EXPECT_GT(::SendMessage(values, CB_GETDROPPEDWIDTH, 0, 0), box.right - box.left) << "the long name shows whole";
    });
}

TEST(CAttributeFilterBarRuntimeTest, HostsCreateTheBarByItsClassNameAndUseItInTheirWindows)
{
    UiDriver ui;
    Factory factory;
    // The unique_ptr owns the bar and is declared before the window. Locals are destroyed in
    // reverse order, so the window goes first and the bar object is still there while its child
    // window is being destroyed.
    std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CAttributeFilterBar"));
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CDialogBar)));
    auto* bar = dynamic_cast<CAttributeFilterBar*>(created.get());
    ASSERT_NE(nullptr, bar);
    EXPECT_FALSE(bar->GetFilterIsValid());

    CDialog window(HostTemplate);
    ASSERT_TRUE(window.Create(HostTemplate));
    window.ShowWindow(SW_SHOW);
    ASSERT_TRUE(bar->Create(&window, Resources::Dialog::IDD_ATTRIBUTE_FILTER_BAR, WS_CHILD | WS_VISIBLE, BarId));
    bar->SetDocument(&factory);
    // No script was set, so the check made while initialising finds an empty one and says so.
    bar->Initialise();
    DialogView d(window);
    EXPECT_EQ(std::make_pair(std::string("The filter cannot be empty."), DarkRed), Status(d));
    // Nothing is selected by hand: the term comes from the first attribute, the first operator and
    // the first listed value.
    d.Click(IDC_FILTERBAR_ADD);
    d.Click(IDC_FILTERBAR_CHECK);
    EXPECT_EQ(std::make_pair(Valid, Black), Status(d));
    EXPECT_EQ(R"([ Target = Exit:"North Exit" ])", std::string(bar->GetFilterString()));
}

} // namespace
