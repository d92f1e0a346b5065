/*
 * Exercises two combo boxes and a number edit inside a modal dialog, checking when each control
 * marks itself changed and which notifications still reach the parent. The dialog fills and loads
 * the controls through DoDataExchange, a driver handler plays the user, and OK saves the values
 * back. The tests then read the dialog's members and counters, which outlive the window.
 */
#include "framework/CCommonComboBox.h"
#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"

#include "platform/kivora/Exit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "tests/support/ModelBuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT GroupTemplate = 65500;
constexpr int IDC_CHOICE = 1001;
constexpr int IDC_AMOUNT = 1002;
constexpr int IDC_TARGET = 1003;

constexpr Resources::DialogControl kControls[] = {
    {IDC_CHOICE, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, {7, 7, 80, 60}},
    {IDC_AMOUNT, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, {7, 25, 80, 14}},
    {IDC_TARGET, WC_COMBOBOXEX, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, {90, 7, 80, 60}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 45, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {GroupTemplate,
     "Group",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 100, 65},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"group-edit control tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// A page-like dialog that loads a shared value into both controls and counts what reaches it of their notifications.
class GroupDialog : public CDialog
{
public:
    GroupDialog() : CDialog(GroupTemplate) {}

    CCommonComboBox m_choice;
    CCommonNumberEdit m_amount{false, true, 2, false};
    CCommonGenericObjectComboBoxEx m_target;
    CGenericObjectArray m_exits{"UnNamed Generic Object Array"};
    // Loads the second entry, "Right", so that picking "Left" is a real change and saves 0.
    int m_choiceIndex = 1;
    double m_value = 2.5;
    int m_selChangesSeen = 0;
    int m_updatesSeen = 0;
    int m_targetChangesSeen = 0;
    // Stays null until a saving exchange runs.
    CGenericObject* m_chosen = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The controls must be attached before the code below calls them, since GetCount,
        // AddString and Initialise work on the live windows.
        DDX_Control(pDX, IDC_CHOICE, m_choice);
        DDX_Control(pDX, IDC_AMOUNT, m_amount);
        DDX_Control(pDX, IDC_TARGET, m_target);
        // Fills only on a load and only while the list is empty, so a second load would not add
        // "Left" and "Right" again. It has to come before DDX_CBIndex, because index 1 can't be
        // selected in an empty list.
        if (!pDX->m_bSaveAndValidate && m_choice.GetCount() == 0) {
            m_choice.AddString("Left");
            m_choice.AddString("Right");
            m_target.AddArray(&m_exits);
            // Needs at least one object in m_exits; the fixture adds two before a test opens the
            // dialog.
            m_target.SetDefaultObject(m_exits.ElementAt(0));
            m_target.Initialise(0);
        }
        DDX_CBIndex(pDX, IDC_CHOICE, m_choiceIndex);
        DDX_Text(pDX, IDC_AMOUNT, m_value);
        if (pDX->m_bSaveAndValidate) m_chosen = m_target.GetSelectedObject();
    }
    afx_msg void OnChoiceChanged() { ++m_selChangesSeen; }
    afx_msg void OnTargetChanged() { ++m_targetChangesSeen; }
    afx_msg void OnAmountUpdated() { ++m_updatesSeen; }

    DECLARE_MESSAGE_MAP()
};

// The three entries differ in what the tests expect of them: the combo boxes' selection changes
// arrive here, while the edit's update is handled by the control itself and its counter stays at
// 0.
BEGIN_MESSAGE_MAP(GroupDialog, CDialog)
ON_CBN_SELCHANGE(IDC_CHOICE, &GroupDialog::OnChoiceChanged)
ON_EN_UPDATE(IDC_AMOUNT, &GroupDialog::OnAmountUpdated)
ON_CBN_SELCHANGE(IDC_TARGET, &GroupDialog::OnTargetChanged)
END_MESSAGE_MAP()

class CommonControlsTest : public ::testing::Test
{
protected:
    // The members below are already built when this body runs. The array gets raw pointers while
    // the unique_ptrs keep ownership; as the exits are declared before the dialog, they are
    // destroyed after it.
    CommonControlsTest()
    {
        dialog.m_exits.Add(north.get());
        dialog.m_exits.Add(south.get());
    }

    std::unique_ptr<Exit> north = KivoraTest::Build<Exit>("North Exit").Build();
    std::unique_ptr<Exit> south = KivoraTest::Build<Exit>("South Exit").Build();
    GroupDialog dialog;
};

// Filling the lists and loading the values must not count as edits. The default object, the north
// exit, is still reported as chosen on OK although nobody picked it, so a selection alone does not
// mean a change.
TEST_F(CommonControlsTest, LoadingMarksNothingChanged)
{
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) { d.Ok(); });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(dialog.m_choice.IsChanged());
    EXPECT_FALSE(dialog.m_amount.IsChanged()) << "an untouched edit must not be written back";
    EXPECT_FALSE(dialog.m_target.IsChanged());
    EXPECT_EQ(north.get(), dialog.m_chosen);
}

TEST_F(CommonControlsTest, TheUsersChoiceMarksTheComboAndReachesThePage)
{
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) {
        // The dialog loaded index 1, so this moves the selection to index 0, which is what the OK
        // exchange stores in m_choiceIndex.
        d.SelectItem(IDC_CHOICE, "Left");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.m_choice.IsChanged());
    EXPECT_EQ(1, dialog.m_selChangesSeen);
    EXPECT_EQ(0, dialog.m_choiceIndex);
    EXPECT_FALSE(dialog.m_amount.IsChanged());
}

TEST_F(CommonControlsTest, TypingMarksTheNumberEditAndTheUpdateStopsThere)
{
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) {
        // Replaces the loaded 2.5. The value reaches m_value through DDX_Text on OK, not through a
        // notification to the dialog.
        d.SetText(IDC_AMOUNT, "4.25");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.m_amount.IsChanged());
    EXPECT_EQ(0, dialog.m_updatesSeen) << "the edit consumes its update";
    EXPECT_DOUBLE_EQ(4.25, dialog.m_value);
    EXPECT_FALSE(dialog.m_choice.IsChanged());
}

// Moves the choice from the default north exit to the south one. The saved result is the object's
// own pointer, so the test compares addresses and not descriptions.
TEST_F(CommonControlsTest, PickingAnObjectMarksTheObjectComboAndChoosesTheObject)
{
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) {
        d.SelectItem(IDC_TARGET, "South Exit");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.m_target.IsChanged());
    EXPECT_EQ(south.get(), dialog.m_chosen);
    EXPECT_EQ(1, dialog.m_targetChangesSeen) << "the page hears of the pick as the object combo decides";
    EXPECT_FALSE(dialog.m_choice.IsChanged());
}

} // namespace
