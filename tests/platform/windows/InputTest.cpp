// The scripted keyboard and cursor the library reads.

#include "platform/win/WinInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

bool Down(int key)
{
    // The high bit of the key state means down; the low bit, tested further on, is the toggle
    // state.
    return (GetKeyState(key) & 0x8000) != 0;
}

TEST(Input, KeysReadAsDownWhilePressedAndToggleAtEachPress)
{
    Headless::ResetKeyboard();
    EXPECT_FALSE(Down(VK_CONTROL));
    Headless::SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(Down(VK_CONTROL));
    // The result is a signed 16-bit value, so a set high bit makes it negative.
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    Headless::SetKeyDown(VK_CONTROL, false);
    EXPECT_FALSE(Down(VK_CONTROL));
    // One press has switched the toggle bit on and the release left it alone; the second press
    // switches it back to 0.
    EXPECT_EQ(1, GetKeyState(VK_CONTROL) & 1);
    Headless::SetKeyDown(VK_CONTROL, true);
    Headless::SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(0, GetKeyState(VK_CONTROL) & 1);
    Headless::ResetKeyboard();
}

TEST(Input, AModifierReadsAsDownWhileEitherOfItsSidesIs)
{
    Headless::ResetKeyboard();
    // Only the right key is pressed: the general VK_SHIFT follows it, the left one does not.
    Headless::SetKeyDown(VK_RSHIFT, true);
    EXPECT_TRUE(Down(VK_SHIFT));
    EXPECT_FALSE(Down(VK_LSHIFT));
    EXPECT_FALSE(Down(VK_CONTROL));
    Headless::ResetKeyboard();
    EXPECT_FALSE(Down(VK_SHIFT));
    // Virtual keys fit in a byte, so 256 is the first value past the end.
    EXPECT_THROW(Headless::SetKeyDown(256, true), std::invalid_argument);
}

TEST(Input, TheCursorStaysWhereItWasPut)
{
    // A negative coordinate must come back unchanged, not clamped to zero.
    SetCursorPos(-20, 640);
    POINT point{};
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(-20, point.x);
    EXPECT_EQ(640, point.y);
}

} // namespace
