/*
 * Checks the UI driver by playing scripts against real dialogs. A script queues handlers and
 * message box expectations first; DoModal then opens the window, and the matching handler runs
 * inside that call. When something does not fit the script, a UiDriverFailure travels out through
 * DoModal, and the helpers turn it into text to compare. Steps that are still queued when a driver
 * is destroyed go to a replaceable reporter instead.
 */
#include "platform/ui-driver/UiDriver.h"

#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace TestDialogs;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What the driver failed with; empty when it did not fail.
std::string FailureOf(const std::function<void()>& run)
{
    // Only the driver's own failure is turned into text. Another exception passes through and
    // fails the test under its own name.
    try {
        run();
    } catch (const UiDriverFailure& failure) {
        return failure.what();
    }
    return {};
}

// The failure of a script played against the number dialog.
std::string FailureOfScript(const std::function<void(UiDriver&)>& script)
{
    // The script has to queue its steps before DoModal, which does not return until the dialog is
    // closed or a failure leaves it. The driver is created first and therefore outlives the
    // dialog, also while a failure unwinds. Each call gets a fresh pair, so no step is left over
    // for the next case.
    return FailureOf([&] {
        UiDriver ui;
        script(ui);
        NumberDialog dialog;
        dialog.DoModal();
    });
}

TEST(UiDriverTest, TheDumpNamesEveryControlWithItsState)
{
    UiDriver ui;
    ui.OnDialog(NumberTemplate, [](DialogView& d) {
        ::EnableWindow(d.Control(IDC_DETAILS), FALSE);
        // The lines follow the order of the template. "7", "Gate" and the checked Middle button
        // come from the member defaults through the data exchange, and "disabled" comes from the
        // EnableWindow call above.
        EXPECT_EQ("#32770 template 65100 \"Number Test\"\n"
                  "  Static -1 \"&Value:\"\n"
                  "  Edit 1001 \"7\": focus\n"
                  "  Static -1 \"&Name:\"\n"
                  "  Edit 1002 \"Gate\"\n"
                  "  Button 1003 \"&Left\": auto radio button, unchecked\n"
                  "  Button 1004 \"&Middle\": auto radio button, checked\n"
                  "  Static -1 \"or\"\n"
                  "  Button 1005 \"&Right\": auto radio button, unchecked\n"
                  "  Button 1006 \"&Verbose\": auto check box, unchecked\n"
                  "  Button 1007 \"&Ask...\": push button\n"
                  "  Button 1008 \"&Details...\": push button, disabled\n"
                  "  Button 1 \"OK\": default push button\n"
                  "  Button 2 \"Cancel\": push button\n",
                  d.Dump());
        // A handler has to close its dialog before it returns, or the driver reports the dialog as
        // still open.
        d.Cancel();
    });
    NumberDialog dialog;
    dialog.DoModal();
}

TEST(UiDriverTest, AnUnexpectedMessageBoxFailsNamingItsTextAndCaption)
{
    // Declared outside the lambda so that its window handle can still be examined after the
    // failure has passed through DoModal.
    NumberDialog dialog;
    const std::string failure = FailureOf([&] {
        UiDriver ui;
        // The click runs OnAsk, whose message box has no expectation queued, so the failure starts
        // inside the nested call and crosses both the handler and DoModal.
        ui.OnDialog(NumberTemplate, [](DialogView& d) { d.Click(IDC_ASK); });
        dialog.DoModal();
    });
    EXPECT_EQ("unexpected message box \"Really?\" (caption \"Ask\", MB_YESNO|MB_ICONQUESTION)", failure);
    // The dialog the failure went through is gone.
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
}

TEST(UiDriverTest, AnUnexpectedDialogFailsWithItsDump)
{
    // The empty script leaves the number dialog without a handler as soon as it opens.
    const std::string failure = FailureOfScript([](UiDriver&) {});
    EXPECT_THAT(failure, StartsWith("unexpected modal dialog template 65100 \"Number Test\"\n#32770 template 65100"));
    EXPECT_THAT(failure, HasSubstr("  Edit 1001 \"7\": focus\n"));
}

