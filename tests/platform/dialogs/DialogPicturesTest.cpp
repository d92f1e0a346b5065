// Pictures of dialogs read pixel by pixel as a person would look at them: letters whole inside their cells, one drop
// arrow on an extended combo box, the focus frame and the caret where the focus is, and the popups a dialog has open
// (a dropped list, a message box, a popup menu) over it.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/MessageBoxService.h"
#include "platform/win/PopupMenuService.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMenu.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowDC.h"
#include "platform/win/WindowPicture.h"
#include "resources/ResourceTable.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr UINT PicturesTemplate = 68100;

constexpr int IDC_PLAIN = 1001;
constexpr int IDC_BOLD = 1002;
constexpr int IDC_SMALL = 1003;
constexpr int IDC_LARGE = 1004;
constexpr int IDC_FIRST = 1005;
constexpr int IDC_SECOND = 1006;
constexpr int IDC_BOX = 1007;
constexpr int IDC_FIELD = 1008;
constexpr int IDC_LIST = 1009;
constexpr int IDC_TREE = 1010;
constexpr int IDC_KINDS = 1011;
constexpr int IDC_CHOICE = 1012;
constexpr int IDC_REPORT = 1013;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
// Letters apart, so ink leaving a cell would fall on a blank one; g, j and _ reach to the bottom of theirs.
constexpr const char* Letters = "T m W E o g j _";

