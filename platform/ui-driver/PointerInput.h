#pragma once
// Mouse input as a person gives it: the cursor moves to the point, the button goes down and up (twice for a double
// click) with the modifier keys held, each message posted and pumped; the release goes to whoever captured the
// mouse. Points are in the window's client coordinates.

#include "platform/win/WinTypes.h"

class PointerInput
{
public:
    enum class Button
    {
        Left,
        Right
    };

    // modifiers are the DialogView KeyModifiers held meanwhile.
    static void Click(HWND window, POINT point, Button button = Button::Left, unsigned modifiers = 0);
    static void DoubleClick(HWND window, POINT point);
    // The left button goes down at from, the mouse moves to to with it held, and it comes up there.
    static void Drag(HWND window, POINT from, POINT to);
    // The left button held down, and let go where the cursor is.
    static void Press(HWND window, POINT point);
    // The mouse moved there with the left button held.
    static void Move(HWND window, POINT point);
    static void Release(HWND window);
};
