#pragma once
// The direction modifier's parameters page: what the modifier changes (entity type, target, final destination), for
// how many entities and when (profile, condition and its restrictions).

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DIRECTION_MODIFIER_PAGE = 1080;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_MODIFIER_CHANGE_TYPE = 4600;
constexpr int IDC_MODIFIER_TYPE = 1065;
constexpr int IDC_MODIFIER_CHANGE_TARGET = 4599;
constexpr int IDC_MODIFIER_SPECIFY_LINKS = 4867;
constexpr int IDC_MODIFIER_REVERT_TO_FINAL = 4868;
constexpr int IDC_MODIFIER_CHANGE_FINAL = 1011;
constexpr int IDC_MODIFIER_PERCENTAGE = 4602;

} // namespace Resources::Control
