// The grid control as its callers rely on it: in-place editing of text and combo cells with the parent's
// notifications in order, read-only cells and a parent refusing an edit, the Delete key reaching the grid's hook,
// rows that keep their cells through insertion, deletion and sorting, what the grid draws, and how it reads in a
// window dump.

#include "platform/halvix/CGridCtrl.h"
#include "platform/halvix/CGridCellCheck.h"
#include "platform/halvix/CGridCellCombo.h"
#include "platform/halvix/CGridCellNumeric.h"
#include "platform/halvix/GV_DISPINFO.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr UINT GridTemplate = 67600;
constexpr int IDC_GRID = 1001;

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The grid is created from the template by its window class name, like the buttons. That leaves
// DDX_Control to connect it to the dialog's member.
constexpr DialogControl kGridControls[] = {
    {IDC_GRID, CGridCtrl::GRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, {7, 7, 226, 120}},
    {IDOK, "Button", "OK", Push | BS_DEFPUSHBUTTON, 0, {130, 150, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {185, 150, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {GridTemplate, "Grid", PopupStyle, 0, {0, 0, 240, 170}, {8, "MS Shell Dlg"}, kGridControls},
};

const Resources::ResourceTable kTable{"grid tests", kDialogs, {}, {}, nullptr};
// Registers the table when the program starts, so that dialogs can be created by template number.
// It must come after kTable, because constants in one file are initialised from top to bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

// A grid whose Delete key is answered by the test, as a derived grid answers it.
class TestGrid : public CGridCtrl
{
public:
    explicit TestGrid(std::vector<std::string>& log) : m_log(log) {}

    // Left empty, the key goes on to the grid's own handling. A test that sets it takes the place
    // of that handling.
    std::function<bool(TestGrid&)> deleteKey;

protected:
    bool OnDeleteKey() override
    {
        // The selected rows are written down before the answer runs, because the answer may delete
        // them.
        std::string rows;
        for (const int row : GetSelectedRows())
            rows += " " + std::to_string(row);
        m_log.push_back("delete key on rows" + rows);
        return deleteKey ? deleteKey(*this) : CGridCtrl::OnDeleteKey();
    }

private:
    std::vector<std::string>& m_log;
};

// The grid's parent: it writes each notification into the log ("begin 1, 0", "end 1, 0 \"Gate\" key 13",
// "cancel 1, 0") and answers as told.
class GridDialog : public CDialog
{
public:
    GridDialog() : CDialog(GridTemplate), m_grid(log) {}

    // Declared before m_grid, which keeps a reference to it. The hook and the notifications write
    // into this one log, so their order relative to each other can be checked.
    std::vector<std::string> log;
    // Anything but 0 refuses to let the edit begin.
    LRESULT beginAnswer = 0;
    // A negative answer rejects the finished text and the cell keeps the old one; 0 accepts it.
    LRESULT endAnswer = 0;
    TestGrid m_grid;

protected:
    // Attaches m_grid to the window the template created. From then on the TestGrid object
    // receives its messages, including the Delete key.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }

    afx_msg void OnBeginEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        Log("begin", pNMHDR);
        *pResult = beginAnswer;
    }
    afx_msg void OnEndEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // lParam holds the key that ended the edit: 13 for Enter, 9 for Tab, 46 for Delete, and 0
        // when something other than a key ended it.
        const auto* info = reinterpret_cast<const GV_DISPINFO*>(pNMHDR);
        Log("end", pNMHDR, " \"" + std::string(info->item.strText) + "\" key " + std::to_string(info->item.lParam));
        *pResult = endAnswer;
    }
    afx_msg void OnCancelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        Log("cancel", pNMHDR);
        *pResult = 0;
    }

private:
    void Log(const char* what, const NMHDR* header, const std::string& more = {})
    {
        const auto* info = reinterpret_cast<const GV_DISPINFO*>(header);
        // Checked for each notification: it must name the grid as its sender, by window and by id.
        EXPECT_EQ(m_grid.GetSafeHwnd(), header->hwndFrom);
        EXPECT_EQ(static_cast<UINT_PTR>(IDC_GRID), header->idFrom);
        log.push_back(std::string(what) + " " + std::to_string(info->item.row) + ", " + std::to_string(info->item.col) +
                      more);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridDialog, CDialog)
ON_NOTIFY(CGridCtrl::GVN_BEGINLABELEDIT, IDC_GRID, &GridDialog::OnBeginEdit)
ON_NOTIFY(CGridCtrl::GVN_ENDLABELEDIT, IDC_GRID, &GridDialog::OnEndEdit)
ON_NOTIFY(CGridCtrl::GVN_CANCELLABELEDIT, IDC_GRID, &GridDialog::OnCancelEdit)
END_MESSAGE_MAP()

// A header row and three lines of gates: name (text), kind (a drop-down list of kinds), count.
class CGridCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(GridTemplate));
        // The view can only be bound once the dialog has a window, which is why the member starts
        // with a null handle.
        view = DialogView(dialog);
        grid.SetColumnCount(3);
        grid.SetRowCount(4);
        grid.SetFixedRowCount(1);
        const char* rows[4][3] = {{"Name", "Kind", "Count"},
                                  {"North gate", "Gate", "12"},
                                  {"Main queue", "Queue", "7"},
                                  {"South exit", "Exit", "30"}};
        CStringArray kinds;
        for (const char* kind : {"Gate", "Queue", "Exit"})
            kinds.Add(kind);
        for (int r = 0; r < 4; ++r) {
            // Row 0 is the fixed header and keeps its text cells; only the three lines below get
            // combo cells.
            if (r > 0) {
                EXPECT_TRUE(grid.SetCellType(r, 1, RUNTIME_CLASS(CGridCellCombo)));
                // Fetched after the type change, since the cell must by then be a CGridCellCombo
                // for the cast to succeed.
                auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(r, 1));
                combo->SetOptions(kinds);
                // A drop-down list takes only the listed kinds. The test of typed text switches
                // some cells to the editable style.
                combo->SetStyle(CBS_DROPDOWNLIST);
            }
            for (int c = 0; c < 3; ++c)
                grid.SetItemText(r, c, rows[r][c]);
        }
    }

    // Gives the column from row 0 down, so the header text comes first in the expected lists.
    std::vector<std::string> Column(int col) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            texts.emplace_back(grid.GetItemText(r, col));
        return texts;
    }

    UiDriver ui;
    GridDialog dialog;
    TestGrid& grid = dialog.m_grid;
    DialogView view{HWND{}};
};

