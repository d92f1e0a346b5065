// What a snapshot of a property sheet shows, read back from its PNG file: each control's plain look where the
// control's rectangle is, in the state the user left it.

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CImageList.h"
#include "platform/mfc/CListBox.h"
#include "platform/mfc/CListCtrl.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/CTreeCtrl.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CQuendraPropertySheet.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinUpDown.h"
#include "resources/ResourceTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Works a modal property sheet through a script and then judges the saved picture by counting
// pixels of exact system colours. The fixture puts four pages into one sheet; a test hands its
// script to the UI driver first, and the script runs while DoModal has the sheet open. After the
// snapshot, the live windows tell where a control lies, and their rectangles are shifted to the
// sheet's own corner to address the picture. Tables of cases then name an area, a colour and
// whether it must appear there. The scripts finish by cancelling the sheet, which is the result
// the tests expect from DoModal.
constexpr UINT ControlsTemplate = 65250;
constexpr UINT EmptyTemplate = 65251;
constexpr UINT ItemsTemplate = 65252;

constexpr int IDC_GROUP = 2501;
constexpr int IDC_CHECKED = 2502;
constexpr int IDC_UNCHECKED = 2503;
constexpr int IDC_MIXED = 2504;
constexpr int IDC_FIRST = 2505;
constexpr int IDC_SECOND = 2506;
constexpr int IDC_SHOWN = 2507;
constexpr int IDC_GREYED = 2508;
constexpr int IDC_WRITABLE = 2509;
constexpr int IDC_READONLY = 2510;
constexpr int IDC_KIND = 2511;
constexpr int IDC_GREYED_KIND = 2512;
constexpr int IDC_ROWS = 2513;
constexpr int IDC_TREE = 2514;
constexpr int IDC_CHOICES = 2515;
constexpr int IDC_SPIN = 2516;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Box = Child | WS_TABSTOP | BS_AUTOCHECKBOX;
// Without WS_TABSTOP or WS_GROUP, which the first radio button adds for itself. The pair forms one
// group that ends at the next control with WS_GROUP, the label "Shown", so choosing one button
// clears the other.
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;
constexpr DWORD Field = Child | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD PageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;

// The rectangles are in dialog units and not in pixels, so the tests ask the windows for their
// places instead of computing them from this table. The greyed label and the read-only edit get
// their state from their styles here; the other states come from the script.
constexpr Resources::DialogControl kControls[] = {
    {IDC_GROUP, "Button", "Choices", Child | BS_GROUPBOX, 0, {7, 7, 150, 62}},
    {IDC_CHECKED, "Button", "&Checked", Box, 0, {14, 20, 60, 10}},
    {IDC_UNCHECKED, "Button", "&Unchecked", Box, 0, {80, 20, 60, 10}},
    {IDC_MIXED, "Button", "&Mixed", Child | WS_TABSTOP | BS_AUTO3STATE, 0, {14, 34, 60, 10}},
    {IDC_FIRST, "Button", "&First", Radio | WS_GROUP | WS_TABSTOP, 0, {14, 48, 60, 10}},
    {IDC_SECOND, "Button", "&Second", Radio, 0, {80, 48, 60, 10}},
    {IDC_SHOWN, "Static", "Shown", Child | WS_GROUP | SS_LEFT, 0, {7, 76, 60, 8}},
    {IDC_GREYED, "Static", "Greyed", Child | WS_DISABLED | SS_LEFT, 0, {80, 76, 60, 8}},
    {IDC_WRITABLE, "Edit", "", Field, WS_EX_CLIENTEDGE, {7, 90, 60, 14}},
    {IDC_READONLY, "Edit", "Fixed", Field | ES_READONLY, WS_EX_CLIENTEDGE, {80, 90, 60, 14}},
};

constexpr DWORD DropList = Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

