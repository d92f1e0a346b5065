#pragma once
// The parameters pages of the entrance and populated-zone editors: one layout (the name, the demand-line control's
// placeholder, the link options) under two template ids with radios of their own.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ENTRANCE_PAGE = 1033;
constexpr UINT IDD_POPULATED_ZONE_PAGE = 1078;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DEMAND_LINE_PLACEHOLDER = 4763;
constexpr int IDC_ENTRANCE_NO_CHANGE = 4966;
constexpr int IDC_ENTRANCE_FINAL_DESTINATION = 4967;
constexpr int IDC_ENTRANCE_SPECIFY_LINKS = 4968;
constexpr int IDC_POPULATED_ZONE_NO_CHANGE = 4969;
constexpr int IDC_POPULATED_ZONE_FINAL_DESTINATION = 4970;
constexpr int IDC_POPULATED_ZONE_SPECIFY_LINKS = 4971;

} // namespace Resources::Control