TEST_F(CGridCtrlTest, EditsATextCellWithTheNotificationsInOrder)
{
    // Ends with Enter, which is the key 13 in the log. The begin entry must come first, because
    // that is the parent's chance to refuse.
    view.EditGridCell(IDC_GRID, 1, 0, "North gate 2");
    EXPECT_EQ("North gate 2", view.GridCellText(IDC_GRID, 1, 0));
    EXPECT_EQ((std::vector<std::string>{"begin 1, 0", "end 1, 0 \"North gate 2\" key 13"}), dialog.log);
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetFocus()) << "the grid takes the focus back";
}

TEST_F(CGridCtrlTest, PicksFromAComboCell)
{
    // Row 2 starts as "Queue". Picking from the list reports the same begin and end pair as
    // typing, and also ends with key 13.
    view.PickGridComboItem(IDC_GRID, 2, 1, "Exit");
    EXPECT_EQ("Exit", view.GridCellText(IDC_GRID, 2, 1));
    EXPECT_EQ((std::vector<std::string>{"begin 2, 1", "end 2, 1 \"Exit\" key 13"}), dialog.log);
}

struct InputCase
{
    const char* name;
    // Acts on cell (1, 0), whose text is "North gate" at the start. The same cell is checked
    // afterwards, whatever else was clicked.
    std::function<void(DialogView&)> act;
    const char* text; // of cell (1, 0) afterwards
    std::vector<std::string> log;
};

// Found by the test library through its name, so a failing case is reported by name and not as raw
// bytes.
void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

const InputCase kInputs[] = {
    {"TypingReplacesTheText",
     [](DialogView& v) {
         // One click only selects the cell. The first typed character then opens the edit and
         // replaces the text.
         v.ClickGridCell(IDC_GRID, 1, 0);
         v.Type("West");
         v.PressKey(VK_RETURN);
     },
     "West",
     {"begin 1, 0", "end 1, 0 \"West\" key 13"}},
    {"NonAsciiFirstCharacter",
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         // The first character takes two bytes in UTF-8. The edit opened by the first key must
         // receive it whole, or the text would begin with a broken character.
         v.Type("\xc3\x89t\xc3\xa9");
         v.PressKey(VK_RETURN);
     },
     "\xc3\x89t\xc3\xa9",
     {"begin 1, 0", "end 1, 0 \"\xc3\x89t\xc3\xa9\" key 13"}},
    {"DoubleClickKeepsTheTextAndTypesAfterIt",
     [](DialogView& v) {
         // A double click opens the edit with the old text kept and the caret at its end, so
         // typing adds to it.
         v.DoubleClickGridCell(IDC_GRID, 1, 0);
         v.Type(" B");
         v.PressKey(VK_RETURN);
     },
     "North gate B",
     {"begin 1, 0", "end 1, 0 \"North gate B\" key 13"}},
    {"BackspaceFirstTakesTheLastCharacter",
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         // Backspace as the first key opens the edit on the old text and takes off its last
         // letter, so it does not replace everything as a letter would.
         v.PressKey(VK_BACK);
         v.PressKey(VK_TAB);
     },
     "North gat",
     {"begin 1, 0", "end 1, 0 \"North gat\" key 9"}},
    {"ClickElsewhereEndsTheEdit",
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         v.Type("East");
         // The click lands in another cell and ends the edit without a key: the text is kept and
         // the key is reported as 0.
         v.ClickGridCell(IDC_GRID, 3, 2);
     },
     "East",
     {"begin 1, 0", "end 1, 0 \"East\" key 0"}},
    {"EscapeCancels",
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         v.Type("East");
         v.PressKey(VK_ESCAPE);
     },
     "North gate",
     {"begin 1, 0", "cancel 1, 0"}},
    {"TypingIntoAFixedCellEditsNothing",
     [](DialogView& v) {
         // The header cell is fixed, so the typing has nowhere to go: no edit begins and the log
         // stays empty.
         v.ClickGridCell(IDC_GRID, 0, 0);
         v.Type("x");
     },
     "North gate",
     {}},
};

