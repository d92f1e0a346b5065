/*
 * Checks how an edit control reacts to typing, to text set by the program and to selection, limit
 * and tab stop calls. The edits are created at run time in a modeless host dialog, whose log shows
 * which notifications arrived and in what order. Input goes through a view on the host, while
 * program calls go straight to the edit, because several rules differ between the two. Tests with
 * a table of cases build a host and an edit for each case, so no text or log entry carries over.
 */
#include "platform/mfc/CEdit.h"

#include "platform/mfc/CButton.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WindowPicture.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace TestDialogs;

constexpr UINT EditId = 3001;
constexpr UINT ButtonId = 3002;

// One edit of the style under test in a modeless host dialog, which logs the edit's notifications.
class CEditTest : public ::testing::Test
{
protected:
    // Called first in a test, since style bits are given at creation. The host must be created
    // before the two controls that name it as parent.
    void Open(DWORD style)
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER | style, RECT{10, 10, 200, 30}, &host, EditId));
        ASSERT_TRUE(
            button.Create("Other", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, RECT{10, 40, 100, 60}, &host, ButtonId));
        // Leaves the log empty, so a test can compare it whole.
        host.m_log.clear();
    }

    // Gives the codes the form of the host's log, for example "3001 EN_CHANGE".
    std::vector<std::string> Log(std::initializer_list<const char*> codes)
    {
        std::vector<std::string> log;
        for (const char* code : codes)
            log.push_back(std::to_string(EditId) + " " + code);
        return log;
    }

    UiDriver ui;
    HostDialog host;
    CEdit edit;
    CButton button;
};

TEST_F(CEditTest, TypingSendsUpdateThenChangeForEachCharacter)
{
    Open(ES_AUTOHSCROLL);
    DialogView d(host);
    d.Type(EditId, "ab");
    d.Click(ButtonId);
    EXPECT_EQ("ab", d.Text(EditId));
    // The last entry belongs to the button, so it is left out here and checked separately. The
    // edit must report losing the focus before the button reports its click.
    EXPECT_EQ(Log({"EN_SETFOCUS", "EN_UPDATE", "EN_CHANGE", "EN_UPDATE", "EN_CHANGE", "EN_KILLFOCUS"}),
              std::vector<std::string>(host.m_log.begin(), host.m_log.end() - 1));
    EXPECT_EQ(std::to_string(ButtonId) + " BN_CLICKED unchecked", host.m_log.back());
    EXPECT_TRUE(edit.GetModify());
}

TEST_F(CEditTest, TextSetByTheProgramIsAChangeOnlyOnASingleLine)
{
    struct ProgramCase
    {
        const char* label;
        DWORD style;
        std::vector<std::string> log;
    };
    const ProgramCase cases[] = {
        {"single line", ES_AUTOHSCROLL, Log({"EN_UPDATE", "EN_CHANGE"})},
        {"multi-line", ES_MULTILINE, Log({"EN_UPDATE"})},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The log is not cleared after the edit is created, so the comparison also demands that
        // creation itself notifies nothing.
        HostDialog fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CEdit programmed;
        ASSERT_TRUE(programmed.Create(WS_VISIBLE | c.style, RECT{10, 10, 200, 30}, &fresh, EditId));
        programmed.SetWindowText("set");
        EXPECT_EQ(c.log, fresh.m_log);
        // Text set by the program does not count as the user's modification, even where it was
        // announced as a change.
        EXPECT_FALSE(programmed.GetModify());
    }
}

TEST_F(CEditTest, TheLimitBindsTheUserButNotTheProgram)
{
    Open(ES_AUTOHSCROLL);
    edit.LimitText(3);
    DialogView d(host);
    d.Type(EditId, "abcde");
    EXPECT_EQ("abc", d.Text(EditId));
    // The letters d and e exceed the limit of 3. They are dropped, and the host hears of it
    // through this notification.
    EXPECT_EQ(std::to_string(EditId) + " EN_MAXTEXT", host.m_log.back());
    // Seven characters go in despite the limit, which itself stays at 3.
    edit.SetWindowText("program");
    EXPECT_EQ("program", d.Text(EditId));
    EXPECT_EQ(3u, edit.GetLimitText());
}

TEST_F(CEditTest, ReadOnlyAndNumberEditsRefuseKeys)
{
    struct RefusalCase
    {
        const char* label;
        DWORD style;
        const char* typed;
        const char* shown;
        std::size_t beeps;
    };
    // A read-only edit swallows both keys silently. The number edit takes 1 and 2 from "1a-2" and
    // beeps once for the letter and once for the minus sign.
    const RefusalCase cases[] = {
        {"read-only", ES_READONLY, "12", "", 0},
        {"numbers only", ES_NUMBER, "1a-2", "12", 2},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        HostDialog fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CEdit refusing;
        ASSERT_TRUE(refusing.Create(WS_VISIBLE | WS_TABSTOP | c.style, RECT{10, 10, 200, 30}, &fresh, EditId));
        // The driver's list of beeps runs on across the cases, so the difference is what counts.
        const std::size_t beepsBefore = ui.Beeps().size();
        DialogView d(fresh);
        d.Type(EditId, c.typed);
        EXPECT_EQ(c.shown, d.Text(EditId));
        EXPECT_EQ(c.beeps, ui.Beeps().size() - beepsBefore);
    }
}

