/*
 * Drives a number edit through simulated keys and through its setters, comparing the text shown,
 * the numbers read back and the beeps. The fixture's Open builds the edit from a Format, either
 * directly in the host dialog or on a panel that logs how editing ended. A second button gives
 * focus somewhere to go. Tests that loop over cases tear these windows down after each pass,
 * because Open creates them again with the same ids.
 */
#include "platform/halvix/CNumberEdit.h"

#include "platform/mfc/CButton.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace TestWidgets;

constexpr UINT EditId = 12345;
constexpr UINT PanelId = 301;
constexpr UINT ButtonId = 302;

struct Format
{
    bool negative;
    bool floating;
    // -1 sets no limit, 0 refuses the separator altogether, and a positive number caps the digits
    // after it.
    int decimals;
    bool imperial;
};

class CNumberEditTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Create(HostTemplate)); }

    // The edit in the dialog, or in place on a panel of it.
    CNumberEdit& Open(const Format& format, bool inPlace = false)
    {
        edit = std::make_unique<CNumberEdit>(format.negative, format.floating, format.decimals, format.imperial);
        CWnd* parent = &host;
        if (inPlace) {
            EXPECT_TRUE(panel.Create(&host, PanelId, RECT{10, 10, 200, 60}));
            parent = &panel;
        }
        // EXPECT is used here because ASSERT returns without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(edit->Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, RECT{5, 5, 150, 30}, parent, EditId));
        EXPECT_TRUE(button.Create("Other", WS_VISIBLE | WS_TABSTOP, RECT{10, 100, 100, 120}, &host, ButtonId));
        return *edit;
    }

    // Members are destroyed in reverse order, so the edit goes before its possible parents, panel
    // and host, and the driver goes last.
    UiDriver ui;
    HostDialog host;
    // Must stay declared before panel, which is constructed with it and writes its entries there.
    std::vector<std::string> log;
    EditorPanel panel{log};
    CButton button;
    std::unique_ptr<CNumberEdit> edit;
};