class GridInputTest : public CGridCtrlTest, public ::testing::WithParamInterface<InputCase>
{
};

TEST_P(GridInputTest, EndsEditsAsTheKeysSay)
{
    GetParam().act(view);
    EXPECT_EQ(GetParam().text, view.GridCellText(IDC_GRID, 1, 0));
    // The header must survive each of the cases, and above all the one that types into it.
    EXPECT_EQ("Name", view.GridCellText(IDC_GRID, 0, 0));
    EXPECT_EQ(GetParam().log, dialog.log);
    EXPECT_FALSE(grid.GetCell(1, 0)->IsEditing());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, GridInputTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGridCtrlTest, ReadOnlyCellRefusesEdits)
{
    // Adds the flag to the state already there; setting the flag alone would wipe the other bits.
    grid.SetItemState(2, 0, grid.GetItemState(2, 0) | GVIS_READONLY);
    EXPECT_THROW(view.EditGridCell(IDC_GRID, 2, 0, "Side queue"), UiDriverFailure);
    EXPECT_EQ("Main queue", view.GridCellText(IDC_GRID, 2, 0));
    // Switches off editing for the whole grid. The cell tried next has no read-only flag of its
    // own, so only this setting can refuse it.
    grid.SetEditable(FALSE);
    EXPECT_THROW(view.PickGridComboItem(IDC_GRID, 1, 1, "Exit"), UiDriverFailure);
    EXPECT_EQ("Gate", view.GridCellText(IDC_GRID, 1, 1));
    EXPECT_EQ(std::vector<std::string>{}, dialog.log) << "no edit began";
}

TEST_F(CGridCtrlTest, ParentRefusesAnEditOrItsText)
{
    dialog.beginAnswer = 1;
    // The driver throws because no edit opens. In the log this cell has a "begin" but neither an
    // "end" nor a "cancel", since an edit that was refused has nothing to finish.
    EXPECT_THROW(view.EditGridCell(IDC_GRID, 1, 0, "x"), UiDriverFailure);
    dialog.beginAnswer = 0;
    dialog.endAnswer = -1;
    // Here the edit opens and ends as usual, so nothing is thrown, but the parent's -1 makes the
    // cell go back to "30".
    view.EditGridCell(IDC_GRID, 3, 2, "31");
    EXPECT_EQ("30", view.GridCellText(IDC_GRID, 3, 2));
    EXPECT_EQ((std::vector<std::string>{"begin 1, 0", "begin 3, 2", "end 3, 2 \"31\" key 13"}), dialog.log);
}

TEST_F(CGridCtrlTest, DeleteOnSelectedRowsReachesTheHook)
{
    grid.SetListMode(TRUE);
    grid.deleteKey = [](TestGrid& g) {
        // The selection is copied first, since deleting changes it.
        const std::vector<int> rows = g.GetSelectedRows();
        // Goes from the last row to the first. Deleting row 1 first would move row 3 up to 2, and
        // the next call would miss it.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            g.DeleteRow(*row);
        // The grid then does nothing more with the key: the log has no "end" entry for a cleared
        // cell.
        return false;
    };
    view.ClickGridCell(IDC_GRID, 1, 2);
    view.ClickGridCell(IDC_GRID, 3, 0, WithControl);
    EXPECT_EQ((std::vector<int>{1, 3}), grid.GetSelectedRows());
    view.PressKey(VK_DELETE);
    EXPECT_EQ((std::vector<std::string>{"delete key on rows 1 3"}), dialog.log);
    EXPECT_EQ((std::vector<std::string>{"Name", "Main queue"}), Column(0));
}

