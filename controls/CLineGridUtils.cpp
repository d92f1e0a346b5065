/*
 * Sizes and places one window after another, using two rectangles of the placeholder, and leaves
 * stacking order and activation untouched.
 */
#include "controls/CLineGridUtils.h"

#include "framework/CConverter.h"

#include "platform/mfc/CRect.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinGeometry.h"

void CLineGridUtils::SetGridPosition(CWnd& grid, CWnd* parent, CWnd* placeholder)
{
    if (placeholder == nullptr || placeholder->GetSafeHwnd() == nullptr) return;
    CRect size;
    // The window rectangle includes the borders and serves only for the size; the position comes
    // from the client area mapped into the parent.
    placeholder->GetWindowRect(&size);
    CRect place;
    placeholder->GetClientRect(&place);
    ::MapWindowPoints(placeholder->GetSafeHwnd(), parent != nullptr ? parent->GetSafeHwnd() : nullptr,
                      reinterpret_cast<LPPOINT>(&place), 2);
    const PixDLUConversion::CConverter converter;
    converter.SnapToDialogUnits(size);
    converter.SnapToDialogUnits(place);
    grid.SetWindowPos(nullptr, place.left, place.top, size.Width(), size.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
