/*
 * Proposes the desktop's work area as the page size, each side capped separately.
 */
#include "profiles/ProfileSheetPageSize.h"

#include "platform/mfc/CSize.h"
#include "platform/win/WinSystem.h"

#include <algorithm>

namespace {

constexpr LONG LargestWidth = 1000;
constexpr LONG LargestHeight = 709;

} // namespace

bool ProposeProfileSheetPageSize(CSize* size, CPoint*, CDialog* page)
{
    if (size == nullptr || page == nullptr) return true;
    // A work area of 1920 by 680 gives 1000 by 680.
    RECT area{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    *size = CSize(std::min(area.right - area.left, LargestWidth), std::min(area.bottom - area.top, LargestHeight));
    return true;
}
