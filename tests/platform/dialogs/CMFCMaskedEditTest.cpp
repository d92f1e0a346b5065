/*
 * Drives a masked edit for a time of day inside a host dialog and checks its text, caret, beeps
 * and notifications. The fixture gives each test a new host and edit; a test sets a line through
 * the window text, sends keys through a DialogView, and reads the outcome back with Line(). The
 * tests that send single keys click the edit first, so that it has the focus. What Line() returns
 * depends on the masked-characters-only setting, which SetUp turns off so that the colon is part
 * of the compared text.
 */
#include "platform/mfc/CMFCMaskedEdit.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using namespace TestDialogs;

constexpr UINT EditId = 3001;

// A time of day: two digit fields and a literal colon between them, blanks shown as spaces.
class CMFCMaskedEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, RECT{10, 10, 200, 30}, &host, EditId));
        // The strings pair up by position: a D over an underscore is a place for input, the blank
        // in the mask marks the colon as a literal. So the digits sit at indexes 0, 1, 3 and 4.
        edit.EnableMask("DD DD", "__:__", ' ', "0123456789");
        edit.SetGetMaskedCharsOnly(FALSE);
    }

    std::string Line() const
    {
        CString text;
        edit.GetWindowText(text);
        return std::string(text);
    }

    UiDriver ui;
    HostDialog host;
    CMFCMaskedEdit edit;
};

TEST_F(CMFCMaskedEditTest, TypingFillsTheInputPositionsAndKeepsTheLiterals)
{
    struct TypingCase
    {
        const char* name;
        const char* before;
        int caret;
        const char* typed;
        const char* after;
        std::size_t beeps;
    };
    // Input overwrites and never shifts the line: with the caret at 2, the 5 passes the colon to
    // index 3 and 12:34 becomes 12:54. Backspace at 3 passes the colon too and blanks index 1.
    const TypingCase cases[] = {
        {"digits skip the literal", "  :  ", 0, "1234", "12:34", 0},
        {"the literal typed steps over it", "  :  ", 0, "12:34", "12:34", 0},
        {"a letter in a digit field is refused", "12:34", 0, "a", "12:34", 1},
        {"a digit outside the valid ones is refused", "12:34", 3, "+", "12:34", 1},
        {"typed on the colon, the digit goes to the minutes", "12:34", 2, "5", "12:54", 0},
        {"nothing beyond the last field", "12:34", 5, "6", "12:34", 1},
        {"backspace passes the colon and clears the digit before it", "12:34", 3, "\b", "1 :34", 0},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetWindowText(c.before);
        DialogView d(host);
        d.Click(EditId);
        edit.SetSel(c.caret, c.caret);
        // The driver's list of beeps grows over the cases, so each case counts from here.
        const std::size_t beepsBefore = ui.Beeps().size();
        for (const char* typed = c.typed; *typed != '\0'; ++typed) {
            if (*typed == '\b')
                d.PressKey(VK_BACK);
            else
                d.Type(std::string(1, *typed));
        }
        EXPECT_EQ(c.after, Line());
        EXPECT_EQ(c.beeps, ui.Beeps().size() - beepsBefore);
    }
}

TEST_F(CMFCMaskedEditTest, TheDriversSetTextRetypesTheWholeLine)
{
    edit.SetWindowText("08:15");
    DialogView d(host);
    d.SetText(EditId, "2359");
    EXPECT_EQ("23:59", Line());
    d.SetText(EditId, "");
    EXPECT_EQ("  :  ", Line());
}

TEST_F(CMFCMaskedEditTest, OneChangePerAcceptedKeystroke)
{
    edit.SetWindowText("  :  ");
    DialogView d(host);
    d.Click(EditId);
    edit.SetSel(0, 0);
    host.m_log.clear();
    // The 1 is accepted and gives one pair of notifications; the refused x adds none.
    d.Type("1x");
    const std::string id = std::to_string(EditId) + " ";
    EXPECT_EQ((std::vector<std::string>{id + "EN_UPDATE", id + "EN_CHANGE"}), host.m_log);
}

TEST_F(CMFCMaskedEditTest, WindowTextInAndOutFollowsTheShape)
{
    EXPECT_EQ("", Line()); // no line until one is set or typed
    edit.SetWindowText("07:30");
    EXPECT_EQ("07:30", Line());
    edit.SetWindowText("07-45"); // the literal differs
    edit.SetWindowText("7:45");  // too short for the whole line
    edit.SetWindowText("07:4x"); // a letter in a digit field
    // One check covers the three refused texts, since none of them may replace the earlier line.
    EXPECT_EQ("07:30", Line());
    edit.SetGetMaskedCharsOnly(TRUE);
    EXPECT_EQ("0730", Line());
    // With the setting on, text goes in without the colon as well: four digits fill both fields.
    edit.SetWindowText("1145");
    EXPECT_EQ("1145", Line());
    edit.SetGetMaskedCharsOnly(FALSE);
    EXPECT_EQ("11:45", Line());
}

TEST_F(CMFCMaskedEditTest, DeleteClearsInPlaceAndTheArrowsMoveOverLiterals)
{
    edit.SetWindowText("12:34");
    DialogView d(host);
    d.Click(EditId);
    d.PressKey(VK_HOME);
    d.PressKey(VK_RIGHT);
    d.PressKey(VK_RIGHT);
    d.PressKey(VK_DELETE); // on the colon: the minutes' first digit goes
    // The 3 turns into a blank and the 4 stays at index 4.
    EXPECT_EQ("12: 4", Line());
    EXPECT_EQ(std::make_pair(2, 2), d.Selection(EditId));
}

TEST_F(CMFCMaskedEditTest, NoKeystrokeChangesALiteralOrTheLinesLength)
{
    edit.SetWindowText("12:34");
    DialogView d(host);
    d.Click(EditId);
    static constexpr int Keys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_BACK};
    static constexpr const char* Typed[] = {"0", "7", "9", "a", ":", " ", "-"};
    // The fixed seed repeats the same keys each run, so a reported step can be reproduced.
    std::mt19937 random(2020);
    for (int step = 0; step < 300; ++step) {
        // Picks 0 to 5 are keys and 6 to 12 typed characters; 8, for example, is Typed[2], the 9.
        const auto pick = random() % (std::size(Keys) + std::size(Typed));
        if (pick < std::size(Keys))
            d.PressKey(Keys[pick], random() % 3 == 0 ? WithShift : NoModifiers);
        else
            d.Type(Typed[pick - std::size(Keys)]);
        const std::string line = Line();
        ASSERT_EQ(5u, line.size()) << "after step " << step;
        ASSERT_EQ(':', line[2]) << "after step " << step;
        for (const std::size_t field : {0u, 1u, 3u, 4u})
            ASSERT_TRUE(line[field] == ' ' || std::isdigit(static_cast<unsigned char>(line[field])))
                << "after step " << step << ": \"" << line << "\"";
    }
}

TEST_F(CMFCMaskedEditTest, AShapeWithoutMaskCharactersIsRefused)
{
    CMFCMaskedEdit unshaped;
    // Mask and shape differ in length here; below they match, but an underscore has no mask
    // character.
    EXPECT_THROW(unshaped.EnableMask("DD", "___", ' '), std::invalid_argument);
    EXPECT_THROW(unshaped.EnableMask("D ", "__", ' '), std::invalid_argument);
}

} // namespace
