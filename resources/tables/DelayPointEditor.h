#pragma once
// The delay-point editor's parameters page: the name, the capacity section, the entity delays (an association list
// over a hidden group box), where entities wait (decision, dispersion and its parameter, maximum time), the link
// option and the flow-rate limit. The two lists' items are the page's initial data.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DELAY_PARAMETERS = 167;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DELAY_NAME = 1008;
constexpr int IDC_DELAY_ENTITY_DELAYS = 4761;
constexpr int IDC_DELAY_DECISION = 1024;
constexpr int IDC_DELAY_MAX_TIME_LABEL = 1030;
constexpr int IDC_DELAY_MAX_TIME = 1034;
constexpr int IDC_DELAY_SECONDS = 4777;
constexpr int IDC_DELAY_DISPERSION = 1026;
constexpr int IDC_DELAY_FACTOR_LABEL = 1028;
constexpr int IDC_DELAY_FACTOR = 1002;
constexpr int IDC_DELAY_RATIO = 1003;
constexpr int IDC_DELAY_LINK_NO_CHANGE = 4978;
constexpr int IDC_DELAY_LINK_FINAL_DESTINATION = 4979;
constexpr int IDC_DELAY_LINK_SPECIFY = 4980;
constexpr int IDC_DELAY_FLOW_GROUP = 5170;
constexpr int IDC_DELAY_LIMIT_FLOW = 5159;
constexpr int IDC_DELAY_MAX_FLOW = 5160;
constexpr int IDC_DELAY_FLOW_UNITS = 5161;

} // namespace Resources::Control

namespace Resources::DelayPointParameters {

// By the delay point's decision index: "Time and Distance" (2) has a maximum time.
constexpr const char* DecisionItems[] = {"Distance", "Time", "Time and Distance"};
// By the dispersion index: 0 linear (a factor), 1 Boltzmann (a ratio).
constexpr const char* DispersionItems[] = {"Linear", "Boltzmann"};

} // namespace Resources::DelayPointParameters
