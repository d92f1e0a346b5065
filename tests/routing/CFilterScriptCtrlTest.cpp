// The script control's colouring over a window: each token's class and spelling, names holding delimiters, quoted
// strings, text that only looks like the control's own placeholders, the properties every colouring keeps over
// generated scripts, the error mark, and that a pass leaves the selection and another window's lock alone.

#include "routing/CFilterScriptCtrl.h"
#include "routing/CCommonFilterScriptCtrl.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/RichEditRuns.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds a small dialog from a resource table registered here, attaches the script control to its
// rich edit field and reads the result back as runs of equally formatted text. Colour puts a text
// in, runs one pass and returns the text as shown, while Colours turns the runs into one letter
// per byte, so a case can be compared position by position. Names are recognised only if they were
// given to the control's data provider before the pass. Fixed cases pin down single tokens, and
// seeded random scripts check what must hold for whatever is typed. The last test turns to the
// common control and its record of the user's changes.
constexpr UINT ScriptTemplate = 67900;
constexpr int IDC_SCRIPT = 4586;

// The field is multi-line and accepts Return because some scripts contain line breaks. The OK
// button also serves as the other window in the lock test.
constexpr Resources::DialogControl kControls[] = {
    {IDC_SCRIPT,
     RICHEDIT_CLASS,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN,
     0,
     {7, 7, 250, 60}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 72, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {ScriptTemplate,
     "Script",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 265, 92},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"filter script tests", kDialogs, {}, {}, nullptr};
// Refers to the table just above. Objects at namespace scope in one file are initialised in order
// of declaration, so the table has to come first.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Quotes, signs and the decimal point are not in the set: they belong to tokens, as in "1.5" or
// "-5".
bool IsDelimiter(char c)
{
    return std::string_view(" ,\t\n\r()=<>[]:").find(c) != std::string_view::npos;
}

// One letter per byte: k keyword, n name, . black (plain text and values), s string, o other; anything else ?.
std::string Colours(const std::vector<RichEditRun>& runs)
{
    std::string letters;
    // Each run adds its letter once per byte, so letter i describes byte i of the joined run
    // texts; the generated-script test relies on that when it indexes both with i.
    for (const RichEditRun& run : runs) {
        char letter = '?';
        switch (run.colour) {
        // Colour values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
        // 0x0000FF is red.
        case 0xFF0000:
            letter = 'k';
            break;
        case 0x800080:
            letter = 'n';
            break;
        case 0x000000:
            letter = '.';
            break;
        case 0x008000:
            letter = 's';
            break;
        case 0x0000FF:
            letter = 'o';
            break;
        default:
            break;
        }
        letters.append(run.text.size(), letter);
    }
    return letters;
}

class CFilterScriptCtrlTest : public testing::Test
{
protected:
    CFilterScriptCtrlTest()
    {
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, hence
        // EXPECT_TRUE. The dialog must exist before its field can be subclassed, and the control
        // must be attached to a window before its format is set.
        EXPECT_TRUE(m_dialog.Create(ScriptTemplate));
        EXPECT_TRUE(m_script.SubclassDlgItem(IDC_SCRIPT, &m_dialog));
        m_script.InitialiseFormat();
    }

    std::string Colour(const std::string& text)
    {
        // Replaces the whole text, so one control can serve many cases in turn.
        m_script.SetWindowText(text.c_str());
        m_script.ColourScript();
        return Shown();
    }
    // The text as the control holds it, each line ended by "\r".
    std::string Shown() const
    {
        std::string shown;
        for (const RichEditRun& run : RichEditRuns::Of(m_script))
            shown += run.text;
        return shown;
    }

    // Declared first so that the driver is there before the dialog and control are made, and is
    // destroyed after them.
    UiDriver m_ui;
    CDialog m_dialog{ScriptTemplate};
    CFilterScriptCtrl m_script;
};

TEST_F(CFilterScriptCtrlTest, EachTokenTakesTheColourAndSpellingOfItsClass)
{
    struct ColourCase
    {
        const char* label;
        const char* text;
        const char* shown;
        // One letter per byte of the shown text, not of the typed one; the two differ in length
        // where a line break is shown as a single "\r".
        const char* colours;
    };
    // For "[hall::COUNT inside > 10]" the bracket is plain, the 18 bytes of the name are n, and
    // the six bytes " > 10]" are plain again, giving 25 letters. Where two names fit, the longer
    // wins; "Inside Lef" does not complete the longer name, so the shorter one is coloured and
    // "Lef" is left over as other text.
    constexpr ColourCase cases[] = {
        {"keyword in other case", "a and b", "a And b", "o.kkk.o"},
        {"truth values in capitals", "true False", "TRUE FALSE", ".........."},
        {"name respelled as stored", "[hall::COUNT inside > 10]", "[Hall::Count Inside > 10]",
         ".nnnnnnnnnnnnnnnnnn......"},
        {"number", "1.5", "1.5", "..."},
        {"two points", "1.2.3", "1.2.3", "ooooo"},
        {"sign and digits", "-5", "-5", "oo"},
        {"plus and minus alone", "+ -", "+ -", "k.k"},
        {"quoted string with a space", "\"a b\"", "\"a b\"", "sssss"},
        {"lone quote", "\"", "\"", "o"},
        {"unterminated quote takes the rest", "\"a b = 1", "\"a b = 1", "oooooooo"},
        {"unknown name in pieces", "[X::Y > 1]", "[X::Y > 1]", ".o..o....."},
        {"name glued to more text", "[Hall::Count Inside2 > 1]", "[Hall::Count Inside2 > 1]",
         ".oooo..ooooo.ooooooo....."},
        {"placeholder-like text stays as typed", "[#####0##### > 1]", "[#####0##### > 1]", ".ooooooooooo....."},
        {"longer name holding a shorter one", "[Hall::Count Inside Left > 1]", "[Hall::Count Inside Left > 1]",
         ".nnnnnnnnnnnnnnnnnnnnnnn....."},
        {"shorter name before other text", "[Hall::Count Inside Lef > 1]", "[Hall::Count Inside Lef > 1]",
         ".nnnnnnnnnnnnnnnnnn.ooo....."},
        {"lines keep their breaks", "Not\r\n[Hall::Speed=1]", "Not\r[Hall::Speed=1]", "kkk..nnnnnnnnnnn..."},
        {"empty", "", "", ""},
    };
    // One name is the beginning of another, which the cases about longer and shorter names need.
    m_script.m_dataProvider.SetNames({"Hall::Count Inside", "Hall::Count Inside Left", "Hall::Speed"});
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.shown, Colour(c.text));
        EXPECT_EQ(c.colours, Colours(RichEditRuns::Of(m_script)));
        // Checked after every case, the empty text included: the pass must not leave its busy
        // state on.
        EXPECT_FALSE(m_script.IsColouring());
        EXPECT_TRUE(m_script.m_scriptChanged);
    }
}

