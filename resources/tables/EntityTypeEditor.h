/*
 * Fixes the numbers by which two dialog templates and the controls on them are known, so that a
 * template and the code that looks up its controls agree at compile time. Control ids need to
 * differ only within one dialog, and they do not compete with dialog ids. They should stay within
 * 16 bits, because WM_COMMAND carries the control id in one word.
 */
#pragma once
// The entity-type editor's pages: the appearance page (colour, gender ratio, sizes, luggage, mobility) and the
// profile page (entity profile and speed profiles).

#include "platform/win/WinTypes.h"

namespace Resources::Dialog {

constexpr UINT IDD_ENTITY_TYPE = 145;
constexpr UINT IDD_ENTITY_TYPE_ADVANCED = 10000;

} // namespace Resources::Dialog

namespace Resources::Control {

// Appearance page.
constexpr int IDC_ENTITY_COLOUR = 1077;
constexpr int IDC_RATIO_MALES = 4998;
constexpr int IDC_SPIN_RATIO_MALES = 4999;
constexpr int IDC_RATIO_FEMALES = 5000;
constexpr int IDC_SPIN_RATIO_FEMALES = 5001;
constexpr int IDC_RADIO_ENTITY_SIZE_SYSTEM = 5002;
constexpr int IDC_RADIO_ENTITY_SIZE_PROFILE = 5003;
constexpr int IDC_SIZE_PROFILE_MALES = 5004;
constexpr int IDC_SIZE_PROFILE_FEMALES = 5005;
// The three luggage choices run from 5006 to 5008 without a gap. CheckRadioButton and
// GetCheckedRadioButton work on a first and a last id, so keep such a run unbroken.
constexpr int IDC_RADIO_NO_LUGGAGE = 5006;
constexpr int IDC_RADIO_RANDOM_LUGGAGE = 5007;
constexpr int IDC_RADIO_LUGGAGE_PROFILE = 5008;
constexpr int IDC_LUGGAGE_PROFILE = 5009;
// A label gets its own id where code may have to find it, for instance to disable it together with
// its field.
constexpr int IDC_LABEL_SIZE_MALES = 5010;
constexpr int IDC_LABEL_SIZE_FEMALES = 5011;
constexpr int IDC_PRM = 5105;
constexpr int IDC_ALWAYS_STAND_ON_ESCALATORS = 5106;

// Profile page.
constexpr int IDC_PROFILE_USER = 1000;
constexpr int IDC_PROFILE_SYSTEM = 1001;
constexpr int IDC_SYSTEM_SPEED_PROFILE = 1097;
constexpr int IDC_ENTITY_PROFILE = 1239;
constexpr int IDC_LABEL_SPEED_PROFILE = 4902;
constexpr int IDC_LABEL_FLAT_GROUND = 4903;
constexpr int IDC_LABEL_STAIRS_UP = 4904;
constexpr int IDC_LABEL_STAIRS_DOWN = 4905;
constexpr int IDC_SPECIFY_STAIRS_UP = 4906;
constexpr int IDC_SPECIFY_STAIRS_DOWN = 4907;
constexpr int IDC_FLAT_GROUND_PROFILE = 4908;
constexpr int IDC_STAIRS_UP_PROFILE = 4909;
constexpr int IDC_STAIRS_DOWN_PROFILE = 4910;
constexpr int IDC_SPECIFY_ESCALATORS_UP = 4911;
constexpr int IDC_ESCALATORS_UP_PROFILE = 4912;
constexpr int IDC_LABEL_ESCALATORS_UP = 4913;
constexpr int IDC_SPECIFY_ESCALATORS_DOWN = 4914;
constexpr int IDC_ESCALATORS_DOWN_PROFILE = 4915;
constexpr int IDC_LABEL_ESCALATORS_DOWN = 4916;

} // namespace Resources::Control