TEST_F(CGridCtrlTest, DeleteLeftToTheGridClearsTheSelectedEditableCells)
{
    // With deleteKey unset, the key falls through to the base class, which must pass over this
    // cell although it is selected.
    grid.SetItemState(1, 2, GVIS_READONLY);
    view.ClickGridCell(IDC_GRID, 1, 0);
    view.ClickGridCell(IDC_GRID, 1, 2, WithControl);
    view.PressKey(VK_DELETE);
    EXPECT_EQ("", view.GridCellText(IDC_GRID, 1, 0));
    EXPECT_EQ("12", view.GridCellText(IDC_GRID, 1, 2));
    // Row 1 is named once although two of its cells are selected. Clearing sends an "end" with key
    // 46 but no "begin", because no edit was opened.
    EXPECT_EQ((std::vector<std::string>{"delete key on rows 1", "end 1, 0 \"\" key 46"}), dialog.log);
}

TEST_F(CGridCtrlTest, RowsKeepTheirCellsThroughInsertDeleteAndSort)
{
    // Gives the rows the numbers 101 to 103, so that each can be followed as it moves. "Main
    // queue" has 102.
    for (int r = 1; r < 4; ++r)
        grid.SetItemData(r, 0, 100 + r);
    grid.SetItemState(2, 2, GVIS_READONLY);
    view.ClickGridCell(IDC_GRID, 2, 0);
    // Pushes "Main queue" from row 2 to row 3. Its number, read-only flag, cell type, focus and
    // selection must all go with it, while the new row starts with data 0.
    ASSERT_EQ(2, grid.InsertRow("Side gate", 2));
    EXPECT_EQ((std::vector<std::string>{"Name", "North gate", "Side gate", "Main queue", "South exit"}), Column(0));
    EXPECT_EQ(102, grid.GetItemData(3, 0));
    EXPECT_EQ(0, grid.GetItemData(2, 0));
    EXPECT_TRUE(grid.GetItemState(3, 2) & GVIS_READONLY);
    EXPECT_EQ(CCellID(3, 0), grid.GetFocusCell()) << "the focus stays on its cell";
    EXPECT_EQ((std::vector<int>{3}), grid.GetSelectedRows());
    EXPECT_TRUE(dynamic_cast<CGridCellCombo*>(grid.GetCell(3, 1)) != nullptr);

    // Removing a row above moves the rest up by one: 102 goes from row 3 back to 2, and 103 from 4
    // to 3.
    ASSERT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ((std::vector<std::string>{"Name", "Side gate", "Main queue", "South exit"}), Column(0));
    EXPECT_EQ(102, grid.GetItemData(2, 0));
    EXPECT_EQ(103, grid.GetItemData(3, 0));
    EXPECT_EQ(CCellID(2, 0), grid.GetFocusCell());

    grid.SetItemText(1, 2, "9");
    // The counts are now 9, 7 and 30. Sorted downwards as numbers they give 30, 9, 7; as text they
    // would give 9, 7, 30.
    grid.SetCompareFunction(&CGridCtrl::pfnCellNumericCompare);
    ASSERT_TRUE(grid.SortItems(2, FALSE));
    EXPECT_EQ((std::vector<std::string>{"Count", "30", "9", "7"}), Column(2));
    EXPECT_EQ((std::vector<std::string>{"Name", "South exit", "Side gate", "Main queue"}), Column(0));
    // The sort moved "Main queue" to the last row, and its number and the focus went along.
    EXPECT_EQ(102, grid.GetItemData(3, 0));
    EXPECT_EQ(CCellID(3, 0), grid.GetFocusCell());
}

// Rows named in any order, twice or outside the grid, go together; the rows kept keep their cells and the focus.
TEST_F(CGridCtrlTest, DeleteRowsTakesSeveralRowsAtOnce)
{
    for (int r = 1; r < 4; ++r)
        grid.SetItemData(r, 0, 100 + r);
    view.ClickGridCell(IDC_GRID, 2, 0);
    // Neither index is a row of the grid, so nothing is deleted and the result is false.
    EXPECT_FALSE(grid.DeleteRows({9, -1}));
    // Only rows 1 and 3 go: the second 3 does not take another row, and 7 is passed over. "Main
    // queue" moves from row 2 to row 1.
    ASSERT_TRUE(grid.DeleteRows({3, 1, 3, 7}));
    EXPECT_EQ((std::vector<std::string>{"Name", "Main queue"}), Column(0));
    EXPECT_EQ(102, grid.GetItemData(1, 0));
    EXPECT_EQ(3, grid.GetColumnCount());
    EXPECT_NE(nullptr, grid.GetCell(1, 2));
    EXPECT_EQ(CCellID(1, 0), grid.GetFocusCell());
    ASSERT_TRUE(grid.DeleteRows({1}));
    EXPECT_FALSE(grid.GetFocusCell().IsValid()) << "its row went";
    // The header is left standing even when the last ordinary row has gone.
    EXPECT_EQ(1, grid.GetFixedRowCount());
}

