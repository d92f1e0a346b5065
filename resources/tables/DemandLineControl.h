#pragma once
// The demand-line control the origin pages embed: a caption, New and Delete, and the placeholder of its line grid.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DEMAND_LINE_CONTROL = 29027;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DEMAND_LINES_CAPTION = 4762;
constexpr int IDC_DEMAND_LINE_NEW = 4765;
constexpr int IDC_DEMAND_LINE_DELETE = 4766;
constexpr int IDC_DEMAND_LINE_GRID_PLACEHOLDER = 1010;

} // namespace Resources::Control