// The order of the entries is the tab order, which the focus test follows: First, Second, Box. The
// statics before them have no WS_TABSTOP, so the focus starts on First. The four letter rows hold
// the same text and differ only in the font that OnInitDialog gives them.
constexpr Resources::DialogControl kControls[] = {
    {IDC_PLAIN, "Static", Letters, Child | SS_LEFT, 0, {7, 7, 120, 10}},
    {IDC_BOLD, "Static", Letters, Child | SS_LEFT, 0, {7, 19, 120, 10}},
    {IDC_SMALL, "Static", Letters, Child | SS_LEFT, 0, {7, 31, 120, 10}},
    {IDC_LARGE, "Static", Letters, Child | SS_LEFT, 0, {7, 43, 120, 14}},
    {IDC_FIRST, "Button", "First", Child | WS_TABSTOP | BS_PUSHBUTTON, 0, {7, 62, 50, 14}},
    {IDC_SECOND, "Button", "Second", Child | WS_TABSTOP | BS_PUSHBUTTON, 0, {62, 62, 50, 14}},
    {IDC_BOX, "Button", "Box", Child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, {117, 62, 50, 14}},
    {IDC_FIELD, "Edit", "abc", Child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, {7, 80, 80, 14}},
    {IDC_LIST, "ListBox", "", Child | WS_TABSTOP | WS_BORDER | LBS_NOTIFY, 0, {7, 98, 80, 40}},
    {IDC_TREE, WC_TREEVIEW, "", Child | WS_TABSTOP | WS_BORDER, 0, {92, 98, 80, 40}},
    {IDC_KINDS, WC_COMBOBOXEX, "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {92, 80, 80, 60}},
    {IDC_REPORT, WC_LISTVIEW, "", Child | WS_TABSTOP | WS_BORDER | LVS_REPORT, 0, {7, 142, 165, 40}},
    {IDC_CHOICE, "ComboBox", "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {7, 186, 80, 80}},
    {IDCANCEL, "Button", "Cancel", Child | WS_TABSTOP | BS_PUSHBUTTON, 0, {122, 186, 50, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {PicturesTemplate,
     "Pictures",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
     0,
     {0, 0, 180, 206},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"dialog picture tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// Enough items to fill the drop-down. The combo box's template rectangle includes the dropped list
// and runs to 186 + 80 = 266, well below the dialog's height of 206, so the open list sticks out
// of the dialog.
const char* const ChoiceItems[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth"};

// Gives the letter rows their fonts and fills the list, the tree and the combo box.
class PicturesDialog : public CDialog
{
public:
    PicturesDialog() : CDialog(PicturesTemplate) {}

protected:
    BOOL OnInitDialog() override
    {
        // The base class goes first, as in MFC dialogs generally; the controls are then filled
        // through their window handles.
        CDialog::OnInitDialog();
        // A negative height asks for a character height in pixels, without the leading. Bold keeps
        // the 11 pixels that 8 points come to at 96 pixels an inch; the other two rows go below
        // and above it.
        m_bold.CreateFont(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "MS Shell Dlg");
        m_small.CreateFont(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "MS Shell Dlg");
        m_large.CreateFont(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "MS Shell Dlg");
        GetDlgItem(IDC_BOLD)->SetFont(&m_bold);
        GetDlgItem(IDC_SMALL)->SetFont(&m_small);
        GetDlgItem(IDC_LARGE)->SetFont(&m_large);
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            ::SendMessage(::GetDlgItem(m_hWnd, IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        for (const char* item : {"Alpha", "Beta"}) {
            // The text pointer in this structure is not const, though inserting only reads it,
            // hence the cast. TVI_LAST keeps the items in the order of the list.
            TVINSERTSTRUCT insert{};
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT;
            insert.item.pszText = const_cast<char*>(item);
            ::SendMessage(::GetDlgItem(m_hWnd, IDC_TREE), TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert));
        }
        // A report view shows its rows under columns, so without this one the inserted rows would
        // not be visible.
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 120;
        column.pszText = const_cast<char*>("Name");
        ::SendMessage(::GetDlgItem(m_hWnd, IDC_REPORT), LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
        for (const char* item : {"Alpha", "Beta"}) {
            LVITEM row{};
            row.mask = LVIF_TEXT;
            // An index beyond the end appends the row, so Alpha becomes row 0 and Beta row 1
            // without a counter.
            row.iItem = 99;
            row.pszText = const_cast<char*>(item);
            ::SendMessage(::GetDlgItem(m_hWnd, IDC_REPORT), LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&row));
        }
        for (const char* item : ChoiceItems)
            ::SendMessage(::GetDlgItem(m_hWnd, IDC_CHOICE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        ::SendMessage(::GetDlgItem(m_hWnd, IDC_CHOICE), CB_SETCURSEL, 2, 0);
        // TRUE leaves the first focus to the dialog, which gives it to the first control with a
        // tab stop. The focus test starts from that.
        return TRUE;
    }

private:
    // The controls use these fonts without owning them, so they are members and live as long as
    // the dialog object, past the closing of its windows.
    CFont m_bold;
    CFont m_small;
    CFont m_large;
};

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// A picture of a dialog with the rectangles of its windows in the picture's coordinates.
struct Shot
{
    // Has to stay the first member: the two below are initialised from it, in the order of
    // declaration. Writing Shot{window} therefore takes the picture at once, and the pixels do not
    // follow later changes on the screen. Of, in contrast, asks for the window's rectangle at the
    // time of the call, so it should be used before windows move or close.
    HWND dialog;
    Headless::Picture picture = Headless::PictureOf(dialog);
    POINT origin = Headless::PictureOrigin(dialog);

    RECT Of(HWND window) const
    {
        const RECT dialogRect = ScreenRect(dialog);
        const RECT rect = ScreenRect(window);
        // The shift from screen to picture. With the dialog at 100 on the screen and at 0 in its
        // picture, dx is -100, and a control at 130 lies at 30. The origin matters when the
        // picture does not begin at the dialog's corner.
        const LONG dx = origin.x - dialogRect.left;
        const LONG dy = origin.y - dialogRect.top;
        return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    }
    COLORREF At(LONG x, LONG y) const { return picture.At(static_cast<int>(x), static_cast<int>(y)); }
    int Count(const RECT& area, const std::function<bool(COLORREF)>& wanted) const
    {
        int count = 0;
        // The area is clipped to the picture, so callers may pass rectangles that reach beyond it;
        // one wholly outside counts 0. Right and bottom are exclusive, as is usual for a RECT.
        for (LONG y = std::max<LONG>(0, area.top); y < std::min<LONG>(picture.height, area.bottom); ++y)
            for (LONG x = std::max<LONG>(0, area.left); x < std::min<LONG>(picture.width, area.right); ++x)
                count += wanted(At(x, y)) ? 1 : 0;
        return count;
    }
    int Count(const RECT& area, COLORREF colour) const
    {
        return Count(area, [colour](COLORREF pixel) { return pixel == colour; });
    }
};

// What DrawFocusRect leaves on a background of that colour.
COLORREF Inverted(COLORREF colour)
{
    // Each channel is taken from 255, so 200 becomes 55. Doing it twice gives the colour back,
    // which is how a focus frame is removed again.
    return RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
}

// The ink of one letter's cell, true where the pixel is not the background.
struct Cell
{
    int width = 0;
    int height = 0;
    // Stored row by row, which CellAt has to keep to when it fills it. In a cell 6 wide, the pixel
    // at x 2, y 3 is entry 3 * 6 + 2 = 20.
    std::vector<bool> ink;

    bool At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
    // Separate runs of ink along a row or a column.
    int RowRuns(int y) const
    {
        int runs = 0;
        // A run is counted at its first pixel, the one with no ink to its left. Ink at x 0, 2 and
        // 4 gives three runs, ink from 0 to 4 gives one. The test for x == 0 also keeps At from
        // reading before the row.
        for (int x = 0; x < width; ++x)
            runs += At(x, y) && (x == 0 || !At(x - 1, y)) ? 1 : 0;
        return runs;
    }
    int ColumnRuns(int x) const
    {
        int runs = 0;
        // The same count downwards: a run starts where the pixel above is blank or the cell
        // begins.
        for (int y = 0; y < height; ++y)
            runs += At(x, y) && (y == 0 || !At(x, y - 1)) ? 1 : 0;
        return runs;
    }
    int RowInk(int y) const
    {
        int count = 0;
        for (int x = 0; x < width; ++x)
            count += At(x, y) ? 1 : 0;
        return count;
    }
    // Lets a test ask for a stroke without knowing its height, which varies with the font.
    bool AnyRow(const std::function<bool(int)>& test) const
    {
        for (int y = 0; y < height; ++y)
            if (test(y)) return true;
        return false;
    }
    bool AnyColumn(const std::function<bool(int)>& test) const
    {
        for (int x = 0; x < width; ++x)
            if (test(x)) return true;
        return false;
    }
};

// Where a static's one line of text lies in the picture, and its cells' size.
struct TextRun
{
    RECT box{};
    int cell = 0;
};

// Works out the line's place from the control's first text operation that is not empty: the
// window's place in the picture, plus the operation's origin, plus its starting point. The control
// must have painted already, which making the Shot sees to.
TextRun RunOf(const Shot& shot, HWND control)
{
    for (const Headless::DrawOp& op : Headless::RecordOf(control)) {
        if (op.kind != Headless::DrawOpKind::Text || op.text.empty()) continue;
        const RECT rect = shot.Of(control);
        const LONG left = rect.left + op.origin.x + op.points.front().x;
        const LONG top = rect.top + op.origin.y + op.points.front().y;
        TEXTMETRIC metrics{};
        const HDC dc = GetDC(control);
        // A new device context does not have the control's font, so the font is selected before
        // measuring. The earlier object is put back before the context is released.
        const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
        GetTextMetrics(dc, &metrics);
        SelectObject(dc, before);
        ReleaseDC(control, dc);
        // Each character is taken to be as wide as the average, so the box fits only a font with
        // equal advances. The 15 characters of Letters make a box of 90 pixels with cells of 6.
        const auto count = static_cast<LONG>(op.text.size());
        return {{left, top, left + count * metrics.tmAveCharWidth, top + metrics.tmHeight}, metrics.tmAveCharWidth};
    }
    // The empty result has a cell width of 0, which the caller can test before it divides the line
    // into cells.
    ADD_FAILURE() << "the control drew no text";
    return {};
}

// Cell number index starts index cell widths into the line: with cells of 6, index 2 covers the
// pixels 12 to 17. Whatever differs from the dialog's face colour counts as ink, so smoothed edges
// would count as well.
Cell CellAt(const Shot& shot, const TextRun& run, int index)
{
    Cell cell{run.cell, static_cast<int>(run.box.bottom - run.box.top), {}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Rows on the outside and columns inside, the order that Cell::At reads.
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            cell.ink.push_back(shot.At(run.box.left + index * run.cell + x, run.box.top + y) != face);
    return cell;
}

// Goes over the rows twice: first for ink where none belongs, in the four fonts, then for the
// strokes of single letters, without the smallest font.
TEST(DialogPicturesTest, EveryLetterStaysInItsCellAndKeepsTheStrokesThatTellItApart)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        const Shot shot{d.Window()};
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        for (const int control : {IDC_PLAIN, IDC_BOLD, IDC_SMALL, IDC_LARGE}) {
            SCOPED_TRACE(control);
            const TextRun run = RunOf(shot, d.Control(control));
            // Stops here if RunOf found no text, as the cells below would have no width.
            ASSERT_GT(run.cell, 0);
            // Nothing round the line and nothing in the blank cells between the letters.
            const RECT around = {run.box.left - 4, run.box.top - 4, run.box.right + 4, run.box.bottom + 4};
            const RECT rect = shot.Of(d.Control(control));
            // The margin of four pixels could reach into the neighbouring row, so it is cut down
            // to the control's own rectangle.
            const RECT shown = {std::max(around.left, rect.left), std::max(around.top, rect.top),
                                std::min(around.right, rect.right), std::min(around.bottom, rect.bottom)};
            const int all = shot.Count(shown, [&](COLORREF pixel) { return pixel != face; });
            const int inLine = shot.Count(run.box, [&](COLORREF pixel) { return pixel != face; });
            // The larger area contains the line, so equal counts mean that no pixel outside the
            // line has ink.
            EXPECT_EQ(all, inLine) << "ink outside the line";
            const std::string text = Letters;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const Cell cell = CellAt(shot, run, static_cast<int>(i));
                const int ink = static_cast<int>(std::count(cell.ink.begin(), cell.ink.end(), true));
                if (text[i] == ' ')
                    EXPECT_EQ(0, ink) << "ink in the blank cell " << i;
                else
                    EXPECT_GT(ink, 0) << "no ink for '" << text[i] << "'";
            }
        }

        // At the dialog font's size, in bold and larger, the strokes that tell the letters apart are all there.
        const struct
        {
            char letter;
            const char* stroke;
            std::function<bool(const Cell&)> kept;
        } strokes[] = {
            {'T', "the top bar over a single stem",
             [](const Cell& c) {
                 // Looks in the upper half for a row with ink over at least two thirds of the
                 // width, 4 pixels of 6. Below it, after a gap for a bar two pixels thick, some
                 // row must have one run of at most a third, 2 pixels of 6.
                 for (int y = 0; y < c.height / 2; ++y) {
                     if (c.RowInk(y) * 3 < c.width * 2) continue;
                     for (int below = y + 2; below < c.height; ++below)
                         if (c.RowRuns(below) == 1 && c.RowInk(below) * 3 <= c.width) return true;
                 }
                 return false;
             }},
            {'m', "three legs", [](const Cell& c) { return c.AnyRow([&](int y) { return c.RowRuns(y) == 3; }); }},
            {'W', "the middle stroke",
             [](const Cell& c) { return c.AnyRow([&](int y) { return c.RowRuns(y) == 3; }); }},
            {'E', "three bars", [](const Cell& c) { return c.AnyColumn([&](int x) { return c.ColumnRuns(x) == 3; }); }},
            {'o', "a closed ring",
             [](const Cell& c) {
                 // A row through the middle of a ring crosses two sides, and so does a column. A
                 // gap at the side or the top would leave one of them with a single run there.
                 return c.AnyRow([&](int y) { return c.RowRuns(y) == 2; }) &&
                        c.AnyColumn([&](int x) { return c.ColumnRuns(x) == 2; });
             }},
        };
        for (const int control : {IDC_PLAIN, IDC_BOLD, IDC_LARGE}) {
            const TextRun run = RunOf(shot, d.Control(control));
            const std::string text = Letters;
            for (const auto& s : strokes) {
                SCOPED_TRACE(std::string(1, s.letter) + ": " + s.stroke + " in control " + std::to_string(control));
                // The position in the text is the cell's number, blanks included: o is the fifth
                // letter and lies in cell 8.
                const Cell cell = CellAt(shot, run, static_cast<int>(text.find(s.letter)));
                EXPECT_TRUE(s.kept(cell));
            }
        }
        d.Cancel();
    });
    dialog.DoModal();
}

// Columns of the control holding the black of arrows, in groups of neighbouring columns: one group per arrow button.
int ArrowButtons(const Shot& shot, HWND control)
{
    // Goes over the control column by column and counts each change from no black to black, so an
    // arrow several columns wide counts once. Text in the same colour would form groups too; the
    // extended combo box has no items and so shows none.
    const RECT rect = shot.Of(control);
    int groups = 0;
    bool previous = false;
    for (LONG x = rect.left; x < rect.right; ++x) {
        // A strip one pixel wide and as high as the control.
        const bool black = shot.Count({x, rect.top, x + 1, rect.bottom}, GetSysColor(COLOR_BTNTEXT)) > 0;
        groups += black && !previous ? 1 : 0;
        previous = black;
    }
    return groups;
}

// A second arrow beside the first would form its own group of columns and raise the count to 2.
TEST(DialogPicturesTest, AnExtendedComboBoxShowsOneDropArrowAsAPlainOneDoes)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        const Shot shot{d.Window()};
        EXPECT_EQ(1, ArrowButtons(shot, d.Control(IDC_KINDS)));
        d.Cancel();
    });
    dialog.DoModal();
}

// Pixels a focus frame inverted on the background of that colour, in the control.
int FocusPixels(const Shot& shot, HWND control, COLORREF background)
{
    // The caller gives the colour the frame lies on: the dialog's face for buttons, the highlight
    // for a selected item in a list or tree.
    return shot.Count(shot.Of(control), Inverted(background));
}

// The left edge of the caret: the one column of the edit black from the top of a line to its bottom.
std::optional<LONG> CaretColumn(const Shot& shot, HWND edit)
{
    // Empty stands for no caret as well as for an ambiguous result, so a caller learns only
    // whether there is exactly one such column.
    const RECT rect = shot.Of(edit);
    std::optional<LONG> found;
    for (LONG x = rect.left; x < rect.right; ++x) {
        // Two pixels at the top and bottom are left out to keep the border out of the count. At
        // least 13 black pixels are asked for, more than the 11-pixel letters of the dialog font
        // fill in one column.
        if (shot.Count({x, rect.top + 2, x + 1, rect.bottom - 2}, GetSysColor(COLOR_WINDOWTEXT)) < 13) continue;
        if (found) return std::nullopt; // more than one: not a caret
        found = x;
    }
    return found;
}

// Moves the focus from control to control and takes a new Shot after each step, since a Shot does
// not change once taken. Each step checks both sides: the frame or caret has appeared in the new
// place and is gone from the old one.
TEST(DialogPicturesTest, TheFocusFrameAndTheCaretShowWhereTheFocusIsAndMoveWithIt)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        const HWND first = d.Control(IDC_FIRST);
        const HWND second = d.Control(IDC_SECOND);
        const HWND box = d.Control(IDC_BOX);
        const HWND field = d.Control(IDC_FIELD);
        const HWND list = d.Control(IDC_LIST);
        const HWND tree = d.Control(IDC_TREE);
        const HWND report = d.Control(IDC_REPORT);
        // The steps below count tabs from here, so a different starting point would make them
        // meaningless.
        ASSERT_TRUE(d.HasFocus(IDC_FIRST));
        {
            const Shot shot{d.Window()};
            EXPECT_GT(FocusPixels(shot, first, face), 0);
            EXPECT_EQ(0, FocusPixels(shot, second, face));
        }
        d.PressKey(VK_TAB);
        {
            const Shot shot{d.Window()};
            EXPECT_EQ(0, FocusPixels(shot, first, face));
            EXPECT_GT(FocusPixels(shot, second, face), 0);
        }
        d.PressKey(VK_TAB);
        {
            // Round the box's text, a pixel out from it.
            const Shot shot{d.Window()};
            EXPECT_EQ(0, FocusPixels(shot, second, face));
            EXPECT_GT(FocusPixels(shot, box, face), 0);
            // The edit does not have the focus yet. This also shows that none of its letters
            // passes for a caret.
            EXPECT_FALSE(CaretColumn(shot, field).has_value());
        }

        // Puts the caret behind "abc", which gives the position that the move to the start is
        // measured against.
        d.Click(IDC_FIELD);
        std::optional<LONG> atEnd;
        {
            const Shot shot{d.Window()};
            EXPECT_EQ(0, FocusPixels(shot, box, face));
            atEnd = CaretColumn(shot, field);
            ASSERT_TRUE(atEnd.has_value());
        }
        d.PressKey(VK_HOME);
        {
            const Shot shot{d.Window()};
            const std::optional<LONG> atStart = CaretColumn(shot, field);
            ASSERT_TRUE(atStart.has_value());
            // Three letters of six pixels back.
            EXPECT_EQ(*atEnd - 18, *atStart);
        }

        // Selecting takes the focus along, so the caret leaves the edit. The selected item is
        // painted in the highlight colour, and its focus frame appears as the inverse of that
        // instead of the face.
        d.SelectItem(IDC_LIST, 1);
        {
            const Shot shot{d.Window()};
            EXPECT_FALSE(CaretColumn(shot, field).has_value());
            EXPECT_GT(FocusPixels(shot, list, highlight), 0);
            EXPECT_EQ(0, FocusPixels(shot, tree, highlight));
        }
        d.SelectTreeItem(IDC_TREE, {"Beta"});
        {
            const Shot shot{d.Window()};
            EXPECT_EQ(0, FocusPixels(shot, list, highlight));
            EXPECT_GT(FocusPixels(shot, tree, highlight), 0);
        }
        // Row 1 is Beta, the second of the rows appended when the dialog opened.
        d.SelectItem(IDC_REPORT, 1);
        {
            const Shot shot{d.Window()};
            EXPECT_EQ(0, FocusPixels(shot, tree, highlight));
            EXPECT_GT(FocusPixels(shot, report, highlight), 0);
        }
        d.Cancel();
    });
    dialog.DoModal();
}

// The dropped list is a window of its own, not confined to the dialog's area, so the picture has
// to grow to take it in.
TEST(DialogPicturesTest, ADroppedListShowsInThePictureOfItsDialogBelowTheComboBox)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        const HWND combo = d.Control(IDC_CHOICE);
        // Kept from before the list opens, as the measure for how far the picture grows.
        const RECT closed = ScreenRect(d.Window());
        {
            const Shot shot{d.Window()};
            EXPECT_EQ(closed.bottom - closed.top, shot.picture.height);
        }
        d.Click(IDC_CHOICE);
        COMBOBOXINFO info{};
        // The structure's size has to be filled in before the message is sent; the control checks
        // it to know which layout it was given.
        info.cbSize = sizeof info;
        SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_TRUE(IsWindowVisible(info.hwndList));
        const Shot shot{d.Window()};
        const RECT list = shot.Of(info.hwndList);
        // The list reaches below the dialog, and the picture with it.
        EXPECT_GT(ScreenRect(info.hwndList).bottom, closed.bottom);
        // The top is still the dialog's, so the height runs from there to the bottom of the list.
        EXPECT_EQ(ScreenRect(info.hwndList).bottom - closed.top, shot.picture.height);
        EXPECT_EQ(list.top, shot.Of(combo).bottom);
        EXPECT_GT(shot.Count(list, GetSysColor(COLOR_WINDOW)), 0);
        EXPECT_GT(shot.Count(list, GetSysColor(COLOR_HIGHLIGHT)), 0) << "the selected item";
        EXPECT_GT(shot.Count(list, GetSysColor(COLOR_WINDOWTEXT)), 0) << "the items' texts";
        // Below the dialog and beside the list lies the desktop.
        EXPECT_EQ(GetSysColor(COLOR_DESKTOP), shot.At(list.right + 2, shot.picture.height - 1));
        // The first Escape goes to the open list and closes only that. The dialog stays open, so
        // Cancel below is still needed.
        d.PressKey(VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(info.hwndList));
        d.Cancel();
    });
    dialog.DoModal();
}

