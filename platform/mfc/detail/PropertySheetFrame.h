#pragma once
// The dialog template property sheets are built from: the tab control, then OK, Cancel, Apply and Help, in that tab
// order. Its size and positions are placeholders: the sheet lays the frame out around its pages.

#include "platform/win/WinTypes.h"

namespace Mfc::detail {

// Far above the templates of the library and of the test trees.
constexpr UINT PropertySheetFrameTemplate = 0xEF00;

} // namespace Mfc::detail
