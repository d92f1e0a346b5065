/*
 * Runs dialogs through their whole life: loading, keyboard and mouse input, validation, nested
 * boxes and dialogs, timers and closing. A modal test hands the driver a script for a template,
 * then calls DoModal, which runs the script from inside the modal loop and returns the dialog's
 * result. Expected message boxes and nested dialogs must be registered before the input that opens
 * them. What the user did is checked inside the script through the view, and what was saved is
 * checked on the dialog object after DoModal returns.
 */
#include "platform/mfc/CDialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/ModalLoop.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace TestDialogs;

// Remembers what OnInitDialog found and whether the window went away with the dialog.
class WatchedDialog : public NumberDialog
{
public:
    // A copy of the handle, since the dialog's own is null again once DoModal returns; the copy
    // can still be asked whether the window exists.
    HWND m_window = nullptr;
    std::string m_valueAtInit;

protected:
    BOOL OnInitDialog() override
    {
        // The base class has to run first: it loads the controls that are read below.
        const BOOL result = NumberDialog::OnInitDialog();
        m_window = m_hWnd;
        // Read from the control rather than from the member, so the value proves that the exchange
        // reached the window.
        GetDlgItemText(IDC_VALUE, m_text);
        m_valueAtInit = m_text.GetString();
        return result;
    }

private:
    CString m_text;
};

TEST(CDialogWithoutDriverTest, DoModalBuildsTheDialogAndCancelsIt)
{
    WatchedDialog dialog;
    // With no driver in the test there is nobody to answer, and DoModal comes back with IDCANCEL
    // instead of waiting.
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("7", dialog.m_valueAtInit);
    EXPECT_NE(nullptr, dialog.m_window);
    EXPECT_FALSE(IsWindow(dialog.m_window));
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
}

// Writes down the modal loop's steps as the dialog sees them.
class StepsDialog : public NumberDialog
{
public:
    std::vector<std::string> m_steps;

protected:
    BOOL OnInitDialog() override
    {
        m_steps.push_back("init");
        return NumberDialog::OnInitDialog();
    }
    afx_msg void OnShowWindow(BOOL bShow, UINT) { m_steps.push_back(bShow ? "show" : "hide"); }
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        // Zero tells the modal loop that no idle work is left, so it waits for input. A nonzero
        // answer would bring further kicks and lengthen the list.
        m_steps.push_back("kick idle");
        return FALSE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StepsDialog, NumberDialog)
ON_WM_SHOWWINDOW()
ON_MESSAGE(WM_KICKIDLE, &StepsDialog::OnKickIdle)
END_MESSAGE_MAP()

