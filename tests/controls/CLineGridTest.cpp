// The line grid as its editors rely on it: columns, cell classes and looks pulled from the providers, each finished
// edit pushed back with the line's other cells refreshed, the edit-start notification, lines removed in the order
// that keeps the providers' records right, whole-line selection, and the picture strip rebuilt without leaking.

#include "controls/CLineGrid.h"

#include "tests/controls/LineGridDialog.h"

#include "platform/halvix/CGridCellNumeric.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ControlsTest::LineGridDialog;

constexpr int Grid = CLineGrid::LineGridControlId;
constexpr COLORREF NoteColour = RGB(255, 255, 0);

// Lines of gates: a name, a count and a note. A count above 100 makes the note read-only; the note "off" disables
// the line's count. Every call that reaches the records is written into the log by line and column.
struct Gate
{
    std::string name;
    // The count is kept as text because the cell's text is copied straight into it. It is turned
    // into a number only where the limit of 100 is tested.
    std::string count;
    std::string note;
};

// The provider pairs each cell with its gate through the cell's data word, so records are still
// found after lines have been removed. The log keeps the order of the grid's calls, which several
// tests compare word for word.
class GateLines : public CLineGrid::ILineGridDataProvider, public CLineGrid::ILineGridUIProvider
{
public:
    // Cells keep the addresses of these records, hence one allocation for each gate. Deleting a
    // grid line does not remove its gate, so line numbers and vector positions can drift apart.
    std::vector<std::unique_ptr<Gate>> gates;
    // The number of widths is also the number of columns. A width of 0 asks for a share of what
    // the other columns leave.
    std::vector<int> widths{100, 0, 0};
    std::vector<std::string> log;

    void Add(LineGridDialog& dialog, Gate gate)
    {
        // The gate must be stored before the line is added, because InitialiseCell fetches it by
        // the new line's number while AddNewLine runs.
        gates.push_back(std::make_unique<Gate>(std::move(gate)));
        dialog.m_grid.AddNewLine();
    }

    int GetColumnCount() override { return static_cast<int>(widths.size()); }
    LPCTSTR GetColumnTitle(int column) override
    {
        static const char* const titles[] = {"Name", "Count", "Note"};
        return titles[column % 3];
    }
    CRuntimeClass* GetColumnCellClass(int column) override
    {
        // Null leaves the choice of cell class to the grid; only the count column asks for a
        // numeric cell.
        return column == 1 ? RUNTIME_CLASS(CGridCellNumeric) : nullptr;
    }
    void InitialiseCell(int line, int column, CGridCellBase* cell) override
    {
        // The data word is set first, since GateOf reads it on the next line to find the text.
        cell->SetData(reinterpret_cast<LPARAM>(gates[static_cast<std::size_t>(line)].get()));
        cell->SetText(Field(*GateOf(cell), column).c_str());
    }
    void UpdateDataFromCell(int column, CGridCellBase* cell, bool* redrawAll) override
    {
        // The field is written before the log entry is made. An edit of the name is therefore
        // logged under the new name, as in "push Southern 0".
        Field(*GateOf(cell), column) = cell->GetText();
        log.push_back("push " + GateOf(cell)->name + " " + std::to_string(column));
        *redrawAll = false;
    }
    void UpdateCellFromData(int column, CGridCellBase* cell) override
    {
        cell->SetText(Field(*GateOf(cell), column).c_str());
        log.push_back("refresh " + GateOf(cell)->name + " " + std::to_string(column));
    }
    void OnCellDeleted(int column, CGridCellBase* cell) override
    {
        log.push_back("deleted " + GateOf(cell)->name + " " + std::to_string(column));
    }

