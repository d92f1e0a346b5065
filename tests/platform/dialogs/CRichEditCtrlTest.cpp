/*
 * Exercises the rich edit control through four outlets: its text, its formatting read as runs, the
 * operations it drew, and the notifications its parent received. One test makes the control from a
 * dialog template; the others create it directly on a NotifyHost, mostly through Open, which
 * clears the host's log after the first text. Formatting goes in by selecting a range and applying
 * a CHARFORMAT whose mask names the attributes to change. Drawing is checked by taking a picture
 * first and then reading the control's drawing record.
 */
#include "platform/mfc/CRichEditCtrl.h"

#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/RichEditRuns.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WindowPicture.h"
#include "resources/ResourceTable.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace TestDialogs;

constexpr UINT ScriptTemplate = 66600;
constexpr int IDC_SCRIPT = 4586;
constexpr UINT RichId = 3001;

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Green = RGB(0, 128, 0);

constexpr Resources::DialogControl kScriptControls[] = {
    {IDC_SCRIPT,
     "RichEdit20A",
     "[A > 1]",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN,
     0,
     {7, 7, 150, 40}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 52, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {60, 52, 50, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {ScriptTemplate,
     "Script",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 165, 72},
     {8, "MS Shell Dlg"},
     kScriptControls},
};

const Resources::ResourceTable kTable{"rich edit tests", kDialogs, {}, {}, nullptr};
// The registrar takes kTable by name, so it has to stay below it: objects in one file are
// initialised in the order they are defined.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Logs the rich edit's WM_NOTIFY codes beside the host's command log.
class NotifyHost : public HostDialog
{
protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // SELCHANGE begins with an NMHDR, so the code can be read through the header first; only
        // EN_SELCHANGE allows the larger cast below.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        std::string entry = std::to_string(header->idFrom) + " ";
        if (header->code == EN_SELCHANGE) {
            const auto* change = reinterpret_cast<const SELCHANGE*>(lParam);
            entry += "EN_SELCHANGE " + std::to_string(change->chrg.cpMin) + "-" + std::to_string(change->chrg.cpMax);
        } else {
            // Other codes are logged too, so an unexpected notification makes a comparison of logs
            // fail.
            entry += header->code == EN_CORRECTTEXT ? "EN_CORRECTTEXT" : "other";
        }
        m_log.push_back(entry);
        return HostDialog::OnNotify(wParam, lParam, pResult);
    }
};

// An attribute named in the mask but absent from the effects is switched off; one left out of the
// mask stays as it was. Colour relies on this: with effects 0 it clears bold and underline in its
// range.
CHARFORMAT Format(DWORD mask, DWORD effects, COLORREF colour = 0)
{
    CHARFORMAT format{};
    format.dwMask = mask;
    format.dwEffects = effects;
    format.crTextColor = colour;
    return format;
}

class CRichEditCtrlTest : public ::testing::Test
{
protected:
    void Open(const char* text, DWORD style = ES_MULTILINE)
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(rich.Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER | style, RECT{10, 10, 300, 60}, &host, RichId));
        rich.SetWindowText(text);
        // Creating the control and setting its text may notify, and the tests count only what
        // follows.
        host.m_log.clear();
    }

    // The script control's set-up: a fixed-pitch default format, protected.
    void FormatAsScript()
    {
        // CFM_BOLD without CFE_BOLD makes the default explicitly not bold. The height below is in
        // twips, twentieths of a point, so 200 is 10 points.
        CHARFORMAT base = Format(CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_PROTECTED | CFM_BOLD, CFE_PROTECTED);
        base.yHeight = 200;
        base.bCharSet = 238;
        std::strcpy(base.szFaceName, "Courier New");
        ASSERT_TRUE(rich.SetDefaultCharFormat(base));
    }

    // The range includes start and excludes end, so 0 to 3 covers the three letters of "Not". The
    // selection stays on the range afterwards.
    void Colour(long start, long end, COLORREF colour, DWORD effects = 0)
    {
        rich.SetSel(start, end);
        CHARFORMAT format = Format(CFM_COLOR | CFM_BOLD | CFM_UNDERLINE, effects, colour);
        ASSERT_TRUE(rich.SetSelectionCharFormat(format));
    }

    // The height, character set and face repeat what FormatAsScript sets, and the default effect
    // is its protection. Change the two together.
    static RichEditRun Run(LONG start, const char* text, COLORREF colour, DWORD effects = CFE_PROTECTED)
    {
        return RichEditRun{start, text, colour, effects, 200, 238, "Courier New"};
    }

    UiDriver ui;
    NotifyHost host;
    CRichEditCtrl rich;
};