// Without names, "Hall" and "Speed" are coloured as other text and keep their spelling, while the
// "::" between them is plain. Keywords and truth values do not depend on the provider and are
// still respelled.
TEST_F(CFilterScriptCtrlTest, WithoutNamesEveryNameIsOfNoClass)
{
    EXPECT_EQ("[Hall::Speed > 1] And TRUE", Colour("[Hall::Speed > 1] and true"));
    EXPECT_EQ(".oooo..ooooo......kkk.....", Colours(RichEditRuns::Of(m_script)));
}

TEST_F(CFilterScriptCtrlTest, TheFontIsCourierNewTenPointAndColouringClearsEarlierMarks)
{
    m_script.SetWindowText("[A > 1]");
    // Positions count from zero, so 1 is the "A" after the bracket. The mark splits the text into
    // three runs: "[", "A" and " > 1]".
    m_script.MarkErrorPosition(1);
    const std::vector<RichEditRun> marked = RichEditRuns::Of(m_script);
    ASSERT_EQ(3u, marked.size());
    EXPECT_EQ("A", marked[1].text);
    EXPECT_EQ(0x0000FFu, marked[1].colour);
    EXPECT_EQ(static_cast<DWORD>(CFE_BOLD | CFE_UNDERLINE | CFE_PROTECTED), marked[1].effects);
    // Masked to bold and underline, because other effects on the unmarked text are not the point
    // here.
    EXPECT_EQ(0u, marked[0].effects & (CFE_BOLD | CFE_UNDERLINE));
    EXPECT_FALSE(m_script.IsColouring());

    m_script.ColourScript();
    for (const RichEditRun& run : RichEditRuns::Of(m_script)) {
        EXPECT_EQ("Courier New", run.face);
        // Rich edit heights are in twips, twenty to a point, so 200 is ten points.
        EXPECT_EQ(200, run.height);
        EXPECT_EQ(238, run.charSet);
        EXPECT_EQ(0u, run.effects & (CFE_BOLD | CFE_UNDERLINE)) << run.text;
    }
    PARAFORMAT paragraph{};
    m_script.GetParaFormat(paragraph);
    ASSERT_EQ(32, paragraph.cTabCount);
    // The stops are evenly spaced: number i, counted from zero, lies at 288 * (i + 1) twips, which
    // puts the last of the 32 at 9216.
    EXPECT_EQ(288, paragraph.rgxTabs[0]);
    EXPECT_EQ(288 * 32, paragraph.rgxTabs[31]);
    // Change notifications are not in the mask after set-up, which is why the test of the common
    // control adds ENM_CHANGE itself.
    EXPECT_EQ(static_cast<DWORD>(ENM_CORRECTTEXT | ENM_SELCHANGE), m_script.GetEventMask());
}