    int GetColumnWidth(int column) override { return widths[static_cast<std::size_t>(column)]; }
    int GetRowHeight() override { return 22; }
    // Only the count column can be disabled, and only by the exact note "off".
    bool IsCellEnabled(int line, int column) override { return column != 1 || Line(line).note != "off"; }
    bool IsCellEditable(int line, int column) override
    {
        // A count of 100 still leaves the note editable and 101 does not. Text that is not a
        // number converts to 0, so such a line stays editable.
        return column != 2 || std::atoi(Line(line).count.c_str()) <= 100;
    }
    bool GetCellBackgroundColour(int, int column, CGridCellBase*, COLORREF* colour) override
    {
        // Returning false leaves the colour to the grid, which then uses the window colour, or the
        // grey for a disabled cell.
        if (column != 2) return false;
        *colour = NoteColour;
        return true;
    }
    int GetCellImage(int, int column, CGridCellBase*) override { return column == 0 ? 7 : -1; }

private:
    static Gate* GateOf(const CGridCellBase* cell) { return reinterpret_cast<Gate*>(cell->GetData()); }
    static std::string& Field(Gate& gate, int column)
    {
        return column == 0 ? gate.name : column == 1 ? gate.count : gate.note;
    }
    // The record a grid line shows, found the way the grid finds it: through the cell.
    Gate& Line(int line) const
    {
        const CGridCellBase* cell = m_grid != nullptr ? m_grid->GetCell(line + 1, 0) : nullptr;
        return cell != nullptr ? *GateOf(cell) : *gates[static_cast<std::size_t>(line)];
    }

public:
    const CLineGrid* m_grid = nullptr;
};

class CLineGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The grid is handed over before any line is added, so that the questions about enabled
        // and editable cells can be answered through the cells.
        lines.m_grid = &dialog.m_grid;
        ASSERT_TRUE(dialog.Create(ControlsTest::LineGridTemplate));
        view = DialogView(dialog);
        grid.InitialiseGrid();
        for (const char* name : {"North", "South", "East", "West", "Centre"})
            lines.Add(dialog, Gate{name, "10", ""});
        // The calls made while the five lines were built are dropped, so each test sees only what
        // its own actions cause.
        lines.log.clear();
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int r = 1; r < grid.GetRowCount(); ++r)
            names.emplace_back(grid.GetItemText(r, 0));
        return names;
    }

    UiDriver ui;
    GateLines lines;
    // The same object is passed for both provider roles. It is declared before the dialog and so
    // outlives it, which matters because the grid may call it until it is destroyed.
    LineGridDialog dialog{lines, lines};
    CLineGrid& grid = dialog.m_grid;
    DialogView view{HWND{}};
};

TEST_F(CLineGridTest, BuildsHeaderAndLinesFromTheProviders)
{
    // SetUp has already built the lines, so the changed records show only after everything is
    // deleted and built again. South is then grid row 2 and East row 3.
    lines.gates[1]->note = "off";
    lines.gates[2]->count = "150";
    grid.DeleteAllItems();
    grid.InitialiseGrid();
    for (std::size_t i = 0; i < lines.gates.size(); ++i)
        grid.AddNewLine();

    EXPECT_EQ(6, grid.GetRowCount());
    EXPECT_EQ(1, grid.GetFixedRowCount());
    EXPECT_EQ(0, grid.GetFixedColumnCount());
    EXPECT_EQ("Name", view.GridCellText(Grid, 0, 0));
    EXPECT_EQ("Note", view.GridCellText(Grid, 0, 2));
    EXPECT_EQ("South", view.GridCellText(Grid, 2, 0));
    EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellNumeric)));
    EXPECT_FALSE(grid.GetCell(1, 0)->IsKindOf(RUNTIME_CLASS(CGridCellNumeric)));
    EXPECT_EQ(22, grid.GetRowHeight(1));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), grid.GetItemBkColour(1, 1));
    // South's note is "off", which disables its count cell in column 1.
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), grid.GetItemBkColour(2, 1)) << "a disabled cell";
    EXPECT_EQ(NoteColour, grid.GetItemBkColour(1, 2)) << "the provider's own colour";
    // East's count of 150 is above 100, so its note is read-only. The mask ignores other state
    // bits, such as selection.
    EXPECT_EQ(GVIS_READONLY, view.GridCellState(Grid, 3, 2) & GVIS_READONLY);
    EXPECT_EQ(0u, view.GridCellState(Grid, 1, 2) & GVIS_READONLY);
    EXPECT_EQ(7, grid.GetItemImage(1, 0));
    EXPECT_EQ(-1, grid.GetItemImage(1, 1));
    ASSERT_NE(nullptr, grid.GetImageList()) << "the object-picture strip";
    EXPECT_EQ(150, grid.GetImageList()->GetImageCount());
    EXPECT_FALSE(grid.GetFixedRowSelection());
    EXPECT_FALSE(grid.GetFixedColumnSelection());
}

struct WidthCase
{
    const char* name;
    std::vector<int> asked;
    int clientWidth;
    std::vector<int> expected;
};

