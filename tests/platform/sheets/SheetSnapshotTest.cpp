// What a snapshot of a property sheet shows, read back from its PNG file: each control's plain look where the
// control's rectangle is, in the state the user left it.

#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/quendra/CQuendraPropertySheet.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "resources/ResourceTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr UINT ControlsTemplate = 65250;
constexpr UINT EmptyTemplate = 65251;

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

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Box = Child | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;
constexpr DWORD Field = Child | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD PageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;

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

constexpr Resources::DialogTemplate kPages[] = {
    {ControlsTemplate, "Controls", PageStyle, 0, {0, 0, 170, 112}, {8, "MS Shell Dlg"}, kControls},
    {EmptyTemplate, "Empty", PageStyle, 0, {0, 0, 170, 112}, {8, "MS Shell Dlg"}, {}},
};

const Resources::ResourceTable kTable{"sheet snapshot tests", kPages, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

constexpr const char* Caption = "Snapshot Sheet";

// The pixels of a PNG file, read with a reader of its own rather than the one that wrote them.
class PngPixels
{
public:
    explicit PngPixels(const std::string& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngPixels() { cairo_surface_destroy(m_surface); }
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool Valid() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }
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

struct PartCase
{
    const char* name;
    int control;
    Part part;
    int colour;
    bool shows;
};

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
        sheet.GetTabCtrlWithDisable().DisableTab(2);
    }

    // Where a window lies in the picture of the sheet.
    RECT InPicture(HWND window) const
    {
        RECT sheetRect{};
        RECT rect{};
        GetWindowRect(sheet.GetSafeHwnd(), &sheetRect);
        GetWindowRect(window, &rect);
        return {rect.left - sheetRect.left, rect.top - sheetRect.top, rect.right - sheetRect.left,
                rect.bottom - sheetRect.top};
    }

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
    CQuendraPropertySheet sheet{Caption};
    // One file per test: ctest runs the tests of this program side by side.
    const std::string path =
        testing::TempDir() + "sheet-snapshot-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

RECT PartOf(const RECT& control, Part part)
{
    constexpr LONG BoxSize = 13;
    constexpr LONG ClientEdge = 2; // and a button's raised edge
    switch (part) {
    case Part::CheckBox: {
        const LONG top = (control.top + control.bottom - BoxSize) / 2;
        return {control.left, top, control.left + BoxSize, top + BoxSize};
    }
    case Part::Inside:
        return {control.left + ClientEdge, control.top + ClientEdge, control.right - ClientEdge,
                control.bottom - ClientEdge};
    case Part::TopRow:
        return {control.left, control.top, control.right, control.top + 1};
    default:
        return control;
    }
}

TEST_F(SheetSnapshotTest, TheSnapshotShowsEachControlInItsStateWhereItLies)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        d.Check(IDC_CHECKED);
        d.SetCheck(IDC_MIXED, BST_INDETERMINATE);
        d.Click(IDC_FIRST);
        d.SetText(IDC_WRITABLE, "Gate");
        d.Snapshot(path);

        const PngPixels png(path);
        ASSERT_TRUE(png.Valid());
        const RECT whole = InPicture(d.Window());
        ASSERT_EQ(whole.right - whole.left, png.Width());
        ASSERT_EQ(whole.bottom - whole.top, png.Height());
        for (const PartCase& c : kParts) {
            SCOPED_TRACE(c.name);
            const RECT area = PartOf(InPicture(d.Control(c.control)), c.part);
            EXPECT_EQ(c.shows, png.Count(area, GetSysColor(c.colour)) > 0);
        }
        // Outside the controls the page shows the dialog face.
        const RECT edit = InPicture(d.Control(IDC_WRITABLE));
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
        d.SelectTab("Empty");
        d.Snapshot(path);

        const PngPixels png(path);
        ASSERT_TRUE(png.Valid());
        const COLORREF text = GetSysColor(COLOR_BTNTEXT);
        const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            const RECT rect = TabInPicture(tab);
            const bool enabled = tab != 2;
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

TEST_F(SheetSnapshotTest, ASnapshotThatCannotBeWrittenFailsTheScript)
{
    ui.OnDialog(Caption, [&](DialogView& d) {
        try {
            d.Snapshot("/nonexistent-directory/sheet.png");
            ADD_FAILURE() << "the snapshot was not refused";
        } catch (const UiDriverFailure& failure) {
            EXPECT_EQ(0u,
                      std::string(failure.what()).find("cannot save a snapshot as /nonexistent-directory/sheet.png"));
        }
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

} // namespace
