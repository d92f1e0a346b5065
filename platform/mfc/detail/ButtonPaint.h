#pragma once
// The plain look of the "Button" window class: raised push buttons (the default one framed, a pushed one sunken),
// check boxes and radio buttons with their text beside the box, and etched group boxes with their caption. Images
// are bitmaps only (there are no icons); owner-drawn buttons are left to their owner and draw nothing here. The focused
// button shows the dotted focus frame: inside a push button's face, around a box's text.

#include "platform/win/WinTypes.h"

namespace Mfc::detail {

class ButtonPaint
{
public:
    // state: the BST_ bits BM_GETSTATE answers; bitmap: the BM_SETIMAGE bitmap, or null.
    static void Paint(HWND window, UINT state, HANDLE bitmap);
};

} // namespace Mfc::detail
