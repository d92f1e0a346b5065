// The yes/no/all question with its list of objects: the message control takes the height of its text, the tree of
// the objects sits below it, and the dialog grows and the buttons move down by the same amount.

#include "controls/CYesNoAllListDialog.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinWindow.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KivoraTest::SampleProject;

struct Layout
{
    LONG dialogHeight = 0;
    LONG yesTop = 0;
    LONG noToAllTop = 0;
    LONG messageHeight = 0;
    std::string dump;
};

LONG Top(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.top;
}

LONG Height(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// What the dialog shows when it opens; the list dialog's answer is checked to be the base's (Yes to All).
template <class Dialog> Layout Open(Dialog& dialog)
{
    Layout layout;
    UiDriver ui;
    ui.OnDialog(CYesNoAllDialog::IDD, [&](DialogView& d) {
        layout.dialogHeight = Height(d.Window());
        layout.yesTop = Top(d.Control("Yes"));
        layout.noToAllTop = Top(d.Control("No to All"));
        layout.messageHeight = Height(d.Control(CYesNoAllDialog::IDC_MESSAGE));
        layout.dump = d.Dump();
        d.Click("Yes to All");
    });
    EXPECT_EQ(CYesNoAllDialog::e_yesToAll, dialog.DoModal());
    return layout;
}

class CYesNoAllListDialogTest : public testing::Test
{
protected:
    CYesNoAllListDialogTest() { SampleProject::Fill(m_database); }

    // How much the list dialog grew against the plain question with the same message, checking that the buttons
    // moved down by as much.
    LONG Growth(const char* text)
    {
        CYesNoAllDialog plain("Gate type change", text);
        const Layout before = Open(plain);
        CGenericObjectArray none;
        CYesNoAllListDialog listed("Gate type change", text, &none, &m_database);
        const Layout after = Open(listed);
        const LONG growth = after.dialogHeight - before.dialogHeight;
        EXPECT_EQ(growth, after.yesTop - before.yesTop);
        EXPECT_EQ(growth, after.noToAllTop - before.noToAllTop);
        EXPECT_EQ(growth - 24, after.messageHeight);
        return growth;
    }

    CProjectDatabase m_database;
};

TEST_F(CYesNoAllListDialogTest, TheDialogGrowsByTheMessageHeightAndTheTreesExtra)
{
    EXPECT_EQ(24, Growth("")) << "without a message the tree still takes its extra 24 pixels";
    const LONG line = Growth("Delete it?") - 24;
    ASSERT_GT(line, 0);
    EXPECT_EQ(3 * line + 24, Growth("It is required to delete\nExit 'North Exit'\nDo you still wish to continue?"));
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "referenced ";
    const LONG wrapped = Growth(words.c_str()) - 24;
    EXPECT_GT(wrapped, line) << "a long message wraps onto several lines";
    EXPECT_EQ(0, wrapped % line);
}

TEST_F(CYesNoAllListDialogTest, TheTreeListsTheObjectsUnderTheirClasses)
{
    CGenericObjectArray objects;
    objects.Add(m_database.GetPool(&Exit::classExit)->Find(CString(SampleProject::NorthExit)));
    objects.Add(m_database.GetPool(&Entity_Type::classEntity_Type)->Find(CString(SampleProject::Commuter)));
    CYesNoAllListDialog dialog("Gate type change", "Delete them?", &objects, &m_database);
    const Layout layout = Open(dialog);
    EXPECT_NE(std::string::npos, layout.dump.find(R"(item "Exit" > "North Exit")")) << layout.dump;
    EXPECT_NE(std::string::npos, layout.dump.find(R"(item "Entity Type" > "Commuter")")) << layout.dump;

    CGenericObjectArray none;
    CYesNoAllListDialog empty("Gate type change", "Delete them?", &none, &m_database);
    const Layout emptyLayout = Open(empty);
    EXPECT_NE(std::string::npos, emptyLayout.dump.find("SysTreeView32 1 \"\"\n")) << emptyLayout.dump;
}

} // namespace
