/*
 * Runs property sheets through a scripted user and checks which page callbacks run, in what order,
 * and what ends up in the page members. A test first gives the UI driver a handler for a caption,
 * then calls DoModal; the handler acts while the sheet is open and has to leave it closed, and the
 * result is checked after DoModal returns. The pages write their callbacks to one shared log,
 * which tests clear just before the step they examine. Later tests place the same sheet inside an
 * editor dialog, where it has neither buttons nor a modal loop.
 */
#include "platform/mfc/CPropertySheet.h"

#include "platform/mfc/CException.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/sheets/TestSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using namespace TestSheets;

constexpr const char* Caption = "Test Sheet";
// Has to match the text shown when the count field holds a number outside 0 to 100, because the
// expected message box is found by it.
constexpr const char* CountRangeMessage = "Please enter an integer between 0 and 100.";

// Counts a callback over all pages by the end of the log line: " OnOK" matches "Names OnOK" and
// "Notes OnOK" alike. The leading blank keeps the match to a whole callback name.
std::size_t CountEnding(const Log& log, const std::string& what)
{
    return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
        // The length is tested first because the unsigned subtraction would wrap for a shorter
        // line and compare would throw. For "Names OnOK" and " OnOK" the comparison starts at 10 -
        // 5 = 5.
        return line.size() >= what.size() && line.compare(line.size() - what.size(), what.size(), what) == 0;
    }));
}

// Gives screen coordinates, so windows with different parents can be compared directly.
RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Inheriting the scene lets the tests use ui, sheet, pages and log by name. Tests that need a new
// sheet for each row use plain TEST and build their own scene.
class CPropertySheetTest : public ::testing::Test, protected SheetScene<CPropertySheet>
{
protected:
    CPropertySheetTest() : SheetScene(Caption) {}
};

TEST_F(CPropertySheetTest, PagesGetTheirWindowsWhenFirstShownAndSwitchingLeavesTheOldPageFirst)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        EXPECT_EQ((std::vector<std::string>{"Names", "Options", "Notes"}), d.Tabs());
        EXPECT_EQ((Log{"Names OnInitDialog", "Names OnSetActive"}), log);
        EXPECT_TRUE(d.HasFocus(IDC_NAME));
        d.SetText(IDC_NAME, "Main gate");
        log.clear();
        d.SelectTab("Notes");
        // The old page is let go before the new one gets its window, so a page that refuses to
        // leave stops the switch before anything is created.
        EXPECT_EQ((Log{"Names OnKillActive", "Notes OnInitDialog", "Notes OnSetActive"}), log);
        EXPECT_EQ(2, d.SelectedTab());
        EXPECT_EQ(&pages.notes, sheet.GetActivePage());
        EXPECT_TRUE(d.IsVisible(IDC_NOTE));
        EXPECT_FALSE(d.IsVisible(IDC_NAME));
        // Options was passed over and not shown, so it still has no window.
        EXPECT_EQ(nullptr, pages.options.GetSafeHwnd());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    // Leaving the page saved it.
    EXPECT_EQ("Main gate", pages.names.m_text);
}

TEST_F(CPropertySheetTest, ClickingATabTakesTheFocusBeforeThePageIsAskedToLetGo)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.SetText(IDC_NAME, "Main gate");
        // Taken before the switch, to compare with the focus window the page noted when it was
        // asked to let go.
        const HWND edit = d.Control(IDC_NAME);
        d.SelectTab("Notes");
        // The field's own focus-loss handling (finishing its edit) has run when the page is asked.
        EXPECT_NE(nullptr, pages.names.m_focusAtKillActive);
        EXPECT_NE(edit, pages.names.m_focusAtKillActive);
        d.Cancel();
    });
    sheet.DoModal();
}

TEST_F(CPropertySheetTest, ShowingAPageAgainReloadsItsControls)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.SelectTab("Notes");
        // Has to follow the switch to Notes: leaving Names copies its controls into the members
        // and would overwrite a text set earlier.
        pages.names.m_text = "Set while hidden";
        d.SelectTab("Names");
        EXPECT_EQ("Set while hidden", d.Text(IDC_NAME));
        d.Cancel();
    });
    sheet.DoModal();
}

