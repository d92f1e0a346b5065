/*
 * Simulates keyboard and cursor in memory: SetKeyDown and SetCursorPos write the state, and the
 * Windows-style queries read it back without touching any device.
 */
#include "platform/win/WinInput.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

struct KeyState
{
    bool down = false;
    bool toggled = false;
};

std::array<KeyState, 256>& Keys()
{
    static std::array<KeyState, 256> keys;
    return keys;
}

POINT g_cursor{0, 0};

// A key outside the table reads as up, so callers can pass unchecked values.
bool IsKeyDown(int key)
{
    return key >= 0 && key < static_cast<int>(Keys().size()) && Keys()[static_cast<std::size_t>(key)].down;
}

// The generic modifier reads as down while either of its sided keys is.
bool IsDownWithSides(int key)
{
    switch (key) {
    case VK_SHIFT:
        return IsKeyDown(VK_SHIFT) || IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
    case VK_CONTROL:
        return IsKeyDown(VK_CONTROL) || IsKeyDown(VK_LCONTROL) || IsKeyDown(VK_RCONTROL);
    case VK_MENU:
        return IsKeyDown(VK_MENU) || IsKeyDown(VK_LMENU) || IsKeyDown(VK_RMENU);
    default:
        return IsKeyDown(key);
    }
}

} // namespace

SHORT GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey >= static_cast<int>(Keys().size())) return 0;
    const bool toggled = Keys()[static_cast<std::size_t>(virtualKey)].toggled;
    // Bit 15 means down and makes the SHORT negative; bit 0 is the toggle. The toggle is the key's
    // own, not its sides': after one press of VK_LSHIFT, that key gives 0x8001 but VK_SHIFT
    // 0x8000.
    return static_cast<SHORT>((IsDownWithSides(virtualKey) ? 0x8000 : 0) | (toggled ? 1 : 0));
}

SHORT GetAsyncKeyState(int virtualKey)
{
    return static_cast<SHORT>(IsDownWithSides(virtualKey) ? 0x8000 : 0);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr) return FALSE;
    *point = g_cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    g_cursor = POINT{x, y};
    return TRUE;
}

namespace Headless {

void SetKeyDown(int virtualKey, bool down)
{
    // Key 0 is refused although the table has a slot for it.
    if (virtualKey <= 0 || virtualKey >= static_cast<int>(Keys().size()))
        throw std::invalid_argument("SetKeyDown: no virtual key " + std::to_string(virtualKey));
    KeyState& key = Keys()[static_cast<std::size_t>(virtualKey)];
    // Only a change from up to down flips the toggle, so repeated downs count as one press and a
    // release leaves it alone.
    if (down && !key.down) key.toggled = !key.toggled;
    key.down = down;
}

void ResetKeyboard()
{
    // Clears toggles as well as held keys; the cursor stays put.
    Keys().fill(KeyState{});
}

} // namespace Headless