TEST_F(CGridCtrlTest, AnEditEndsBeforeItsRowGoes)
{
    view.ClickGridCell(IDC_GRID, 2, 0);
    view.Type("Side");
    // The edit is in row 2 and row 1 goes. The notification must still say row 2, so the edit has
    // to end before the rows move. Its text then appears in row 1.
    grid.DeleteRow(1);
    EXPECT_EQ((std::vector<std::string>{"begin 2, 0", "end 2, 0 \"Side\" key 0"}), dialog.log);
    EXPECT_EQ("Side", view.GridCellText(IDC_GRID, 1, 0));
}

struct SelectionCase
{
    const char* name;
    int fixedColumns;
    bool fixedRowSelection;
    bool listMode;
    std::function<void(DialogView&)> act;
    std::vector<int> rows;
    // Counts cells and leaves out fixed ones. Selecting all with one fixed row and one fixed
    // column gives 3 rows times 2 columns, so 6.
    int count;
};

void PrintTo(const SelectionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Columns are counted from 0 with fixed ones included, so with one fixed column a click at (2, 0)
// hits the row header. Its row then has two ordinary cells, which is the expected count.
const SelectionCase kSelections[] = {
    {"ClickSelectsItsCell", 0, true, false, [](DialogView& v) { v.ClickGridCell(IDC_GRID, 2, 1); }, {2}, 1},
    {"ListModeSelectsTheRow", 0, true, true, [](DialogView& v) { v.ClickGridCell(IDC_GRID, 2, 1); }, {2}, 3},
    {"ShiftExtendsFromTheFirstClick",
     0,
     true,
     false,
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         // Extends from the cell clicked first, (1, 0), to (3, 1): three rows by two columns, so
         // six cells.
         v.ClickGridCell(IDC_GRID, 3, 1, WithShift);
     },
     {1, 2, 3},
     6},
    {"DownArrowMovesTheSelection",
     0,
     true,
     false,
     [](DialogView& v) {
         v.ClickGridCell(IDC_GRID, 1, 0);
         v.PressKey(VK_DOWN);
     },
     {2},
     1},
    {"HeaderSelectsItsColumn", 0, true, false, [](DialogView& v) { v.ClickGridCell(IDC_GRID, 0, 2); }, {1, 2, 3}, 3},
    {"HeaderSelectsNothingWithoutFixedRowSelection",
     0,
     false,
     false,
     [](DialogView& v) { v.ClickGridCell(IDC_GRID, 0, 2); },
     {},
     0},
    {"RowHeaderSelectsItsRow", 1, true, false, [](DialogView& v) { v.ClickGridCell(IDC_GRID, 2, 0); }, {2}, 2},
    {"TopLeftSelectsAll", 1, true, false, [](DialogView& v) { v.ClickGridCell(IDC_GRID, 0, 0); }, {1, 2, 3}, 6},
};

class GridSelectionTest : public CGridCtrlTest, public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(GridSelectionTest, SelectsAsClicked)
{
    // All three settings are made before the clicks, as they decide what a click selects.
    grid.SetFixedColumnCount(GetParam().fixedColumns);
    grid.SetFixedRowSelection(GetParam().fixedRowSelection);
    grid.SetListMode(GetParam().listMode);
    GetParam().act(view);
    EXPECT_EQ(GetParam().rows, grid.GetSelectedRows());
    EXPECT_EQ(GetParam().count, grid.GetSelectedCount());
}