TEST(CRichEditCtrlTemplateTest, RichEditsAreAvailableAndDialogTemplatesMakeThem)
{
    EXPECT_TRUE(AfxInitRichEdit2());
    UiDriver ui;
    // The handler has to be registered before DoModal, which returns only once the dialog closes.
    // The Cancel inside it ends the dialog and gives the IDCANCEL expected below.
    ui.OnDialog(ScriptTemplate, [](DialogView& d) {
        EXPECT_EQ("[A > 1]", d.Text(IDC_SCRIPT));
        EXPECT_NE(std::string::npos, d.Dump().find("RichEdit20A 4586 \"[A > 1]\": multi-line"));
        // The rich edit wants Enter for a new line: the dialog stays open.
        d.Type(IDC_SCRIPT, "\nAnd");
        EXPECT_EQ("[A > 1]\r\nAnd", d.Text(IDC_SCRIPT));
        d.Cancel();
    });
    CDialog dialog(ScriptTemplate);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CRichEditCtrlTest, FormattedRangesReadAsRunsOverTheDefaultFormat)
{
    Open("Not [A = TRUE]");
    FormatAsScript();
    Colour(0, 3, Blue);
    Colour(5, 6, RGB(128, 0, 128), CFE_BOLD | CFE_UNDERLINE);
    Colour(9, 13, Green);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    // The three coloured ranges split the 14 characters into six runs. The stretches between them,
    // at 3 to 5, 6 to 9 and 13, keep the default format and the window's text colour.
    const std::vector<RichEditRun> expected = {
        Run(0, "Not", Blue),
        Run(3, " [", text),
        Run(5, "A", RGB(128, 0, 128), CFE_PROTECTED | CFE_BOLD | CFE_UNDERLINE),
        Run(6, " = ", text),
        Run(9, "TRUE", Green),
        Run(13, "]", text),
    };
    EXPECT_EQ(expected, RichEditRuns::Of(rich));

    // The selection's format holds only what all of it agrees on.
    rich.SetSel(0, 5);
    CHARFORMAT mixed{};
    // The returned mask says which attributes are uniform. Characters 0 to 5 are the blue "Not"
    // and the default " [", so the colour bit is missing while the face, shared by both, is there.
    const DWORD agreed = rich.GetSelectionCharFormat(mixed);
    EXPECT_FALSE(agreed & CFM_COLOR);
    EXPECT_TRUE(agreed & CFM_FACE);
    EXPECT_STREQ("Courier New", mixed.szFaceName);

    // A default change shows wherever a range set nothing of its own.
    CHARFORMAT red = Format(CFM_COLOR, 0, RGB(255, 0, 0));
    // Only the colour is in the mask. Run 1, the " [", had no colour of its own and turns red; run
    // 0 keeps its blue.
    rich.SetDefaultCharFormat(red);
    EXPECT_EQ(RGB(255, 0, 0), RichEditRuns::Of(rich)[1].colour);
    EXPECT_EQ(Blue, RichEditRuns::Of(rich)[0].colour);
}

