#pragma once
// The queue editor's parameters page: the name and the queue settings.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_QUEUE_PAGE = 29041;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_QUEUE_DIRECTION = 1001;
constexpr int IDC_QUEUE_PROXIMITY = 1002;
constexpr int IDC_QUEUE_ALIGNMENT = 1003;
constexpr int IDC_QUEUE_RIGIDITY = 1004;
constexpr int IDC_QUEUE_NAME = 1008;
constexpr int IDC_QUEUE_VISIBILITY = 4694;

} // namespace Resources::Control
