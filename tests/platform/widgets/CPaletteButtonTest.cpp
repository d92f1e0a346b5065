// The colour button as a page uses it: the palette it opens, the colour it then holds and shows, and that its parent
// hears of a click only when a colour was picked.

#include "platform/halvix/CPaletteButton.h"

#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace TestWidgets;

// The layout test places a second button in the same host under ButtonId + 1.
constexpr UINT ButtonId = 310;
// Differs from Start, so the colour read back tells whether the automatic or the set one is in
// force.
constexpr COLORREF Automatic = RGB(10, 20, 30);
constexpr COLORREF Start = RGB(0, 96, 192);

// The host dialog, counting the clicks its colour button tells it of.
class ColourHost : public HostDialog
{
public:
    int clicks = 0;

protected:
    afx_msg void OnColour() { ++clicks; }

    DECLARE_MESSAGE_MAP()
};

// The map names ButtonId alone, so clicks on a button with another id are not counted.
BEGIN_MESSAGE_MAP(ColourHost, HostDialog)
ON_BN_CLICKED(ButtonId, &ColourHost::OnColour)
END_MESSAGE_MAP()

class CPaletteButtonTest : public ::testing::Test
{
protected:
    // Leaves the button on Start rather than automatic, so a test can tell an untouched colour
    // from a picked automatic one.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        button.EnableAutomaticButton("Automatic", Automatic);
        button.EnableOtherButton("Other");
        button.SetColumnsNumber(10);
        ASSERT_TRUE(button.Create("", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, RECT{10, 10, 60, 30}, &host, ButtonId));
        button.SetColour(Start);
    }

    // The control's rectangle in its dialog's client area.
    static CRect Place(HWND control)
    {
        // GetWindowRect gives screen coordinates. A RECT is laid out as two POINTs, which is why
        // it can be mapped in place with a count of 2.
        CRect rect;
        ::GetWindowRect(control, &rect);
        ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    UiDriver ui;
    ColourHost host;
    CPaletteButton button;
};

TEST_F(CPaletteButtonTest, NewButtonStartsOnTheAutomaticColour)
{
    CPaletteButton fresh;
    EXPECT_TRUE(fresh.IsAutomatic());
    // The button is still automatic at this point, so it takes on the automatic colour as soon as
    // one is given, without a window.
    fresh.EnableAutomaticButton("Automatic", Automatic);
    EXPECT_EQ(Automatic, fresh.GetColour());
    fresh.SetColour(Start);
    EXPECT_FALSE(fresh.IsAutomatic());
    EXPECT_EQ(Start, fresh.GetColour()) << "a colour set before the window exists is kept";
}

struct PickCase
{
    const char* name;
    // Registers the answers to the dialogs. It has to run before the click, because the palette
    // opens and closes within that click.
    std::function<void(UiDriver&)> script;
    COLORREF colour;
    bool automatic;
    // Clicks the parent should have heard of: 1 when a colour was picked, 0 when the palette or
    // the colour dialog was dismissed.
    int clicks;
};

