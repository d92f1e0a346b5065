#pragma once
// The attribute filter bar: the builders of one attribute term, the entity-filter script, its status line and the
// Check Syntax button.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ATTRIBUTE_FILTER_BAR = 103;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_FILTERBAR_NOT = 4335;
constexpr int IDC_FILTERBAR_ATTRIBUTE = 4336;
constexpr int IDC_FILTERBAR_OPERATOR = 4337;
constexpr int IDC_FILTERBAR_VALUE = 4338;
constexpr int IDC_FILTERBAR_VALUES = 4342;
constexpr int IDC_FILTERBAR_ADD = 4339;
constexpr int IDC_FILTERBAR_SCRIPT = 4340;
constexpr int IDC_FILTERBAR_STATUS = 4341;
constexpr int IDC_FILTERBAR_CHECK = 4864;

} // namespace Resources::Control
