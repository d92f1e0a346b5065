// A window's own scroll bars: range, page and position kept within each other, and the messages a person's clicks
// and drags on them send, in order.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinScrollBar.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WindowPicture.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr UINT ScrollTemplate = 66320;
// Not in the template: the dialog creates this window itself in OnInitDialog.
constexpr int IDC_PANE = 3501;

constexpr Resources::DialogControl kControls[] = {
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, {7, 110, 50, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {ScrollTemplate,
     "Scrolling",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 160, 130},
     {8, "MS Shell Dlg"},
     kControls},
};

// Declared before the registrar, which needs a constructed table.
const Resources::ResourceTable kTable{"scroll bar tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

using Heard = std::vector<std::pair<UINT, int>>; // code, and the position for the thumb codes

// Scrolls the way a window of the library does: lines by one, pages by the page, the thumb to where it is dragged.
class Pane : public CWnd
{
public:
    Heard vertical;
    Heard horizontal;
    // Counts size messages, so a test can tell that showing or hiding a bar resized the client
    // area.
    int sized = 0;

protected:
    // The control pointer is ignored because it is null for a window's own bars; the SB_VERT or
    // SB_HORZ constant names the bar instead.
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        Follow(SB_VERT, nSBCode, nPos, vertical);
    }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        Follow(SB_HORZ, nSBCode, nPos, horizontal);
    }
    afx_msg void OnSize(UINT, int, int) { ++sized; }

private:
    // Notes the code first, then moves the bar the way a scrolling window would. Codes other than
    // the two thumb codes are noted with position 0, so the lists compare exactly.
    void Follow(int bar, UINT code, UINT pos, Heard& heard)
    {
        const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
        heard.emplace_back(code, thumb ? static_cast<int>(pos) : 0);
        SCROLLINFO info{};
        GetScrollInfo(bar, &info);
        // The page is unsigned. Converting it keeps the subtraction for a page up signed, so
        // position 3 less a page of 10 is -7 and not a huge number.
        const int page = static_cast<int>(info.nPage);
        switch (code) {
        // The horizontal codes share these values, SB_LINELEFT being the same as SB_LINEUP, so one
        // switch serves both bars.
        case SB_LINEUP:
            SetScrollPos(bar, info.nPos - 1);
            break;
        case SB_LINEDOWN:
            SetScrollPos(bar, info.nPos + 1);
            break;
        case SB_PAGEUP:
            SetScrollPos(bar, info.nPos - page);
            break;
        case SB_PAGEDOWN:
            SetScrollPos(bar, info.nPos + page);
            break;
        // Uses the tracked position and not the message's, which carries only 16 bits: a drag to
        // -12 arrives as 65524. SB_THUMBTRACK falls to the default, so the bar moves only when the
        // thumb is let go.
        case SB_THUMBPOSITION:
            SetScrollPos(bar, info.nTrackPos);
            break;
        default:
            break;
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Pane, CWnd)
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_SIZE()
END_MESSAGE_MAP()

class ScrollDialog : public CDialog
{
public:
    ScrollDialog() : CDialog(ScrollTemplate) {}

    Pane pane;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The rectangle is in pixels, unlike the template's dialog units. The pane is a member, so
        // what it heard can still be read after the dialog has closed.
        pane.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL,
                      CRect(10, 10, 210, 170), this, IDC_PANE);
        // Range 0 to 99 with a page of 10, so the last position is 99 - 10 + 1 = 90.
        SCROLLINFO vertical{sizeof vertical, SIF_RANGE | SIF_PAGE, 0, 99, 10, 0, 0};
        pane.SetScrollInfo(SB_VERT, &vertical);
        // A range wholly at or below zero, which shows how negative positions travel through the
        // thumb messages.
        pane.SetScrollRange(SB_HORZ, -50, 0);
        return TRUE;
    }
};

// What is handed to SetScrollInfo, and the range, page and position that must be read back
// afterwards.
struct ClampCase
{
    const char* name;
    SCROLLINFO given;
    int min;
    int max;
    UINT page;
    int pos;
};

