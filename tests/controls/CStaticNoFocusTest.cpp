// The count line that never keeps the focus: given the focus, it hands it straight back to the field that had it.

#include "controls/CStaticNoFocus.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr UINT CountLineTemplate = 68900;
constexpr int IDC_FIELD = 1001;
constexpr int IDC_COUNT = 1002;

// The count line has no WS_TABSTOP, so the Tab key passes it by; the test has to give it the focus
// directly.
constexpr DialogControl kControls[] = {
    {IDC_FIELD, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, {7, 7, 100, 14}},
    {IDC_COUNT, "Static", "3 entities", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOTIFY, 0, {7, 25, 100, 8}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {7, 40, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {CountLineTemplate,
     "Counts",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 120, 60},
     {8, "MS Shell Dlg"},
     kControls},
};

// The table comes before its registrar because objects in one source file are initialised in the
// order they are written. Both exist before any test runs, so the dialog can find its template.
const Resources::ResourceTable kTable{"count line test", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

class CountLineDialog : public CDialog
{
public:
    CountLineDialog() : CDialog(CountLineTemplate) {}

    CStaticNoFocus m_count;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Ties the member to the dialog's control, so that the control's messages reach
        // CStaticNoFocus. Before this exchange the member has no window to receive the focus.
        DDX_Control(pDX, IDC_COUNT, m_count);
    }
};

TEST(CStaticNoFocusTest, GivesTheFocusBackToTheWindowThatHadIt)
{
    UiDriver ui;
    CountLineDialog dialog;
    ui.OnDialog(CountLineTemplate, [&](DialogView& d) {
        // The field must hold the focus first, or there would be no earlier window to hand it back
        // to.
        d.Click(IDC_FIELD);
        ASSERT_TRUE(d.HasFocus(IDC_FIELD));
        dialog.m_count.SetFocus();
        EXPECT_TRUE(d.HasFocus(IDC_FIELD));
        EXPECT_FALSE(d.HasFocus(IDC_COUNT));
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

} // namespace
