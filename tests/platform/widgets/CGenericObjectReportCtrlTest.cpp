// The report list's Delete key: the parent is asked before the selected rows go and told after they went, through
// the two messages registered from the list's names; the caller's array is never touched.

#include "platform/quendra/CGenericObjectReportCtrl.h"

#include "platform/mfc/MessageMap.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestWidgets;

constexpr UINT ReportId = 360;

const UINT g_allowDelete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringAllowDeleteSelected);
const UINT g_deleteComplete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringDeleteSelectedComplete);

// Answers the request as told and writes down each message with the rows the list shows when it arrives:
// "allow 3 rows", "complete 2 rows".
class ReportHost : public HostDialog
{
public:
    CGenericObjectReportCtrl m_report;
    std::vector<std::string> m_heard;
    LRESULT m_allow = 1;

protected:
    afx_msg LRESULT OnAllowDelete(WPARAM, LPARAM)
    {
        Hear("allow");
        return m_allow;
    }
    afx_msg LRESULT OnDeleteComplete(WPARAM, LPARAM)
    {
        Hear("complete");
        return 0;
    }

private:
    void Hear(const char* what)
    {
        m_heard.push_back(std::string(what) + " " + std::to_string(m_report.GetItemCount()) + " rows");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportHost, HostDialog)
ON_REGISTERED_MESSAGE(g_allowDelete, &ReportHost::OnAllowDelete)
ON_REGISTERED_MESSAGE(g_deleteComplete, &ReportHost::OnDeleteComplete)
END_MESSAGE_MAP()

class CGenericObjectReportCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(report.Create(WS_VISIBLE | WS_TABSTOP | LVS_REPORT, RECT{10, 10, 200, 200}, &host, ReportId));
        report.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        for (const auto& object : objects)
            edited.Add(object.get());
    }

    UiDriver ui;
    ReportHost host;
    CGenericObjectReportCtrl& report = host.m_report;
    std::vector<std::unique_ptr<CGenericObject>> objects = Objects({"Delay 1", "Delay 2", "Delay 3"});
    CGenericObjectArray edited;
};

TEST_F(CGenericObjectReportCtrlTest, DeleteKeyAsksTheParentThenTellsIt)
{
    struct Case
    {
        const char* name;
        LRESULT allow;
        std::vector<std::string> heard;
        INT_PTR left;
    };
    const Case cases[] = {
        {"refused", 0, {"allow 3 rows"}, 3},
        {"allowed", 1, {"allow 3 rows", "complete 2 rows"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report.SetData(edited);
        host.m_heard.clear();
        host.m_allow = c.allow;
        DialogView view(host);
        EXPECT_FALSE(report.IsSelectedRemovable());
        view.SelectItem(ReportId, "Delay 2");
        EXPECT_TRUE(report.IsSelectedRemovable());
        view.PressKey(VK_DELETE);
        EXPECT_EQ(c.heard, host.m_heard);
        EXPECT_EQ(c.left, report.GetObjectArray().GetSize());
        EXPECT_EQ(3, edited.GetSize()) << "the caller's array is the caller's to mirror";
    }
}

TEST_F(CGenericObjectReportCtrlTest, RemovingWithoutASelectionRemovesNothing)
{
    report.SetData(edited);
    EXPECT_FALSE(report.RemoveSelectedObject());
    EXPECT_EQ(3, report.GetObjectArray().GetSize());
    EXPECT_TRUE(host.m_heard.empty()) << "removing by program asks nobody";
}

} // namespace