TEST(CPropertySheetValidationTest, APageWhoseExchangeFailsKeepsItsTabAndTheSheetOpen)
{
    // One way of leaving the page; each of them has to run the page's exchange first.
    struct LeaveCase
    {
        const char* label;
        bool changeFirst; // Apply is offered only once a page reported a change
        std::function<void(DialogView&)> leave;
    };
    const LeaveCase cases[] = {
        {"another tab", false, [](DialogView& d) { d.SelectTab("Notes"); }},
        {"OK", false, [](DialogView& d) { d.Ok(); }},
        {"Enter", false, [](DialogView& d) { d.PressKey(VK_RETURN); }},
        {"Apply", true, [](DialogView& d) { d.Apply(); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new scene for each row, so pages, log and sheet carry nothing over from the row
        // before.
        SheetScene<CPropertySheet> s(Caption);
        s.ui.OnDialog(Caption, [&](DialogView& d) {
            // Checking the option enables Apply. The way back to Names is needed because the bad
            // count is typed there and tab 0 is expected to stay in front.
            if (c.changeFirst) {
                d.SelectTab("Options");
                d.Check(IDC_OPTION);
                d.SelectTab("Names");
            }
            d.SetText(IDC_COUNT, "500");
            // Expected before the page is left, because the box comes up during that call.
            s.ui.ExpectMessageBox(CountRangeMessage).Flags(MB_OK | MB_ICONEXCLAMATION);
            c.leave(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(0, d.SelectedTab());
            EXPECT_TRUE(d.IsVisible(IDC_COUNT));
            EXPECT_TRUE(d.HasFocus(IDC_COUNT));
            // The failed exchange stops the sheet before any page's OnOK, so no page is applied
            // while another is invalid.
            EXPECT_EQ(0u, CountEnding(s.log, " OnOK"));
            // A valid count lets OK close the sheet; without it DoModal would not return IDOK.
            d.SetText(IDC_COUNT, "50");
            d.Ok();
        });
        EXPECT_EQ(IDOK, s.sheet.DoModal());
        EXPECT_EQ(50, s.pages.names.m_count);
    }
}

TEST_F(CPropertySheetTest, OkLeavesTheActivePageThenRunsOnOkOfEveryPageWithAWindowInPageOrder)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.SetText(IDC_COUNT, "12");
        d.SelectTab("Notes");
        d.SetText(IDC_NOTE, "north side");
        log.clear();
        d.Ok();
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    // Only Notes, the active page, is asked to let go, as Names was left at the switch. Options
    // has no window and gets no OnOK.
    EXPECT_EQ((Log{"Notes OnKillActive", "Names OnOK", "Notes OnOK"}), log);
    // Stored when Names was left for Notes, not by the OK.
    EXPECT_EQ(12, pages.names.m_count);
    EXPECT_EQ("north side", pages.notes.m_note);
}

TEST_F(CPropertySheetTest, EveryWayOfCancellingAsksTheActivePageThenResetsThePagesWithWindows)
{
    struct CancelCase
    {
        const char* label;
        std::function<void(DialogView&)> cancel;
    };
    const CancelCase cases[] = {
        {"Cancel button", [](DialogView& d) { d.Cancel(); }},
        {"Escape", [](DialogView& d) { d.PressKey(VK_ESCAPE); }},
        {"close box", [](DialogView& d) { d.Close(); }},
    };
    // One sheet is run three times, so this also checks that it can be shown again after a cancel.
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.label);
        ui.OnDialog(Caption, [&](DialogView& d) {
            d.SelectTab("Notes");
            d.SetText(IDC_NOTE, "typed, then cancelled");
            // Drops the entries of the switch and of earlier rows, so that only the cancelling is
            // compared.
            log.clear();
            c.cancel(d);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(IDCANCEL, sheet.DoModal());
        // Only the active page is queried, but each page with a window is then reset, in page
        // order.
        EXPECT_EQ((Log{"Notes OnQueryCancel", "Names OnCancel", "Notes OnCancel"}), log);
        // Cancelling does not run the exchange, so the typed text does not reach the member.
        EXPECT_EQ("", pages.notes.m_note);
    }
}

TEST_F(CPropertySheetTest, APageThatRefusesToBeCancelledKeepsTheSheetOpen)
{
    pages.names.m_refuseCancel = true;
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.Cancel();
        EXPECT_TRUE(d.IsOpen());
        // A refusal comes before any reset: no page has seen OnCancel, so the user's entries are
        // still intact.
        EXPECT_EQ(0u, CountEnding(log, " OnCancel"));
        // The refusal is withdrawn so that the second Cancel can end the modal loop.
        pages.names.m_refuseCancel = false;
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST_F(CPropertySheetTest, APageThatRefusesToShowLeavesThePageBeforeItInFront)
{
    pages.options.m_refuseActivation = true;
    ui.OnDialog(Caption, [&](DialogView& d) {
        log.clear();
        d.SelectTab("Options");
        // The refusal comes from OnSetActive, after Names was left and Options got its window.
        // Names is therefore activated a second time, and a page's OnSetActive has to cope with
        // being called again without a new OnInitDialog.
        EXPECT_EQ((Log{"Names OnKillActive", "Options OnInitDialog", "Options OnSetActive", "Names OnSetActive"}), log);
        EXPECT_EQ(0, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_NAME));
        EXPECT_FALSE(d.IsVisible(IDC_OPTION));
        d.Cancel();
    });
    sheet.DoModal();
}

TEST_F(CPropertySheetTest, ApplyIsOfferedOnceAPageHasChangesAndAppliesWithoutClosing)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        d.SelectTab("Options");
        d.Check(IDC_OPTION);
        EXPECT_TRUE(d.IsEnabled(ID_APPLY_NOW));
        log.clear();
        d.Apply();
        // Follows the path of OK, with the active page let go and then OnOK for the pages with
        // windows, but ends by activating the page again because the sheet stays open.
        EXPECT_EQ((Log{"Options OnKillActive", "Names OnOK", "Options OnOK", "Options OnSetActive"}), log);
        EXPECT_TRUE(d.IsOpen());
        // Applying clears the reported change, so the button is off until a page reports another.
        EXPECT_FALSE(d.IsEnabled(ID_APPLY_NOW));
        EXPECT_EQ(BST_CHECKED, pages.options.m_option);
        d.Cancel();
    });
    // Cancelling after Apply still returns IDCANCEL, so a caller cannot take that result to mean
    // that nothing was applied.
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST(CPropertySheetButtonsTest, TheHeaderAndPageFlagsDecideApplyAndHelp)
{
    // One combination of flags. "help" says whether the button exists, "helpEnabled" whether it
    // can be used on the page shown.
    struct FlagsCase
    {
        const char* label;
        DWORD sheetFlags;
        DWORD pageFlags;
        bool apply;
        bool help;
        bool helpEnabled;
    };
    // The sheet's flag decides whether Help exists and the page's flag whether it is enabled. In
    // the third row the page has help, but the sheet does not, so there is no button.
    const FlagsCase cases[] = {
        {"as constructed", PSH_HASHELP, PSP_HASHELP, true, true, true},
        {"no Apply", PSH_HASHELP | PSH_NOAPPLYNOW, PSP_HASHELP, false, true, true},
        {"no help", PSH_DEFAULT, PSP_HASHELP, true, false, false},
        {"a page without help", PSH_HASHELP, PSP_DEFAULT, true, true, false},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.label);
        SheetScene<CPropertySheet> s(Caption);
        // The constructed defaults are checked before they are replaced; the new flags have to be
        // in place before DoModal creates the buttons.
        EXPECT_EQ(PSH_HASHELP, s.sheet.m_psh.dwFlags);
        EXPECT_EQ(PSP_HASHELP, s.pages.names.m_psp.dwFlags);
        s.sheet.m_psh.dwFlags = c.sheetFlags;
        s.pages.names.m_psp.dwFlags = c.pageFlags;
        s.ui.OnDialog(Caption, [&](DialogView& d) {
            EXPECT_TRUE(d.Has(IDOK));
            EXPECT_TRUE(d.Has(IDCANCEL));
            EXPECT_EQ(c.apply, d.Has(ID_APPLY_NOW));
            EXPECT_EQ(c.help, d.Has(IDHELP));
            // A button that does not exist has no state to ask for.
            if (c.help) {
                EXPECT_EQ(c.helpEnabled, d.IsEnabled(IDHELP));
            }
            if (c.helpEnabled) {
                d.Click(IDHELP);
                EXPECT_EQ("Names OnHelp", s.log.back());
            }
            d.Cancel();
        });
        s.sheet.DoModal();
    }
}

