#pragma once
// The event-timers editor's timer page: the event profile and the supply type entities are reassigned to.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_EVENT_TIMER = 154;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_TIMER_EVENT_PROFILE = 1218;
constexpr int IDC_TIMER_REASSIGN = 1114;
constexpr int IDC_TIMER_SUPPLY_TYPE = 1118;

} // namespace Resources::Control