// Two handlers work together: the first opens the nested dialog by a click, and the second runs
// while both are open and takes the pictures.
TEST(DialogPicturesTest, ADialogOpenedFromADialogShowsOverItInThePictureOfTheFirst)
{
    UiDriver ui;
    TestDialogs::NumberDialog dialog;
    HWND outer = nullptr;
    bool pictured = false;
    ui.OnDialog(TestDialogs::NumberTemplate, [&](DialogView& d) {
        // Stored before the click, because the nested handler runs during that click and needs the
        // first dialog's window.
        outer = d.Window();
        d.Click(TestDialogs::IDC_DETAILS);
        d.Cancel();
    });
    ui.OnDialog(TestDialogs::DetailsTemplate, [&](DialogView& details) {
        const Shot shot{outer};
        // The nested dialog by itself, as the reference for the comparison. Its pixel (0, 0) lies
        // at the corner of shown in the larger picture.
        const Headless::Picture alone = Headless::PictureOf(details.Window());
        const RECT shown = shot.Of(details.Window());
        // Where the nested dialog lies, the first one's picture shows it as its own picture does.
        int differing = 0;
        for (LONG y = 0; y < alone.height; ++y)
            for (LONG x = 0; x < alone.width; ++x)
                differing +=
                    shot.At(shown.left + x, shown.top + y) != alone.At(static_cast<int>(x), static_cast<int>(y));
        EXPECT_EQ(0, differing);
        // The comparisons run only if the nested dialog opens. Without this flag the test would
        // pass even if the click opened nothing.
        pictured = true;
        details.Cancel();
    });
    dialog.DoModal();
    EXPECT_TRUE(pictured);
}

