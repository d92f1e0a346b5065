/*
 * Supplies the numbers that tie the templates in DriftZoneEditor.cpp to the code that looks up
 * their dialogs and controls, so both sides must use these constants. Many controls on the tab
 * dialogs take their ids from DriftZoneParametersPage.h instead, as they stand for the same
 * settings. Control ids have to be unique only within one dialog, and some numbers here do serve
 * again in another.
 */
#pragma once
// The drift-zone editor's "Additional Parameters" page (queue orientation, navigation distance factor, special
// behaviour) and the tabbed drift-zone dialog shell with its four tab dialogs.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DRIFT_ZONE_ADDITIONAL = 4573;
constexpr UINT IDD_DRIFT_ZONE_TAB_DIRECTION = 29000;
constexpr UINT IDD_DRIFT_ZONE_TAB_SPEED = 29001;
constexpr UINT IDD_DRIFT_ZONE_TAB_STAIRS_ESCALATORS = 29002;
constexpr UINT IDD_DRIFT_ZONE_TAB_QUEUES = 29003;
constexpr UINT IDD_TABBED_DRIFT_ZONE = 29004;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DRIFT_CHANGE_QUEUE_ORIENTATION = 1110;
constexpr int IDC_DRIFT_QUEUE_ORIENTATION_LABEL = 1114;
constexpr int IDC_DRIFT_QUEUE_ORIENTATION = 1098;
constexpr int IDC_DRIFT_QUEUE_ORIENTATION_UNITS = 1115;
constexpr int IDC_DRIFT_DISTANCE_FACTOR_LABEL = 4823;
constexpr int IDC_DRIFT_DISTANCE_FACTOR = 4863;
constexpr int IDC_DRIFT_BEHAVIOUR_NONE = 4950;
constexpr int IDC_DRIFT_BEHAVIOUR_ENTITY_STEP = 4951;
constexpr int IDC_DRIFT_BEHAVIOUR_VEHICLE = 4952;
constexpr int IDC_DRIFT_PRIORITY_LABEL = 4961;
constexpr int IDC_DRIFT_PRIORITY_NORMAL = 4953;
constexpr int IDC_DRIFT_PRIORITY_LOW = 4954;
constexpr int IDC_DRIFT_PRIORITY_HIGH = 4955;
constexpr int IDC_DRIFT_DIRECTION_LABEL = 4962;
constexpr int IDC_DRIFT_DIRECTION_NONE = 4956;
constexpr int IDC_DRIFT_DIRECTION_LEFT = 4957;
constexpr int IDC_DRIFT_DIRECTION_RIGHT = 4958;
constexpr int IDC_DRIFT_VEHICLE_LABEL = 4963;
constexpr int IDC_DRIFT_VEHICLE_ALIGHTING = 4959;
constexpr int IDC_DRIFT_VEHICLE_LATE_BOARDING = 4960;
constexpr int IDC_DRIFT_BEHAVIOUR_HELP = 4964;

constexpr int IDC_TABBED_DRIFT_TABS = 1066;
// Used twice: for the static in the shell and for the Direction Change group box on the direction
// tab.
constexpr int IDC_TABBED_DRIFT_PLACEHOLDER = 1125;
// Has the same number as IDC_DRIFT_CHANGE_DIRECTION on the parameters page but the opposite sense:
// checked here means that the direction stays.
constexpr int IDC_DRIFT_TAB_NO_DIRECTION_CHANGE = 1208;
constexpr int IDC_DRIFT_TAB_APPLY_ORIENTATION = 1009;
constexpr int IDC_DRIFT_TAB_ORIENTATION = 1068;

} // namespace Resources::Control
