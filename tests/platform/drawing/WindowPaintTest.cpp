// What lands on windows: the record a paint leaves, the background the default procedure erases, drawing outside
// WM_PAINT, custom-draw stages, and pictures of whole window trees.

#include "platform/win/CustomDrawCycle.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"
#include "platform/win/WinWindowDC.h"
#include "platform/win/WindowPicture.h"

#include "tests/platform/drawing/DrawingExpectations.h"
#include <cairo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// Builds a small tree of real window handles, lets it paint, and checks both the recorded
// operations and the pixels of pictures made from them. The window procedure looks up the
// receiving window in a shared map and hands WM_PAINT and WM_NOTIFY to the functions stored there;
// what has no function goes to DefWindowProc. The fixture creates the windows, stores the paint
// functions and then pumps the messages, so every test starts with the first paint already
// recorded. Tests change a function or invalidate an area, force the paint with UpdateWindow or by
// taking a picture, and then read the result.
void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    // FillRect takes the brush as an argument and does not leave it selected in the context, so it
    // can be deleted at once.
    DeleteObject(brush);
}

// Windows of one test class, each painted by the function the test gives it, answering notifications likewise.
struct Behaviour
{
    // Runs between BeginPaint and EndPaint, so it must draw through the given context and not call
    // either itself. Left empty, the window gets the default painting.
    std::function<void(HWND, const PAINTSTRUCT&)> paint;
    std::function<LRESULT(const NMHDR&)> notify;
};
// Global because a window procedure receives only the window handle. The fixture empties it after
// each test, so functions that refer to a finished fixture do not stay behind.
std::map<HWND, Behaviour> g_behaviours;

LRESULT CALLBACK TestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Uses find rather than the index operator, so messages that arrive while a window is still
    // being created add no empty entries.
    const auto behaviour = g_behaviours.find(window);
    if (message == WM_PAINT && behaviour != g_behaviours.end() && behaviour->second.paint) {
        PAINTSTRUCT paint;
        // BeginPaint also validates the update area. Without it the window would stay invalid and
        // WM_PAINT would keep coming back.
        BeginPaint(window, &paint);
        behaviour->second.paint(window, paint);
        EndPaint(window, &paint);
        return 0;
    }
    // The result goes back to the sender of the notification, which is how a test steers custom
    // drawing.
    if (message == WM_NOTIFY && behaviour != g_behaviours.end() && behaviour->second.notify)
        return behaviour->second.notify(*reinterpret_cast<const NMHDR*>(lParam));
    return DefWindowProc(window, message, wParam, lParam);
}

LPCTSTR TestClass(bool background)
{
    // A static initialised once, because registering the same class name a second time in one
    // process fails.
    static const bool registered = [] {
        // With no background brush, this class leaves erasing out, so the panels show only what
        // their own functions draw.
        WNDCLASS plain{0, &TestProcedure, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "DrawingTestPlain"};
        WNDCLASS face = plain;
        face.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
        face.lpszClassName = "DrawingTestFace";
        return RegisterClass(&plain) != 0 && RegisterClass(&face) != 0;
    }();
    return registered ? (background ? "DrawingTestFace" : "DrawingTestPlain") : nullptr;
}

// A captioned top-level window on the button face, holding a panel that paints itself and a framed child.
class WindowPaintTest : public testing::Test
{
protected:
    WindowPaintTest()
    {
        // Created first, since Child passes it as the parent.
        m_top = CreateWindowEx(0, TestClass(true), "Pictures", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 140,
                               nullptr, nullptr, nullptr, nullptr);
        m_panel = Child(WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, 1);
        m_framed = Child(WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 50, 80, 100}, 2);
        // Two operations for each paint, the black fill and the red ellipse; the record tests
        // count on that number.
        g_behaviours[m_panel].paint = [this](HWND, const PAINTSTRUCT& paint) {
            m_paintAreas.push_back(paint.rcPaint);
            Fill(paint.hdc, {0, 0, 100, 30}, Black);
            const HBRUSH red = CreateSolidBrush(Red);
            const HGDIOBJ previous = SelectObject(paint.hdc, red);
            Ellipse(paint.hdc, 36, 11, 45, 20);
            // The old brush goes back before the red one is deleted, because a brush must not be
            // deleted while it is selected into a context.
            SelectObject(paint.hdc, previous);
            DeleteObject(red);
        };
        // The 70 by 50 window has a one-pixel border, which leaves a client area of 68 by 48. Only
        // its rows from 30 down are filled, so the part above stays free for other tests to draw
        // on.
        g_behaviours[m_framed].paint = [](HWND, const PAINTSTRUCT& paint) { Fill(paint.hdc, {0, 30, 68, 48}, Blue); };
        // Comes after the paint functions are stored, so the first WM_PAINT already finds them.
        Headless::PumpWaitingMessages();
    }
    ~WindowPaintTest() override
    {
        // Destroying the top window destroys its children too, so they need no calls of their own.
        DestroyWindow(m_top);
        g_behaviours.clear();
    }

    // Takes edges in the parent's client coordinates and turns them into a position and a size:
    // {10, 10, 110, 40} becomes 100 by 30 at (10, 10). The id travels in the menu parameter, as
    // usual for child windows, and comes back as idFrom in notifications.
    HWND Child(DWORD style, RECT rect, int id)
    {
        return CreateWindowEx(0, TestClass(false), "", style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, m_top, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                              nullptr, nullptr);
    }

    HWND m_top = nullptr;
    HWND m_panel = nullptr;
    HWND m_framed = nullptr;
    // The update rectangle of each paint by the fixture's own panel function, the latest at the
    // back.
    std::vector<RECT> m_paintAreas;
};