TEST_F(CFilterScriptCtrlTest, APassKeepsTheSelectionAndLeavesAnotherWindowsLockAlone)
{
    m_script.SetWindowText("[a::b > 1] and [a::b < 5]");
    m_script.m_dataProvider.SetNames({"A::B"});
    // The range from 3 to 8 begins inside the name "a::b" and ends after it, so a pass that
    // selects text to format it must put back both ends. Respelling keeps the length, so the
    // positions still mean the same text.
    m_script.SetSel(3, 8);
    CWnd* ok = m_dialog.GetDlgItem(IDOK);
    // Windows lets just one window be locked at a time, so the button's lock makes any attempt to
    // lock another window fail.
    ASSERT_TRUE(::LockWindowUpdate(ok->GetSafeHwnd()));
    m_script.ColourScript();
    // This attempt must fail as long as the button holds the lock; if it succeeded, the pass would
    // have released a lock that was not its own.
    EXPECT_FALSE(::LockWindowUpdate(m_script.GetSafeHwnd())) << "the button's lock was taken away";
    ::LockWindowUpdate(nullptr);
    long start = 0;
    long end = 0;
    m_script.GetSel(start, end);
    EXPECT_EQ(3, start);
    EXPECT_EQ(8, end);
    EXPECT_EQ("[A::B > 1] And [A::B < 5]", Shown());
}

