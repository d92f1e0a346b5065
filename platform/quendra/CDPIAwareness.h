#pragma once
// Scaling of layout sizes, given in pixels at 96 dots per inch, to the screen's resolution.

class CDPIAwareness
{
public:
    // The screen's, unless a test set another (0 gives the screen's back).
    static int GetXDpi();
    static void SetXDpi(int dpi);
    static int GetYDpi();
    static int ScaleX(int x);
    static int ScaleY(int y);
};