TEST(CDialogModalLoopTest, TheDialogShowsOnceInitialisedAndIsKickedBeforeTheDriverActs)
{
    UiDriver ui;
    StepsDialog dialog;
    // The script's first check sees three steps already noted, so the driver acts after the first
    // idle kick and not while the dialog is still being built.
    ui.OnDialog(NumberTemplate, [&](DialogView& d) {
        EXPECT_EQ((std::vector<std::string>{"init", "show", "kick idle"}), dialog.m_steps);
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The click's press and release are two inputs: the loop falls idle between them.
    EXPECT_EQ((std::vector<std::string>{"init", "show", "kick idle", "kick idle", "hide"}), dialog.m_steps);
}

TEST(CDialogWithoutDriverTest, UnknownTemplateIsRefused)
{
    // The constructor accepts an id without a template; the refusal comes from DoModal.
    CDialog dialog(64999);
    EXPECT_THROW(dialog.DoModal(), std::invalid_argument);
}

class CDialogTest : public ::testing::Test
{
protected:
    // Declared ahead of the dialog, so it is destroyed after it.
    UiDriver ui;
    NumberDialog dialog;
};

TEST_F(CDialogTest, OutOfRangeNumberKeepsTheDialogOpenWithTheFocusOnIt)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        d.SetText(IDC_VALUE, "150");
        // Set up before Ok, because the box opens and is answered while the click is still being
        // handled.
        ui.ExpectMessageBox("Please enter an integer between 0 and 100.")
            .Caption("KivoraUI")
            .Flags(MB_OK | MB_ICONEXCLAMATION);
        d.Ok();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_TRUE(d.HasFocus(IDC_VALUE));
        // All three characters of "150" are selected, so the next typing would replace the bad
        // number.
        EXPECT_EQ(std::make_pair(0, 3), d.Selection(IDC_VALUE));
        d.SetText(IDC_VALUE, "42");
        d.Ok();
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(42, dialog.m_value);
    // The second Ok, with 42 in range, added no box.
    EXPECT_EQ(1u, ui.MessageBoxes().size());
}

TEST_F(CDialogTest, OkSavesEveryControlAndEveryWayOfCancellingNone)
{
    // Each case ends the dialog in its own way after the same edits, and the expected result also
    // decides whether those edits must have been saved.
    struct EndCase
    {
        const char* label;
        std::function<void(DialogView&)> end;
        INT_PTR result;
    };
    const EndCase cases[] = {
        {"OK button", [](DialogView& d) { d.Ok(); }, IDOK},
        {"Enter", [](DialogView& d) { d.PressKey(VK_RETURN); }, IDOK},
        {"Cancel button", [](DialogView& d) { d.Cancel(); }, IDCANCEL},
        {"Escape", [](DialogView& d) { d.PressKey(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](DialogView& d) { d.Close(); }, IDCANCEL},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new dialog for each case, so values saved by an earlier one cannot pass for this
        // one's.
        NumberDialog edited;
        ui.OnDialog(NumberTemplate, [&](DialogView& d) {
            d.SetText(IDC_VALUE, "55");
            d.SetText(IDC_NAME, "Exit 3");
            d.Click("Right");
            d.Check("Verbose");
            c.end(d);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(c.result, edited.DoModal());
        // Saving turns 7 into 55, "Gate" into "Exit 3", the radio choice from index 1 to 2 and the
        // check box on. After a cancel the four members must still hold their first values.
        const bool saved = c.result == IDOK;
        EXPECT_EQ(saved ? 55 : 7, edited.m_value);
        EXPECT_EQ(CString(saved ? "Exit 3" : "Gate"), edited.m_name);
        EXPECT_EQ(saved ? 2 : 1, edited.m_side);
        EXPECT_EQ(saved ? BST_CHECKED : BST_UNCHECKED, edited.m_verbose);
    }
}

TEST_F(CDialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultButton)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        // This click uses up the box expected before DoModal, answered IDNO. The expectation on
        // the next line is for the Enter that follows it.
        d.Click(IDC_ASK);
        ui.ExpectMessageBox("Really?").Answer(IDYES);
        // The clicked button still has the focus, so Enter presses it again instead of OK and the
        // dialog stays open.
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.IsOpen());
        d.SetText(IDC_VALUE, "55");
        // The focus has moved to the edit, which is no push button, so Enter now goes to the
        // default, OK.
        d.PressKey(VK_RETURN);
        EXPECT_FALSE(d.IsOpen());
    });
    ui.ExpectMessageBox("Really?").Answer(IDNO);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(55, dialog.m_value);
    ASSERT_EQ(2u, ui.MessageBoxes().size());
    // The last answer stands: IDNO from the click was overwritten by IDYES from Enter.
    EXPECT_EQ(IDYES, dialog.m_askAnswer);
}

TEST_F(CDialogTest, CancelMadeTheDefaultButtonTakesEnter)
{
    // Set before DoModal, so it is in place when the dialog starts up.
    dialog.m_cancelIsDefault = true;
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        // The low word holds the default button's id and the high word the mark that there is one.
        EXPECT_EQ(static_cast<DWORD>(MAKELONG(IDCANCEL, DC_HASDEFID)), dialog.GetDefID());
        // The button type is a number in the low style bits, not a set of flags, so it is masked
        // out before the comparison. OK must have lost the default look when Cancel gained it.
        EXPECT_EQ(BS_PUSHBUTTON, GetWindowLong(d.Control(IDOK), GWL_STYLE) & BS_TYPEMASK);
        EXPECT_EQ(BS_DEFPUSHBUTTON, GetWindowLong(d.Control(IDCANCEL), GWL_STYLE) & BS_TYPEMASK);
        d.SetText(IDC_VALUE, "55");
        d.PressKey(VK_RETURN);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(7, dialog.m_value);
}

TEST_F(CDialogTest, DisabledDefaultButtonIgnoresEnter)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        ::EnableWindow(d.Control(IDOK), FALSE);
        d.PressKey(VK_RETURN);
        EXPECT_TRUE(d.IsOpen());
        // Exactly one plain beep: the key is refused audibly and Enter does not move on to another
        // button.
        EXPECT_EQ(std::vector<UINT>{MB_OK}, ui.Beeps());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CDialogTest, NestedMessageBoxIsAnsweredByTheScript)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        ui.ExpectMessageBox("Really?").Caption("Ask").Flags(MB_YESNO | MB_ICONQUESTION).Answer(IDNO);
        d.Click("Ask...");
        // Click returns after the nested box has been answered, so the answer can be read straight
        // away.
        EXPECT_EQ(IDNO, dialog.m_askAnswer);
        EXPECT_TRUE(d.IsOpen());
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