TEST_F(CEditTest, EditingKeysWorkOnWholeCharacters)
{
    struct KeyCase
    {
        const char* label;
        const char* text;
        std::function<void(DialogView&)> keys;
        const char* result;
    };
    // The keys start from a caret at the end of the text. In "abc", Left moves it before the c,
    // Shift+Home selects "ab", and Z replaces that, giving "Zc".
    const KeyCase cases[] = {
        {"backspace removes a two-byte character", "Grüß", [](DialogView& d) { d.PressKey(VK_BACK); }, "Grü"},
        {"home and delete", "Grüß", [](DialogView& d) { d.PressKey(VK_HOME), d.PressKey(VK_DELETE); }, "rüß"},
        {"left steps over a character", "aé", [](DialogView& d) { d.PressKey(VK_LEFT), d.Type("x"); }, "axé"},
        {"shift+home selects to the start", "abc",
         [](DialogView& d) { d.PressKey(VK_LEFT), d.PressKey(VK_HOME, WithShift), d.Type("Z"); }, "Zc"},
        {"typing beyond ASCII", "", [](DialogView& d) { d.Type("Zürich, 5 €"); }, "Zürich, 5 €"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        HostDialog fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CEdit keyed;
        ASSERT_TRUE(keyed.Create(WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 200, 30}, &fresh, EditId));
        keyed.SetWindowText(c.text);
        DialogView d(fresh);
        // Typing nothing still gives the edit the focus, which the keys need because they go to
        // the focused control.
        d.Type(EditId, "");
        c.keys(d);
        EXPECT_EQ(c.result, d.Text(EditId));
    }
}

TEST_F(CEditTest, SelectionAndReplacement)
{
    Open(ES_AUTOHSCROLL);
    edit.SetWindowText("abcdef");
    // The ends are given in reverse, and GetSel reports them in ascending order, 2 and 4.
    edit.SetSel(4, 2);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(2, start);
    EXPECT_EQ(4, end);
    edit.ReplaceSel("XYZ");
    // "cd" gives way to three characters, so the caret stands at 2 + 3 = 5 with nothing selected.
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(5, 5)), edit.GetSel());
    DialogView d(host);
    EXPECT_EQ("abXYZef", d.Text(EditId));
    // An end of -1 means the end of the text, here 7, the length of "abXYZef".
    edit.SetSel(0, -1);
    EXPECT_EQ(std::make_pair(0, 7), d.Selection(EditId));
    // A start of -1 removes the selection instead of selecting everything.
    edit.SetSel(-1, 0);
    EXPECT_EQ(std::make_pair(0, 0), d.Selection(EditId));
}

TEST_F(CEditTest, EnterInAMultiLineEditThatWantsItStartsANewLine)
{
    Open(ES_MULTILINE | ES_WANTRETURN);
    DialogView d(host);
    // Without ES_WANTRETURN the dialog would take Enter for its default button and close.
    d.Type(EditId, "one\ntwo");
    EXPECT_EQ("one\r\ntwo", d.Text(EditId));
    EXPECT_TRUE(d.IsOpen());
}

TEST(CEditTabStopsTest, TabsGoToTheStopsSetInDialogUnits)
{
    struct StopCase
    {
        const char* name;
        std::vector<int> stops;
        LONG expected; // where "b" starts, in pixels past the text's left edge
    };
    // A dialog unit is a quarter of the dialog font's 6-pixel average character width.
    const StopCase cases[] = {
        {"every 32 units by default", {}, 48},
        {"one stop is an interval", {12}, 18},
        {"one stop per field", {20, 44}, 30},
    };
    UiDriver ui;
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostDialog host;
        ASSERT_TRUE(host.Create(HostTemplate));
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, RECT{10, 10, 300, 30}, &host, EditId));
        // The expected pixels are worked out from the dialog's font, so the edit is given that
        // same font.
        edit.SendMessage(WM_SETFONT, static_cast<WPARAM>(host.SendMessage(WM_GETFONT)), FALSE);
        edit.SetWindowText("a\tb");
        // No message is sent for an empty list, which leaves the edit's default stops in force.
        if (!c.stops.empty()) {
            ASSERT_TRUE(edit.SendMessage(EM_SETTABSTOPS, c.stops.size(), reinterpret_cast<LPARAM>(c.stops.data())));
        }
        // Painting the host fills the edit's drawing record, which is read below.
        Headless::PictureOf(host);
        // If no text is drawn both stay at -1, and the comparison fails because the expected
        // distance is not zero.
        LONG left = -1;
        LONG tabbed = -1;
        for (const Headless::DrawOp& op : Headless::RecordOf(edit.GetSafeHwnd()))
            if (op.kind == Headless::DrawOpKind::Text) (op.text == "b" ? tabbed : left) = op.rect.left;
        EXPECT_EQ(left + c.expected, tabbed);
    }
}

} // namespace
