#pragma once
// The waiting-zone editor's parameters page: the name (an edit, or over it a combo of the imported destination
// names), the capacity section, and where entities wait (decision, dispersion and its parameter, maximum time). The
// decision list is the page's initial data.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_WAITING_ZONE_PARAMETERS = 157;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_WAITING_ZONE_NAME = 1029;
constexpr int IDC_WAITING_ZONE_DECISION = 1024;
constexpr int IDC_WAITING_ZONE_MAX_TIME_LABEL = 1030;
constexpr int IDC_WAITING_ZONE_MAX_TIME = 1034;
constexpr int IDC_WAITING_ZONE_SECONDS = 4777;
constexpr int IDC_WAITING_ZONE_DISPERSION = 1026;
constexpr int IDC_WAITING_ZONE_FACTOR_LABEL = 1028;
constexpr int IDC_WAITING_ZONE_FACTOR = 1002;
constexpr int IDC_WAITING_ZONE_RATIO = 1003;
constexpr int IDC_WAITING_ZONE_EXPLANATION = 1233;

} // namespace Resources::Control

namespace Resources::WaitingZoneParameters {

// By the zone's decision index: "Time and Distance" (2) has a maximum time.
constexpr const char* DecisionItems[] = {"Distance", "Time", "Time and Distance"};

} // namespace Resources::WaitingZoneParameters