INSTANTIATE_TEST_SUITE_P(Clicks, GridSelectionTest, ::testing::ValuesIn(kSelections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGridCtrlTest, DrawsTheFocusFrameAndTheSelectionColours)
{
    constexpr COLORREF Navy = RGB(0, 0, 128);
    constexpr COLORREF Yellow = RGB(255, 255, 0);
    // The first colour fills the selected cell and the second is used for its text.
    grid.SetSelectionColours(Navy, Yellow);
    grid.SetItemBkColour(3, 0, RGB(0, 255, 0));
    view.ClickGridCell(IDC_GRID, 2, 0);
    // Makes the grid paint now, so that the record read below shows the state after the click.
    grid.RedrawWindow();
    CRect focus;
    grid.GetCellRect(2, 0, &focus);
    CRect own;
    grid.GetCellRect(3, 0, &own);
    // Looks for a fill that covers exactly this cell in exactly this colour; a larger fill that
    // happens to include the cell does not count.
    const auto filled = [&](const CRect& rect, COLORREF colour) {
        const Headless::DrawingRecord& record = Headless::RecordOf(grid.GetSafeHwnd());
        return std::any_of(record.begin(), record.end(), [&](const Headless::DrawOp& op) {
            return op.kind == Headless::DrawOpKind::Fill && CRect(op.rect) == rect && op.brush.lbColor == colour;
        });
    };
    // Returns one colour for each time the text was drawn, so comparing with a single colour also
    // proves that it was drawn once.
    const auto texts = [&](const char* text) {
        std::vector<COLORREF> colours;
        for (const Headless::DrawOp& op : Headless::RecordOf(grid.GetSafeHwnd()))
            if (op.kind == Headless::DrawOpKind::Text && op.text == text) colours.push_back(op.textColour);
        return colours;
    };
    const auto frames = [&] {
        std::vector<CRect> rects;
        for (const Headless::DrawOp& op : Headless::RecordOf(grid.GetSafeHwnd()))
            if (op.kind == Headless::DrawOpKind::FocusRect) rects.emplace_back(op.rect);
        return rects;
    };
    EXPECT_TRUE(filled(focus, Navy));
    EXPECT_EQ(std::vector<COLORREF>{Yellow}, texts("Main queue"));
    EXPECT_TRUE(filled(own, RGB(0, 255, 0))) << "a cell's own background";
    EXPECT_EQ(std::vector<COLORREF>{GetSysColor(COLOR_WINDOWTEXT)}, texts("South exit"));
    CRect frame = focus;
    // The focus frame is drawn one pixel inside the cell on each side.
    frame.DeflateRect(1, 1);
    EXPECT_EQ(std::vector<CRect>{frame}, frames());

    // Without the focus the grid shows no focus frame.
    dialog.GetDlgItem(IDOK)->SetFocus();
    grid.RedrawWindow();
    EXPECT_EQ(std::vector<CRect>{}, frames());
    EXPECT_TRUE(filled(focus, Navy)) << "the selection stays";
}

TEST_F(CGridCtrlTest, DumpShowsTheGridAsATable)
{
    grid.SetItemState(3, 2, GVIS_READONLY);
    view.ClickGridCell(IDC_GRID, 1, 1);
    const std::string dump = view.Dump();
    // Matches the whole block including its line breaks, so the order of the rows and the marks
    // "fixed", "selected focus" and "read-only" are all part of the expected layout.
    EXPECT_NE(std::string::npos, dump.find("  MFCGridCtrl 1001 \"\": 4 rows, 3 columns, 1 fixed row, focus\n"
                                           "    row 0 fixed: \"Name\" | \"Kind\" | \"Count\"\n"
                                           "    row 1: \"North gate\" | \"Gate\" selected focus | \"12\"\n"
                                           "    row 2: \"Main queue\" | \"Queue\" | \"7\"\n"
                                           "    row 3: \"South exit\" | \"Exit\" | \"30\" read-only\n"))
        << dump;
    EXPECT_EQ(GVIS_SELECTED, view.GridCellState(IDC_GRID, 1, 1));
}

} // namespace

namespace {

// A derived grid that widens every selection to whole rows, as line grids do.
class RowGrid : public CGridCtrl
{
protected:
    // Called as the selection changes. It acts only while the mouse is selecting cells, so the
    // other mouse modes select as they are told.
    void OnSelecting(const CCellID& currentCell) override
    {
        if (GetMouseMode() == MOUSE_SELECT_CELLS) SelectRows(currentCell);
    }
};

TEST_F(CGridCtrlTest, CheckCellsTickOnAClickTheGridAllows)
{
    std::vector<std::string> changes;
    grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellCheck));
    grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellCheck));
    for (const int row : {1, 2}) {
        auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(row, 2));
        ASSERT_NE(nullptr, check);
        check->SetText("");
        check->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The callback gets the new state, so the list of changes shows the direction of each
        // click as well as its number.
        check->SetCheckChangedCallback([&](int r, int c, BOOL checked) {
            changes.push_back(std::to_string(r) + ", " + std::to_string(c) + (checked ? " ticked" : " unticked"));
        });
    }
    // The second check cell is read-only, and its click must change nothing and call nothing.
    grid.SetItemState(2, 2, GVIS_READONLY);
    view.ClickGridCell(IDC_GRID, 1, 2);
    view.ClickGridCell(IDC_GRID, 2, 2);
    view.ClickGridCell(IDC_GRID, 1, 2);
    // Two clicks in a row on the same cell count separately. The three clicks on row 1 give
    // ticked, unticked, ticked, so the box ends ticked.
    view.ClickGridCell(IDC_GRID, 1, 2);
    EXPECT_TRUE(dynamic_cast<CGridCellCheck*>(grid.GetCell(1, 2))->GetCheck());
    EXPECT_FALSE(dynamic_cast<CGridCellCheck*>(grid.GetCell(2, 2))->GetCheck());
    EXPECT_EQ((std::vector<std::string>{"1, 2 ticked", "1, 2 unticked", "1, 2 ticked"}), changes);
    EXPECT_EQ(std::vector<std::string>{}, dialog.log) << "a tick is no edit";
}

