/*
 * Checks the hosted data grid by working it as a user would: a dialog holds the grid in a host
 * window, the driver sends clicks and keys, and a sink writes the events it hears into m_log.
 * Tests compare that log with the expected order, then read the stored text through Value and the
 * shown text through GridCellText. The sink's fields also decide how it answers the grid, such as
 * refusing an edit or replacing the text.
 */
#include "platform/hosted/HostedClassIds.h"
#include "platform/hosted/HostedControlsInstallation.h"
#include "platform/hosted/IChartOperations.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/_bstr_t.h"
#include "platform/win/_com_ptr_t.h"
#include "tests/platform/hosted/HostedTestSupport.h"

#include <gtest/gtest.h>

namespace {

using HostedTest::GridSink;
using Log = std::vector<std::string>;

_COM_SMARTPTR_TYPEDEF(IDataGridCtrl, IDataGridCtrl::Iid);

constexpr int IDC_GRID = 1001;

// Three columns "A", "B", "C" shown as "N2", two rows "1" and "2" of values, in a dialog, with a recording sink.
class DataGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(HostedTest::HostTemplate));
        m_grid.Attach(static_cast<IDataGridCtrl*>(HostedTest::CreateInContext(CLSID_DataGridCtrl, IDataGridCtrl::Iid)));
        ASSERT_TRUE(m_grid);
        ASSERT_TRUE(m_host.Create(m_grid, WS_VISIBLE, RECT{10, 10, 370, 110}, &m_dialog, IDC_GRID));
        m_grid->SetSize(360, 100);
        for (const char* header : {"A", "B", "C"})
            m_grid->AddColumn(header, nullptr);
        m_grid->SetDefaultCellFormat("N2");
        m_grid->SetRowCount(2);
        for (LONG row = 0; row < 2; ++row) {
            m_grid->SetRowHeaderValue(row, std::to_string(row + 1).c_str());
            // Cells hold 1000, 1001, 1002 and 2000, 2001, 2002, so a wrong cell shows in its
            // value.
            for (LONG column = 0; column < 3; ++column)
                m_grid->SetCellValue(row, column, std::to_string(1000 * (row + 1) + column).c_str());
        }
        // Registered only once the grid is filled, so that the log starts without entries from the
        // setup. The test owns the sink's first reference until TearDown.
        m_sink = new GridSink(m_log);
        ASSERT_EQ(S_OK, m_grid->RegisterEventHandler(m_sink));
    }
    void TearDown() override
    {
        // The sink writes into m_log, which as the last member is destroyed before the grid, so it
        // has to be unregistered here. m_grid is empty if SetUp stopped early.
        if (m_grid) m_grid->UnregisterEventHandler(m_sink);
        if (m_sink != nullptr) m_sink->Release();
    }
    POINT CellCentre(LONG row, LONG column)
    {
        RECT rect{};
        m_grid->GetCellRect(row, column, &rect);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    std::string Value(LONG row, LONG column)
    {
        _bstr_t value;
        m_grid->GetCellValue(row, column, value.GetAddress());
        return value.Utf8();
    }
    bool Editing()
    {
        VARIANT_BOOL editing = VARIANT_FALSE;
        m_grid->IsEditing(&editing);
        return editing != VARIANT_FALSE;
    }

    HostedControlsInstallation m_installed;
    UiDriver m_ui;
    HostedTest::HostDialog m_dialog;
    CQuendraWinFormsCtrlHost m_host;
    IDataGridCtrlPtr m_grid;
    GridSink* m_sink = nullptr;
    Log m_log;
};

// Validating gets the typed text before parsing does, and the edit ends only after both. The grid
// stores "12.5", while N2 shows it as "12.50".
TEST_F(DataGrid, AnEditTellsSelectionClickBeginValidatingParsingAndEndInThatOrder)
{
    DialogView view(m_dialog);
    view.EditGridCell(IDC_GRID, 1, 2, "12.5");
    EXPECT_EQ((Log{"cell 1,2", "selection", "click 1,2", "begin edit 1,2", "validating 1,2 \"12.5\"",
                   "parsing 1,2 \"12.5\"", "edit end 1,2"}),
              m_log);
    EXPECT_EQ("12.5", Value(1, 2));
    EXPECT_EQ("12.50", view.GridCellText(IDC_GRID, 1, 2));
    EXPECT_FALSE(Editing());
}