TEST_F(CNumberEditTest, TypingKeepsOnlyWhatMakesANumberOfTheKind)
{
    struct Case
    {
        const char* name;
        Format format;
        const char* typed;
        const char* shown;
        int beeps;
    };
    // Each refused character costs one beep and leaves the text as it was: "1a2-3.4" loses a, -
    // and the point, giving "1234" and 3 beeps. In the last case the two bytes \xC2\xB0 are one
    // UTF-8 character, hence one beep.
    const Case cases[] = {
        {"unsigned integer", {false, false, -1, false}, "1a2-3.4", "1234", 3},
        {"signed integer: sign only in front", {true, false, -1, false}, "-12-", "-12", 1},
        {"floating point: one separator", {false, true, -1, false}, "1.2.5", "1.25", 1},
        {"two decimals at most", {true, true, 2, false}, "-3.14159", "-3.14", 3},
        {"no decimals: no separator", {false, true, 0, false}, "7.5", "75", 1},
        {"imperial marks", {false, true, -1, true}, "5' 3.5\"", "5' 3.5\"", 0},
        {"marks refused without imperial", {false, true, -1, false}, "5'", "5", 1},
        {"no letters beyond ASCII", {false, true, -1, false}, "5\xC2\xB0", "5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.format);
        // The driver lives through all the cases and its beeps add up, so only the growth during
        // this case is compared.
        const std::size_t beepsBefore = ui.Beeps().size();
        DialogView(host).Type(EditId, c.typed);
        EXPECT_EQ(c.shown, DialogView(host).Text(EditId));
        EXPECT_EQ(static_cast<std::size_t>(c.beeps), ui.Beeps().size() - beepsBefore);
        edit.reset();
        button.DestroyWindow();
    }
}

TEST_F(CNumberEditTest, DecimalLimitCountsOnlyTheDigitsAfterTheSeparator)
{
    Open({false, true, 1, false});
    DialogView d(host);
    d.Type(EditId, "12.3");
    // The one decimal allowed is already used by "12.3". A 9 typed at the front is still accepted
    // because it falls before the separator, while the 4 at the end would be a second decimal and
    // is dropped.
    d.PressKey(VK_HOME);
    d.Type("9");
    d.PressKey(VK_END);
    d.Type("4");
    EXPECT_EQ("912.3", d.Text(EditId));
}

TEST_F(CNumberEditTest, CommaSeparatorIsTypedReadAndShown)
{
    CNumberEdit& numbers = Open({false, true, 2, false});
    numbers.DecimalSeparatorComma();
    DialogView d(host);
    // With the comma as separator the point is refused like any stray character, so "2.5,75"
    // becomes "25,75".
    d.Type(EditId, "2.5,75");
    EXPECT_EQ("25,75", d.Text(EditId));
    EXPECT_DOUBLE_EQ(25.75, numbers.GetAsFloatingPoint());
    numbers.SetValue(1.5);
    EXPECT_EQ("1,50", d.Text(EditId));
}

TEST_F(CNumberEditTest, TextReadsAsTheNumberItStartsWith)
{
    struct Case
    {
        const char* text;
        int integer;
        unsigned long unsignedInteger;
        double floating;
    };
    // Reading stops at the first character that cannot continue the number, so 5' 3" gives 5 and
    // "abc" gives 0. Integers drop the fraction, and values out of range stop at the nearest
    // limit: 99999999999 reads as INT_MAX, and a negative number reads as 0 when unsigned.
    const Case cases[] = {
        {"", 0, 0, 0.0},
        {"42", 42, 42, 42.0},
        {"-7", -7, 0, -7.0},
        {"3.9", 3, 3, 3.9},
        {"99999999999", INT_MAX, 4294967295ul, 99999999999.0},
        {"-99999999999", INT_MIN, 0, -99999999999.0},
        {"5' 3\"", 5, 5, 5.0},
        {"abc", 0, 0, 0.0},
    };
    CNumberEdit& numbers = Open({true, true, -1, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        numbers.SetWindowText(c.text);
        EXPECT_EQ(c.integer, numbers.GetAsInteger());
        EXPECT_EQ(c.unsignedInteger, numbers.GetAsUnsignedInteger());
        EXPECT_DOUBLE_EQ(c.floating, numbers.GetAsFloatingPoint());
    }
}

TEST_F(CNumberEditTest, ValuesShowTheirDecimalsOrAsFewAsGiveThemBack)
{
    CNumberEdit& numbers = Open({true, true, -1, false});
    DialogView d(host);
    numbers.SetValue(0.1);
    EXPECT_EQ("0.1", d.Text(EditId));
    // As a double, 0.1f is about 0.10000000149, so the float has to be formatted at its own
    // precision to show "0.1".
    numbers.SetValue(0.1f);
    EXPECT_EQ("0.1", d.Text(EditId));
    numbers.SetValue(-250.0);
    EXPECT_EQ("-250", d.Text(EditId));
    numbers.SetValue(-3);
    EXPECT_EQ("-3", d.Text(EditId));
    numbers.SetValue(4294967295ul);
    EXPECT_EQ("4294967295", d.Text(EditId));
    // A fixed number of decimals pads with zeros, where the setting of -1 above showed -250.0 as
    // "-250".
    numbers.SetDecimalPlaces(3);
    numbers.SetValue(2.0f);
    EXPECT_EQ("2.000", d.Text(EditId));
    numbers.Clear();
    EXPECT_EQ("", d.Text(EditId));
}

TEST_F(CNumberEditTest, InPlaceEditTellsItsParentHowEditingEnded)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(DialogView& d);
        // The entry the panel logs. The value is 12 even after Escape: the typed text is still
        // reported, and the keep flag of 0 tells the parent to drop it.
        const char* closed;
    };
    const Case cases[] = {
        {"Enter keeps the value", [](DialogView& d) { d.PressKey(VK_RETURN); }, "close 12345 keep 1 value 12"},
        {"Escape drops it", [](DialogView& d) { d.PressKey(VK_ESCAPE); }, "close 12345 keep 0 value 12"},
        {"moving away keeps it", [](DialogView& d) { d.Click(ButtonId); }, "close 12345 keep 1 value 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Open({false, false, -1, false}, true);
        DialogView d(host);
        d.Type(EditId, "12");
        c.end(d);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(c.closed, log.front());
        // Enter and Escape must be used up by the edit in place; if they reached the dialog, they
        // could close it along with the edit.
        EXPECT_TRUE(d.IsOpen());
        edit.reset();
        button.DestroyWindow();
        panel.DestroyWindow();
    }
}

TEST_F(CNumberEditTest, InADialogEnterAndEscapeStayTheDialogs)
{
    Open({false, false, -1, false});
    DialogView d(host);
    d.Type(EditId, "12");
    // Here the edit's parent is the dialog itself, so Enter goes on to the dialog and closes it.
    d.PressKey(VK_RETURN);
    EXPECT_FALSE(d.IsOpen());
}

} // namespace