TEST_F(WindowPaintTest, TheDefaultProcedureErasesWithTheClassBackground)
{
    const Headless::DrawingRecord& record = Headless::RecordOf(m_top);
    ASSERT_EQ(1u, record.size());
    EXPECT_EQ(DrawOpKind::Fill, record.front().kind);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), record.front().brush.lbColor);
    // 200 by 140 less a 3-pixel frame on each side and the 23-pixel caption: 200 - 6 = 194 and 140
    // - 6 - 23 = 111.
    EXPECT_TRUE(record.front().rect == (RECT{0, 0, 194, 111})) << "the client area";
}

TEST_F(WindowPaintTest, PaintingIsLimitedToTheUpdateAndAWholeRepaintStartsAfresh)
{
    ASSERT_EQ(2u, Headless::RecordOf(m_panel).size());
    for (const DrawOp& op : Headless::RecordOf(m_panel)) {
        ASSERT_TRUE(op.clip.has_value());
        EXPECT_TRUE(op.clip->size() == 1 && op.clip->front() == (RECT{0, 0, 100, 30}));
    }
    InvalidateRect(m_panel, nullptr, TRUE);
    UpdateWindow(m_panel);
    // Two again rather than four: a repaint of the whole client area replaces the earlier
    // operations.
    EXPECT_EQ(2u, Headless::RecordOf(m_panel).size());

    const RECT corner = {0, 0, 10, 10};
    InvalidateRect(m_panel, &corner, FALSE);
    UpdateWindow(m_panel);
    const Headless::DrawingRecord& record = Headless::RecordOf(m_panel);
    ASSERT_EQ(4u, record.size()) << "a partial update draws over what is there";
    // Index 3 is the ellipse of the partial paint. The function still issues its full drawing, and
    // the clip alone holds it to the corner.
    EXPECT_TRUE(record[3].clip->front() == corner);
    EXPECT_TRUE(m_paintAreas.back() == corner);
    EXPECT_FALSE(Headless::GetPaintRecord(m_panel).invalid) << "BeginPaint validates";

    // Only the corner is painted over: the ellipse drawn first still shows.
    const Headless::Picture picture = Headless::PictureOf(m_panel);
    // The second black fill spans the whole panel, yet (40, 15) lies outside its 10 by 10 clip and
    // keeps the red of the first paint.
    EXPECT_EQ(Red, picture.At(40, 15));
}

TEST_F(WindowPaintTest, DrawingOutsidePaintingAddsToTheRecordWhereItLands)
{
    const HDC client = GetDC(m_framed);
    Fill(client, {0, 0, 5, 5}, Red);
    const HDC window = GetWindowDC(m_framed);
    Fill(window, {0, 0, 1, 1}, Green);
    // A release that names the wrong window returns 0 and leaves the context held, so the release
    // with the right window still succeeds.
    EXPECT_EQ(0, ReleaseDC(m_panel, client)) << "not a context of that window";
    EXPECT_EQ(1, ReleaseDC(m_framed, client));
    EXPECT_EQ(1, ReleaseDC(m_framed, window));

    const Headless::DrawingRecord& record = Headless::RecordOf(m_framed);
    // The blue fill from the first paint, then the two fills made here, in the order they were
    // drawn.
    ASSERT_EQ(3u, record.size());
    EXPECT_TRUE(record[1].origin == (POINT{1, 1})) << "the client area lies inside the border";
    EXPECT_TRUE(record[2].origin == (POINT{0, 0}));
    const Headless::Picture picture = Headless::PictureOf(m_framed);
    // The picture counts from the window's outer corner. The green pixel covers the border's
    // corner, and the client fill {0, 0, 5, 5} lands on pixels 1 to 5, which makes (6, 6) the
    // first one beyond it.
    EXPECT_EQ(Green, picture.At(0, 0));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), picture.At(0, 1)) << "the border";
    EXPECT_EQ(Red, picture.At(1, 1));
    EXPECT_EQ(Red, picture.At(5, 5));
    EXPECT_EQ(Black, picture.At(6, 6)) << "nothing was drawn there";

    const HDC screen = GetDC(nullptr);
    SIZE extent{};
    GetTextExtentPoint32(screen, "M", 1, &extent);
    EXPECT_EQ(7, extent.cx) << "the screen measures with the system font";
    EXPECT_EQ(16, extent.cy);
    ReleaseDC(nullptr, screen);
}