// Records each OK command before the sheet's own routing and can hold it, as an editor's sheet does while a page
// has unfinished work.
class HoldingSheet : public CPropertySheet
{
public:
    using CPropertySheet::CPropertySheet;

    // Starts on, so the first press is held and the test can look at the sheet before letting the
    // second one through.
    bool m_hold = true;
    int m_okCommands = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The framework also calls this with a pHandlerInfo merely to find out whether a handler
        // exists; such queries must be neither counted nor held. Returning TRUE reports the
        // command as handled, so the base class does not see it and the sheet stays open.
        if (nID == IDOK && nCode == CN_COMMAND && pHandlerInfo == nullptr) {
            ++m_okCommands;
            if (m_hold) return TRUE;
        }
        return CPropertySheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

TEST(CPropertySheetCommandTest, EveryWayOfPressingOkReachesTheSheetAsTheOkCommand)
{
    // The action gets the sheet as well as the view because PressButton is called on the sheet
    // itself.
    struct PressCase
    {
        const char* label;
        std::function<void(DialogView&, CPropertySheet&)> press;
    };
    const PressCase cases[] = {
        {"OK button", [](DialogView& d, CPropertySheet&) { d.Ok(); }},
        {"Enter", [](DialogView& d, CPropertySheet&) { d.PressKey(VK_RETURN); }},
        {"PressButton", [](DialogView&, CPropertySheet& sheet) { sheet.PressButton(PSBTN_OK); }},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.label);
        SheetScene<HoldingSheet> s(Caption);
        s.ui.OnDialog(Caption, [&](DialogView& d) {
            c.press(d, s.sheet);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(1, s.sheet.m_okCommands);
            // A held command must not have touched the pages: the active one has not even been
            // asked to let go.
            EXPECT_EQ(0u, CountEnding(s.log, " OnKillActive"));
            s.sheet.m_hold = false;
            c.press(d, s.sheet);
        });
        EXPECT_EQ(IDOK, s.sheet.DoModal());
        // One command for each press. A way of pressing that went round OnCmdMsg would leave this
        // too low, and one sent twice would make it too high.
        EXPECT_EQ(2, s.sheet.m_okCommands);
    }
}