// The combo boxes' height of 60 counts the opened list; closed, they end above the list view that
// starts at 24. The two SHOWSELALWAYS styles keep a selection visible without the focus, which the
// list view, the tree and the list box cannot all have when the picture is taken.
constexpr Resources::DialogControl kItems[] = {
    {IDC_KIND, "ComboBox", "", DropList, 0, {7, 7, 70, 60}},
    {IDC_GREYED_KIND, "ComboBox", "", DropList | WS_DISABLED, 0, {85, 7, 70, 60}},
    {IDC_ROWS,
     WC_LISTVIEW,
     "",
     Child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
     0,
     {7, 24, 100, 44}},
    {IDC_TREE,
     WC_TREEVIEW,
     "",
     Child | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES | TVS_SHOWSELALWAYS,
     0,
     {7, 72, 100, 38}},
    {IDC_CHOICES, "ListBox", "", Child | WS_TABSTOP | WS_BORDER | LBS_NOTIFY, 0, {115, 24, 48, 44}},
    {IDC_SPIN, UPDOWN_CLASS, "", Child, 0, {115, 72, 10, 20}},
};

// The captions become the texts of the tabs, by which the scripts select a page. The sheet uses
// the Empty template twice, so two of its tabs read "Empty".
constexpr Resources::DialogTemplate kPages[] = {
    {ControlsTemplate, "Controls", PageStyle, 0, {0, 0, 170, 112}, {8, "MS Shell Dlg"}, kControls},
    {EmptyTemplate, "Empty", PageStyle, 0, {0, 0, 170, 112}, {8, "MS Shell Dlg"}, {}},
    {ItemsTemplate, "Items", PageStyle, 0, {0, 0, 170, 112}, {8, "MS Shell Dlg"}, kItems},
};

const Resources::ResourceTable kTable{"sheet snapshot tests", kPages, {}, {}, nullptr};
// Objects at namespace scope are initialised in the order of their definitions, so the table has
// to stay above the registrar that takes it.
const Resources::ResourceRegistrar kRegistrar(kTable);

constexpr const char* Caption = "Snapshot Sheet";

// The colour of the one small image the list view and the tree show beside their items.
constexpr COLORREF ImageColour = RGB(0, 128, 0);

// A page of item controls with what a program puts in them: a few kinds, a report of sizes with an image per row,
// a tree of levels with check boxes.
class ItemsPage : public CPropertyPage
{
public:
    ItemsPage() : CPropertyPage(ItemsTemplate) {}

protected:
    // Ties the members to their controls and transfers no values. The up-down control has no
    // member, as nothing is put into it; the test finds it by its id.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_KIND, m_kind);
        DDX_Control(pDX, IDC_GREYED_KIND, m_greyedKind);
        DDX_Control(pDX, IDC_ROWS, m_rows);
        DDX_Control(pDX, IDC_TREE, m_tree);
        DDX_Control(pDX, IDC_CHOICES, m_choices);
    }

    BOOL OnInitDialog() override
    {
        // Has to come first: the base class runs the data exchange that attaches the members, and
        // before that they have no window to put items into.
        CPropertyPage::OnInitDialog();
        for (const char* kind : {"Gate", "Queue"})
            m_kind.AddString(kind);
        // The disabled box gets its choice here, so that there is grey text to find. The other box
        // is left without a choice, which the script makes.
        m_greyedKind.AddString("Zone");
        m_greyedKind.SetCurSel(0);
        // A COLORREF keeps red in its lowest byte, while a 32-bit bitmap pixel keeps blue there.
        // This green, 0x00008000, reads the same in both orders because its red and blue are 0; a
        // colour where they differ would need them swapped.
        const std::vector<std::uint32_t> pixels(16 * 16, ImageColour);
        CBitmap strip;
        strip.CreateBitmap(16, 16, 1, 32, pixels.data());
        // Created without ILC_MASK, so Add below takes no mask.
        m_images.Create(16, 16, ILC_COLOR24, 1, 0);
        m_images.Add(&strip, nullptr);
        m_rows.SetImageList(&m_images, LVSIL_SMALL);
        m_rows.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        m_rows.InsertColumn(1, "Size", LVCFMT_RIGHT, 80);
        for (const auto& [name, size] : {std::pair{"North", "12"}, std::pair{"South", "30"}}) {
            // Inserting at the current count appends: North becomes row 0 and South row 1, the row
            // numbers the test asks for. The last argument is the index of the image in the list.
            const int row = m_rows.InsertItem(m_rows.GetItemCount(), name, 0);
            m_rows.SetItemText(row, 1, size);
        }
        const HTREEITEM levels = m_tree.InsertItem("Levels");
        m_tree.InsertItem("Ground", levels);
        m_tree.InsertItem("First", levels);
        // Comes after the children are inserted, because an item without children does not expand.
        // With Levels open the visible rows are Levels 0, Ground 1, First 2 and Outside 3, and the
        // test computes its areas from these numbers.
        m_tree.Expand(levels, TVE_EXPAND);
        m_tree.InsertItem("Outside");
        // The list box has no LBS_SORT, so the items keep this order: Walk is 0 and Run is 1.
        // Sorting would turn them round and break the test's indexes.
        for (const char* choice : {"Walk", "Run"})
            m_choices.AddString(choice);
        return TRUE;
    }

