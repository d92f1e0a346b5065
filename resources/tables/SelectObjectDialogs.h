#pragma once
// The dialogs that pick one object, or several, or parts of objects from a tree of the objects grouped by class.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_SELECT_OBJECT = 4201;
// Shared by the object and the visual-element tree dialogs; its title is always replaced by the operation.
constexpr UINT IDD_SELECT_OBJECT_TREE = 55;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SELECT_OBJECT_TREE = 4199;
constexpr int IDC_SELECT_OBJECT_TREE_DLG_TREE = 98;

} // namespace Resources::Control
