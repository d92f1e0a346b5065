/*
 * Exercises a dialog bar, a child window built from a dialog template, inside a plain host dialog
 * and inside a property page. A click on one of the bar's buttons goes to the bar's own message
 * map first, and one it has no entry for goes on to the window that owns the bar. FilterBar and
 * FilterPage count what reaches them and the host keeps a log, so a test can tell where a command
 * ended. The owner's window has to exist before the bar is created in it.
 */
#include "platform/mfc/CDialogBar.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace TestDialogs;

constexpr UINT BarTemplate = 66610;
constexpr UINT FilterPageTemplate = 66611;
constexpr int IDC_BAR_SCRIPT = 4340;
constexpr int IDC_BAR_CHECK = 4864;
constexpr int IDC_BAR_ADD = 4339;
constexpr UINT BarId = 103;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Tab follows the order of these entries, not the ids: Add (4339) comes after the edit (4340).
constexpr Resources::DialogControl kBarControls[] = {
    {IDC_BAR_SCRIPT, "Edit", "", Child | WS_BORDER | ES_AUTOHSCROLL, 0, {2, 2, 100, 14}},
    {IDC_BAR_ADD, "Button", "Add", Child | BS_PUSHBUTTON, 0, {105, 2, 40, 14}},
    {IDC_BAR_CHECK, "Button", "Check Syntax", Child | BS_PUSHBUTTON, 0, {148, 2, 60, 14}},
};

// The page's template has no controls of its own, so what a test finds on the page comes from the
// bar.
constexpr Resources::DialogTemplate kDialogs[] = {
    {BarTemplate, "", WS_CHILD, 0, {0, 0, 210, 20}, {8, "MS Shell Dlg"}, kBarControls},
    {FilterPageTemplate,
     "Filter",
     WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 220, 60},
     {8, "MS Shell Dlg"},
     {}},
};

const Resources::ResourceTable kTable{"dialog bar tests", kDialogs, {}, {}, nullptr};
// Declared after kTable because statics in one file are built in order of declaration, and the
// registrar takes the table.
const Resources::ResourceRegistrar kRegistrar(kTable);

// A bar that handles Check Syntax itself and leaves Add to its owner.
class FilterBar : public CDialogBar
{
public:
    CString m_script = "[A = 1]";
    int m_checks = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_BAR_SCRIPT, m_script); }
    afx_msg void OnCheckSyntax() { ++m_checks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FilterBar, CDialogBar)
ON_BN_CLICKED(IDC_BAR_CHECK, &FilterBar::OnCheckSyntax)
END_MESSAGE_MAP()

// A page that embeds the bar, as the categorised filter page does, and takes what the bar leaves to it.
class FilterPage : public CPropertyPage
{
public:
    FilterPage() : CPropertyPage(FilterPageTemplate) {}

    FilterBar m_bar;
    int m_adds = 0;

protected:
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        // The base call comes first because the page is the bar's parent. Create's result doubles
        // as the answer of OnInitDialog, where nonzero leaves the initial focus to the dialog
        // code.
        return m_bar.Create(this, BarTemplate, WS_CHILD | WS_VISIBLE, BarId);
    }
    afx_msg void OnAdd() { ++m_adds; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FilterPage, CPropertyPage)
ON_BN_CLICKED(IDC_BAR_ADD, &FilterPage::OnAdd)
END_MESSAGE_MAP()

class CDialogBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(bar.Create(&host, BarTemplate, WS_CHILD | WS_VISIBLE, BarId));
        // Drops whatever the set-up logged, so HostHeard answers for the test's own clicks.
        host.m_log.clear();
    }

    bool HostHeard(int id) const
    {
        // A click on Add is looked up as "4339 BN_CLICKED unchecked", the whole log entry.
        const std::string clicked = std::to_string(id) + " BN_CLICKED unchecked";
        return std::find(host.m_log.begin(), host.m_log.end(), clicked) != host.m_log.end();
    }

    UiDriver ui;
    HostDialog host;
    FilterBar bar;
};

TEST_F(CDialogBarTest, CreatedFromItsTemplateAsAChildAndLoaded)
{
    EXPECT_EQ(host.GetSafeHwnd(), ::GetParent(bar.GetSafeHwnd()));
    EXPECT_EQ(static_cast<int>(BarId), bar.GetDlgCtrlID());
    // The view is opened on the host, yet it finds the bar's edit by id.
    DialogView d(host);
    EXPECT_EQ("[A = 1]", d.Text(IDC_BAR_SCRIPT));
    d.SetText(IDC_BAR_SCRIPT, "[B = 2]");
    // SetText changes the window alone; m_script follows when UpdateData(TRUE) runs the exchange.
    ASSERT_TRUE(bar.UpdateData(TRUE));
    EXPECT_EQ("[B = 2]", std::string(bar.m_script));
}

TEST_F(CDialogBarTest, CommandsTheBarDoesNotTakeReachItsOwner)
{
    DialogView d(host);
    d.Click(IDC_BAR_CHECK);
    EXPECT_EQ(1, bar.m_checks);
    EXPECT_FALSE(HostHeard(IDC_BAR_CHECK));
    d.Click(IDC_BAR_ADD);
    EXPECT_EQ(1, bar.m_checks);
    EXPECT_TRUE(HostHeard(IDC_BAR_ADD));
}

TEST_F(CDialogBarTest, TabMovesAmongTheBarsControls)
{
    DialogView d(host);
    d.Click(IDC_BAR_SCRIPT);
    d.PressKey(VK_TAB);
    EXPECT_TRUE(d.HasFocus(IDC_BAR_ADD));
    d.PressKey(VK_TAB, WithShift);
    EXPECT_TRUE(d.HasFocus(IDC_BAR_SCRIPT));
}

TEST(CDialogBarPageTest, APageHostsTheBarAndTheSheetsKeysStillWork)
{
    UiDriver ui;
    FilterPage page;
    CPropertySheet sheet("Filters");
    sheet.AddPage(&page);
    // Registered before DoModal, which does not return until the dialog has ended.
    ui.OnDialog("Filters", [&](DialogView& d) {
        d.SetText(IDC_BAR_SCRIPT, "[C = 3]");
        d.Click(IDC_BAR_ADD);
        d.Click(IDC_BAR_CHECK);
        EXPECT_EQ(1, page.m_adds);
        EXPECT_EQ(1, page.m_bar.m_checks);
        // Enter in the bar's edit is the sheet's OK.
        d.Click(IDC_BAR_SCRIPT);
        d.PressKey(VK_RETURN);
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
}

TEST(CDialogBarTemplateTest, AMissingTemplateIsRefused)
{
    FilterBar bar;
    // 66699 is not among the templates above, and the refusal is an exception rather than a FALSE
    // result.
    EXPECT_THROW(bar.Create(nullptr, 66699, WS_CHILD, BarId), std::invalid_argument);
}

} // namespace
