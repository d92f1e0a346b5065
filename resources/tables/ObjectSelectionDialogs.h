#pragma once
// The dialog that picks one object or several from a tree grouped by class, for an operation its title names.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_SELECT_OBJECT_TREE = 55;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SELECT_OBJECT_TREE = 98;

} // namespace Resources::Control