TEST(ScrollBarTest, PageAndPositionAreKeptWithinTheRange)
{
    // The last position is max - (page - 1), so 95 with a page of 10 becomes 100 - 9 = 91. The
    // page is cut to the number of positions, 500 to 101 for 0 to 100. The widest range has one
    // position more than UINT_MAX, so that page is kept whole and the last position is INT_MIN +
    // 1, which only holds if the sums do not overflow in 32 bits. Where the mask names only some
    // fields, the others keep the values from the reset.
    const ClampCase cases[] = {
        {"a position past the last page", {0, SIF_ALL, 0, 100, 10, 95, 0}, 0, 100, 10, 91},
        {"a position below the range", {0, SIF_POS, 0, 0, 0, -5, 0}, 0, 100, 0, 0},
        {"a page larger than the range", {0, SIF_RANGE | SIF_PAGE, 0, 100, 500, 0, 0}, 0, 100, 101, 0},
        {"a range given upside down", {0, SIF_RANGE | SIF_POS, 10, 0, 0, 7, 0}, 0, 10, 0, 7},
        {"a range below zero", {0, SIF_RANGE | SIF_POS, -50, 0, 0, -20, 0}, -50, 0, 0, -20},
        {"the widest range",
         {0, SIF_RANGE | SIF_PAGE | SIF_POS, INT_MIN, INT_MAX, UINT_MAX, INT_MAX, 0},
         INT_MIN,
         INT_MAX,
         UINT_MAX,
         INT_MIN + 1},
        {"the widest range without a page",
         {0, SIF_RANGE | SIF_PAGE | SIF_POS, INT_MIN, INT_MAX, 0, 0, 0},
         INT_MIN,
         INT_MAX,
         0,
         0},
        {"a narrower range moves the position in", {0, SIF_RANGE, 0, 30, 0, 0, 0}, 0, 30, 0, 30},
    };
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VSCROLL, 0, 0, 100, 100, nullptr, nullptr));
    {
        SCOPED_TRACE("a new bar has nothing to scroll and shows no thumb");
        // Starts at values the bar should not report, so a call that wrote nothing would be
        // noticed.
        int min = 1;
        int max = 1;
        window.GetScrollRange(SB_VERT, &min, &max);
        EXPECT_EQ(0, min);
        EXPECT_EQ(0, max);
        const Headless::ScrollBarParts parts = Headless::ScrollBarPartsOf(window.m_hWnd, SB_VERT);
        EXPECT_TRUE(parts.shown);
        EXPECT_EQ(parts.thumb.top, parts.thumb.bottom);
    }
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the default bar with its position at the end.
        SCROLLINFO reset{sizeof reset, SIF_ALL, 0, 100, 0, 100, 0};
        window.SetScrollInfo(SB_VERT, &reset);
        SCROLLINFO given = c.given;
        // The table leaves the size at 0; it is filled in here for every case.
        given.cbSize = sizeof given;
        window.SetScrollInfo(SB_VERT, &given);
        SCROLLINFO kept{};
        ASSERT_TRUE(window.GetScrollInfo(SB_VERT, &kept));
        EXPECT_EQ(c.min, kept.nMin);
        EXPECT_EQ(c.max, kept.nMax);
        EXPECT_EQ(c.page, kept.nPage);
        EXPECT_EQ(c.pos, kept.nPos);
        // The thumb lies within the track whatever the numbers.
        const Headless::ScrollBarParts parts = Headless::ScrollBarPartsOf(window.m_hWnd, SB_VERT);
        // A bar without a thumb reports an empty rectangle, whose place says nothing, so only a
        // real thumb is checked.
        if (parts.thumb.bottom > parts.thumb.top) {
            EXPECT_LE(parts.lineUp.bottom, parts.thumb.top);
            EXPECT_LE(parts.thumb.bottom, parts.lineDown.top);
        }
        int min = 1;
        int max = -1;
        window.GetScrollRange(SB_VERT, &min, &max);
        EXPECT_EQ(c.min, min);
        EXPECT_EQ(c.max, max);
    }
    // SetScrollPos returns the position it replaces. The 30 was left by the last case in the
    // table, so a case added after that one changes this number.
    EXPECT_EQ(30, window.SetScrollPos(SB_VERT, 12));
    EXPECT_EQ(12, window.GetScrollPos(SB_VERT));
    SCROLLINFO none{};
    // SB_CTL asks about a window that is itself a scroll bar control, which this one is not.
    EXPECT_FALSE(window.GetScrollInfo(SB_CTL, &none));
}

