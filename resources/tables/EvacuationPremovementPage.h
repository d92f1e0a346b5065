#pragma once
// The evacuation zone's "Pre-movement" page: the type of the profile, the occupancy's categories of the guidance,
// and the profile's minimum, mean and maximum in seconds.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_EVACUATION_PREMOVEMENT = 4255;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_PM_TYPE = 4437;
constexpr int IDC_PM_GENERIC_BUILDING = 4438;
constexpr int IDC_PM_MEDICAL_CARE = 4439;
constexpr int IDC_PM_TRANSPORTATION = 4440;
constexpr int IDC_PM_B1 = 4441;
constexpr int IDC_PM_B2 = 4442;
constexpr int IDC_PM_B3 = 4443;
constexpr int IDC_PM_AWAKE = 4444;
constexpr int IDC_PM_SLEEPING = 4445;
constexpr int IDC_PM_MANAGED_OCCUPANCY = 4446;
constexpr int IDC_PM_FAMILIAR = 4447;
constexpr int IDC_PM_UNFAMILIAR = 4448;
constexpr int IDC_PM_M1 = 4449;
constexpr int IDC_PM_M2 = 4450;
constexpr int IDC_PM_M3 = 4451;
constexpr int IDC_PM_A1 = 4452;
constexpr int IDC_PM_A2 = 4453;
constexpr int IDC_PM_A3 = 4454;
constexpr int IDC_PM_SCENARIO_LABEL = 4455;
constexpr int IDC_PM_ALERTNESS_LABEL = 4456;
constexpr int IDC_PM_FAMILIARITY_LABEL = 4457;
constexpr int IDC_PM_BUILDING_TYPE_LABEL = 4458;
constexpr int IDC_PM_STAFF_TRAINING_LABEL = 4459;
constexpr int IDC_PM_ALARM_TYPE_LABEL = 4460;
constexpr int IDC_PM_MINIMUM = 4461;
constexpr int IDC_PM_MEAN = 4462;
constexpr int IDC_PM_MAXIMUM = 4463;
constexpr int IDC_PM_MINIMUM_LABEL = 4465;
constexpr int IDC_PM_MEAN_LABEL = 4466;
constexpr int IDC_PM_MAXIMUM_LABEL = 4467;

} // namespace Resources::Control