TEST(UiDriverTest, AHandlerThatLeavesItsDialogOpenFails)
{
    const std::string failure = FailureOfScript(
        [](UiDriver& ui) { ui.OnDialog(NumberTemplate, [](DialogView& d) { d.SetText(IDC_VALUE, "5"); }); });
    EXPECT_THAT(failure,
                StartsWith("dialog template 65100 \"Number Test\" is still open after its handler finished\n"));
    // The dump is taken after the handler has run, so it shows the typed "5" and not the initial
    // 7.
    EXPECT_THAT(failure, HasSubstr("Edit 1001 \"5\""));
}

TEST(UiDriverTest, APersonCannotUseWhatIsDisabledHiddenMissingOrClosed)
{
    // Each case pairs one forbidden action with the first line of the failure it must cause; the
    // number dialog is opened anew for each.
    struct MisuseCase
    {
        const char* label;
        std::function<void(DialogView&)> misuse;
        const char* failure;
    };
    const MisuseCase cases[] = {
        {"disabled",
         [](DialogView& d) {
             ::EnableWindow(d.Control(IDC_ASK), FALSE);
             // The control is found by its caption without the mnemonic mark: "Ask..." matches
             // "&Ask...".
             d.Click("Ask...");
         },
         "cannot click control \"Ask...\": it is disabled"},
        {"hidden",
         [](DialogView& d) {
             ::ShowWindow(d.Control(IDC_NAME), SW_HIDE);
             d.SetText(IDC_NAME, "x");
         },
         "cannot type into control 1002: it is hidden"},
        {"missing", [](DialogView& d) { d.Check("Loud"); }, "the dialog has no control \"Loud\""},
        {"ambiguous", [](DialogView& d) { d.Text(-1); }, "control -1 is ambiguous: 3 controls match"},
        {"not checkable", [](DialogView& d) { d.Uncheck(IDC_MIDDLE); },
         "clicking control 1004 does not make it unchecked: it stays checked"},
        {"closed",
         [](DialogView& d) {
             // Cancel makes the driver treat the dialog as closed at once, yet the failure of the
             // next click still includes the dump of the window.
             d.Cancel();
             d.Click(IDC_LEFT);
         },
         "cannot click: the dialog is closed"},
    };
    for (const MisuseCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string failure = FailureOfScript([&](UiDriver& ui) { ui.OnDialog(NumberTemplate, c.misuse); });
        // The expected text ends with the start of the dump, so this also checks that each failure
        // shows the dialog's state. The ambiguous case counts three controls because "&Value:",
        // "&Name:" and "or" share the id -1.
        EXPECT_THAT(failure, StartsWith(std::string(c.failure) + "\n#32770 template 65100 \"Number Test\""));
    }
}

TEST(UiDriverTest, AMessageBoxUnlikeItsExpectationFails)
{
    struct MismatchCase
    {
        const char* label;
        std::function<void(MessageBoxExpectation&)> expect;
        const char* failure;
    };
    // Each case departs from the real box in one respect only. IDOK is button 1, which a box with
    // Yes and No does not have, so that answer cannot be given.
    const MismatchCase cases[] = {
        {"caption", [](MessageBoxExpectation& box) { box.Caption("Error"); },
         "message box \"Really?\" (caption \"Ask\", MB_YESNO|MB_ICONQUESTION): the caption expected was \"Error\""},
        {"flags", [](MessageBoxExpectation& box) { box.Flags(MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2); },
         "message box \"Really?\" (caption \"Ask\", MB_YESNO|MB_ICONQUESTION): the flags expected were "
         "MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2"},
        {"answer", [](MessageBoxExpectation& box) { box.Answer(IDOK); },
         "message box \"Really?\" (caption \"Ask\", MB_YESNO|MB_ICONQUESTION) has no button 1 to press"},
    };
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string failure = FailureOfScript([&](UiDriver& ui) {
            // The text matches the box that OnAsk shows, so the failure can come only from the
            // property that the case sets on the returned expectation.
            c.expect(ui.ExpectMessageBox("Really?"));
            ui.OnDialog(NumberTemplate, [](DialogView& d) { d.Click(IDC_ASK); });
        });
        EXPECT_EQ(c.failure, failure);
    }
}

