#pragma once
// The service-instance population dialog: who alights at a train-service stop, or stays on board.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_SERVICE_INSTANCE_PROPERTIES = 5308;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_SERVICE_PASSENGER_TYPE = 5363;
constexpr int IDC_SERVICE_ARRIVAL_TIME = 5351;
constexpr int IDC_SERVICE_POPULATION_PLACEHOLDER = 5348;

} // namespace Resources::Control
