// The rename dialog as a user meets it: the old name shown selected so that typing replaces it, the length limits,
// and what OK and Cancel answer.

#include "controls/CKivUIRenameDialog.h"

#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/NameDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Resources::Control::IDC_RENAME_NAME;
using Resources::Dialog::IDD_RENAME;

TEST(CKivUIRenameDialogTest, TypingReplacesTheSelectedOldName)
{
    UiDriver ui;
    // The script has to be registered before DoModal, which does not return until the script has
    // pressed a button.
    ui.OnDialog(IDD_RENAME, [](DialogView& d) {
        EXPECT_EQ("Edit Name", d.Caption());
        EXPECT_EQ("Gate #001", d.Text(IDC_RENAME_NAME));
        EXPECT_TRUE(d.HasFocus(IDC_RENAME_NAME));
        // "Gate #001" has nine characters, so a selection from 0 to 9 covers the whole name and
        // the first key typed replaces all of it.
        EXPECT_EQ(std::make_pair(0, 9), d.Selection(IDC_RENAME_NAME));
        d.Type("North gate");
        d.Ok();
    });
    CKivUIRenameDialog dialog;
    dialog.m_name = "Gate #001";
    ASSERT_EQ(IDOK, dialog.DoModal());
    // The same field carries the old name in and the new name out.
    EXPECT_EQ(CString("North gate"), dialog.m_name);
}

TEST(CKivUIRenameDialogTest, CancelKeepsTheName)
{
    UiDriver ui;
    ui.OnDialog(IDD_RENAME, [](DialogView& d) {
        // Something is typed first so that the test can tell a discarded edit from an untouched
        // one.
        d.Type("Other");
        d.Cancel();
    });
    CKivUIRenameDialog dialog;
    dialog.m_name = "Queue 1";
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString("Queue 1"), dialog.m_name);
}

TEST(CKivUIRenameDialogTest, TheEditTakesAtMostTheLimit)
{
    struct LimitCase
    {
        const char* name;
        int maxLength; // -1 sets none
        std::size_t kept;
    };
    const LimitCase cases[] = {
        {"a maximum of 8", 8, 8},
        {"the default: the exchange's 255", -1, 255},
        {"a maximum above 255 is the caller's", 300, 300},
        {"a maximum of 0 lifts the limit", 0, 400},
    };
    // 400 characters exceed each limit set in the table, so keeping all 400 shows that no limit
    // was in force.
    const std::string typed(400, 'n');
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiDriver ui;
        ui.OnDialog(IDD_RENAME, [&](DialogView& d) {
            d.Type(typed);
            EXPECT_EQ(c.kept, d.Text(IDC_RENAME_NAME).size());
            d.Cancel();
        });
        CKivUIRenameDialog dialog;
        // The case with -1 leaves the setter uncalled and so measures the dialog's own default of
        // 255.
        if (c.maxLength != -1) dialog.SetMaxNameLength(c.maxLength);
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
    }
}

} // namespace
