#pragma once
// The older entity-filter page: the filtering method, then entity types in two lists and targets in two trees, each
// pair with its All/Except senses and the four buttons that move objects between its sides.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ENTITY_FILTER = 4182;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_FILTER_METHOD = 4168;
constexpr int IDC_FILTER_TYPE_GROUP = 4171;
constexpr int IDC_FILTER_TYPE_ALL = 4169;
constexpr int IDC_FILTER_TYPE_EXCEPT = 4170;
constexpr int IDC_FILTER_TYPES_AVAILABLE = 4175;
constexpr int IDC_FILTER_TYPES_CHOSEN = 4176;
constexpr int IDC_FILTER_TYPE_ADD = 4177;
constexpr int IDC_FILTER_TYPE_REMOVE = 4178;
constexpr int IDC_FILTER_TYPE_ADD_ALL = 4179;
constexpr int IDC_FILTER_TYPE_REMOVE_ALL = 4180;
constexpr int IDC_FILTER_TARGET_GROUP = 4174;
constexpr int IDC_FILTER_TARGET_ALL = 4172;
constexpr int IDC_FILTER_TARGET_EXCEPT = 4173;
constexpr int IDC_FILTER_TARGETS_AVAILABLE = 44;
constexpr int IDC_FILTER_TARGETS_CHOSEN = 45;
constexpr int IDC_FILTER_TARGET_ADD = 4181;
constexpr int IDC_FILTER_TARGET_REMOVE = 4182;
constexpr int IDC_FILTER_TARGET_ADD_ALL = 4183;
constexpr int IDC_FILTER_TARGET_REMOVE_ALL = 4184;

} // namespace Resources::Control