// Scripts made of the language's pieces in any letter case, junk, placeholders and bytes above 0x7F: colouring changes
// only the letter case of words, gives every byte exactly one colour of the six, leaves delimiters outside quoted
// strings plain, and a second pass changes nothing.
TEST_F(CFilterScriptCtrlTest, ColouringGeneratedScriptsKeepsTheTextAndColoursEveryByteOnce)
{
    // The space is listed twice so that it is drawn twice as often as another piece. With no
    // separator added between pieces, tokens also end up glued together.
    const std::vector<std::string> pieces = {"Hall::Count Inside",
                                             "hall::count inside",
                                             "Hall::Count Inside Left",
                                             "And",
                                             "oR",
                                             "not",
                                             "+",
                                             "-",
                                             "true",
                                             "FALSE",
                                             "12",
                                             "0.5",
                                             "1.2.3",
                                             "\"a b\"",
                                             "\"",
                                             "#####1#####",
                                             "x",
                                             "\xC3\xA9t\xC3\xA9",
                                             " ",
                                             " ",
                                             ",",
                                             "\t",
                                             "(",
                                             ")",
                                             "=",
                                             "<",
                                             ">",
                                             "[",
                                             "]",
                                             ":",
                                             "::",
                                             "\r\n"};
    m_script.m_dataProvider.SetNames({"Hall::Count Inside", "Hall::Count Inside Left"});
    // The fixed seed and the plain remainder used for each draw give the same scripts on every
    // run, so a failure can be repeated; the trace prints the script concerned.
    std::mt19937 random(20261227);
    for (int round = 0; round < 200; ++round) {
        std::string script;
        // From 0 to 39 pieces, so the empty script can occur too.
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i)
            script += pieces[random() % pieces.size()];
        SCOPED_TRACE(script);
        const std::string shown = Colour(script);
        // The window text has "\r\n" breaks like the script, whereas Shown has "\r" alone, so only
        // this form can be compared with the script byte by byte.
        CString text;
        m_script.GetWindowText(text);
        const std::string after(text.GetString());
        ASSERT_EQ(script.size(), after.size());
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (script[i] == after[i]) continue;
            // The cast keeps bytes above 0x7F from reaching toupper as negative numbers, for which
            // its behaviour is undefined.
            ASSERT_EQ(std::toupper(static_cast<unsigned char>(script[i])),
                      std::toupper(static_cast<unsigned char>(after[i])))
                << "at " << i;
        }

        const std::vector<RichEditRun> runs = RichEditRuns::Of(m_script);
        LONG next = 0;
        for (const RichEditRun& run : runs) {
            // Each run must start where the one before ended. Together with the total checked
            // after the loop, this rules out gaps, overlaps and bytes left out.
            EXPECT_EQ(next, run.start);
            next += static_cast<LONG>(run.text.size());
            EXPECT_EQ(0u, run.effects & (CFE_BOLD | CFE_UNDERLINE));
        }
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(next));
        const std::string colours = Colours(runs);
        EXPECT_EQ(std::string::npos, colours.find('?'));
        // A coloured delimiter can only be inside a name or a quoted string, which starts its stretch of one colour.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!IsDelimiter(shown[i]) || colours[i] == '.' || colours[i] == 'n') continue;
            // Walks back to the first byte of the same colour. In "\"a b\"" the space at 2 leads
            // back to the quote at 0, which is what makes a coloured space acceptable.
            std::size_t start = i;
            while (start > 0 && colours[start - 1] == colours[i])
                --start;
            EXPECT_EQ('"', shown[start]) << "delimiter at " << i;
        }

        m_script.ColourScript();
        // The second pass starts from text already respelled and must give equal runs, so
        // colouring again while the user types cannot make the text drift.
        EXPECT_EQ(runs, RichEditRuns::Of(m_script));
    }
}

TEST(CCommonFilterScriptCtrlTest, OnlyTheUsersChangesCount)
{
    UiDriver ui;
    CDialog dialog(ScriptTemplate);
    ASSERT_TRUE(dialog.Create(ScriptTemplate));
    CCommonFilterScriptCtrl script;
    ASSERT_TRUE(script.SubclassDlgItem(IDC_SCRIPT, &dialog));
    script.InitialiseFormat();
    // Turns change notifications on, so that the respelling by the pass could be mistaken for an
    // edit.
    script.SetEventMask(script.GetEventMask() | ENM_CHANGE);
    script.m_dataProvider.SetNames({"A::B"});
    script.SetWindowText("[a::b > 1]");
    // Clears the flag after the text is loaded, so whatever it shows from here on comes from the
    // pass or from the typing.
    script.SetChanged(false);
    script.ColourScript();
    EXPECT_EQ("[A::B > 1]",
              RichEditRuns::Of(script)[0].text + RichEditRuns::Of(script)[1].text + RichEditRuns::Of(script)[2].text);
    EXPECT_FALSE(script.IsChanged()) << "its own respelling is no change of the user's";
    // A space typed through the driver stands for the user's edit and must set the flag that the
    // pass left alone.
    DialogView(dialog).Type(IDC_SCRIPT, " ");
    EXPECT_TRUE(script.IsChanged());
}

} // namespace
