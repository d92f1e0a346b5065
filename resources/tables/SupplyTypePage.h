#pragma once
// The supply-type page: one chart of horizontal bars, one per entity type, with its grid.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_SUPPLY_TYPE_PAGE = 152;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SUPPLY_TYPE_CHART = 4581;

} // namespace Resources::Control