TEST_F(CLineGridTest, ColumnsWithoutAWidthShareWhatTheOthersLeave)
{
    // In the first case 500 - 100 leaves 400, or 200 for each of two columns. In the fourth the
    // fixed widths already take 600 of 500, so the share would be negative and is raised to 1. In
    // the last, 500 / 3 gives 166 and two pixels stay unused.
    const WidthCase cases[] = {
        {"two share what one leaves", {100, 0, 0}, 500, {100, 200, 200}},
        {"every share at least a pixel", {0, 0}, 1, {1, 1}},
        {"fixed widths are kept, never stretched", {50, 70}, 500, {50, 70}},
        {"fixed widths wider than the grid", {300, 0, 300}, 500, {300, 1, 300}},
        {"the remainder is dropped", {0, 0, 0}, 500, {166, 166, 166}},
    };
    CRect window;
    grid.GetWindowRect(&window);
    CRect client;
    grid.GetClientRect(&client);
    // SetWindowPos sets the outer size while the cases speak of the client width, so the
    // difference between the two is added to each width.
    const int frame = window.Width() - client.Width();
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetWindowPos(nullptr, 0, 0, c.clientWidth + frame, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
        lines.widths = c.asked;
        // Widths are asked for when the grid is initialised, so resizing alone would not apply the
        // new case.
        grid.DeleteAllItems();
        grid.InitialiseGrid();
        std::vector<int> widths;
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            widths.push_back(grid.GetColumnWidth(col));
        EXPECT_EQ(c.expected, widths);
    }
}

TEST_F(CLineGridTest, AnEditPushesTheCellAndRefreshesTheLinesOtherCells)
{
    view.EditGridCell(Grid, 2, 1, "250");

    EXPECT_EQ("250", lines.gates[1]->count);
    // The edited cell is pushed first, and only the line's other columns are then refreshed, in
    // column order. Refreshing before the push would show the old record.
    EXPECT_EQ((std::vector<std::string>{"push South 1", "refresh South 0", "refresh South 2"}), lines.log);
    // The count of 250 passes the limit of 100, so the note's state has to be worked out again
    // after the push.
    EXPECT_EQ(GVIS_READONLY, view.GridCellState(Grid, 2, 2) & GVIS_READONLY) << "read-only at once";
    EXPECT_EQ(7, grid.GetItemImage(2, 0)) << "images are not refreshed";
    // The push of the last edit comes again with every later end of editing, and writes the same value.
    lines.log.clear();
    grid.EndEditing();
    EXPECT_EQ("push South 1", lines.log.front());
    EXPECT_EQ("250", lines.gates[1]->count);
}

TEST_F(CLineGridTest, StartingAnEditNotifiesOnceBeforeTheEditorOpens)
{
    view.DoubleClickGridCell(Grid, 1, 0);
    // Comparing the whole log also rules out a second notification for the same edit.
    EXPECT_EQ((std::vector<std::string>{"edit start 1234321 from the grid"}), dialog.m_log);
    EXPECT_NE(nullptr, ::GetDlgItem(grid.GetSafeHwnd(), CGridCtrl::IDC_INPLACE_CONTROL));
    view.PressKey(VK_ESCAPE);
}

TEST(CLineGridNotifyTest, WithoutANotifyWindowNothingIsSent)
{
    UiDriver ui;
    GateLines lines;
    // The last argument leaves the grid without a window to notify. The edit must still reach the
    // record, which the final check confirms.
    LineGridDialog dialog(lines, lines, false);
    ASSERT_TRUE(dialog.Create(ControlsTest::LineGridTemplate));
    dialog.m_grid.InitialiseGrid();
    lines.Add(dialog, Gate{"North", "10", ""});
    DialogView(dialog).EditGridCell(Grid, 1, 0, "Main");
    EXPECT_TRUE(dialog.m_log.empty());
    EXPECT_EQ("Main", lines.gates[0]->name);
}

TEST_F(CLineGridTest, TheDeleteKeyRemovesSelectedLinesFromTheBottomUp)
{
    view.ClickGridCell(Grid, 3, 1);
    // Holding Control adds Centre in row 5 to the selected East in row 3, giving two lines that
    // are not neighbours.
    view.ClickGridCell(Grid, 5, 2, WithControl);
    lines.log.clear();
    view.PressKey(VK_DELETE);

    EXPECT_EQ((std::vector<std::string>{"North", "South", "West"}), Names());
    // Centre goes before East. Removing row 3 first would move Centre up to row 4, and its
    // remembered row number would then be wrong. Within a line the provider hears of the columns
    // from left to right.
    EXPECT_EQ((std::vector<std::string>{"deleted Centre 0", "deleted Centre 1", "deleted Centre 2", "deleted East 0",
                                        "deleted East 1", "deleted East 2"}),
              lines.log);
}

