#include "framework/CCommonComboBox.h"
#include "framework/CCommonNumberEdit.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinNotifications.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT GroupTemplate = 65500;
constexpr int IDC_CHOICE = 1001;
constexpr int IDC_AMOUNT = 1002;

constexpr Resources::DialogControl kControls[] = {
    {IDC_CHOICE, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, {7, 7, 80, 60}},
    {IDC_AMOUNT, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, {7, 25, 80, 14}},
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
    int m_choiceIndex = 1;
    double m_value = 2.5;
    int m_selChangesSeen = 0;
    int m_updatesSeen = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_CHOICE, m_choice);
        DDX_Control(pDX, IDC_AMOUNT, m_amount);
        if (!pDX->m_bSaveAndValidate && m_choice.GetCount() == 0) {
            m_choice.AddString("Left");
            m_choice.AddString("Right");
        }
        DDX_CBIndex(pDX, IDC_CHOICE, m_choiceIndex);
        DDX_Text(pDX, IDC_AMOUNT, m_value);
    }
    afx_msg void OnChoiceChanged() { ++m_selChangesSeen; }
    afx_msg void OnAmountUpdated() { ++m_updatesSeen; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GroupDialog, CDialog)
ON_CBN_SELCHANGE(IDC_CHOICE, &GroupDialog::OnChoiceChanged)
ON_EN_UPDATE(IDC_AMOUNT, &GroupDialog::OnAmountUpdated)
END_MESSAGE_MAP()

TEST(CommonControlsTest, LoadingMarksNothingChanged)
{
    GroupDialog dialog;
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) { d.Ok(); });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(dialog.m_choice.IsChanged());
    EXPECT_FALSE(dialog.m_amount.IsChanged()) << "an untouched edit must not be written back";
}

TEST(CommonControlsTest, TheUsersChoiceMarksTheComboAndReachesThePage)
{
    GroupDialog dialog;
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) {
        d.SelectItem(IDC_CHOICE, "Left");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.m_choice.IsChanged());
    EXPECT_EQ(1, dialog.m_selChangesSeen);
    EXPECT_EQ(0, dialog.m_choiceIndex);
    EXPECT_FALSE(dialog.m_amount.IsChanged());
}

TEST(CommonControlsTest, TypingMarksTheNumberEditAndTheUpdateStopsThere)
{
    GroupDialog dialog;
    UiDriver ui;
    ui.OnDialog(GroupTemplate, [&](DialogView& d) {
        d.SetText(IDC_AMOUNT, "4.25");
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.m_amount.IsChanged());
    EXPECT_EQ(0, dialog.m_updatesSeen) << "the edit consumes its update";
    EXPECT_DOUBLE_EQ(4.25, dialog.m_value);
    EXPECT_FALSE(dialog.m_choice.IsChanged());
}

} // namespace
