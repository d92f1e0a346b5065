#pragma once
// The object-group editor's pages: the name and members page, the links into the members and the links out of the
// group.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_GROUP_MEMBERS_PAGE = 29034;
constexpr UINT IDD_GROUP_LINKS_IN_PAGE = 4558;
constexpr UINT IDD_GROUP_LINKS_OUT_PAGE = 4559;

} // namespace Resources::Dialog

namespace Resources::Control {

// The members page also names the group in the imported-data pages' combo (IDC_OBJECT_DESCRIPTION).
constexpr int IDC_GROUP_SELECTION_PLACEHOLDER = 1029;
constexpr int IDC_GROUP_EDIT_MEMBERS = 4742;
constexpr int IDC_GROUP_ROUTING_PLACEHOLDER = 1031;
constexpr int IDC_GROUP_LINKING_OBJECT_BOX = 1032;

} // namespace Resources::Control
