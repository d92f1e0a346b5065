#pragma once
// The association control an editor page embeds for a list of associated objects: a report list with New and
// Delete beside it.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_GENERIC_OBJECT_ASSOCIATION = 4555;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_ASSOCIATION_CAPTION = 4762;
constexpr int IDC_ASSOCIATION_LIST = 4764;
constexpr int IDC_ASSOCIATION_NEW = 4765;
constexpr int IDC_ASSOCIATION_DELETE = 4766;

} // namespace Resources::Control
