#pragma once
// The route-guide editor's parameters page: the name and the two navigation options.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ROUTE_GUIDE_PAGE = 29029;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_ROUTE_GUIDE_NAME = 1023;
constexpr int IDC_ROUTE_GUIDE_EITHER_DIRECTION = 1024;
constexpr int IDC_ROUTE_GUIDE_OBSTACLE = 1025;

} // namespace Resources::Control
