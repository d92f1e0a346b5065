// The host's bar commands on a small sheet whose page shows a bar graph as the routing editor does: horizontal bars
// 0 to 100 held to a total of 100. The page keeps the bars it shows when it closes, for the test to read.

#include "controls/CGraphCtrl.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "host/CommandInterpreter.h"
#include "host/HostDocument.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using KivoraHost::CommandInterpreter;
using KivoraHost::HostDocument;

// Puts a sheet with a single bar graph page in place of the delay point editor and drives it with
// the bar and barvalue commands. The dialog template is registered as a resource, the page builds
// its graph when the dialog is initialised, and on closing it copies the bars to a global that the
// tests compare. Each script is wrapped in an edit and a cancel, so the sheet has closed by the
// time the bars are read.
constexpr UINT GraphPageTemplate = 67501;

constexpr Resources::DialogControl kGraphControls[] = {
    {-1, "Static", "Percentages:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 7, 100, 8}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {GraphPageTemplate,
     "Links",
     WS_CHILD | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 220, 140},
     {8, "MS Shell Dlg"},
     kGraphControls},
};
// The registrar takes the table during static initialisation, so the table must stay above it:
// objects of one file are built in the order they are written.
const Resources::ResourceTable kTable{"host bar graph tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// The page is gone once the script has ended, so the bars have to be kept outside it.
std::vector<float> g_shownBars;

class GraphPage : public CKivUIDataClonesPropertyPage
{
public:
    GraphPage() : CKivUIDataClonesPropertyPage(GraphPageTemplate) {}

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
        // Three bars are made before their values are loaded, and both come before the window is
        // created. The values 50, 30 and 20 add up to the target total of 100, so no bar can grow
        // until another has shrunk.
        m_graph.m_graph.CreateGraph(3, Graph::ColourPerBar, 3, 0, 100);
        m_graph.LoadRaw("50 30 20");
        m_graph.m_horizontal = 1;
        m_graph.m_targetTotal = 100;
        m_graph.CreateEx(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, nullptr, "PercentageGraph", WS_CHILD | WS_VISIBLE,
                         CRect(10, 30, 310, 150), this, 1);
        return result;
    }
    afx_msg void OnDestroy()
    {
        // Clearing first makes the list hold the last closed page alone. The bars are read before
        // the base class handles the message.
        g_shownBars.clear();
        for (int bar = 0; bar < m_graph.m_graph.m_count; ++bar)
            g_shownBars.push_back(m_graph.m_graph.GetEntry(bar));
        CKivUIDataClonesPropertyPage::OnDestroy();
    }

private:
    CGraphCtrl m_graph;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GraphPage, CKivUIDataClonesPropertyPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class GraphSheet : public CKivUIDataClonePropertySheet
{
public:
    GraphSheet() : CKivUIDataClonePropertySheet("Bar Graph Test") { AddPage(&m_page); }

    // The sheet has one page, so any other index gives null.
    CPropertyPage* GetPropertyPage(PageIndex index) override { return index == e_main ? &m_page : nullptr; }

private:
    GraphPage m_page;
};

class HostBarGraphTest : public ::testing::Test
{
protected:
    HostBarGraphTest()
    {
        Registry().SetDefinition(&Delay_Point::classDelay_Point, CKivUIDefinition([] { return new GraphSheet(); }));
    }
    ~HostBarGraphTest() override { Registry().RemoveDefinition(&Delay_Point::classDelay_Point); }

    static CKivUIPropertyDefinitions& Registry() { return *CKivUIPropertyDefinitions::GetInstance(); }
    int Run(const std::string& commands)
    {
        std::istringstream input("edit \"Delay Point\" \"Ticket Barriers\"\n" + commands + "cancel\n");
        return interpreter.RunScript(input, "test", errors);
    }

    HostDocument document;
    std::ostringstream out;
    std::ostringstream errors;
    CommandInterpreter interpreter{document, out};
};

TEST_F(HostBarGraphTest, BarCommandsDragTypeAndKeepTheTotal)
{
    ASSERT_EQ(0, Run("bar PercentageGraph 1 10\n"
                     "bar PercentageGraph 0 95\n"
                     "barvalue PercentageGraph 2 12.5\n"))
        << errors.str();
    // From 50, 30, 20 the drag to 10 gives 50, 10, 20. The drag to 95 stops at 100 - 10 - 20 = 70.
    // Typing 12.5 then leaves a sum of 92.5, so the total is a ceiling and the other bars are not
    // raised to fill it.
    EXPECT_EQ((std::vector<float>{70, 10, 12.5F}), g_shownBars)
        << "the first bar is held to what the others leave of 100\n"
        << out.str();
}

TEST_F(HostBarGraphTest, ABadBarOrValueIsReportedAndChangesNothing)
{
    struct BadCase
    {
        const char* name;
        const char* command;
        const char* error;
    };
    const BadCase cases[] = {
        {"a word for a value", "bar PercentageGraph 1 ten\n", "a bar's value is a number, not 'ten'"},
        {"a negative bar", "bar PercentageGraph -1 10\n", "bars are numbered from 0, not '-1'"},
        {"a bar out of view", "bar PercentageGraph 7 10\n", "bar 7 of"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        errors.str("");
        // The script stops at the bad line and does not reach its cancel. The sheet must be closed
        // all the same, or the next case could not open its own.
        Run(c.command);
        EXPECT_NE(std::string::npos, errors.str().find(c.error)) << errors.str();
        EXPECT_EQ((std::vector<float>{50, 30, 20}), g_shownBars);
    }
}

} // namespace
