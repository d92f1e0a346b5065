#pragma once
// How wide a control's text is, in its own font, for the layouts that fit columns and labels to their text.

#include "platform/win/WinTypes.h"

#include <string>

namespace Mfc::detail {

int TextWidth(HWND control, const std::string& text);

} // namespace Mfc::detail
