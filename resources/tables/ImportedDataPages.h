#pragma once
// The control that the main pages of objects named from imported data share: the name, typed or picked from the
// names the import offers. Each concrete page's template carries it under this id.

#include "platform/win/WinTypes.h"

namespace Resources::Control {

constexpr int IDC_OBJECT_DESCRIPTION = 1008;

} // namespace Resources::Control
