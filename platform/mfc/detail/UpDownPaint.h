#pragma once
// The plain look of the "msctls_updown32" window class: two arrow buttons splitting the control, up above down
// (left before right for UDS_HORZ), the one held down pushed, both inactive while the control is disabled.

#include "platform/win/WinTypes.h"

namespace Mfc::detail {

class UpDownPaint
{
public:
    // held: +1 while the arrow that counts up is held down, -1 for the other, 0 for neither.
    static void Paint(HWND window, int held);
};

} // namespace Mfc::detail