private:
    CComboBox m_kind;
    CComboBox m_greyedKind;
    CListCtrl m_rows;
    CTreeCtrl m_tree;
    CListBox m_choices;
    // The list view draws from this list after OnInitDialog has returned, so it has to live as
    // long as the page.
    CImageList m_images;
};

// The pixels of a PNG file, read with a reader of its own rather than the one that wrote them.
class PngPixels
{
public:
    // On failure cairo returns a surface in an error state and not null, so the constructor cannot
    // tell the caller; Valid does. Such a surface may still be handed to cairo_surface_destroy.
    explicit PngPixels(const std::string& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngPixels() { cairo_surface_destroy(m_surface); }
    // The destructor releases the surface, so a copy would release it a second time.
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    // To be asked before At or Count: a surface in an error state has no pixel data to read.
    bool Valid() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }
    // Rows are found by the stride, which counts bytes and may be more than four times the width.
    // A pixel holds red above green above blue, while a COLORREF has them the other way round:
    // 0xFF0A246A becomes RGB(0x0A, 0x24, 0x6A), which is 0x006A240A. The alpha byte is dropped.
    // The coordinates are not checked, so the caller has to stay within Width and Height.
    COLORREF At(int x, int y) const
    {
        const unsigned char* row = cairo_image_surface_get_data(m_surface) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(m_surface);
        const auto pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // How many pixels of the area have the colour.
    int Count(const RECT& area, COLORREF colour) const
    {
        // The right and bottom edges are excluded, as usual for a RECT. Colours must match
        // exactly, so a blended pixel at the edge of a letter does not count. An empty area gives
        // 0, so an area must have some size before the absence of a colour means anything.
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += At(x, y) == colour;
        return count;
    }

private:
    cairo_surface_t* m_surface;
};

// Parts of a control, in the picture of the sheet.
enum class Part
{
    Whole,
    CheckBox, // the square at the left, in the middle of the height
    Inside,   // within the client edge
    TopRow,
};

// One question about one control: whether at least one pixel of the part has the colour. The
// colour is a COLOR_ index, looked up with GetSysColor when the test runs, which lets the table be
// a constant.
struct PartCase
{
    const char* name;
    int control;
    Part part;
    int colour;
    bool shows;
};

// Many entries come in pairs, one where a colour must show and one where it must not, so neither a
// control left blank nor one drawn in the wrong state passes. The disabled label, for example,
// needs grey pixels and may have no black ones. The entries rely on the script having set the
// states first.
constexpr PartCase kParts[] = {
    {"a checked box shows its mark", IDC_CHECKED, Part::CheckBox, COLOR_WINDOWTEXT, true},
    {"an unchecked box shows none", IDC_UNCHECKED, Part::CheckBox, COLOR_WINDOWTEXT, false},
    {"an indeterminate box shows a grey mark", IDC_MIXED, Part::CheckBox, COLOR_GRAYTEXT, true},
    {"the chosen radio button shows its dot", IDC_FIRST, Part::CheckBox, COLOR_WINDOWTEXT, true},
    {"the other radio button shows none", IDC_SECOND, Part::CheckBox, COLOR_WINDOWTEXT, false},
    {"a label shows its text", IDC_SHOWN, Part::Whole, COLOR_WINDOWTEXT, true},
    {"a disabled label shows grey text", IDC_GREYED, Part::Whole, COLOR_GRAYTEXT, true},
    {"a disabled label shows no black", IDC_GREYED, Part::Whole, COLOR_WINDOWTEXT, false},
    {"an edit shows what was typed", IDC_WRITABLE, Part::Inside, COLOR_WINDOWTEXT, true},
    {"an edit is white inside", IDC_WRITABLE, Part::Inside, COLOR_WINDOW, true},
    {"a read-only edit shows its text", IDC_READONLY, Part::Inside, COLOR_WINDOWTEXT, true},
    {"a read-only edit lies on the face", IDC_READONLY, Part::Inside, COLOR_WINDOW, false},
    {"the group box has its etched frame", IDC_GROUP, Part::Whole, COLOR_BTNSHADOW, true},
    {"the group box shows its caption", IDC_GROUP, Part::Whole, COLOR_WINDOWTEXT, true},
    {"the default button is framed", IDOK, Part::TopRow, COLOR_WINDOWFRAME, true},
    {"another button is not", IDCANCEL, Part::TopRow, COLOR_WINDOWFRAME, false},
    {"a button shows its text", IDCANCEL, Part::Inside, COLOR_BTNTEXT, true},
    {"a disabled button shows grey text", ID_APPLY_NOW, Part::Inside, COLOR_GRAYTEXT, true},
    {"a disabled button shows no black", ID_APPLY_NOW, Part::Inside, COLOR_BTNTEXT, false},
};

class SheetSnapshotTest : public ::testing::Test
{
protected:
    SheetSnapshotTest()
    {
        sheet.AddPage(&controls);
        sheet.AddPage(&empty);
        sheet.AddPage(&later);
        sheet.AddPage(&items);
        // The index follows the order of the AddPage calls, so 2 is the page "later". The call
        // comes before DoModal has made any window, and the tab must still be drawn disabled once
        // the sheet is open.
        sheet.GetTabCtrlWithDisable().DisableTab(2);
    }

