#pragma once
// The "Additional Parameters" pages of delay points and waiting zones: the facing direction of waiting entities
// (ids of the facing section), their special behaviour and, on the waiting zone's, the use of its availability.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DELAY_ADDITIONAL = 4572;
constexpr UINT IDD_WAITING_ZONE_ADDITIONAL = 4571;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DELAY_BEHAVIOUR_NONE = 4944;
constexpr int IDC_DELAY_BEHAVIOUR_VEHICLE = 4945;
constexpr int IDC_DELAY_BEHAVIOUR_PLATFORM = 4946;
constexpr int IDC_DELAY_VEHICLE_DIFFUSING = 4947;
constexpr int IDC_DELAY_VEHICLE_WAITING = 4948;
constexpr int IDC_DELAY_BEHAVIOUR_HELP = 4964;

constexpr int IDC_WAITING_BEHAVIOUR_NONE = 4938;
constexpr int IDC_WAITING_BEHAVIOUR_VEHICLE = 4939;
constexpr int IDC_WAITING_BEHAVIOUR_PLATFORM = 4940;
constexpr int IDC_WAITING_VEHICLE_DIFFUSING = 4941;
constexpr int IDC_WAITING_VEHICLE_WAITING = 4942;
constexpr int IDC_WAITING_BEHAVIOUR_HELP = 4965;
constexpr int IDC_WAITING_USE_AVAILABILITY = 5047;

} // namespace Resources::Control
