#pragma once
// The tab control window class (WC_TABCONTROL): one row of tabs along the top, at most one selected, and the display
// area below them where the owner shows what the selected tab stands for. A click on a tab, or an arrow key, selects
// as the user does: the parent hears TCN_SELCHANGING, which it may refuse, and then TCN_SELCHANGE.

#include "platform/mfc/WinTabControl.h"
#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct TabState;

class TabControl : private ControlWindow<TabState>
{
public:
    // Once per process; whoever creates a tab control calls it first.
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // True when the selection moved to index.
    static bool SelectAsUser(HWND window, int index);
};

} // namespace Mfc::detail