// Cell 0,1 starts as 1001. A refused value stops after validating, so parsing and the end of the
// edit do not follow and 1001 stays. An empty parsed value leaves the typed text as it is.
TEST_F(DataGrid, HandlersAnswersDecideWhatIsStored)
{
    struct AnswerCase
    {
        const char* name;
        bool refuseValue;
        const char* parsed;
        const char* stored;
        bool stillEditing;
        const char* lastEvent;
    };
    const AnswerCase cases[] = {
        {"plain commit", false, "", "7", false, "edit end 0,1"},
        {"refused value keeps the edit open", true, "", "1001", true, "validating 0,1 \"7\""},
        {"parsed value replaces the text", false, "49", "49", false, "edit end 0,1"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is taken down and built again for each case. Destroying the dialog destroys
        // the host window inside it, without which m_host would refuse a second Create.
        TearDown();
        m_dialog.DestroyWindow();
        m_log.clear();
        SetUp();
        m_sink->refuseValue = c.refuseValue;
        m_sink->parsedValue = c.parsed;
        DialogView(m_dialog).EditGridCell(IDC_GRID, 0, 1, "7");
        EXPECT_EQ(c.stored, Value(0, 1));
        EXPECT_EQ(c.stillEditing, Editing());
        EXPECT_EQ(c.lastEvent, m_log.back());
    }
}

TEST_F(DataGrid, ARefusedBeginLeavesTheCellAsItWasAndTheDriverSaysSo)
{
    m_sink->refuseEdit = true;
    EXPECT_THROW(DialogView(m_dialog).EditGridCell(IDC_GRID, 0, 0, "5"), UiDriverFailure);
    EXPECT_EQ("1000", Value(0, 0));
    EXPECT_FALSE(Editing());
}

// The first press has already moved the current cell and told its click, so the second adds only
// the double-click and the start of the edit.
TEST_F(DataGrid, ADoubleClickTellsTheClickFirstThenTheDoubleClickAndBeginsAnEdit)
{
    PointerInput::DoubleClick(m_host.GetSafeHwnd(), CellCentre(0, 0));
    EXPECT_EQ((Log{"cell 0,0", "selection", "click 0,0", "double-click 0,0", "begin edit 0,0"}), m_log);
    EXPECT_TRUE(Editing());
}

// Typing starts the edit on the current cell, and clearing the log drops those events. The press
// on 1,1 must finish the edit of 0,0 before the current cell moves; a single click begins no new
// edit.
TEST_F(DataGrid, PressingAnotherCellCommitsTheRunningEditFirst)
{
    DialogView view(m_dialog);
    PointerInput::Click(m_host.GetSafeHwnd(), CellCentre(0, 0));
    view.Type("3");
    m_log.clear();
    PointerInput::Click(m_host.GetSafeHwnd(), CellCentre(1, 1));
    EXPECT_EQ((Log{"validating 0,0 \"3\"", "parsing 0,0 \"3\"", "edit end 0,0", "cell 1,1", "selection", "click 1,1"}),
              m_log);
    EXPECT_EQ("3", Value(0, 0));
}

TEST_F(DataGrid, EscapeAbandonsTheEditAndReadOnlyColumnsTakeNone)
{
    DialogView view(m_dialog);
    PointerInput::Click(m_host.GetSafeHwnd(), CellCentre(0, 0));
    view.Type("99");
    view.PressKey(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_EQ("1000", Value(0, 0));
    // Escape would normally cancel a dialog; here it ends only the edit.
    EXPECT_TRUE(view.IsOpen());

    m_grid->SetColumnReadOnly(2, VARIANT_TRUE);
    EXPECT_THROW(view.EditGridCell(IDC_GRID, 0, 2, "5"), UiDriverFailure);
    EXPECT_EQ("1002", Value(0, 2));
}

// N2 groups thousands and rounds to two places. F0 on column 2 takes precedence over the default,
// which would show 1,002.00. Row 2 is refused because the rows are 0 and 1.
TEST_F(DataGrid, FormatsShowNumbersAndLeaveOtherTextAlone)
{
    m_grid->SetCellValue(0, 0, "1234567.891");
    m_grid->SetCellValue(0, 1, "n/a");
    m_grid->SetColumnFormat(2, "F0");
    DialogView view(m_dialog);
    EXPECT_EQ("1,234,567.89", view.GridCellText(IDC_GRID, 0, 0));
    EXPECT_EQ("n/a", view.GridCellText(IDC_GRID, 0, 1));
    EXPECT_EQ("1002", view.GridCellText(IDC_GRID, 0, 2));
    EXPECT_EQ(E_INVALIDARG, m_grid->SetColumnFormat(2, "Q"));
    EXPECT_EQ(E_INVALIDARG, m_grid->SetDefaultCellFormat("N99"));
    EXPECT_EQ(E_INVALIDARG, m_grid->SetCellValue(2, 0, "x"));
}

// Only the font changes between the measurements. Bold may come out as wide as regular, so it is
// held to no less, while twice the size must be strictly wider.
TEST_F(DataGrid, TextIsMeasuredInTheFontItIsShownIn)
{
    LONG regular = -1, bold = -1, large = -1, width = 0;
    ASSERT_EQ(S_OK, m_grid->CreateFont("Arial", 8, FontStyleRegular, &regular));
    ASSERT_EQ(S_OK, m_grid->CreateFont("Arial", 8, FontStyleBold, &bold));
    ASSERT_EQ(S_OK, m_grid->CreateFont("Arial", 16, FontStyleRegular, &large));
    EXPECT_EQ(E_INVALIDARG, m_grid->CreateFont("", 8, FontStyleRegular, &width));
    EXPECT_EQ(E_INVALIDARG, m_grid->CreateFont("Arial", 0, FontStyleRegular, &width));
    LONG narrow = 0, wide = 0, big = 0;
    m_grid->MeasureText("Frequency (%)", regular, &narrow);
    m_grid->MeasureText("Frequency (%)", bold, &wide);
    m_grid->MeasureText("Frequency (%)", large, &big);
    EXPECT_GT(narrow, 0);
    EXPECT_GE(wide, narrow);
    EXPECT_GT(big, narrow);
    EXPECT_EQ(E_INVALIDARG, m_grid->MeasureText("x", 9999, &width));
}

} // namespace
