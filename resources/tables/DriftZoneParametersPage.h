/*
 * Supplies the ids for the template in DriftZoneParametersPage.cpp and, for the settings that
 * appear again there, for the tabbed dialogs in DriftZoneEditor.cpp. One constant can therefore
 * name a control in two dialogs, and a lookup has to start from the dialog that is meant. The
 * numbers do not follow the order of the controls on the page, so code should not count on
 * neighbouring values belonging together.
 */
#pragma once
// The drift-zone editor's parameters page: the name, the speed change, the direction change, the terrain with the
// stairs and escalator settings, and the escalator's walk/stand preference.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_DRIFT_ZONE_PARAMETERS = 1079;

} // namespace Resources::Dialog

namespace Resources::Control {

constexpr int IDC_DRIFT_NAME = 1008;
constexpr int IDC_DRIFT_NO_SPEED_CHANGE = 1204;
constexpr int IDC_DRIFT_MODIFY_SPEED = 1205;
constexpr int IDC_DRIFT_START_STOP = 1206;
constexpr int IDC_DRIFT_SPEED_PERCENTAGE = 1049;
constexpr int IDC_DRIFT_SPEED_PERCENT_LABEL = 1106;
constexpr int IDC_DRIFT_START_STOP_PERCENTAGE = 1052;
constexpr int IDC_DRIFT_START_STOP_PERCENT_LABEL = 1107;
constexpr int IDC_DRIFT_SPEED_INCREASES = 1050;
constexpr int IDC_DRIFT_SPEED_DECREASES = 1051;
// The direction tab gives this number to its No direction change box, where a check mark means the
// reverse.
constexpr int IDC_DRIFT_CHANGE_DIRECTION = 1208;
constexpr int IDC_DRIFT_LINEAR = 1053;
constexpr int IDC_DRIFT_RANDOM = 1060;
// The direction radios are 1053, 1060 and 1061, so a range from first to last, as CheckRadioButton
// takes, would also cover the rotation radios 1054 and 1059 and the Down radio 1056.
constexpr int IDC_DRIFT_CIRCULAR = 1061;
constexpr int IDC_DRIFT_ANGLE_LABEL = 1099;
constexpr int IDC_DRIFT_ANGLE = 1055;
constexpr int IDC_DRIFT_ANGLE_UNITS = 1100;
constexpr int IDC_DRIFT_DEVIATION_LABEL = 1101;
constexpr int IDC_DRIFT_DEVIATION = 1230;
constexpr int IDC_DRIFT_PROBABILITY_LABEL = 1102;
constexpr int IDC_DRIFT_PROBABILITY = 1095;
constexpr int IDC_DRIFT_PROBABILITY_UNITS = 1103;
constexpr int IDC_DRIFT_CLOCKWISE = 1054;
constexpr int IDC_DRIFT_COUNTER_CLOCKWISE = 1059;
constexpr int IDC_DRIFT_CENTRED_ON = 1104;
constexpr int IDC_DRIFT_CENTRE_X = 1058;
constexpr int IDC_DRIFT_CENTRE_COMMA = 1105;
constexpr int IDC_DRIFT_CENTRE_Y = 1057;
constexpr int IDC_DRIFT_FLAT_GROUND = 1000;
constexpr int IDC_DRIFT_STAIRS_BOARDING = 1004;
constexpr int IDC_DRIFT_ESCALATOR_BOARDING = 1005;
constexpr int IDC_DRIFT_STAIRS = 1002;
constexpr int IDC_DRIFT_ESCALATOR = 1003;
// Lies inside the span 1000 to 1005 of the ground radios, so a range call over those would clear
// Up as well.
constexpr int IDC_DRIFT_UP = 1001;
constexpr int IDC_DRIFT_DOWN = 1056;
constexpr int IDC_DRIFT_SPEED_LABEL = 1108;
constexpr int IDC_DRIFT_ESCALATOR_SPEED = 1062;
constexpr int IDC_DRIFT_SPEED_UNITS = 1025;
constexpr int IDC_DRIFT_SLOPE_LABEL = 1109;
constexpr int IDC_DRIFT_ESCALATOR_SLOPE = 1063;
constexpr int IDC_DRIFT_SLOPE_UNITS = 1026;
constexpr int IDC_DRIFT_STANDING_GROUP = 5112;
constexpr int IDC_DRIFT_STAND_LEFT = 5108;
constexpr int IDC_DRIFT_STAND_RIGHT = 5109;
constexpr int IDC_DRIFT_STAND_BOTH = 5110;
constexpr int IDC_DRIFT_WALK_BOTH = 5111;

} // namespace Resources::Control
