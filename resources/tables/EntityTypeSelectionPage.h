#pragma once
// The "Entity Types" page: a chosen set of entity types, the project's others, and whether an operation applies to
// the chosen ones or to all but them.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ENTITY_TYPE_SELECTION = 1010;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_ENTITY_TYPES_CHOSEN = 1185;
constexpr int IDC_ENTITY_TYPES_AVAILABLE = 1186;
constexpr int IDC_ENTITY_TYPES_MODIFY_THESE = 1210;
constexpr int IDC_ENTITY_TYPES_ALL_EXCEPT = 1211;
constexpr int IDC_ENTITY_TYPES_CHOOSE = 1074;
constexpr int IDC_ENTITY_TYPES_RELEASE = 1075;

} // namespace Resources::Control