TEST_F(CDialogTest, NestedDialogRunsOverItsDisabledOwner)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& outer) {
        // Registered inside the outer script but before the click that opens the inner dialog.
        ui.OnDialog(DetailsTemplate, [&](DialogView& details) {
            EXPECT_FALSE(IsWindowEnabled(outer.Window()));
            // The line feed typed here is stored as a carriage return and line feed, the line
            // ending of edit controls.
            details.Type(IDC_NOTE, "two\nlines");
            EXPECT_EQ("two\r\nlines", details.Text(IDC_NOTE));
            EXPECT_EQ(outer.Window(), GetParent(details.Window()));
            details.Ok();
        });
        outer.Click(IDC_DETAILS);
        EXPECT_EQ(IDOK, dialog.m_detailsResult);
        // The owner must be enabled again and have its focus back on the button that opened the
        // inner dialog.
        EXPECT_TRUE(IsWindowEnabled(outer.Window()));
        EXPECT_TRUE(outer.HasFocus(IDC_DETAILS));
        outer.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(CDialogTest, TabVisitsTheTabStopsInOrderAndEntersARadioGroupAtItsChoice)
{
    ui.OnDialog(NumberTemplate, [](DialogView& d) {
        // The first tab stop has the focus, its text selected, as when tabbing into it.
        EXPECT_TRUE(d.HasFocus(IDC_VALUE));
        EXPECT_EQ(std::make_pair(0, 1), d.Selection(IDC_VALUE));
        // Eight presses make a full round from the value edit back to itself. The radio group
        // counts as one stop, entered at Middle because that is the checked button.
        const int forward[] = {IDC_NAME, IDC_MIDDLE, IDC_VERBOSE, IDC_ASK, IDC_DETAILS, IDOK, IDCANCEL, IDC_VALUE};
        for (const int id : forward) {
            d.PressKey(VK_TAB);
            EXPECT_TRUE(d.HasFocus(id)) << "expected " << id << "\n" << d.Dump();
        }
        d.PressKey(VK_TAB, WithShift);
        EXPECT_TRUE(d.HasFocus(IDCANCEL));
        ::EnableWindow(d.Control(IDC_ASK), FALSE);
        // Puts the focus just before the disabled button, so the next Tab has to skip it and land
        // on Details.
        d.Click(IDC_VERBOSE);
        d.PressKey(VK_TAB);
        EXPECT_TRUE(d.HasFocus(IDC_DETAILS));
        d.Cancel();
    });
    dialog.DoModal();
}

TEST_F(CDialogTest, ControlNotificationsAreHeldBackWhileTheExchangeRuns)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        // Loading 7 into the edit in OnInitDialog did not count as a change.
        EXPECT_EQ(0, dialog.m_valueChanges);
        d.SetText(IDC_VALUE, "12");
        // Replacing 7 with 12 as a user counts two changes. The count must still be 2 after
        // UpdateData(FALSE) has written 99 into the same edit.
        EXPECT_EQ(2, dialog.m_valueChanges);
        dialog.m_value = 99;
        EXPECT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ("99", d.Text(IDC_VALUE));
        EXPECT_EQ(2, dialog.m_valueChanges);
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // Ok reads the edit back, so the 99 loaded by the program is what gets saved.
    EXPECT_EQ(99, dialog.m_value);
}

TEST_F(CDialogTest, FailedLoadInOnInitDialogEndsTheDialogWithMinusOne)
{
    class FailingLoad : public NumberDialog
    {
    protected:
        void DoDataExchange(CDataExchange* pDX) override
        {
            NumberDialog::DoDataExchange(pDX);
            // Fails on loading alone, after the base class has exchanged its controls. The failure
            // leaves the exchange by an exception, which must end as a result of -1 and without a
            // message box.
            if (!pDX->m_bSaveAndValidate) pDX->Fail();
        }
    } failing;
    EXPECT_EQ(-1, failing.DoModal());
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(CDialogTest, TimersRunOnTheVirtualClockWhileTheDialogWaits)
{
    // The clock moves when the test advances it, so the counts do not depend on real time.
    dialog.m_tickEvery = 1000;
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        ui.AdvanceClock(999);
        EXPECT_EQ(0, dialog.m_ticks);
        ui.AdvanceClock(1);
        EXPECT_EQ(1, dialog.m_ticks);
        // The clock now stands at 999 + 1 + 2500 = 3500, past the ticks due at 1000, 2000 and
        // 3000. One big step must therefore deliver two ticks, not one.
        ui.AdvanceClock(2500);
        EXPECT_EQ(3, dialog.m_ticks);
        d.Cancel();
    });
    dialog.DoModal();
}

