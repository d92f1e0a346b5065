#pragma once
// How the keyboard moves between the controls of a dialog: tab stops in tab order (looking into child dialogs that
// are control parents), and groups, each running from a WS_GROUP control to the next.

#include "platform/win/WinTypes.h"

#include <vector>

namespace Mfc::detail {

class DialogNavigation
{
public:
    // The siblings of control's group, in tab order, control among them, hidden and disabled ones included.
    static std::vector<HWND> GroupOf(HWND control);
    // The tab stop after (or before) from inside dialog, wrapping round; from null, the first (or last). Null when
    // no visible, enabled WS_TABSTOP control is left.
    static HWND NextTabStop(HWND dialog, HWND from, bool previous);
    // Focuses a control as the dialog manager does: an edit gets its whole text selected.
    static void Focus(HWND control);

private:
    static void CollectControls(HWND parent, std::vector<HWND>& controls);
};

} // namespace Mfc::detail