    // Where a window lies in the picture of the sheet.
    RECT InPicture(HWND window) const
    {
        RECT sheetRect{};
        RECT rect{};
        // Both rectangles are in screen coordinates, so subtracting the sheet's corner gives a
        // place in the picture. With the sheet at (100, 80), a control from (120, 130) to (180,
        // 150) lies at (20, 50) to (80, 70).
        GetWindowRect(sheet.GetSafeHwnd(), &sheetRect);
        GetWindowRect(window, &rect);
        return {rect.left - sheetRect.left, rect.top - sheetRect.top, rect.right - sheetRect.left,
                rect.bottom - sheetRect.top};
    }

    // For rectangles that a control reports in its own client coordinates, such as a list view's
    // rows. Going through the screen takes the control's border into account; adding them to the
    // result of InPicture would miss by the width of that border.
    RECT ClientInPicture(HWND window, const RECT& rect) const
    {
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        MapWindowPoints(window, nullptr, corners, 2);
        RECT sheetRect{};
        GetWindowRect(sheet.GetSafeHwnd(), &sheetRect);
        return {corners[0].x - sheetRect.left, corners[0].y - sheetRect.top, corners[1].x - sheetRect.left,
                corners[1].y - sheetRect.top};
    }

    // The tab control gives the rectangle in its client coordinates. Adding the corner of its
    // window is enough as long as the client area starts there, without a border.
    RECT TabInPicture(int index) const
    {
        RECT rect{};
        sheet.GetTabControl()->GetItemRect(index, &rect);
        const RECT strip = InPicture(sheet.GetTabControl()->GetSafeHwnd());
        return {strip.left + rect.left, strip.top + rect.top, strip.left + rect.right, strip.top + rect.bottom};
    }

