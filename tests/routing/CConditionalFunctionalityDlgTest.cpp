// The modal condition dialog over the sample project, worked through the UI driver as a host opens it on a copy of a
// condition: a named condition or a written one, the two refusals of OK, and what is stored after OK.

#include "routing/CConditionalFunctionalityDlg.h"

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ConditionEditor.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// The dialog's number, under which the scripts are registered with the UI driver; the other key,
// the caption, is checked in the first test.
constexpr UINT ConditionDialog = 29055;
const char* const SelectMessage = "You need to select a condition to use.";
const char* const ErrorMessage = "The specified condition contains an error. Please correct the error or press Cancel.";

class CConditionalFunctionalityDlgTest : public testing::Test
{
protected:
    // Looks the sample condition up by name, giving the object that a stored reference must lead
    // back to.
    CKivNamedCondition* Named(const char* name) { return m_factory.Find<CKivNamedCondition>(name); }
    // As the hosts do: load a copy, run the dialog, store into the copy after OK.
    INT_PTR Edit(CConditionStruct& condition)
    {
        // A new dialog for each edit, so nothing carries over from an earlier one.
        CConditionalFunctionalityDlg dialog(&m_factory);
        // Direction 0 loads before the dialog is shown and direction 1 stores afterwards. In
        // between the edits live in the dialog alone.
        dialog.TransObjectData(&condition, 0);
        const INT_PTR answer = dialog.DoModal();
        // Storing is left to the caller, so after Cancel the condition stays as it was without any
        // undoing.
        if (answer == IDOK) {
            EXPECT_EQ(1, dialog.TransObjectData(&condition, 1));
        }
        return answer;
    }

    UiDriver m_ui;
    RecordingDataFactory m_factory;
};

// Changes the choice from one named condition to another while the script box stays disabled.
TEST_F(CConditionalFunctionalityDlgTest, ANamedConditionOpensChosenWithTheEditorDisabled)
{
    // A separate object and not a reference, so the store after OK goes into this copy and not
    // into the exit.
    CConditionStruct condition =
        m_factory.Find<Exit>(SampleProject::SouthExit)->GetAvailabilityManager()->GetCondition();
    m_ui.OnDialog(ConditionDialog, [](DialogView& d) {
        EXPECT_EQ("Condition", d.Caption());
        EXPECT_TRUE(d.IsChecked(IDC_CONDITION_USE_NAMED));
        EXPECT_FALSE(d.IsChecked(IDC_CONDITION_USE_LOCAL));
        EXPECT_TRUE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
        EXPECT_EQ("Concourse Crowded", d.Text(IDC_CONDITION_NAMED_LIST));
        EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_SCRIPT));
        EXPECT_FALSE(d.IsVisible(IDC_CONDITION_PLACEHOLDER));
        d.SelectItem(IDC_CONDITION_NAMED_LIST, "Platform Busy");
        d.Ok();
    });
    ASSERT_EQ(IDOK, Edit(condition));
    EXPECT_TRUE(condition.m_usesNamedCondition);
    // Compares object addresses: the stored reference must lead to the very condition the factory
    // finds by name.
    EXPECT_EQ(Named(SampleProject::PlatformBusy), condition.m_namedCondition.Get());
}

// A default condition opens as a written one. Turning to the named choice without picking anything
// makes OK fail, and the dialog stays open with the focus where the answer is missing.
TEST_F(CConditionalFunctionalityDlgTest, ConditionObjectWithNothingChosenIsRefused)
{
    CConditionStruct condition;
    m_ui.ExpectMessageBox(SelectMessage).Flags(MB_ICONSTOP);
    m_ui.OnDialog(ConditionDialog, [](DialogView& d) {
        EXPECT_TRUE(d.IsChecked(IDC_CONDITION_USE_LOCAL));
        EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
        d.Click(IDC_CONDITION_USE_NAMED);
        EXPECT_TRUE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
        EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_SCRIPT));
        d.Ok();
        ASSERT_TRUE(d.IsOpen());
        const HWND list = d.Control(IDC_CONDITION_NAMED_LIST);
        // A combo box may pass the focus to its inner edit control, so a child window counts as
        // well as the list itself.
        EXPECT_TRUE(GetFocus() == list || IsChild(list, GetFocus())) << "the list has the focus";
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Edit(condition));
    EXPECT_FALSE(condition.m_usesNamedCondition);
}

