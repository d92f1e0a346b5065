#pragma once
// The choosers' dialog: an "Available" and a "Selected" tree with the four buttons that move objects between them.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_OBJECT_CHOICE = 8;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_CHOICE_AVAILABLE = 43;
constexpr int IDC_CHOICE_CHOSEN = 44;
constexpr int IDC_CHOICE_ADD = 4181;
constexpr int IDC_CHOICE_REMOVE = 4182;
constexpr int IDC_CHOICE_ADD_ALL = 4183;
constexpr int IDC_CHOICE_REMOVE_ALL = 4184;
constexpr int IDC_CHOICE_REMINDER = 5048;

} // namespace Resources::Control
