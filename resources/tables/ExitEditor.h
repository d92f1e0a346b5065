#pragma once
// The exit editor's parameters page: the name, whether the exit uses an exit profile, and which.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_EXIT_PAGE = 1035;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_USE_EXIT_PROFILE = 1174;
constexpr int IDC_EXIT_PROFILE = 4684;

} // namespace Resources::Control