TEST_F(WindowPaintTest, APictureShowsTheFrameAndEachChildWhereItIs)
{
    // From 150 with a width of 70 the child would reach 220, past the parent's client width of
    // 194, so the picture has to cut it.
    MoveWindow(m_framed, 150, 50, 70, 50, TRUE);
    const Headless::Picture picture = Headless::PictureOf(m_top);
    ASSERT_EQ(200, picture.width);
    ASSERT_EQ(140, picture.height);
    // A captioned window has a 3-pixel dialog frame and a 23-pixel caption above its client area.
    const POINT client = {3, 26};
    struct PixelCase
    {
        const char* name;
        int x;
        int y;
        COLORREF colour;
    };
    // Child positions add up: the ellipse pixel is the client offset, plus the panel's 10, plus
    // (40, 15) inside the panel. The framed child's contents start at 151 and 51, one pixel inside
    // its border. The client area covers columns 3 to 196, so column 197 is the first of the right
    // frame, at a height where the uncut child would show blue.
    const PixelCase cases[] = {
        {"caption bar", 190, 14, GetSysColor(COLOR_ACTIVECAPTION)},
        {"frame's outer edge", 199, 70, GetSysColor(COLOR_3DDKSHADOW)},
        {"client background", client.x + 5, client.y + 5, GetSysColor(COLOR_BTNFACE)},
        {"panel background", client.x + 10, client.y + 10, Black},
        {"panel's ellipse", client.x + 10 + 40, client.y + 10 + 15, Red},
        {"framed child's border", client.x + 150, client.y + 60, GetSysColor(COLOR_WINDOWFRAME)},
        {"framed child's fill", client.x + 151 + 5, client.y + 51 + 40, Blue},
        {"the child is cut at the parent's client edge", 197, client.y + 90, GetSysColor(COLOR_BTNFACE)},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(c.colour, picture.At(c.x, c.y)) << c.name;
    EXPECT_THROW(Headless::PictureOf(nullptr), std::invalid_argument);
}

TEST_F(WindowPaintTest, APictureShowsWhatIsPendingAndLeavesHiddenChildrenOut)
{
    // Replaces the whole function, so the red ellipse is no longer drawn and the panel is green
    // throughout.
    g_behaviours[m_panel].paint = [](HWND, const PAINTSTRUCT& paint) { Fill(paint.hdc, {0, 0, 100, 30}, Green); };
    InvalidateRect(m_panel, nullptr, TRUE);
    ShowWindow(m_framed, SW_HIDE);
    // No UpdateWindow comes before this, so the invalidated panel is still waiting for its paint
    // when the picture is asked for.
    const Headless::Picture picture = Headless::PictureOf(m_top);
    EXPECT_EQ(Green, picture.At(3 + 40, 26 + 15)) << "painted before the picture was taken";
    // This is pixel (4, 39) of the hidden child's client area, which would be blue if the child
    // were shown.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), picture.At(3 + 15, 26 + 90));
}

TEST_F(WindowPaintTest, APictureSavedAsPngHoldsTheSamePixels)
{
    const Headless::Picture picture = Headless::PictureOf(m_top);
    const std::string path = testing::TempDir() + "window-picture.png";
    ASSERT_TRUE(Headless::SavePng(picture, path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    ASSERT_EQ(picture.width, cairo_image_surface_get_width(png));
    ASSERT_EQ(picture.height, cairo_image_surface_get_height(png));
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    // Counts the differences instead of expecting each pixel, so a bad file gives one failure
    // rather than thousands.
    int differing = 0;
    for (int y = 0; y < picture.height; ++y) {
        // Cairo's stride is in bytes and may include padding, so rows are found through it, while
        // the picture's own pixels are packed at y * width + x.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x)
            differing += (row[x] & 0xFFFFFF) != picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    }
    EXPECT_EQ(0, differing);
    cairo_surface_destroy(png);
    std::filesystem::remove(path);
    // A path that cannot be written must be reported as false, not thrown.
    EXPECT_FALSE(Headless::SavePng(picture, "/nonexistent-directory/picture.png"));
}

TEST_F(WindowPaintTest, CustomDrawAsksTheParentAtTheStagesItAsksFor)
{
    struct CycleCase
    {
        const char* name;
        // Given at the stages for the whole control, both before and after painting; itemAnswer is
        // given at the item stages.
        LRESULT paintAnswer;
        LRESULT itemAnswer;
        std::vector<DWORD> stages;
        bool thumbDrawn;
        bool anythingDrawn;
    };
    // The stages follow from the answers. By default the parent is asked once. CDRF_NOTIFYITEMDRAW
    // adds the item's pre-paint stage, and CDRF_NOTIFYPOSTPAINT adds the closing stage of whatever
    // it was answered for, which gives four stages when both levels ask. CDRF_SKIPDEFAULT
    // suppresses the drawing at its own level.
    const CycleCase cases[] = {
        {"default", CDRF_DODEFAULT, CDRF_DODEFAULT, {CDDS_PREPAINT}, true, true},
        {"items asked for", CDRF_NOTIFYITEMDRAW, CDRF_DODEFAULT, {CDDS_PREPAINT, CDDS_ITEMPREPAINT}, true, true},
        {"the parent draws the thumb",
         CDRF_NOTIFYITEMDRAW,
         CDRF_SKIPDEFAULT,
         {CDDS_PREPAINT, CDDS_ITEMPREPAINT},
         false,
         true},
        {"after each and after all",
         CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT,
         CDRF_NOTIFYPOSTPAINT,
         {CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPOSTPAINT, CDDS_POSTPAINT},
         true,
         true},
        {"the parent draws everything", CDRF_SKIPDEFAULT, CDRF_DODEFAULT, {CDDS_PREPAINT}, false, false},
    };
    const RECT thumb = {40, 5, 50, 25};
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DWORD> stages;
        bool itemSeen = false;
        g_behaviours[m_top].notify = [&](const NMHDR& header) -> LRESULT {
            // NMCUSTOMDRAW begins with its NMHDR, so a reference to the header can be read as the
            // full structure.
            const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
            EXPECT_EQ(NM_CUSTOMDRAW, header.code);
            EXPECT_EQ(m_panel, header.hwndFrom);
            EXPECT_EQ(1u, header.idFrom);
            EXPECT_NE(nullptr, draw.hdc);
            stages.push_back(draw.dwDrawStage);
            // CDDS_ITEM is a bit set in both item stages, so one test separates them from
            // CDDS_PREPAINT and CDDS_POSTPAINT.
            if ((draw.dwDrawStage & CDDS_ITEM) == 0) return c.paintAnswer;
            // Overwritten at each item stage, so when there is a post-paint stage too, the
            // description given there is the one that decides.
            itemSeen = draw.dwItemSpec == TBCD_THUMB && draw.rc == thumb && draw.uItemState == CDIS_FOCUS;
            return c.itemAnswer;
        };
        bool thumbDrawn = false;
        bool anythingDrawn = false;
        g_behaviours[m_panel].paint = [&](HWND window, const PAINTSTRUCT& paint) {
            Headless::CustomDrawCycle cycle(window, paint.hdc, {0, 0, 100, 30});
            // When Begin returns false the parent has taken over the drawing and the item is
            // passed over, but End is still called. EndItem likewise follows BeginItem whatever it
            // returned.
            if (cycle.Begin()) {
                anythingDrawn = true;
                thumbDrawn = cycle.BeginItem(TBCD_THUMB, thumb, CDIS_FOCUS);
                cycle.EndItem();
            }
            cycle.End();
        };
        InvalidateRect(m_panel, nullptr, FALSE);
        // Paints before it returns, so the stages and both flags are filled in when they are
        // compared below.
        UpdateWindow(m_panel);
        EXPECT_EQ(c.stages, stages);
        EXPECT_EQ(c.thumbDrawn, thumbDrawn);
        EXPECT_EQ(c.anythingDrawn, anythingDrawn);
        // In this table, more than one stage means that an item stage is among them. With a single
        // stage the item must never have been described.
        EXPECT_EQ(c.stages.size() > 1, itemSeen) << "the item is described to the parent";
    }
}

} // namespace