TEST_F(CRichEditCtrlTest, RunsAreDrawnInTheirColoursAndFonts)
{
    Open("And x");
    FormatAsScript();
    Colour(0, 3, Blue, CFE_BOLD);
    // The returned picture is not needed here: taking it makes the control paint, which fills the
    // record read below.
    Headless::PictureOf(host);
    std::vector<const Headless::DrawOp*> texts;
    // The pointers refer into the control's record, so they are used up before the next picture is
    // taken.
    for (const Headless::DrawOp& op : Headless::RecordOf(rich.GetSafeHwnd()))
        if (op.kind == Headless::DrawOpKind::Text) texts.push_back(&op);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("And", texts[0]->text);
    EXPECT_EQ(Blue, texts[0]->textColour);
    EXPECT_EQ(FW_BOLD, texts[0]->font.lfWeight);
    EXPECT_STREQ("Courier New", texts[0]->font.lfFaceName);
    EXPECT_EQ(" x", texts[1]->text);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), texts[1]->textColour);
    EXPECT_GT(texts[1]->points.front().x, texts[0]->points.front().x);

    // A picture of the rich edit alone shows the keyword's colour where it was drawn.
    const Headless::Picture picture = Headless::PictureOf(rich.GetSafeHwnd());
    int blue = 0;
    for (const std::uint32_t pixel : picture.pixels)
        blue += pixel == Headless::PixelOf(Blue);
    EXPECT_GT(blue, 0);
}

TEST_F(CRichEditCtrlTest, TabsGoToTheParagraphsTabStops)
{
    Open("a\tb");
    PARAFORMAT paragraph{};
    paragraph.dwMask = PFM_TABSTOPS;
    paragraph.cTabCount = MAX_TAB_STOPS;
    // The stops are a fifth of an inch apart, at 288, 576, 864 twips and so on; k starts at 1 so
    // that the first is not at zero. At 96 pixels an inch, 288 twips come to 19.2 pixels.
    for (int k = 1; k <= MAX_TAB_STOPS; ++k)
        paragraph.rgxTabs[k - 1] = 1440 * k / 5;
    ASSERT_TRUE(rich.SetParaFormat(paragraph));
    Headless::PictureOf(host);
    LONG left = -1;
    LONG tabbed = -1;
    for (const Headless::DrawOp& op : Headless::RecordOf(rich.GetSafeHwnd())) {
        if (op.kind != Headless::DrawOpKind::Text) continue;
        (op.text == "b" ? tabbed : left) = op.points.front().x;
    }
    // 288 twips are 19 pixels from the text's left edge.
    EXPECT_EQ(left + 19, tabbed);
}