TEST_F(CGridCtrlTest, NumericCellsTakeDigitsOnly)
{
    grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellNumeric));
    // The x is dropped as it is typed and the digits around it remain, which gives 42.
    view.EditGridCell(IDC_GRID, 1, 2, "4x2");
    auto* number = dynamic_cast<CGridCellNumeric*>(grid.GetCell(1, 2));
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(42, number->GetNumber());
    // A number set by program may be negative, although typing takes digits only.
    number->SetNumber(-7);
    EXPECT_EQ("-7", view.GridCellText(IDC_GRID, 1, 2));
}

TEST_F(CGridCtrlTest, ScrollsToCellsOutOfSight)
{
    // Adds 36 rows to the four from SetUp, which makes 40 with the header.
    for (int r = 4; r < 40; ++r)
        grid.InsertRow(("Gate " + std::to_string(r)).c_str());
    CRect client;
    grid.GetClientRect(&client);
    // The test means something only if the rows do not fit, so this is checked before any
    // scrolling.
    ASSERT_LT(client.Height(), 40 * grid.GetRowHeight(1));
    // Of the 40 rows one is fixed, which leaves 39 to scroll, at positions 0 to 38.
    EXPECT_NE(std::string::npos, view.Dump().find("vertical scroll 0 of 0..38"));

    // Row 35 lies far below the visible part, so the grid has to scroll it into sight before it
    // can be edited.
    view.EditGridCell(IDC_GRID, 35, 0, "Far gate");
    EXPECT_EQ("Far gate", view.GridCellText(IDC_GRID, 35, 0));
    CRect cell;
    grid.GetCellRect(35, 0, &cell);
    EXPECT_LE(cell.bottom, client.bottom);
    CRect header;
    grid.GetCellRect(0, 0, &header);
    EXPECT_EQ(0, header.top) << "the header row stays";
    // The point lies just below the header, where row 1 is drawn when the grid is not scrolled.
    EXPECT_NE(1, grid.GetCellFromPt(CPoint(5, header.bottom + 5)).row) << "row 1 is scrolled out of sight";

    view.Scroll(IDC_GRID, SB_VERT, DialogView::ScrollPart::PageUp);
    view.Scroll(IDC_GRID, SB_VERT, DialogView::ScrollPart::PageUp);
    view.Scroll(IDC_GRID, SB_VERT, DialogView::ScrollPart::PageUp);
    // Three pages up are enough to reach the top again, so row 1 is back directly under the
    // header.
    EXPECT_EQ(CCellID(1, 0), grid.GetCellFromPt(CPoint(5, header.bottom + 5)));

    grid.DeleteAllItems();
    EXPECT_EQ(std::string::npos, view.Dump().find("vertical scroll")) << "nothing left to scroll";
}

TEST_F(CGridCtrlTest, DerivedGridSelectsWholeRows)
{
    RowGrid rows;
    ASSERT_TRUE(rows.Create(CRect(0, 0, 200, 100), &dialog, 1002));
    rows.SetColumnCount(2);
    rows.SetRowCount(4);
    rows.SetFixedRowCount(1);
    view.ClickGridCell(1002, 1, 1);
    // The click with Ctrl adds row 3 and keeps row 1. Each click names one cell and is widened to
    // both columns, which gives four cells.
    view.ClickGridCell(1002, 3, 0, WithControl);
    EXPECT_EQ((std::vector<int>{1, 3}), rows.GetSelectedRows());
    EXPECT_EQ(4, rows.GetSelectedCount());
    // The range is the smallest block around the selection, so it spans row 2 although that row is
    // not selected.
    EXPECT_EQ(CCellRange(1, 0, 3, 1), rows.GetSelectedCellRange());
}

