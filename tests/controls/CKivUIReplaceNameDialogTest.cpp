// The replace-name dialog as a user fills it in: the refused empty text, the empty replacement it accepts, and the
// scope each radio button answers.

#include "controls/CKivUIReplaceNameDialog.h"

#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/NameDialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace Resources::Control;
using Resources::Dialog::IDD_REPLACE_NAME;

TEST(CKivUIReplaceNameDialogTest, AnEmptyTextToReplaceKeepsTheDialogOpen)
{
    UiDriver ui;
    ui.OnDialog(IDD_REPLACE_NAME, [](DialogView& d) {
        EXPECT_EQ("Rename", d.Caption());
        // Only the replacement is filled in, so the first OK meets an empty search text and must
        // be refused. The second OK has the search text but an empty replacement, which is allowed
        // because it deletes the text found.
        d.SetText(IDC_REPLACE_WITH, "Exit");
        d.Ok();
        EXPECT_TRUE(d.IsOpen());
        d.SetText(IDC_REPLACE_TEXT, "Gate");
        d.SetText(IDC_REPLACE_WITH, "");
        d.Ok();
    });
    // The expected message is registered before DoModal because the box appears while the script
    // is running.
    ui.ExpectMessageBox("Please select some text to replace").Flags(MB_OK | MB_ICONEXCLAMATION);
    CKivUIReplaceNameDialog dialog;
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString("Gate"), dialog.m_replaceText);
    EXPECT_EQ(CString(""), dialog.m_replacementText);
    // No radio button was touched, so this is the default scope, the first button.
    EXPECT_EQ(0, dialog.m_scope);
}

TEST(CKivUIReplaceNameDialogTest, EachScopeButtonAnswersItsPlace)
{
    struct ScopeCase
    {
        const char* button;
        int scope;
    };
    // The answer is the button's position counted from 0, so reordering the buttons would change
    // the meaning of m_scope for its callers.
    constexpr ScopeCase cases[] = {{"Selected objects", 0}, {"Selected search results", 1}, {"All objects", 2}};
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.button);
        UiDriver ui;
        ui.OnDialog(IDD_REPLACE_NAME, [&](DialogView& d) {
            d.SetText(IDC_REPLACE_TEXT, "#");
            d.SetText(IDC_REPLACE_WITH, "No. ");
            d.Click(c.button);
            d.Ok();
        });
        CKivUIReplaceNameDialog dialog;
        // Starting on the last button means that the answers 0 and 1 can only come from the click.
        dialog.m_scope = 2;
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.scope, dialog.m_scope);
        EXPECT_EQ(CString("No. "), dialog.m_replacementText);
    }
}

TEST(CKivUIReplaceNameDialogTest, TheFieldsAreShownWhenItOpens)
{
    UiDriver ui;
    ui.OnDialog(IDD_REPLACE_NAME, [](DialogView& d) {
        EXPECT_EQ("Queue", d.Text(IDC_REPLACE_TEXT));
        EXPECT_EQ("Zone", d.Text(IDC_REPLACE_WITH));
        EXPECT_TRUE(d.IsChecked("Selected search results"));
        d.Cancel();
    });
    CKivUIReplaceNameDialog dialog;
    dialog.m_replaceText = "Queue";
    dialog.m_replacementText = "Zone";
    // Here the scope travels inward: 1 must check the second button when the dialog opens, just as
    // the two texts must fill their fields.
    dialog.m_scope = 1;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

} // namespace