TEST_F(CPropertySheetTest, PressButtonPressesOnlyButtonsThatAreThereAndEnabled)
{
    // Takes the Apply button away, so the first press below aims at a button that does not exist.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    ui.OnDialog(Caption, [&](DialogView& d) {
        log.clear();
        sheet.PressButton(PSBTN_APPLYNOW);
        // Turns OK into Close and disables Cancel, which gives the second case: a button that
        // exists but is disabled.
        pages.names.CancelToClose();
        EXPECT_EQ("Close", d.Text(IDOK));
        EXPECT_FALSE(d.IsEnabled(IDCANCEL));
        sheet.PressButton(PSBTN_CANCEL);
        EXPECT_TRUE(d.IsOpen());
        // Neither press reached a page.
        EXPECT_TRUE(log.empty());
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
}

TEST(CPropertySheetConstructionTest, EachFormGivesItsCaptionAndShowsTheChosenPageFirst)
{
    using Scene = std::optional<SheetScene<CPropertySheet>>;
    // One constructor form. The scene is an optional because each row builds it with different
    // arguments, in place.
    struct FormCase
    {
        const char* label;
        std::function<void(Scene&)> make;
        const char* caption;
        int firstPage;
    };
    // The last argument is the index of the page to show first: 2 opens on the third tab. Without
    // arguments the caption is empty and the first page is shown.
    const FormCase cases[] = {
        {"caption id", [](Scene& s) { s.emplace(SheetCaptionString, nullptr, 2u); }, "Sheet From Resources", 2},
        {"caption text", [](Scene& s) { s.emplace("Typed Caption", nullptr, 1u); }, "Typed Caption", 1},
        {"no arguments", [](Scene& s) { s.emplace(); }, "", 0},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.label);
        Scene s;
        c.make(s);
        EXPECT_EQ(c.firstPage, s->sheet.GetActiveIndex());
        s->ui.OnDialog(c.caption, [&](DialogView& d) {
            EXPECT_EQ(c.caption, d.Caption());
            EXPECT_EQ(c.firstPage, d.SelectedTab());
            // Only the chosen page gets a window; starting on a later tab does not first create
            // page 0.
            EXPECT_EQ(1u, CountEnding(s->log, " OnInitDialog"));
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, s->sheet.DoModal());
    }
}