    UiDriver ui;
    CPropertyPage controls{ControlsTemplate};
    CPropertyPage empty{EmptyTemplate};
    CPropertyPage later{EmptyTemplate};
    ItemsPage items;
    // Declared after the pages and so destroyed before them, because the sheet works with the page
    // addresses given to AddPage.
    CQuendraPropertySheet sheet{Caption};
    // One file per test: ctest runs the tests of this program side by side.
    const std::string path =
        testing::TempDir() + "sheet-snapshot-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

// Takes and returns picture coordinates. Whole has no case of its own and comes out unchanged
// through the default.
RECT PartOf(const RECT& control, Part part)
{
    constexpr LONG BoxSize = 13;
    constexpr LONG ClientEdge = 2; // and a button's raised edge
    switch (part) {
    case Part::CheckBox: {
        // Centres the square in the height, rounding down: for a control from 20 to 40 this is (60
        // - 13) / 2 = 23, so the square runs from 23 to 36.
        const LONG top = (control.top + control.bottom - BoxSize) / 2;
        return {control.left, top, control.left + BoxSize, top + BoxSize};
    }
    case Part::Inside:
        return {control.left + ClientEdge, control.top + ClientEdge, control.right - ClientEdge,
                control.bottom - ClientEdge};
    case Part::TopRow:
        // One row of pixels, since the bottom edge is excluded. The default button has its frame
        // in this row, where another button already has its raised edge.
        return {control.left, control.top, control.right, control.top + 1};
    default:
        return control;
    }
}

TEST_F(SheetSnapshotTest, TheSnapshotShowsEachControlInItsStateWhereItLies)
{
    // This hands over the script, which runs later, inside DoModal. The locals it captures by
    // reference are still alive then, because DoModal returns before the test does.
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.Check(IDC_CHECKED);
        // The box has the style BS_AUTO3STATE, without which a check box has no indeterminate
        // state to take.
        d.SetCheck(IDC_MIXED, BST_INDETERMINATE);
        d.Click(IDC_FIRST);
        d.SetText(IDC_WRITABLE, "Gate");
        // Nothing changes the controls between here and Cancel, so the window rectangles read
        // below still fit the saved picture. They must be read before Cancel, while the windows
        // exist.
        d.Snapshot(path);

        const PngPixels png(path);
        ASSERT_TRUE(png.Valid());
        const RECT whole = InPicture(d.Window());
        // The coordinates below are window pixels measured from the sheet's corner. They address
        // the right pixels only if the picture covers the whole window at its own size.
        ASSERT_EQ(whole.right - whole.left, png.Width());
        ASSERT_EQ(whole.bottom - whole.top, png.Height());
        for (const PartCase& c : kParts) {
            SCOPED_TRACE(c.name);
            const RECT area = PartOf(InPicture(d.Control(c.control)), c.part);
            // Compares two truth values: a colour that must show needs one pixel, and a single
            // pixel is enough to fail a colour that must not.
            EXPECT_EQ(c.shows, png.Count(area, GetSysColor(c.colour)) > 0);
        }
        // Outside the controls the page shows the dialog face.
        const RECT edit = InPicture(d.Control(IDC_WRITABLE));
        // Together with the next check this fixes the edge to the pixel. An edit drawn one pixel
        // too far left would put shadow here, and one drawn too far right would leave the face in
        // the next check. Half the height keeps clear of the corners.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), png.At(edit.left - 1, (edit.top + edit.bottom) / 2));
        EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), png.At(edit.left, (edit.top + edit.bottom) / 2))
            << "the sunken client edge starts at the edit's rectangle";
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST_F(SheetSnapshotTest, TabsShowWhichIsSelectedAndWhichAreDisabled)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        // Of the two tabs with this text, the checks below expect the first, index 1, to be
        // selected; the other one, index 2, is disabled.
        d.SelectTab("Empty");
        d.Snapshot(path);

        const PngPixels png(path);
        ASSERT_TRUE(png.Valid());
        const COLORREF text = GetSysColor(COLOR_BTNTEXT);
        const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
        // The three tabs cover the three looks: 0 is enabled but not selected, 1 is selected and 2
        // is disabled. Tab 3, Items, would only repeat the look of tab 0.
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            const RECT rect = TabInPicture(tab);
            const bool enabled = tab != 2;
            // Text in the right colour is not enough, the other colour must be missing as well:
            // tab 2 needs grey and no button text colour, tabs 0 and 1 the reverse.
            EXPECT_EQ(enabled, png.Count(rect, text) > 0);
            EXPECT_EQ(!enabled, png.Count(rect, grey) > 0);
            // The selected tab stands out above the row: its raised edge is where the others leave the face.
            const COLORREF above = png.At((rect.left + rect.right) / 2, rect.top - 1);
            EXPECT_EQ(GetSysColor(tab == 1 ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE), above);
        }
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

