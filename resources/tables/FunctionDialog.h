/*
 * Numbers the function dialog and its controls, so that a template and the code driving the dialog
 * name the same window by one constant. The values need to be unique only within this dialog.
 */
#pragma once
// The function dialog: a function's type, coefficients, equate-as choice, adjustment and apply direction.

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_MATH_FUNCTION = 153;

} // namespace Resources::Dialog

namespace Resources::Control {

// The four coefficient ids are not consecutive: A and B are 1000 and 1001, but C is 1003. A loop
// that steps from A to D would hit 1002, which is not a coefficient.
constexpr int IDC_FUNCTION_A = 1000;
constexpr int IDC_FUNCTION_B = 1001;
constexpr int IDC_FUNCTION_C = 1003;
constexpr int IDC_FUNCTION_D = 1004;
constexpr int IDC_FUNCTION_ADJUSTMENT = 1057;
constexpr int IDC_FUNCTION_QUADRATIC = 1085;
constexpr int IDC_FUNCTION_CUBIC = 1086;
constexpr int IDC_FUNCTION_SINUSOIDAL = 1087;
constexpr int IDC_FUNCTION_COSINUSOIDAL = 1088;
constexpr int IDC_FUNCTION_EQUATE_Y = 1090;
constexpr int IDC_FUNCTION_EQUATE_X = 1091;
constexpr int IDC_FUNCTION_TOP = 1092;
constexpr int IDC_FUNCTION_BOTTOM = 1093;
constexpr int IDC_FUNCTION_LEFT = 1094;
constexpr int IDC_FUNCTION_RIGHT = 1095;
constexpr int IDC_FUNCTION_DIRECTION_PICTURE = 1104;
constexpr int IDC_FUNCTION_EQUATION_LABEL = 1128;
constexpr int IDC_FUNCTION_TERM_1 = 1129;
constexpr int IDC_FUNCTION_TERM_2 = 1130;
constexpr int IDC_FUNCTION_TERM_3 = 1131;
constexpr int IDC_FUNCTION_ADJUSTMENT_LABEL = 1132;
constexpr int IDC_FUNCTION_PLACE_1 = 1133;
constexpr int IDC_FUNCTION_PLACE_2 = 1134;
constexpr int IDC_FUNCTION_PLACE_3 = 1135;
constexpr int IDC_FUNCTION_PLACE_4 = 1136;

} // namespace Resources::Control