// Takes a picture of the owner's dialog while the box waits, and answers OK.
class PicturingBoxes : public Headless::MessageBoxService
{
public:
    // Empty until Answer has run, so the test can tell whether the box was ever shown.
    std::optional<Shot> shot;
    HWND box = nullptr;
    RECT shown{}; // in the picture
    std::string caption;

protected:
    int Answer(const Headless::MessageBoxCall& call) override
    {
        // The picture, the rectangle and the caption have to be taken here, while the box is open:
        // its window is gone once the answer has been returned.
        shot.emplace(Shot{call.owner});
        // The newest top-level window is the box.
        box = GetWindow(call.owner, GW_HWNDFIRST);
        shown = shot->Of(box);
        // Makes room for 31 characters and the closing null, then shortens the string to the
        // length returned. "Checking" leaves 8; a longer caption would be cut off.
        caption.resize(32);
        caption.resize(static_cast<std::size_t>(GetWindowText(box, caption.data(), 32)));
        return IDOK;
    }
};

TEST(DialogPicturesTest, AMessageBoxShowsOverItsDialogWithItsCaptionIconTextAndButtons)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        // Not passed to anything: MessageBox finds the service while this object exists, so it is
        // created before the call and stays in scope until its results have been read.
        PicturingBoxes boxes;
        EXPECT_EQ(IDOK, MessageBox(d.Window(), "The value is out of range.", "Checking", MB_OKCANCEL | MB_ICONERROR));
        // Has to come before the dereference below, which needs a Shot to be there.
        ASSERT_TRUE(boxes.shot.has_value());
        const Shot& shot = *boxes.shot;
        EXPECT_EQ("Checking", boxes.caption);
        EXPECT_FALSE(IsWindow(boxes.box)) << "the box's window goes with the answer";
        const RECT box = boxes.shown;
        const RECT dialogRect = shot.Of(d.Window());
        // Centred over the dialog, so inside it: the picture is the dialog's size.
        EXPECT_EQ(dialogRect.right - dialogRect.left, shot.picture.width);
        EXPECT_LT(dialogRect.left, box.left);
        EXPECT_GT(dialogRect.right, box.right);
        // A strip inside the frame at the top of the box, 4 to 20 pixels down, so the caption's
        // colour is not looked for elsewhere in the box.
        const RECT captionBand = {box.left + 4, box.top + 4, box.right - 4, box.top + 20};
        EXPECT_GT(shot.Count(captionBand, GetSysColor(COLOR_ACTIVECAPTION)), 0);
        EXPECT_GT(shot.Count(box, RGB(200, 30, 30)), 0) << "the error icon";
        EXPECT_GT(shot.Count(box, GetSysColor(COLOR_WINDOWTEXT)), 0) << "the text";
        // The default button, OK, holds the focus frame.
        EXPECT_GT(shot.Count(box, Inverted(GetSysColor(COLOR_BTNFACE))), 0);
        d.Cancel();
    });
    dialog.DoModal();
}