TEST_F(CLineGridTest, DeletingTheLineBeingEditedPushesTheEditFirst)
{
    view.ClickGridCell(Grid, 2, 0);
    // Typing opens the editor and leaves the edit unfinished, so the deletion meets a change that
    // is not yet in the record.
    view.Type("Southern");
    lines.log.clear();
    grid.DeleteSelection();

    EXPECT_EQ("Southern", lines.gates[1]->name) << "the record still existed when the edit was pushed";
    ASSERT_FALSE(lines.log.empty());
    EXPECT_EQ("push Southern 0", lines.log.front());
    EXPECT_EQ("deleted Southern 0", lines.log[lines.log.size() - 3]);
    EXPECT_EQ((std::vector<std::string>{"North", "East", "West", "Centre"}), Names());
    // The edited cell went with its line: a later end of editing pushes nothing.
    lines.log.clear();
    // Normally the last edited cell is pushed again at each later end of editing. Once its line is
    // gone the grid must have forgotten that cell, or it would push from a deleted one.
    grid.EndEditing();
    EXPECT_TRUE(lines.log.empty());
}

TEST_F(CLineGridTest, RemoveLineRefusesALineItDoesNotHave)
{
    // The five lines are numbered 0 to 4, so 5 is the first number past the end. Lines count from
    // 0 without the header, unlike grid rows.
    EXPECT_FALSE(grid.RemoveLine(5, true));
    EXPECT_FALSE(grid.RemoveLine(-1, true));
    EXPECT_EQ(5u, Names().size());
    EXPECT_TRUE(grid.RemoveLine(0, false));
    EXPECT_EQ((std::vector<std::string>{"South", "East", "West", "Centre"}), Names());
    // DeleteSelection reports each cell through OnCellDeleted. A caller of RemoveLine has to tidy
    // up its own records.
    EXPECT_TRUE(lines.log.empty()) << "RemoveLine tells the provider nothing";
}

TEST_F(CLineGridTest, AClickSelectsTheWholeLine)
{
    view.ClickGridCell(Grid, 2, 1);
    // The click hit one cell in row 2, yet every column of that row must be selected and no cell
    // of another row. The loop starts at 1 to leave out the header.
    for (int r = 1; r < grid.GetRowCount(); ++r)
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            EXPECT_EQ(r == 2, grid.IsCellSelected(r, c) != FALSE) << "cell " << r << ", " << c;
    view.ClickGridCell(Grid, 0, 1);
    EXPECT_FALSE(grid.IsCellSelected(1, 1)) << "a header click selects no column";
}

TEST_F(CLineGridTest, IsPlacedOverThePlaceholderWhichStaysAsItWas)
{
    CWnd* placeholder = dialog.GetDlgItem(ControlsTest::IDC_LINE_GRID_PLACEHOLDER);
    CRect expected;
    placeholder->GetWindowRect(&expected);
    CRect placed;
    grid.GetWindowRect(&placed);
    // Both rectangles are in screen coordinates, so they can be compared although the two windows
    // are different children of the dialog.
    EXPECT_EQ(expected, placed);
    EXPECT_FALSE(placeholder->IsWindowVisible());
}

TEST_F(CLineGridTest, RebuildingFreesThePreviousPictureStrip)
{
    // One rebuild happens before the counts are taken, so that the baseline describes a freshly
    // initialised grid.
    grid.DeleteAllItems();
    grid.InitialiseGrid();
    const std::size_t objects = Headless::LiveGdiObjects();
    const std::size_t imageLists = Headless::LiveImageLists();
    // Repeating the rebuild 200 times turns a leak of a single object per round into a difference
    // of 200. A line is added each time so that its cells are created and deleted as well.
    for (int i = 0; i < 200; ++i) {
        grid.DeleteAllItems();
        grid.InitialiseGrid();
        grid.AddNewLine();
    }
    // Drawing objects and image lists are counted separately, because a strip can leak either its
    // bitmap or the list that holds it.
    EXPECT_EQ(objects, Headless::LiveGdiObjects());
    EXPECT_EQ(imageLists, Headless::LiveImageLists());
}

} // namespace