TEST_F(CPropertySheetTest, PagesAreKeptInOrderAndAnIndexOutsideThemIsAnInvalidArgument)
{
    // The sheet is not shown in this test: the list of pages and the active index work without a
    // window.
    EXPECT_EQ(3, sheet.GetPageCount());
    EXPECT_EQ(&pages.options, sheet.GetPage(1));
    EXPECT_EQ(2, sheet.GetPageIndex(&pages.notes));
    // The two values just outside the valid range of 0 to 2.
    for (const int index : {-1, 3}) {
        SCOPED_TRACE(index);
        bool thrown = false;
        // The framework throws exceptions as pointers, so the handler has to release the object
        // through Delete().
        try {
            sheet.GetPage(index);
        } catch (CInvalidArgException* error) {
            thrown = true;
            error->Delete();
        }
        EXPECT_TRUE(thrown);
    }
    Log other;
    NotesPage outsider(other);
    EXPECT_EQ(-1, sheet.GetPageIndex(&outsider));
    // A page that is not in the sheet is refused with FALSE, not with an exception as a bad index
    // to GetPage is.
    EXPECT_FALSE(sheet.SetActivePage(&outsider));
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(&pages.notes, sheet.GetActivePage());
    // The tab control exists only while the sheet has a window.
    EXPECT_EQ(nullptr, sheet.GetTabControl());
}

TEST_F(CPropertySheetTest, PagesAddedOrRemovedWhileTheSheetShowsGainOrLoseTheirTabsAtOnce)
{
    Log extraLog;
    NotesPage extra(extraLog);
    ui.OnDialog(Caption, [&](DialogView& d) {
        // Kept from before the removal, as the page can no longer be asked for its old window
        // afterwards.
        const HWND names = pages.names.GetSafeHwnd();
        sheet.RemovePage(&pages.names);
        EXPECT_FALSE(IsWindow(names));
        EXPECT_EQ((std::vector<std::string>{"Options", "Notes"}), d.Tabs());
        // The removed page was the active one, so Options moves up to index 0 and is shown in its
        // place.
        EXPECT_EQ(0, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_OPTION));
        // A page added again goes to the end and does not return to its old position.
        sheet.AddPage(&pages.names);
        EXPECT_EQ((std::vector<std::string>{"Options", "Notes", "Names"}), d.Tabs());
        d.SelectTab("Names");
        EXPECT_TRUE(d.IsVisible(IDC_NAME));
        d.Cancel();
    });
    sheet.DoModal();
}

TEST_F(CPropertySheetTest, TheSheetFitsItsLargestPageInsideTheTabsWithTheButtonsInARowBelow)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        const RECT tabs = WindowRect(d.Control(AFX_IDC_TAB_CONTROL));
        // The largest templates are 200 dialog units wide and 120 high: 400 by 240 pixels with the default base units.
        // The row of buttons may make the sheet wider.
        const RECT page = WindowRect(pages.names.GetSafeHwnd());
        EXPECT_GE(page.right - page.left, 400);
        EXPECT_EQ(240, page.bottom - page.top);
        EXPECT_TRUE(page.left > tabs.left && page.right < tabs.right && page.top > tabs.top &&
                    page.bottom < tabs.bottom);
        // The client rectangle starts out relative to the sheet's own window. Mapping its two
        // corners to the screen makes it comparable with the button rectangles.
        RECT client{};
        GetClientRect(d.Window(), &client);
        MapWindowPoints(d.Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        // Moves along the row: each button has to start to the right of the edge kept here, which
        // then becomes its own right edge. This checks both the order and that no two buttons
        // overlap.
        LONG left = client.left;
        for (const int id : {IDOK, IDCANCEL, static_cast<int>(ID_APPLY_NOW), IDHELP}) {
            SCOPED_TRACE(id);
            const RECT button = WindowRect(d.Control(id));
            EXPECT_GT(button.top, tabs.bottom);
            EXPECT_LE(button.bottom, client.bottom);
            EXPECT_GT(button.left, left);
            left = button.right;
        }
        EXPECT_LE(left, client.right);
        d.Cancel();
    });
    sheet.DoModal();
}

