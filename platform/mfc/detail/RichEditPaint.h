#pragma once
// The look of the "RichEdit20A" window class: each run in its own font and colour on the window colour (the button
// face while disabled, the text grey), paragraphs one under the other, tabs to the tab stops, and words carried to
// the next line where the text wraps. Lines are as high as their highest font; text sits at the top of its line.

#include "platform/mfc/RichEditRuns.h"

#include <vector>

namespace Mfc::detail {

class RichEditPaint
{
public:
    // tabStops in pixels from the left of the text; wrapAt the width in pixels lines wrap at, 0 for none.
    static void Paint(HWND window, const std::vector<RichEditRun>& runs, const std::vector<LONG>& tabStops,
                      LONG wrapAt);
};

} // namespace Mfc::detail