TEST(ScrollBarTest, ArrowPageAndThumbInputSendTheirCodesInOrder)
{
    UiDriver ui;
    ScrollDialog dialog;
    // The vertical bar goes 0, 1, 11, 40, 30, 29: a line, a page, the drag, a page back and a line
    // back. The horizontal one goes from 0 to -12 and then -13. The dump must show both end
    // points.
    ui.OnDialog(ScrollTemplate, [&](DialogView& d) {
        d.Scroll(IDC_PANE, SB_VERT, DialogView::ScrollPart::LineDown);
        d.Scroll(IDC_PANE, SB_VERT, DialogView::ScrollPart::PageDown);
        d.DragScrollThumb(IDC_PANE, SB_VERT, 40);
        d.Scroll(IDC_PANE, SB_VERT, DialogView::ScrollPart::PageUp);
        d.Scroll(IDC_PANE, SB_VERT, DialogView::ScrollPart::LineUp);
        d.DragScrollThumb(IDC_PANE, SB_HORZ, -12);
        d.Scroll(IDC_PANE, SB_HORZ, DialogView::ScrollPart::LineUp);
        // The pane followed each code; the dump shows where its bars stand.
        EXPECT_NE(std::string::npos,
                  d.Dump().find("horizontal scroll -13 of -50..0, vertical scroll 29 of 0..99 page 10"))
            << d.Dump();
        d.Cancel();
    });
    dialog.DoModal();
    // A click sends its code and then SB_ENDSCROLL. A drag sends one track code, the final
    // position and then the end.
    const Heard vertical = {{SB_LINEDOWN, 0},    {SB_ENDSCROLL, 0},      {SB_PAGEDOWN, 0},  {SB_ENDSCROLL, 0},
                            {SB_THUMBTRACK, 40}, {SB_THUMBPOSITION, 40}, {SB_ENDSCROLL, 0}, {SB_PAGEUP, 0},
                            {SB_ENDSCROLL, 0},   {SB_LINEUP, 0},         {SB_ENDSCROLL, 0}};
    EXPECT_EQ(vertical, dialog.pane.vertical);
    // The thumb codes carry the low word of a position below zero, as the scroll messages do.
    const Heard horizontal = {{SB_THUMBTRACK, 0xFFFF & -12},
                              {SB_THUMBPOSITION, 0xFFFF & -12},
                              {SB_ENDSCROLL, 0},
                              {SB_LINELEFT, 0},
                              {SB_ENDSCROLL, 0}};
    EXPECT_EQ(horizontal, dialog.pane.horizontal);
}

TEST(ScrollBarTest, TheThumbFollowsThePositionAndDisabledPartsTakeNoInput)
{
    UiDriver ui;
    ScrollDialog dialog;
    ui.OnDialog(ScrollTemplate, [&](DialogView& d) {
        CWnd& pane = dialog.pane;
        // The parts are a snapshot, so they are fetched again after each change to the bar.
        Headless::ScrollBarParts parts = Headless::ScrollBarPartsOf(pane.m_hWnd, SB_VERT);
        ASSERT_TRUE(parts.shown);
        EXPECT_EQ(parts.lineUp.bottom, parts.thumb.top) << "at the first position the thumb meets the up arrow";
        EXPECT_EQ(parts.pageUp.top, parts.pageUp.bottom);
        // 90 is the last position with this range and page, so the thumb should now touch the
        // other end.
        pane.SetScrollPos(SB_VERT, 90);
        parts = Headless::ScrollBarPartsOf(pane.m_hWnd, SB_VERT);
        EXPECT_EQ(parts.lineDown.top, parts.thumb.bottom) << "at the last position it meets the down arrow";

        // The picture shows the thumb in the button face over the track's colour.
        const Headless::Picture picture = Headless::PictureOf(pane.m_hWnd);
        // The middle of the thumb keeps the sample away from its edges. The track sample below
        // needs the thumb at the end, since at the first position the strip above it is empty.
        const POINT middle = {(parts.thumb.left + parts.thumb.right) / 2, (parts.thumb.top + parts.thumb.bottom) / 2};
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), picture.At(middle.x, middle.y));
        EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), picture.At(middle.x, (parts.pageUp.top + parts.pageUp.bottom) / 2));

        pane.EnableScrollBar(SB_VERT, ESB_DISABLE_DOWN);
        // The bar is still at its end here, but the pane records codes whether or not the position
        // changes, so an empty list shows that nothing was sent.
        d.Scroll(IDC_PANE, SB_VERT, DialogView::ScrollPart::LineDown);
        EXPECT_TRUE(dialog.pane.vertical.empty()) << "a disabled arrow sends nothing";
        pane.EnableScrollBar(SB_BOTH, ESB_DISABLE_BOTH);
        parts = Headless::ScrollBarPartsOf(pane.m_hWnd, SB_HORZ);
        // The horizontal thumb runs sideways, so it is empty when left and right meet.
        EXPECT_EQ(parts.thumb.left, parts.thumb.right) << "a disabled bar has no thumb";

        RECT before{};
        pane.GetClientRect(&before);
        // Taken just before the bar is hidden, because size messages may already have arrived
        // while the pane was created.
        const int sized = dialog.pane.sized;
        pane.ShowScrollBar(SB_VERT, FALSE);
        RECT after{};
        pane.GetClientRect(&after);
        // The bar takes its width out of the client area, so hiding it gives exactly that width
        // back, and the pane hears of it in a single size message.
        EXPECT_EQ(before.right + GetSystemMetrics(SM_CXVSCROLL), after.right);
        EXPECT_EQ(sized + 1, dialog.pane.sized);
        EXPECT_FALSE(Headless::ScrollBarPartsOf(pane.m_hWnd, SB_VERT).shown);
        d.Cancel();
    });
    dialog.DoModal();
}

} // namespace
