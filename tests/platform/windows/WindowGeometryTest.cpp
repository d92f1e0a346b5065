// Window and client rectangles, coordinate mapping, moves and placements.

#include "WindowLog.h"

#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The tests write EXPECT_TRUE(a == b) because the templates behind EXPECT_EQ would not find an
// operator in this unnamed namespace.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A client rectangle starts at 0, 0, so right and bottom are its width and height.
RECT ClientOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// The frame the styles give: caption 23, thick frame 4, dialog frame 3, border 1, client edge 2, scroll bars 17.
TEST(WindowGeometry, TheClientAreaIsWhatTheFrameStylesLeave)
{
    struct Case
    {
        const char* name;
        DWORD style;
        DWORD exStyle;
        RECT client; // of a 200 x 100 window
    };
    // Frames count on both sides, the caption and scroll bars once. With a caption the dialog
    // frame applies: 200 - 2 x 3 = 194 wide and 100 - 2 x 3 - 23 = 71 high. A thick frame takes
    // its place, not adding to it: 200 - 2 x 4 = 192 and 100 - 2 x 4 - 23 = 69. Border and client
    // edge do add up: 200 - 2 x (1 + 2) = 194.
    const Case cases[] = {
        {"no frame", 0, 0, {0, 0, 200, 100}},
        {"border", WS_BORDER, 0, {0, 0, 198, 98}},
        {"client edge", 0, WS_EX_CLIENTEDGE, {0, 0, 196, 96}},
        {"border and client edge", WS_BORDER, WS_EX_CLIENTEDGE, {0, 0, 194, 94}},
        {"caption", WS_CAPTION, 0, {0, 0, 194, 71}},
        {"resizable with caption", WS_CAPTION | WS_THICKFRAME, 0, {0, 0, 192, 69}},
        {"modal frame", 0, WS_EX_DLGMODALFRAME, {0, 0, 194, 94}},
        {"scroll bars", WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 183, 83}},
    };
    WindowLog log;
    const HWND top = log.Top("top");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each case, since the frame comes from the styles given at creation.
        const HWND window = CreateWindowEx(c.exStyle, WindowLog::ClassName, "", WS_CHILD | c.style, 5, 5, 200, 100, top,
                                           nullptr, nullptr, nullptr);
        EXPECT_TRUE(ClientOf(window) == c.client);
        DestroyWindow(window);
    }
}