// Takes a picture of the owner while the menu waits, and dismisses it.
class PicturingMenus : public Headless::PopupMenuService
{
public:
    std::optional<Shot> shot;
    RECT shown{}; // in the picture

protected:
    // Called while the menu is on the screen, so its window can still be found and measured. The 0
    // returned means that nothing was chosen, and TrackPopupMenu passes it on because of
    // TPM_RETURNCMD.
    UINT Choose(const Headless::PopupMenuCall& call) override
    {
        shot.emplace(Shot{call.owner});
        shown = shot->Of(GetWindow(call.owner, GW_HWNDFIRST));
        return 0;
    }
};

TEST(DialogPicturesTest, APopupMenuShowsWhereItWasAskedWithItsItemsAndTheScreenShowsEverything)
{
    UiDriver ui;
    PicturesDialog dialog;
    ui.OnDialog(PicturesTemplate, [&](DialogView& d) {
        PicturingMenus menus;
        const HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1, "Open");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_STRING | MF_GRAYED, 2, "Remove");
        const RECT dialogRect = ScreenRect(d.Window());
        // The menu is placed in screen coordinates. The offsets of 40 and 60 from the dialog's
        // corner come back as the menu's place in the picture, since the picture starts at that
        // corner.
        const POINT at = {dialogRect.left + 40, dialogRect.top + 60};
        EXPECT_EQ(0, TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, d.Window(), nullptr));
        // The menu belongs to no window, so nothing else would free it. The Shot holds its own
        // pixels and can be read afterwards.
        DestroyMenu(menu);
        ASSERT_TRUE(menus.shot.has_value());
        const Shot& shot = *menus.shot;
        const RECT shown = menus.shown;
        EXPECT_EQ(40, shown.left);
        EXPECT_EQ(60, shown.top);
        // Divides the menu at the separator: "Open" lies above it in the normal text colour and
        // the greyed "Remove" below. Counting each half by itself shows which item has which
        // colour.
        const LONG middle = (shown.top + shown.bottom) / 2;
        EXPECT_GT(shot.Count({shown.left, shown.top, shown.right, middle}, GetSysColor(COLOR_MENUTEXT)), 0);
        EXPECT_GT(shot.Count({shown.left, middle, shown.right, shown.bottom}, GetSysColor(COLOR_GRAYTEXT)), 0)
            << "the grey unavailable item";
        EXPECT_GT(shot.Count(shown, GetSysColor(COLOR_MENU)), 0);

        // The whole screen: the desktop, and the dialog where it stands.
        const Headless::Picture screen = Headless::PictureOfScreen();
        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width);
        EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height);
        const Headless::Picture alone = Headless::PictureOf(d.Window());
        // By now the menu has been dismissed. The same point is compared in both pictures, at its
        // offset from the dialog's corner in one and shifted by the dialog's place on the screen
        // in the other.
        EXPECT_EQ(alone.At(20, 10), screen.At(dialogRect.left + 20, dialogRect.top + 10));
        // Five pixels to the right of the dialog, where only the desktop is left to show.
        EXPECT_EQ(GetSysColor(COLOR_DESKTOP), screen.At(dialogRect.right + 5, dialogRect.top));
        d.Cancel();
    });
    dialog.DoModal();
}

} // namespace
