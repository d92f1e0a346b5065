/*
 * Checks how dialog data exchange moves values between members and controls, and how it refuses
 * input. Creating a dialog loads the controls from the members; OK runs the same exchange the
 * other way, and the dialog closes when it passes. On a refusal a message box appears, the dialog
 * stays open and the focus goes to the faulty field. The modeless dialogs are driven directly
 * after Create, while the modal ones need a handler registered before DoModal, which does not
 * return until the dialog ends.
 */
#include "platform/mfc/CDataExchange.h"

#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>

namespace {

using namespace TestDialogs;

constexpr const char* IntegerPrompt = "Please enter an integer.";
constexpr const char* PositivePrompt = "Please enter a positive integer.";
constexpr const char* NumberPrompt = "Please enter a number.";

// A modeless exchange dialog; OK through the driver runs the save exchange, which hides the dialog when it passes.
class ExchangeTest : public ::testing::Test
{
protected:
    void Open(ExchangeDialog& dialog) { ASSERT_TRUE(dialog.Create(ExchangeTemplate)); }

    // Types text into the field and presses OK; answers whether the dialog accepted it, with the box it showed.
    bool Submit(ExchangeDialog& dialog, int field, const std::string& text, const char* prompt)
    {
        DialogView d(dialog);
        d.SetText(field, text);
        // The box appears while Ok is running, so it has to be announced beforehand.
        if (prompt != nullptr) ui.ExpectMessageBox(prompt).Flags(MB_OK | MB_ICONEXCLAMATION);
        d.Ok();
        // Still being open means the save was refused, and then the focus must be on the field to
        // be corrected.
        if (d.IsOpen()) {
            EXPECT_TRUE(d.HasFocus(field));
        }
        return !d.IsOpen();
    }

