/*
 * Works out keyboard movement between a dialog's controls from their sibling order and style bits.
 * CollectControls flattens nested control parents into one list, and NextTabStop searches that
 * list in a circle.
 */
#include "platform/mfc/detail/DialogNavigation.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <algorithm>

namespace Mfc::detail {

namespace {

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

// Visible and enabled by its own styles: the dialog itself may not show yet while it sets its first focus.
bool IsActive(HWND control)
{
    return (StyleOf(control) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

} // namespace

// Walks back to the nearest sibling with WS_GROUP, or the first sibling, then forward up to the
// next WS_GROUP. With A and D starting groups in A, B, C, D, asking for C gives A, B, C.
std::vector<HWND> DialogNavigation::GroupOf(HWND control)
{
    HWND first = control;
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (previous == nullptr) break;
        first = previous;
    }
    std::vector<HWND> group{first};
    for (HWND next = GetWindow(first, GW_HWNDNEXT); next != nullptr && !(StyleOf(next) & WS_GROUP);
         next = GetWindow(next, GW_HWNDNEXT))
        group.push_back(next);
    return group;
}

// Controls of a child window that is a control parent (an embedded dialog) take part in the parent's tab order.
void DialogNavigation::CollectControls(HWND parent, std::vector<HWND>& controls)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
            if (IsActive(child)) CollectControls(child, controls);
        } else {
            // Hidden and disabled controls are listed too, so the search can still start from one.
            controls.push_back(child);
        }
    }
}

HWND DialogNavigation::NextTabStop(HWND dialog, HWND from, bool previous)
{
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    if (previous) std::reverse(controls.begin(), controls.end());
    const auto isStop = [](HWND control) { return (StyleOf(control) & WS_TABSTOP) && IsActive(control); };
    const auto at = std::find(controls.begin(), controls.end(), from);
    const auto start = at == controls.end() ? controls.begin() : at + 1;
    const auto after = std::find_if(start, controls.end(), isStop);
    if (after != controls.end()) return *after;
    // Covers the part up to and including the starting control, so a sole tab stop is its own
    // successor; null means there is none.
    const auto wrapped = std::find_if(controls.begin(), start, isStop);
    return wrapped != start ? *wrapped : nullptr;
}

void DialogNavigation::Focus(HWND control)
{
    // Edit-like controls get their whole text selected, so typing replaces it.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

} // namespace Mfc::detail