// The text is cut off after the operator, so the first OK is refused. Typing the rest completes it
// in place and the second OK goes through.
TEST_F(CConditionalFunctionalityDlgTest, AWrittenConditionThatDoesNotCompileCanOnlyBeCorrectedOrCancelled)
{
    CConditionStruct condition;
    condition.SetConditionStringForDialog("[Concourse Count::Speed > 1]");
    m_ui.ExpectMessageBox(ErrorMessage).Flags(MB_OK);
    m_ui.OnDialog(ConditionDialog, [](DialogView& d) {
        EXPECT_EQ("[Concourse Count::Speed > 1]", d.Text(IDC_CONDITION_SCRIPT));
        d.SetText(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed >");
        d.Ok();
        ASSERT_TRUE(d.IsOpen());
        // Typing adds to the text already there: the cut-off script plus this ending gives
        // [Concourse Count::Speed > 2].
        d.Type(IDC_CONDITION_SCRIPT, " 2]");
        d.Ok();
    });
    ASSERT_EQ(IDOK, Edit(condition));
    EXPECT_FALSE(condition.m_usesNamedCondition);
    EXPECT_EQ(CString("[Concourse Count::Speed > 2]"), condition.GetConditionStringForDialog());
    // Checks the compiled form besides the text, so a condition stored as text alone would fail
    // here.
    EXPECT_EQ(3u, condition.GetCondition(false).size());
}

// OK without any edit still has to leave a compiled condition behind, not only the text that was
// loaded.
TEST_F(CConditionalFunctionalityDlgTest, AWrittenConditionLeftAsItWasIsCompiledAndStoredAgain)
{
    CConditionStruct condition;
    condition.SetConditionStringForDialog("[Concourse Count::Count Inside > 5]");
    m_ui.OnDialog(ConditionDialog, [](DialogView& d) { d.Ok(); });
    ASSERT_EQ(IDOK, Edit(condition));
    EXPECT_EQ(CString("[Concourse Count::Count Inside > 5]"), condition.GetConditionStringForDialog());
    EXPECT_EQ(3u, condition.GetCondition(false).size());
}

// Moves from a named condition to a written one. The flag must be cleared on the store, or the
// condition would go on using the named one.
TEST_F(CConditionalFunctionalityDlgTest, TurningFromANamedConditionToAWrittenOneStoresTheWrittenOne)
{
    CConditionStruct condition;
    condition.SetCondition(Named(SampleProject::ConcourseCrowded));
    m_ui.OnDialog(ConditionDialog, [](DialogView& d) {
        d.Click(IDC_CONDITION_USE_LOCAL);
        EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
        // Typed without clearing the box first, so the final comparison also shows that no text
        // from the named condition was left in it.
        d.Type(IDC_CONDITION_SCRIPT, "[Concourse Count::Speed < 0.5]");
        d.Ok();
    });
    ASSERT_EQ(IDOK, Edit(condition));
    EXPECT_FALSE(condition.m_usesNamedCondition);
    EXPECT_EQ(CString("[Concourse Count::Speed < 0.5]"), condition.GetConditionString(true));
}

// Both directions report success for a null condition and touch nothing, so a caller without a
// condition needs no check of its own.
TEST_F(CConditionalFunctionalityDlgTest, ANullConditionChangesNothing)
{
    CConditionalFunctionalityDlg dialog(&m_factory);
    EXPECT_EQ(1, dialog.TransObjectData(nullptr, 0));
    EXPECT_EQ(1, dialog.TransObjectData(nullptr, 1));
    EXPECT_FALSE(dialog.IsUsingNamedCondition());
}

} // namespace