// An editor dialog with the sheet embedded in it.
class EmbeddedSheetTest : public ::testing::Test, protected SheetScene<CPropertySheet>
{
protected:
    // Refers to the sheet of the base class, which is built before this member and destroyed after
    // it.
    EditorDialog editor{sheet};
};

TEST_F(EmbeddedSheetTest, ShowsItsPagesInsideTheDialogWithoutButtonsOrAModalLoopOfItsOwn)
{
    // The only handler is the editor's: a modal loop of the sheet would be a window nobody expects.
    ui.OnDialog(EditorTemplate, [&](DialogView& d) {
        EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
        EXPECT_TRUE(IsChild(d.Window(), sheet.GetSafeHwnd()));
        EXPECT_EQ((std::vector<std::string>{"Names", "Options", "Notes"}), d.Tabs());
        EXPECT_FALSE(d.Has(ID_APPLY_NOW));
        EXPECT_FALSE(d.Has(IDHELP));
        d.SetText(IDC_COUNT, "42");
        d.SelectTab("Options");
        EXPECT_TRUE(d.IsVisible(IDC_OPTION));
        EXPECT_FALSE(d.IsVisible(IDC_COUNT));
        d.Ok();
    });
    EXPECT_EQ(IDOK, editor.DoModal());
    // Saved when Names was left for Options, before the editor's OK.
    EXPECT_EQ(42, pages.names.m_count);
    // The editor's OK is not the sheet's: no page was applied.
    EXPECT_EQ((Log{"Names OnInitDialog", "Names OnSetActive", "Names OnKillActive", "Options OnInitDialog",
                   "Options OnSetActive"}),
              log);
}

TEST_F(EmbeddedSheetTest, ActivatingEachPageOnceGivesEveryPageAWindowAndTheFirstComesBack)
{
    ui.OnDialog(EditorTemplate, [&](DialogView& d) {
        const int previous = sheet.GetActiveIndex();
        // A page gets its window only when first shown, so a dialog that needs every page's
        // controls can step through them once and then go back.
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            EXPECT_TRUE(sheet.SetActivePage(i));
        EXPECT_TRUE(sheet.SetActivePage(previous));
        // The casts give the list one element type, since the pages are of three different
        // classes.
        for (const CPropertyPage* page :
             {static_cast<CPropertyPage*>(&pages.names), static_cast<CPropertyPage*>(&pages.options),
              static_cast<CPropertyPage*>(&pages.notes)})
            EXPECT_NE(nullptr, page->GetSafeHwnd());
        // Sent once every page has a window; it must leave the first page in front.
        EXPECT_EQ(TRUE, sheet.SendMessage(PSM_RECALCPAGESIZES));
        EXPECT_EQ(0, d.SelectedTab());
        EXPECT_TRUE(d.IsVisible(IDC_NAME));
        EXPECT_FALSE(d.IsVisible(IDC_NOTE));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, editor.DoModal());
}

} // namespace

namespace {

TEST(SheetControlLookupTest, AnIdTwoPagesShareMeansTheControlOnThePageShown)
{
    UiDriver ui;
    Log log;
    // Declared before the sheet, so the pages still exist when the sheet is destroyed.
    NamesPage first(log), second(log);
    CPropertySheet sheet("Twin Pages");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ui.OnDialog("Twin Pages", [&](DialogView& d) {
        d.SetText(IDC_NAME, "First");
        // Chosen by index because both tabs come from the same page class.
        d.SelectTab(1);
        // The same id now has to reach the second page's field; if the first match were taken,
        // first.m_text would end as "Second".
        d.SetText(IDC_NAME, "Second");
        d.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ("First", first.m_text);
    EXPECT_EQ("Second", second.m_text);
}

} // namespace
