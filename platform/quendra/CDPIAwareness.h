#pragma once
// Scaling of layout sizes, given in pixels at 96 dots per inch, to the screen's resolution.

class CDPIAwareness
{
public:
    static int GetXDpi();
    static int GetYDpi();
    static int ScaleX(int x);
    static int ScaleY(int y);
};