// An area of the picture, and whether a colour shows there.
struct AreaCase
{
    std::string name;
    // Already in picture coordinates. These areas are computed from live controls, so the cases
    // are built inside the test and not in a constant table.
    RECT area;
    int colour;
    bool shows;
};

TEST_F(SheetSnapshotTest, ItemControlsShowTheirItemsAndTheSelection)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        // Items is not the page the sheet opens with, so it has to be brought up before its
        // controls can be worked.
        d.SelectTab("Items");
        d.SelectItem(IDC_KIND, "Queue");
        d.SelectItem(IDC_ROWS, "South");
        d.SelectTreeItem(IDC_TREE, {"Levels", "First"});
        d.SetTreeCheck(IDC_TREE, {"Outside"}, true);
        d.SelectItem(IDC_CHOICES, "Run");
        d.Snapshot(path);

        const PngPixels png(path);
        ASSERT_TRUE(png.Valid());
        const HWND rows = d.Control(IDC_ROWS);
        // LVM_GETITEMRECT uses the rectangle both ways: the left member carries the code of the
        // wanted part in, and the answer overwrites all four members. The result is in the list
        // view's client coordinates.
        const auto rowPart = [&](int row, int part) {
            RECT rect{part, 0, 0, 0};
            SendMessage(rows, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
            return rect;
        };
        const RECT southBounds = rowPart(1, LVIR_BOUNDS);
        const RECT southLabel = rowPart(1, LVIR_LABEL);
        // The bounds span both columns and the label ends with the first, so the rest is the Size
        // column. With the columns 100 and 80 wide and no scrolling, this is about 100 to 180.
        const RECT southSize = {southLabel.right, southBounds.top, southBounds.right, southBounds.bottom};
        // The header sits at the top of the client area, above the rows, so the top of row 0 is
        // also the bottom of the header.
        const RECT header = {southBounds.left, 0, southBounds.right, rowPart(0, LVIR_BOUNDS).top};

        // The tree shows all four items from its top: Levels, Ground, First, Outside.
        const HWND tree = d.Control(IDC_TREE);
        const auto treeRow = static_cast<LONG>(SendMessage(tree, TVM_GETITEMHEIGHT, 0, 0));
        const auto indent = static_cast<LONG>(SendMessage(tree, TVM_GETINDENT, 0, 0));
        // The area of one visible row in client coordinates, counted from the top of an unscrolled
        // tree. With a row height of 16, row 2 covers 32 to 48.
        const auto band = [&](int row, LONG left, LONG right) {
            return RECT{left, row * treeRow, right, (row + 1) * treeRow};
        };
        RECT treeClient{};
        GetClientRect(tree, &treeClient);
        // The check box of a top-level item starts right after the indent, so a band from there,
        // this wide, holds the box without the item's text. The text would add pixels in the very
        // colour of the check mark.
        constexpr LONG ImageSize = 16;

        const HWND choices = d.Control(IDC_CHOICES);
        RECT run{};
        SendMessage(choices, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&run));
        RECT walk{};
        SendMessage(choices, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&walk));

        // A combo box's field, left of its arrow button.
        const auto field = [&](int id) {
            const RECT inside = PartOf(InPicture(d.Control(id)), Part::Inside);
            // Takes the width of the arrow button off the right: an inside from 2 to 100 with a 16
            // pixel button leaves 2 to 84. The button's own area, computed below for the first
            // box, is the strip from there to 100.
            return RECT{inside.left, inside.top, inside.right - GetSystemMetrics(SM_CXVSCROLL), inside.bottom};
        };
        const RECT kind = field(IDC_KIND);
        const RECT greyedKind = field(IDC_GREYED_KIND);
        const RECT kindArrow = {kind.right, kind.top, kind.right + GetSystemMetrics(SM_CXVSCROLL), kind.bottom};
        // Areas of the combo boxes and the up-down control are in picture coordinates already;
        // those from the list view, the tree and the list box go through ClientInPicture. The
        // shadow colour in the tree stands for the outline of the expand box. The tree has no
        // TVS_HASLINES, so no connecting lines run through the indent column. Ground, in row 1,
        // has that column empty because children start one indent further right.
        const std::vector<AreaCase> cases = {
            {"a combo box shows the chosen item", kind, COLOR_WINDOWTEXT, true},
            {"a combo box's field is white", kind, COLOR_WINDOW, true},
            {"a combo box has its arrow button", kindArrow, COLOR_BTNFACE, true},
            {"a combo box's field is no button", kind, COLOR_BTNFACE, false},
            {"a disabled combo box shows grey text", greyedKind, COLOR_GRAYTEXT, true},
            {"a disabled combo box shows no black", greyedKind, COLOR_WINDOWTEXT, false},
            {"a disabled combo box's field lies on the face", greyedKind, COLOR_WINDOW, false},
            {"the column headers show their texts", ClientInPicture(rows, header), COLOR_BTNTEXT, true},
            {"the column headers are buttons", ClientInPicture(rows, header), COLOR_BTNFACE, true},
            {"the selected row's label is highlighted", ClientInPicture(rows, southLabel), COLOR_HIGHLIGHT, true},
            {"another row's label is not", ClientInPicture(rows, rowPart(0, LVIR_LABEL)), COLOR_HIGHLIGHT, false},
            {"a sub-item shows its text", ClientInPicture(rows, southSize), COLOR_WINDOWTEXT, true},
            {"a sub-item is not highlighted without full-row selection", ClientInPicture(rows, southSize),
             COLOR_HIGHLIGHT, false},
            {"the selected tree item is highlighted", ClientInPicture(tree, band(2, indent, treeClient.right)),
             COLOR_HIGHLIGHT, true},
            {"another tree item is not", ClientInPicture(tree, band(1, indent, treeClient.right)), COLOR_HIGHLIGHT,
             false},
            {"an item with children has its expand box", ClientInPicture(tree, band(0, 0, indent)), COLOR_BTNSHADOW,
             true},
            {"an item without children has none", ClientInPicture(tree, band(3, 0, indent)), COLOR_BTNSHADOW, false},
            {"children are indented past the expand boxes", ClientInPicture(tree, band(1, 0, indent)), COLOR_BTNSHADOW,
             false},
            {"a checked tree item shows its mark", ClientInPicture(tree, band(3, indent, indent + ImageSize)),
             COLOR_WINDOWTEXT, true},
            {"an unchecked tree item shows none", ClientInPicture(tree, band(0, indent, indent + ImageSize)),
             COLOR_WINDOWTEXT, false},
            {"the selected list box item is highlighted", ClientInPicture(choices, run), COLOR_HIGHLIGHT, true},
            {"another list box item is not", ClientInPicture(choices, walk), COLOR_HIGHLIGHT, false},
            {"the up-down control shows its arrows", InPicture(d.Control(IDC_SPIN)), COLOR_BTNTEXT, true},
        };
        for (const AreaCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.shows, png.Count(c.area, GetSysColor(c.colour)) > 0);
        }
        // The image's colour is a plain value and not a COLOR_ index, so these two checks stay
        // outside the table. Row 1 is the selected one, so its image must keep some pixels of the
        // pure colour under the selection.
        EXPECT_GT(png.Count(ClientInPicture(rows, rowPart(1, LVIR_ICON)), ImageColour), 0)
            << "each row shows its image";
        EXPECT_EQ(0, png.Count(ClientInPicture(rows, header), ImageColour)) << "the headers show no image";
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

// The failure is caught within the script, so the sheet must still be open and able to be
// cancelled after a refused snapshot.
TEST_F(SheetSnapshotTest, ASnapshotThatCannotBeWrittenFailsTheScript)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        try {
            d.Snapshot("/nonexistent-directory/sheet.png");
            // Reached when nothing was thrown. It records the failure without leaving the script,
            // so the sheet is still cancelled.
            ADD_FAILURE() << "the snapshot was not refused";
        } catch (const UiDriverFailure& failure) {
            // Position 0 means that the message starts with this text; whatever follows it is left
            // open.
            EXPECT_EQ(0u,
                      std::string(failure.what()).find("cannot save a snapshot as /nonexistent-directory/sheet.png"));
        }
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

} // namespace