TEST_F(CDialogTest, TemplateRectanglesAreDialogUnitsOfTheBaseUnits)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        // The value edit lies at (50, 7) and measures 60 x 14 dialog units; a unit is 8 / 4 by 16 / 8 pixels.
        RECT edit{};
        GetWindowRect(d.Control(IDC_VALUE), &edit);
        // GetWindowRect answers in screen coordinates, while the template places controls relative
        // to the dialog's client area.
        dialog.ScreenToClient(&edit);
        EXPECT_EQ(100, edit.left);
        EXPECT_EQ(14, edit.top);
        EXPECT_EQ(120, edit.right - edit.left);
        EXPECT_EQ(28, edit.bottom - edit.top);
        RECT client{};
        dialog.GetClientRect(&client);
        EXPECT_EQ(400, client.right);
        EXPECT_EQ(240, client.bottom);
        // Horizontal values double by 8 / 4 and vertical ones by 16 / 8, so (1, 2, 5, 10) becomes
        // (2, 4, 10, 20).
        RECT units{1, 2, 5, 10};
        dialog.MapDialogRect(&units);
        EXPECT_EQ(2, units.left);
        EXPECT_EQ(4, units.top);
        EXPECT_EQ(10, units.right);
        EXPECT_EQ(20, units.bottom);
        d.Cancel();
    });
    dialog.DoModal();
}

TEST_F(CDialogTest, RadioButtonsByIdRange)
{
    ui.OnDialog(NumberTemplate, [this](DialogView& d) {
        EXPECT_EQ(IDC_MIDDLE, dialog.GetCheckedRadioButton(IDC_LEFT, IDC_RIGHT));
        // Checking one button of the range unchecks the others, so Middle goes off without a call
        // of its own. The saved index is then 2, counted from Left as 0.
        dialog.CheckRadioButton(IDC_LEFT, IDC_RIGHT, IDC_RIGHT);
        EXPECT_FALSE(d.IsChecked(IDC_MIDDLE));
        EXPECT_TRUE(d.IsChecked(IDC_RIGHT));
        dialog.CheckDlgButton(IDC_VERBOSE, BST_CHECKED);
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dialog.IsDlgButtonChecked(IDC_VERBOSE));
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(2, dialog.m_side);
    EXPECT_EQ(BST_CHECKED, dialog.m_verbose);
}

TEST(CDialogModelessTest, ModelessDialogWithAnEmbeddedChildDialog)
{
    UiDriver ui;
    HostDialog host;
    ASSERT_TRUE(host.Create(HostTemplate));
    EXPECT_TRUE(host.IsWindowVisible());
    CDialog panel;
    ASSERT_TRUE(panel.Create(PanelTemplate, &host));
    EXPECT_EQ(host.GetSafeHwnd(), ::GetParent(panel.GetSafeHwnd()));
    // This style lets the dialog's Tab handling step into the panel; without it the panel's edit
    // would not be a stop.
    EXPECT_TRUE(panel.GetExStyle() & WS_EX_CONTROLPARENT);

    DialogView d(host);
    d.Type(IDC_PANEL_EDIT, "abc");
    EXPECT_EQ("abc", d.Text(IDC_PANEL_EDIT));
    // The embedded dialog's edit is in the host's tab order, and Enter there presses the host's default button.
    d.PressKey(VK_TAB);
    EXPECT_TRUE(d.HasFocus(IDOK));
    d.PressKey(VK_TAB);
    // Two presses after OK the focus is back in the panel's edit, so the round of stops spans both
    // windows.
    d.PressKey(VK_TAB);
    EXPECT_TRUE(d.HasFocus(IDC_PANEL_EDIT));
    d.PressKey(VK_RETURN);
    EXPECT_FALSE(d.IsOpen());
    // The host is modeless: OK closes it for the user, but its window lives on until it is
    // destroyed.
    EXPECT_TRUE(::IsWindow(host.GetSafeHwnd()));
}

} // namespace