TEST(WindowGeometry, AnAdjustedRectangleGivesTheClientAreaAskedFor)
{
    WindowLog log;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT rect{0, 0, 300, 150};
    // The rectangle grows outwards around the wanted client area, so left and top become negative.
    // The window's size is therefore right - left and bottom - top, not right and bottom alone.
    AdjustWindowRectEx(&rect, style, FALSE, WS_EX_DLGMODALFRAME);
    const HWND window =
        CreateWindowEx(WS_EX_DLGMODALFRAME, WindowLog::ClassName, "", style, 50, 50, rect.right - rect.left,
                       rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(ClientOf(window) == (RECT{0, 0, 300, 150}));
    DestroyWindow(window);
}

TEST(WindowGeometry, PointsMapBetweenNestedWindowsAndTheScreen)
{
    WindowLog log;
    const HWND top = log.Top("top", WS_POPUP | WS_VISIBLE | WS_BORDER, nullptr, RECT{100, 200, 500, 600});
    const HWND panel = log.Child("panel", top, 1, WS_VISIBLE | WS_BORDER, RECT{10, 20, 210, 220});
    // Without a border of its own, field's window and client areas start at the same point: 112 +
    // 5 = 117 and 222 + 6 = 228 on the screen.
    const HWND field = log.Child("field", panel, 2, WS_VISIBLE, RECT{5, 6, 55, 26});

    RECT onScreen{};
    GetWindowRect(field, &onScreen);
    // top's client starts at (101, 201); panel's at (101 + 10 + 1, 201 + 20 + 1).
    EXPECT_TRUE(onScreen == (RECT{117, 228, 167, 248}));

    // From field's origin, 117 + 3 = 120 and 228 + 4 = 232. Taking off top's client origin leaves
    // 120 - 101 = 19 and 232 - 201 = 31.
    POINT point{3, 4};
    ClientToScreen(field, &point);
    EXPECT_EQ(120, point.x);
    EXPECT_EQ(232, point.y);
    ScreenToClient(top, &point);
    EXPECT_EQ(19, point.x);
    EXPECT_EQ(31, point.y);

    POINT corners[2] = {{0, 0}, {10, 10}};
    // The answer packs the shift, horizontal in the low word and vertical in the high: 117 - 101 =
    // 16 and 228 - 201 = 27. The casts to SHORT would keep the sign of a shift to the left or up.
    const int shift = MapWindowPoints(field, top, corners, 2);
    EXPECT_EQ(16, static_cast<SHORT>(LOWORD(shift)));
    EXPECT_EQ(27, static_cast<SHORT>(HIWORD(shift)));
    EXPECT_EQ(26, corners[1].x);
    // Mapping back the other way must undo the shift exactly.
    MapWindowPoints(top, field, corners, 2);
    EXPECT_EQ(0, corners[0].x);
    EXPECT_EQ(0, corners[0].y);
}

TEST(WindowGeometry, MovingAndSizingTellTheWindowOnlyOfWhatChanged)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top, 1, WS_VISIBLE, RECT{0, 0, 50, 20});
    log.Clear();
    // The zero sizes are ignored because of SWP_NOSIZE, just as the next call's zero position is
    // because of SWP_NOMOVE.
    SetWindowPos(child, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(child, nullptr, 0, 0, 80, 30, SWP_NOMOVE | SWP_NOZORDER);
    // Repeats the place and size the child already has, so neither message is sent again.
    MoveWindow(child, 10, 10, 80, 30, TRUE);
    EXPECT_THAT(log.Trace({WM_MOVE, WM_SIZE}), ElementsAre("child WM_MOVE", "child WM_SIZE"));
    // WM_SIZE carries the client size, which equals the window's size here as the child has no
    // frame. Being the last record, it also shows that MoveWindow logged nothing after it.
    EXPECT_EQ(MAKELPARAM(80, 30), log.Messages().back().lParam);

    SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_TRUE(log.Trace({WM_SHOWWINDOW}).empty()) << "SetWindowPos hides without WM_SHOWWINDOW";
}

TEST(WindowGeometry, APlacementRestoresPositionAndVisibility)
{
    WindowLog log;
    const HWND top = log.Top("top");
    const HWND child = log.Child("child", top, 1, WS_VISIBLE, RECT{4, 8, 44, 28});
    WINDOWPLACEMENT saved{};
    saved.length = sizeof saved;
    ASSERT_TRUE(GetWindowPlacement(child, &saved));
    EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), saved.showCmd);
    // The saved rectangle is in the parent's client coordinates, the same ones the child was
    // created with.
    EXPECT_TRUE(saved.rcNormalPosition == (RECT{4, 8, 44, 28}));

    MoveWindow(child, 100, 100, 10, 10, TRUE);
    ShowWindow(child, SW_HIDE);
    ASSERT_TRUE(SetWindowPlacement(child, &saved));
    RECT rect{};
    GetWindowRect(child, &rect);
    // GetWindowRect answers in screen coordinates. The RECT is passed as two points, its top left
    // and bottom right corners, and null stands for the screen.
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_TRUE(rect == (RECT{4, 8, 44, 28}));
    EXPECT_TRUE(IsWindowVisible(child));

    // The length field must hold the structure's size, or the call is refused.
    saved.length = 0;
    EXPECT_FALSE(SetWindowPlacement(child, &saved));
}

} // namespace