    UiDriver ui;
};

struct ParseCase
{
    const char* label;
    int field;
    const char* text;
    const char* prompt; // null when the text is accepted
    double expected;    // the member's value afterwards
};

// Returns the member behind a field as a double, which holds 32-bit integers and floats exactly,
// so one table can serve the five types.
double Member(const ExchangeDialog& dialog, int field)
{
    switch (field) {
    case IDC_INT:
        return dialog.m_int;
    case IDC_UINT:
        return dialog.m_uint;
    case IDC_LONG:
        return static_cast<double>(dialog.m_long);
    case IDC_FLOAT:
        return dialog.m_float;
    default:
        return dialog.m_double;
    }
}

TEST_F(ExchangeTest, TextsThatAreNoNumberOfTheTypeAreRefusedWithTheStandardPrompt)
{
    // Far more digits than even a double can take. The string is a named variable because the
    // table keeps just a pointer to its characters.
    const std::string manyDigits(400, '9');
    const ParseCase cases[] = {
        {"plain int", IDC_INT, "42", nullptr, 42},
        {"blanks around a sign", IDC_INT, "  -7 ", nullptr, -7},
        {"plus sign", IDC_INT, "+3", nullptr, 3},
        {"minus zero", IDC_INT, "-0", nullptr, 0},
        {"int maximum", IDC_INT, "2147483647", nullptr, INT_MAX},
        {"int overflow", IDC_INT, "2147483648", IntegerPrompt, 0},
        {"empty int", IDC_INT, "", IntegerPrompt, 0},
        {"fraction for int", IDC_INT, "1.5", IntegerPrompt, 0},
        {"hexadecimal int", IDC_INT, "0x10", IntegerPrompt, 0},
        {"trailing letters", IDC_INT, "12abc", IntegerPrompt, 0},
        {"decimal comma", IDC_INT, "1,5", IntegerPrompt, 0},
        {"400 digits", IDC_INT, manyDigits.c_str(), IntegerPrompt, 0},
        {"uint maximum", IDC_UINT, "4294967295", nullptr, UINT_MAX},
        {"negative uint", IDC_UINT, "-1", PositivePrompt, 0},
        {"minus zero uint", IDC_UINT, "-0", PositivePrompt, 0},
        {"uint overflow", IDC_UINT, "4294967296", PositivePrompt, 0},
        {"long minimum", IDC_LONG, "-2147483648", nullptr, INT_MIN},
        {"long has 32 bits", IDC_LONG, "2147483648", IntegerPrompt, 0},
        {"double fraction only", IDC_DOUBLE, ".5", nullptr, 0.5},
        {"double trailing point", IDC_DOUBLE, "5.", nullptr, 5},
        {"double exponent", IDC_DOUBLE, " -1.25e2 ", nullptr, -125},
        {"double overflow", IDC_DOUBLE, "1e309", NumberPrompt, 0},
        {"not a number", IDC_DOUBLE, "nan", NumberPrompt, 0},
        {"infinity", IDC_DOUBLE, "inf", NumberPrompt, 0},
        {"hexadecimal double", IDC_DOUBLE, "0x10", NumberPrompt, 0},
        {"two points", IDC_DOUBLE, "1.2.3", NumberPrompt, 0},
        {"lone exponent", IDC_DOUBLE, "1e", NumberPrompt, 0},
        {"float", IDC_FLOAT, "0.25", nullptr, 0.25},
        {"beyond float", IDC_FLOAT, "3.5e38", NumberPrompt, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new dialog for each case, so no value from an earlier one can hide that a refused text
        // left its member at 0.
        ExchangeDialog dialog;
        Open(dialog);
        // A null prompt marks a text to be accepted. Thus \"-0\" passes for int but not for the
        // unsigned field, which takes no minus sign, and 3.5e38 is refused for float although a
        // double could hold it.
        EXPECT_EQ(c.prompt == nullptr, Submit(dialog, c.field, c.text, c.prompt));
        EXPECT_EQ(c.expected, Member(dialog, c.field));
    }
}

TEST_F(ExchangeTest, LoadingWritesNumbersWithThePrecisionOfTheirType)
{
    ExchangeDialog dialog;
    // The members are set before Open, because creating the dialog is what writes them into the
    // controls.
    dialog.m_int = -12;
    dialog.m_uint = UINT_MAX;
    dialog.m_long = INT_MIN;
    dialog.m_float = 0.1f;
    dialog.m_double = 1.0 / 3.0;
    Open(dialog);
    DialogView d(dialog);
    EXPECT_EQ("-12", d.Text(IDC_INT));
    EXPECT_EQ("4294967295", d.Text(IDC_UINT));
    EXPECT_EQ("-2147483648", d.Text(IDC_LONG));
    // 0.1f is not exactly 0.1; writing it with a double's 15 digits would show 0.100000001490116.
    EXPECT_EQ("0.1", d.Text(IDC_FLOAT));
    // 15 significant digits, the number a double reliably keeps.
    EXPECT_EQ("0.333333333333333", d.Text(IDC_DOUBLE));
}

struct RangeCase
{
    const char* label;
    // Sets just the bounds under test; the others keep the dialog's own values, which is why the
    // unsigned case with a lower bound of 1 names 4294967295 as its upper end.
    std::function<void(ExchangeDialog&)> limit;
    int field;
    const char* text;
    const char* prompt; // null when the value is in range
};

TEST_F(ExchangeTest, ValuesOutsideTheirRangeNameTheRange)
{
    const RangeCase cases[] = {
        {"int below", [](ExchangeDialog& e) { e.m_intMin = 1, e.m_intMax = 20; }, IDC_INT, "0",
         "Please enter an integer between 1 and 20."},
        {"int at both ends", [](ExchangeDialog& e) { e.m_intMin = 20, e.m_intMax = 20; }, IDC_INT, "20", nullptr},
        {"negative int range", [](ExchangeDialog& e) { e.m_intMin = -5, e.m_intMax = -1; }, IDC_INT, "0",
         "Please enter an integer between -5 and -1."},
        {"uint full range", [](ExchangeDialog& e) { e.m_uintMin = 1; }, IDC_UINT, "0",
         "Please enter an integer between 1 and 4294967295."},
        {"long above", [](ExchangeDialog& e) { e.m_longMin = 0, e.m_longMax = 86400; }, IDC_LONG, "86401",
         "Please enter an integer between 0 and 86400."},
        {"float just outside", [](ExchangeDialog& e) { e.m_floatMin = -360, e.m_floatMax = 360; }, IDC_FLOAT,
         "-360.001", "Please enter a number between -360 and 360."},
        {"float at the end", [](ExchangeDialog& e) { e.m_floatMin = -360, e.m_floatMax = 360; }, IDC_FLOAT, "-360",
         nullptr},
        {"double fraction", [](ExchangeDialog& e) { e.m_doubleMin = 0.1, e.m_doubleMax = 1; }, IDC_DOUBLE, "0.09",
         "Please enter a number between 0.1 and 1."},
        {"double to the largest", [](ExchangeDialog& e) { e.m_doubleMin = 0; }, IDC_DOUBLE, "-1",
         "Please enter a number between 0 and 1.79769313486232e+308."},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        ExchangeDialog dialog;
        // Applied before the dialog opens, so the bounds are in place for the load as well as for
        // the save.
        c.limit(dialog);
        Open(dialog);
        // Both ends belong to the range: 20 passes between 20 and 20, and -360 passes where
        // -360.001 does not.
        EXPECT_EQ(c.prompt == nullptr, Submit(dialog, c.field, c.text, c.prompt));
    }
}

// The exchange first converts the text and stores it, then checks the range. A refused 11 is
// therefore already in the member, and code that reads members after a refusal or a cancel must
// expect such values.
TEST_F(ExchangeTest, TheValueIsStoredBeforeItsRangeCheckFails)
{
    ExchangeDialog dialog;
    dialog.m_intMax = 10;
    Open(dialog);
    // The lower end in the prompt is the smallest int, since the test sets just the maximum.
    EXPECT_FALSE(Submit(dialog, IDC_INT, "11", "Please enter an integer between -2147483648 and 10."));
    EXPECT_EQ(11, dialog.m_int);
}

TEST(NameLimitTest, MaxCharsLimitsTypingAndRefusesLongerTexts)
{
    UiDriver ui;
    // The handler runs inside DoModal and has to end the dialog, otherwise DoModal would not
    // return.
    ui.OnDialog(NumberTemplate, [&](DialogView& d) {
        d.SetText(IDC_NAME, "abcdefghij");
        // The edit field stops at its limit of 8, so the last two of the ten letters are dropped.
        EXPECT_EQ("abcdefgh", d.Text(IDC_NAME));
        d.Ok();
    });
    NumberDialog typed;
    EXPECT_EQ(IDOK, typed.DoModal());
    EXPECT_EQ(CString("abcdefgh"), typed.m_name);

    // A text the program put there is not cut, so the check at OK catches it.
    ui.OnDialog(NumberTemplate, [&](DialogView& d) {
        ui.ExpectMessageBox("Please enter no more than 8 characters.").Flags(MB_OK | MB_ICONEXCLAMATION);
        d.Ok();
        EXPECT_TRUE(d.HasFocus(IDC_NAME));
        // After a refusal the whole text is selected, all 10 characters, so that typing replaces
        // it.
        EXPECT_EQ(std::make_pair(0, 10), d.Selection(IDC_NAME));
        // The text is still too long for OK, so Cancel is the way out.
        d.Cancel();
    });
    NumberDialog loaded;
    loaded.m_name = "Gatekeeper";
    EXPECT_EQ(IDCANCEL, loaded.DoModal());
}

// The radio exchange turns an index into a checked button and back, counting radio buttons from
// the start of the group. An index outside the group checks none, and with none checked the save
// gives -1.
TEST(RadioExchangeTest, TheGroupRunsToTheNextGroupStartAndSkipsOtherControls)
{
    struct RadioCase
    {
        int loaded;
        int checked; // the button that shows checked, 0 for none
    };
    // With three buttons the indexes 0 to 2 are valid; -1 and 3 lie just outside on either side.
    const RadioCase cases[] = {{0, IDC_LEFT}, {1, IDC_MIDDLE}, {2, IDC_RIGHT}, {-1, 0}, {3, 0}};
    UiDriver ui;
    for (const RadioCase& c : cases) {
        SCOPED_TRACE(c.loaded);
        NumberDialog dialog;
        dialog.m_side = c.loaded;
        // Checked beforehand, so clearing the group would show if it reached past its end.
        dialog.m_verbose = BST_CHECKED;
        ui.OnDialog(NumberTemplate, [&](DialogView& d) {
            for (const int id : {IDC_LEFT, IDC_MIDDLE, IDC_RIGHT})
                EXPECT_EQ(id == c.checked, d.IsChecked(id));
            // The check box after the group is not part of it.
            EXPECT_TRUE(d.IsChecked(IDC_VERBOSE));
            d.Ok();
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        // A loaded 3 therefore comes back as -1, while 0, 1 and 2 come back unchanged.
        EXPECT_EQ(c.checked == 0 ? -1 : c.loaded, dialog.m_side);
    }
}

// A check box that does not exist in three states takes an out-of-range value as unchecked.
TEST(CheckExchangeTest, LoadingAnUnknownStateUnchecks)
{
    UiDriver ui;
    NumberDialog dialog;
    dialog.m_verbose = 7;
    ui.OnDialog(NumberTemplate, [](DialogView& d) {
        EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_VERBOSE));
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // OK saves what the box shows, so the 7 does not survive the round trip.
    EXPECT_EQ(BST_UNCHECKED, dialog.m_verbose);
}

// Exchanges a combo box by index and by text and a list box by index, and ties a CWnd member to
// the list box.
class SelectorDialog : public CDialog
{
public:
    SelectorDialog() : CDialog(SelectorTemplate) {}

    int m_comboIndex = 2;
    int m_listIndex = -1;
    CString m_comboText = "Queue";
    CWnd m_boundList;

protected:
    // Runs both on load and on save; the direction is carried by pDX.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LIST, m_boundList);
        DDX_CBIndex(pDX, IDC_COMBO, m_comboIndex);
        // Comes after the index: selecting an item also changes the combo box's text, and this
        // text has to be the one that stays.
        DDX_CBString(pDX, IDC_COMBO, m_comboText);
        DDX_LBIndex(pDX, IDC_LIST, m_listIndex);
    }
};

TEST(SelectionExchangeTest, IndexesAndTextsGoThroughTheSelectionMessages)
{
    // Must come before Create, which cannot make controls of a class that is not registered.
    RegisterSelectorClass();
    UiDriver ui;
    SelectorDialog dialog;
    ASSERT_TRUE(dialog.Create(SelectorTemplate));
    DialogView d(dialog);
    // The unmatched text written after the index has left the selection at 2.
    EXPECT_EQ(2, SendMessage(d.Control(IDC_COMBO), CB_GETCURSEL, 0, 0));
    EXPECT_EQ(-1, SendMessage(d.Control(IDC_LIST), LB_GETCURSEL, 0, 0));
    // No item starts with the text, so it becomes the combo box's own text.
    EXPECT_EQ("Queue", d.Text(IDC_COMBO));
    // The member is now the permanent object for the list box's window, so a lookup by handle
    // gives its address.
    EXPECT_EQ(&dialog.m_boundList, CWnd::FromHandlePermanent(d.Control(IDC_LIST)));

    // The controls are changed through their messages, behind the members' back, so the new values
    // below can come only from the save at OK.
    SendMessage(d.Control(IDC_COMBO), CB_SETCURSEL, 0, 0);
    SendMessage(d.Control(IDC_LIST), LB_SETCURSEL, 4, 0);
    SetWindowText(d.Control(IDC_COMBO), "Gate");
    d.Ok();
    EXPECT_EQ(0, dialog.m_comboIndex);
    EXPECT_EQ(4, dialog.m_listIndex);
    EXPECT_EQ(CString("Gate"), dialog.m_comboText);
    // The save ran DDX_Control a second time, and the binding made on load is still the same.
    EXPECT_EQ(&dialog.m_boundList, CWnd::FromHandlePermanent(d.Control(IDC_LIST)));
}

} // namespace