TEST_F(CRichEditCtrlTest, LinesWrapAtTheWindowUnlessTheTargetWidthSaysNot)
{
    Open("one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    // Counts the different heights at which text was drawn. A line drawn in several pieces has one
    // height and counts once.
    const auto lineTops = [this] {
        Headless::PictureOf(host);
        std::vector<LONG> tops;
        for (const Headless::DrawOp& op : Headless::RecordOf(rich.GetSafeHwnd()))
            if (op.kind == Headless::DrawOpKind::Text &&
                std::find(tops.begin(), tops.end(), op.points.front().y) == tops.end())
                tops.push_back(op.points.front().y);
        return tops.size();
    };
    // With no target device, a line width of 0 wraps at the window and 1 turns wrapping off.
    ASSERT_TRUE(rich.SetTargetDevice(nullptr, 0));
    EXPECT_EQ(2u, lineTops());
    ASSERT_TRUE(rich.SetTargetDevice(nullptr, 1));
    EXPECT_EQ(1u, lineTops());
}

TEST_F(CRichEditCtrlTest, ATypedChangeNotifiesWhatTheEventMaskAsksFor)
{
    struct MaskCase
    {
        const char* name;
        DWORD mask;
        std::vector<std::string> log;
    };
    const std::string id = std::to_string(RichId) + " ";
    // Each case types one c after "ab", which moves the caret from 2 to 3 and explains the "3-3".
    const MaskCase cases[] = {
        {"nothing asked", ENM_NONE, {}},
        {"changes", ENM_CHANGE, {id + "EN_CHANGE"}},
        {"selection", ENM_SELCHANGE, {id + "EN_SELCHANGE 3-3"}},
        {"correction gestures only", ENM_CORRECTTEXT, {}},
        {"the script control's mask",
         ENM_CHANGE | ENM_CORRECTTEXT | ENM_SELCHANGE,
         {id + "EN_CHANGE", id + "EN_SELCHANGE 3-3"}},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and control for each case keep an earlier mask from leaking in. SetEventMask
        // returns the mask it replaces, so ENM_NONE below confirms the starting state.
        NotifyHost fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CRichEditCtrl typed;
        ASSERT_TRUE(typed.Create(WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, RECT{10, 10, 300, 60}, &fresh, RichId));
        typed.SetWindowText("ab");
        EXPECT_EQ(ENM_NONE, typed.SetEventMask(c.mask));
        DialogView d(fresh);
        d.Click(RichId); // the caret goes after the text, at 2
        fresh.m_log.clear();
        d.Type("c");
        EXPECT_EQ(c.log, fresh.m_log);
        EXPECT_EQ(c.mask, typed.GetEventMask());
    }
}

TEST_F(CRichEditCtrlTest, ProgramChangesNotifyAsTypedOnesDoAndFormattingDoesNot)
{
    Open("abc");
    rich.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
    const std::string id = std::to_string(RichId) + " ";
    rich.SetSel(0, 1);
    EXPECT_EQ(std::vector<std::string>{id + "EN_SELCHANGE 0-1"}, host.m_log);
    host.m_log.clear();
    CHARFORMAT bold = Format(CFM_BOLD, CFE_BOLD);
    // Formatting changes neither the text nor the selection, so neither requested notification is
    // due.
    rich.SetSelectionCharFormat(bold);
    EXPECT_TRUE(host.m_log.empty());
    rich.ReplaceSel("X");
    // The X replaces the selected a and leaves the caret behind it, at 1. The change is reported
    // before the new selection.
    EXPECT_EQ((std::vector<std::string>{id + "EN_CHANGE", id + "EN_SELCHANGE 1-1"}), host.m_log);
    // The replacement takes the format of the character before it: none at the start.
    EXPECT_EQ(0u, RichEditRuns::Of(rich).front().effects & CFE_BOLD);
}

TEST_F(CRichEditCtrlTest, TheDriverSelectsARangeAndTypesOverItInTheFormatBefore)
{
    Open("one two");
    Colour(0, 3, Blue);
    DialogView d(host);
    // Characters 3 to 7 are " two". Typing replaces them, and the new text follows the blue e at
    // index 2, so the line ends up as a single blue run.
    d.SelectText(RichId, 3, 7);
    EXPECT_EQ(" two", std::string(rich.GetSelText()));
    d.Type(" 3");
    EXPECT_EQ("one 3", d.Text(RichId));
    // Typed text takes the format of the character before it.
    const std::vector<RichEditRun> runs = d.Runs(RichId);
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ("one 3", runs[0].text);
    EXPECT_EQ(Blue, runs[0].colour);
}

TEST_F(CRichEditCtrlTest, OnlyUndoableReplacementsCanBeUndone)
{
    Open("abc");
    rich.SetSel(1, 2);
    rich.ReplaceSel("X", TRUE);
    ASSERT_TRUE(rich.CanUndo());
    EXPECT_TRUE(rich.Undo());
    CString text;
    rich.GetWindowText(text);
    EXPECT_EQ("abc", std::string(text));
    rich.SetSel(0, 1);
    // FALSE keeps the replacement out of the undo history, so Undo reports failure and the Y
    // stays.
    rich.ReplaceSel("Y", FALSE);
    EXPECT_FALSE(rich.CanUndo());
    EXPECT_FALSE(rich.Undo());
    rich.GetWindowText(text);
    EXPECT_EQ("Ybc", std::string(text));
}

TEST_F(CRichEditCtrlTest, ASingleLineKeepsTheFirstLineAndWrapsNothing)
{
    // The style passed here takes the place of Open's default ES_MULTILINE, so the control is
    // single-line and its text ends at the first line break.
    Open("first\r\nsecond", ES_AUTOHSCROLL);
    CString text;
    rich.GetWindowText(text);
    EXPECT_EQ("first", std::string(text));
}

} // namespace
