#pragma once
// Up-down controls and trackbars as a person sees them: the position and its range, and where the arrows and the
// thumb are.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class RangeControls
{
public:
    static bool IsUpDown(HWND control);
    static bool IsTrackbar(HWND control);
    static int Position(HWND control);
    // The middle of the up arrow (direction > 0) or the down arrow of an up-down control.
    static POINT Arrow(HWND upDown, int direction);
    // The middle of a trackbar's thumb, and the point on its channel that shows the position.
    static POINT Thumb(HWND trackbar);
    static POINT PointOf(HWND trackbar, int position);

    // A window dump's state: 'position 5', 'range 0 to 100'.
    static void Describe(HWND control, std::vector<std::string>& states);
};