TEST_F(CGridCtrlTest, DrawsCellFontsAndPictures)
{
    LOGFONT bold{};
    // Starts from the grid's own font, so that the weight is the only thing that differs.
    grid.GetFont()->GetLogFont(&bold);
    bold.lfWeight = FW_BOLD;
    grid.SetItemFont(1, 0, &bold);
    CImageList pictures;
    ASSERT_TRUE(pictures.Create(16, 16, ILC_COLOR24, 0, 1));
    CBitmap strip;
    // The strip is 32 pixels wide and the pictures 16, so it holds two. Add returns the index of
    // the first, 0, and the second is the picture 1 used below.
    ASSERT_TRUE(strip.CreateBitmap(32, 16, 1, 32, nullptr));
    ASSERT_EQ(0, pictures.Add(&strip, RGB(255, 255, 255)));
    grid.SetImageList(&pictures);
    grid.SetItemImage(2, 0, 1);
    // Leaves enough room for a picture and the text beside it.
    grid.SetColumnWidth(0, 150);
    grid.RedrawWindow();
    LONG weight = 0;
    int pictureLeft = -1;
    int textLeft = -1;
    for (const Headless::DrawOp& op : Headless::RecordOf(grid.GetSafeHwnd())) {
        if (op.kind == Headless::DrawOpKind::Text && op.text == "North gate") weight = op.font.lfWeight;
        if (op.kind == Headless::DrawOpKind::Text && op.text == "Main queue") textLeft = op.rect.left;
        if (op.kind == Headless::DrawOpKind::Blt && op.rect.right - op.rect.left == 16) pictureLeft = op.rect.left;
    }
    EXPECT_EQ(FW_BOLD, weight);
    EXPECT_EQ(2, pictureLeft) << "after the margin";
    // The margin of 2, the picture's 16 and another margin of 2 put the text at 20.
    EXPECT_EQ(2 + 16 + 2, textLeft) << "the text after the picture";
    // The picture list ends with this test body, while the grid lives on in the fixture, so the
    // grid must let go of it first.
    grid.SetImageList(nullptr);
}

TEST_F(CGridCtrlTest, ColumnsSizeToTheirWidestCell)
{
    grid.SetItemText(2, 0, "A much longer name of a queue");
    grid.AutoSizeColumns();
    CClientDC dc(&grid);
    // The texts must be measured in the grid's font, or the widths would not match. The previous
    // font is put back before the device context is released.
    CFont* previous = dc.SelectObject(grid.GetFont());
    const CSize text = dc.GetTextExtent("A much longer name of a queue");
    const CSize queue = dc.GetTextExtent("Queue");
    dc.SelectObject(previous);
    EXPECT_EQ(text.cx + 2 * 2 + 1, grid.GetColumnWidth(0)) << "the text, a margin each side and the grid line";
    EXPECT_LT(grid.GetColumnWidth(2), grid.GetColumnWidth(0));
    // "Queue" stands for the widest text in this column. The button takes the width of a vertical
    // scroll bar, on top of the two margins and the grid line.
    EXPECT_EQ(queue.cx + 2 * 2 + GetSystemMetrics(SM_CXVSCROLL) + 1, grid.GetColumnWidth(1))
        << "the combo cells' widest text and their drop-down button";
}

} // namespace

namespace {

TEST_F(CGridCtrlTest, DropDownComboCellTakesTypedText)
{
    // Rows 1 and 2 may now take free text, while row 3 keeps the plain list, so both styles are
    // tried in one test.
    for (const int row : {1, 2})
        dynamic_cast<CGridCellCombo*>(grid.GetCell(row, 1))->SetStyle(CBS_DROPDOWN);
    // "Gatehouse" is not among the options, so it can only get into the cell by being typed.
    view.EditGridCell(IDC_GRID, 1, 1, "Gatehouse");
    view.ClickGridCell(IDC_GRID, 2, 1);
    view.Type("Lift");
    // Escape drops "Lift", so row 2 still shows "Queue" and the log has a "cancel" in place of an
    // "end".
    view.PressKey(VK_ESCAPE);
    view.PickGridComboItem(IDC_GRID, 3, 1, "Queue");
    EXPECT_EQ((std::vector<std::string>{"Gatehouse", "Queue", "Queue"}),
              (std::vector<std::string>{view.GridCellText(IDC_GRID, 1, 1), view.GridCellText(IDC_GRID, 2, 1),
                                        view.GridCellText(IDC_GRID, 3, 1)}));
    EXPECT_EQ((std::vector<std::string>{"begin 1, 1", "end 1, 1 \"Gatehouse\" key 13", "begin 2, 1", "cancel 2, 1",
                                        "begin 3, 1", "end 3, 1 \"Queue\" key 13"}),
              dialog.log);
}

TEST_F(CGridCtrlTest, ScrollingEndsAnOpenEdit)
{
    // Without the extra rows there would be nothing to scroll, and the edit would have no cause to
    // end.
    for (int r = 4; r < 40; ++r)
        grid.InsertRow(("Gate " + std::to_string(r)).c_str());
    view.ClickGridCell(IDC_GRID, 1, 0);
    view.Type("North");
    view.Scroll(IDC_GRID, SB_VERT, DialogView::ScrollPart::PageDown);
    // The text is kept, so scrolling finishes the edit as a click elsewhere does and does not
    // cancel it.
    EXPECT_EQ("North", view.GridCellText(IDC_GRID, 1, 0));
    EXPECT_FALSE(grid.GetCell(1, 0)->IsEditing());
}

} // namespace