// Kept at namespace scope because KeepUnplayed is a plain function and has no other way to hand
// the message to the test.
std::string g_unplayed;

void KeepUnplayed(const std::string& message)
{
    g_unplayed = message;
}

TEST(UiDriverTest, WhatNeverHappenedIsReportedWhenTheDriverGoes)
{
    // The reporter is exchanged before the driver exists, because the report is made when the
    // driver is destroyed at the end of the inner block. The former reporter is kept so that it
    // can be put back.
    const UiDriver::UnplayedReporter testFailure = UiDriver::SetUnplayedReporter(&KeepUnplayed);
    {
        UiDriver ui;
        ui.OnDialog(DetailsTemplate, [](DialogView& d) { d.Ok(); });
        ui.OnDialog("Gate Properties", [](DialogView& d) { d.Ok(); });
        ui.ExpectMessageBox("Saved.");
    }
    // Without this, later tests would send their unplayed steps to g_unplayed and would not fail
    // because of them.
    UiDriver::SetUnplayedReporter(testFailure);
    EXPECT_EQ("the UI script was not played to its end:\n"
              "  dialog template 65101 never opened\n"
              "  window \"Gate Properties\" never opened\n"
              "  message box \"Saved.\" never shown",
              g_unplayed);
}

TEST(UiDriverTest, HandlersForTheSameKeyRunInTheirOrderAndCaptionsServeToo)
{
    UiDriver ui;
    NumberDialog dialog;
    std::vector<std::string> notes;
    // Each click on Details returns only after the nested dialog has closed, so the three handlers
    // below run one at a time, all within this handler.
    ui.OnDialog(NumberTemplate, [&](DialogView& outer) {
        outer.Click(IDC_DETAILS);
        outer.Click(IDC_DETAILS);
        outer.Click(IDC_DETAILS);
        outer.Ok();
    });
    ui.OnDialog(DetailsTemplate, [&](DialogView& d) {
        notes.push_back("first");
        d.Ok();
    });
    // The caption names the same dialog as the template id. This handler runs second, as queued,
    // although the first and third share the other key; the two kinds of key therefore form one
    // sequence.
    ui.OnDialog("Details", [&](DialogView& d) {
        notes.push_back("by caption");
        d.Cancel();
    });
    ui.OnDialog(DetailsTemplate, [&](DialogView& d) {
        notes.push_back("third");
        d.Close();
    });
    // OK passes the validation because the defaults are within their limits: 7 lies in 0 to 100
    // and "Gate" has 4 of at most 8 characters.
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"first", "by caption", "third"}), notes);
    // The three runs store IDOK, IDCANCEL and IDCANCEL in turn, and the member keeps the last one;
    // closing the window counts as cancelling.
    EXPECT_EQ(IDCANCEL, dialog.m_detailsResult);
}

TEST(UiDriverTest, DumpEscapesTextAndShowsNestedWindows)
{
    UiDriver ui;
    HostDialog host;
    // Both dialogs are created modeless, so Create returns at once and no handler has to be
    // queued. The host comes first because the panel needs it as its parent.
    ASSERT_TRUE(host.Create(HostTemplate));
    CDialog panel;
    ASSERT_TRUE(panel.Create(PanelTemplate, &host));
    panel.SetDlgItemText(IDC_PANEL_EDIT, "say \"hi\"\r\n");
    // The nested dialog is indented by two spaces and its controls by four. Its id is 0, since a
    // template gives its own window no control id. Quotes and line ends are escaped, so each
    // control stays on one line of the dump.
    EXPECT_THAT(WindowDump::Of(host.GetSafeHwnd()),
                HasSubstr("  #32770 0 template 65121 \"\"\n    Static -1 \"Panel\"\n    Edit 1401 \"say "
                          "\\\"hi\\\"\\r\\n\": focus\n"));
    ::ShowWindow(host.GetSafeHwnd(), SW_HIDE);
    // Line describes just the window itself, without its children, and here names the hidden
    // state.
    EXPECT_THAT(WindowDump::Line(host.GetSafeHwnd()), StartsWith("#32770 template 65120 \"Host\": hidden"));
}

} // namespace
