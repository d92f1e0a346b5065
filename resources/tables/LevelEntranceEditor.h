#pragma once
// The level-entrance editor's page: the name, the paired level exit, whether the entrance takes that exit's size and
// shape, and how its links are chosen.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_LEVEL_ENTRANCE = 1082;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_LEVEL_ENTRANCE_NAME = 1008;
constexpr int IDC_LEVEL_EXIT = 1183;
constexpr int IDC_SAME_SIZE_AS_EXIT = 1184;
constexpr int IDC_LINK_DO_NOT_CHANGE_TARGET = 4817;
constexpr int IDC_LINK_REVERT_TO_FINAL_DESTINATION = 4818;
constexpr int IDC_LINK_SPECIFY_LINKS = 4819;

} // namespace Resources::Control