TEST_F(CPaletteButtonTest, PickingAColourSetsItAndTellsTheParentClosingTellsNothing)
{
    const PickCase cases[] = {
        {"a cell",
         [](UiDriver& ui) { ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Red"); }); },
         RGB(255, 0, 0), false, 1},
        {"automatic",
         [](UiDriver& ui) { ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Automatic"); }); },
         Automatic, true, 1},
        {"palette closed",
         [](UiDriver& ui) { ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.PressKey(VK_ESCAPE); }); },
         Start, false, 0},
        {"other colour",
         [](UiDriver& ui) {
             // Two dialogs open in turn: choosing "Other" in the palette leads to the colour
             // dialog, so both need an answer ready.
             ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Other"); });
             ui.OnDialog(CPaletteButton::IDD_OTHER_COLOUR, [](DialogView& d) {
                 EXPECT_EQ("0", d.Text(CPaletteButton::IDC_RED)) << "the parts of the colour shown";
                 EXPECT_EQ("96", d.Text(CPaletteButton::IDC_GREEN));
                 // Green is left alone, so its 96 from Start must survive: RGB(0, 96, 192) becomes
                 // RGB(200, 96, 5).
                 d.SetText(CPaletteButton::IDC_RED, "200");
                 d.SetText(CPaletteButton::IDC_BLUE, "5");
                 d.Ok();
             });
         },
         RGB(200, 96, 5), false, 1},
        {"other colour cancelled",
         [](UiDriver& ui) {
             ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Other"); });
             ui.OnDialog(CPaletteButton::IDD_OTHER_COLOUR, [](DialogView& d) {
                 // Something is changed before cancelling, so the case shows that an edited part
                 // is thrown away too.
                 d.SetText(CPaletteButton::IDC_RED, "200");
                 d.Cancel();
             });
         },
         Start, false, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and host. Without this reset, the automatic colour picked in
        // the second case would still be there in the third, which expects Start.
        button.SetColour(Start);
        host.clicks = 0;
        c.script(ui);
        DialogView(host).Click(ButtonId);
        EXPECT_EQ(c.colour, button.GetColour());
        EXPECT_EQ(c.automatic, button.IsAutomatic());
        EXPECT_EQ(c.clicks, host.clicks);
    }
}

TEST_F(CPaletteButtonTest, OtherColourRefusesAPartOutsideARange)
{
    ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Other"); });
    // Expected before the click, since the message comes up while OK is being handled inside the
    // colour dialog.
    ui.ExpectMessageBox("Please enter an integer between 0 and 255.");
    ui.OnDialog(CPaletteButton::IDD_OTHER_COLOUR, [](DialogView& d) {
        // 256 is the first value too high and must keep the dialog open; 255 is the highest
        // accepted. Red and blue stay as in Start, which gives RGB(0, 255, 192).
        d.SetText(CPaletteButton::IDC_GREEN, "256");
        d.Ok();
        // A failed ASSERT leaves just this lambda; the checks after the click still run.
        ASSERT_TRUE(d.IsOpen());
        d.SetText(CPaletteButton::IDC_GREEN, "255");
        d.Ok();
    });
    DialogView(host).Click(ButtonId);
    EXPECT_EQ(RGB(0, 255, 192), button.GetColour());
}

TEST_F(CPaletteButtonTest, PaletteLaysItsCellsOutInTheColumnsSetWithOnlyTheButtonsOffered)
{
    struct Case
    {
        int columns;
        bool offered;
    };
    for (const Case c : {Case{10, true}, Case{5, false}}) {
        SCOPED_TRACE(c.columns);
        // A button of its own for each pass, since columns and offered buttons differ. It goes out
        // of scope at the end of the pass, before the next one uses the same id.
        CPaletteButton other;
        other.SetColumnsNumber(c.columns);
        other.EnableAutomaticButton("Automatic", Automatic, c.offered);
        other.EnableOtherButton("Other", c.offered);
        ASSERT_TRUE(other.Create("", WS_VISIBLE | BS_PUSHBUTTON, RECT{70, 10, 120, 30}, &host, ButtonId + 1));
        // Capturing by reference is fine here because the handler runs during the click below,
        // while c and other still exist.
        ui.OnDialog(CPaletteButton::IDD_PALETTE, [&](DialogView& d) {
            const CRect first = Place(d.Control("Black"));
            const CRect last = Place(d.Control("Brown"));
            // Cell ids run on from IDC_FIRST_COLOUR row by row, so adding the number of columns
            // gives the first cell of the second row.
            const CRect belowFirst = Place(d.Control(CPaletteButton::IDC_FIRST_COLOUR + c.columns));
            EXPECT_EQ(first.left, belowFirst.left);
            EXPECT_GT(belowFirst.top, first.top);
            // For 20 cells, 10 columns make 2 rows and put the last cell 1 row step below the
            // first; 5 columns make 4 rows and put it 3 steps below.
            EXPECT_EQ(first.top + (20 / c.columns - 1) * (belowFirst.top - first.top), last.top) << "rows of cells";
            EXPECT_EQ(c.offered, d.IsVisible("Automatic"));
            EXPECT_EQ(c.offered, d.IsVisible("Other"));
            // Picking a cell also closes the palette, which lets the click that opened it return.
            d.Click("Navy");
        });
        DialogView(host).Click(ButtonId + 1);
        EXPECT_EQ(RGB(0, 0, 128), other.GetColour());
    }
}

TEST_F(CPaletteButtonTest, ButtonShowsItsColour)
{
    ui.OnDialog(CPaletteButton::IDD_PALETTE, [](DialogView& d) { d.Click("Gold"); });
    DialogView(host).Click(ButtonId);
    // The new colour is seen in the record only once the button has repainted.
    button.UpdateWindow();
    const Headless::DrawingRecord& drawn = Headless::RecordOf(button.GetSafeHwnd());
    // One fill in the picked colour is enough, as the button may fill other areas with other
    // brushes.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const Headless::DrawOp& op) {
        return op.kind == Headless::DrawOpKind::Fill && op.brush.lbColor == RGB(255, 215, 0);
    }));
}

} // namespace
