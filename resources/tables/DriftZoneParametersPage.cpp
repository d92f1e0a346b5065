// The drift-zone editor's parameters page.

#include "resources/tables/DriftZoneParametersPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Ends the radio group listed before it, which keeps the fields that follow out of the set the
// arrow keys step through.
constexpr DWORD GroupLabel = Label | WS_GROUP;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// The frame starts a group as well, so a radio set listed before it cannot run on into the next
// section.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
// Opens a set of mutually exclusive radios; those that follow it use Radio, which has no WS_GROUP
// and so stays in the same set.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// BS_3STATE can show an undetermined state besides checked and unchecked, but Windows does not
// advance it on a click. The click handler has to choose and set the next state itself.
constexpr DWORD ThreeState = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE;

// Table order sets both the tab order and the extent of the radio groups, so a control moved to
// another place can join or split a set. There are six sets: speed mode, increase or decrease,
// direction mode, rotation sense, ground, and up or down, followed by the walk or stand options as
// a seventh. Choosing Escalator thus leaves Up or Down as it was. Captions and units beside the
// settings have ids of their own, so code can reach them together with their fields; the Name
// label and the outer frames have -1.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_DRIFT_NAME, "Edit", "", Field | WS_GROUP, 0, {40, 7, 255, 14}},
    {-1, "Button", "Speed Change", GroupBox, 0, {7, 26, 288, 62}},
    {IDC_DRIFT_NO_SPEED_CHANGE, "Button", "No speed change", FirstRadio, 0, {15, 38, 90, 10}},
    {IDC_DRIFT_MODIFY_SPEED, "Button", "Modify speed by", Radio, 0, {15, 52, 90, 10}},
    {IDC_DRIFT_START_STOP, "Button", "Start/stop probability", Radio, 0, {15, 66, 90, 10}},
    {IDC_DRIFT_SPEED_PERCENTAGE, "Edit", "", Field | WS_GROUP, 0, {110, 50, 40, 14}},
    {IDC_DRIFT_SPEED_PERCENT_LABEL, "Static", "%", Label, 0, {154, 52, 10, 8}},
    {IDC_DRIFT_START_STOP_PERCENTAGE, "Edit", "", Field, 0, {110, 64, 40, 14}},
    {IDC_DRIFT_START_STOP_PERCENT_LABEL, "Static", "%", Label, 0, {154, 66, 10, 8}},
    {IDC_DRIFT_SPEED_INCREASES, "Button", "Speed increases", FirstRadio, 0, {180, 44, 100, 10}},
    {IDC_DRIFT_SPEED_DECREASES, "Button", "Speed decreases", Radio, 0, {180, 58, 100, 10}},
    {-1, "Button", "Direction Change", GroupBox, 0, {7, 94, 288, 110}},
    {IDC_DRIFT_CHANGE_DIRECTION, "Button", "Change direction", ThreeState, 0, {15, 106, 90, 10}},
    {IDC_DRIFT_LINEAR, "Button", "Linear", FirstRadio, 0, {15, 120, 80, 10}},
    {IDC_DRIFT_RANDOM, "Button", "Random deviation", Radio, 0, {15, 148, 80, 10}},
    {IDC_DRIFT_CIRCULAR, "Button", "Circular", Radio, 0, {15, 176, 80, 10}},
    {IDC_DRIFT_ANGLE_LABEL, "Static", "Drift angle", GroupLabel, 0, {100, 120, 70, 8}},
    {IDC_DRIFT_ANGLE, "Edit", "", Field, 0, {175, 118, 45, 14}},
    {IDC_DRIFT_ANGLE_UNITS, "Static", "degrees", Label, 0, {224, 120, 30, 8}},
    {IDC_DRIFT_DEVIATION_LABEL, "Static", "Max deviation angle", Label, 0, {100, 140, 70, 8}},
    {IDC_DRIFT_DEVIATION, "Edit", "", Field, 0, {175, 138, 45, 14}},
    {IDC_DRIFT_PROBABILITY_LABEL, "Static", "Change probability", Label, 0, {100, 156, 70, 8}},
    {IDC_DRIFT_PROBABILITY, "Edit", "", Field, 0, {175, 154, 45, 14}},
    {IDC_DRIFT_PROBABILITY_UNITS, "Static", "%", Label, 0, {224, 156, 10, 8}},
    {IDC_DRIFT_CLOCKWISE, "Button", "Clockwise", FirstRadio, 0, {100, 176, 60, 10}},
    {IDC_DRIFT_COUNTER_CLOCKWISE, "Button", "Counter clockwise", Radio, 0, {165, 176, 80, 10}},
    {IDC_DRIFT_CENTRED_ON, "Static", "Centred on", GroupLabel, 0, {100, 190, 40, 8}},
    {IDC_DRIFT_CENTRE_X, "Edit", "", Field, 0, {145, 188, 50, 14}},
    {IDC_DRIFT_CENTRE_COMMA, "Static", ",", Label, 0, {198, 190, 4, 8}},
    {IDC_DRIFT_CENTRE_Y, "Edit", "", Field, 0, {205, 188, 50, 14}},
    {-1, "Button", "Stairs and Escalators", GroupBox, 0, {7, 210, 288, 124}},
    {IDC_DRIFT_FLAT_GROUND, "Button", "Flat ground", FirstRadio, 0, {15, 222, 110, 10}},
    {IDC_DRIFT_STAIRS_BOARDING, "Button", "Stairs boarding area", Radio, 0, {15, 236, 110, 10}},
    {IDC_DRIFT_ESCALATOR_BOARDING, "Button", "Escalator boarding area", Radio, 0, {15, 250, 110, 10}},
    {IDC_DRIFT_STAIRS, "Button", "Stairs", Radio, 0, {15, 264, 110, 10}},
    {IDC_DRIFT_ESCALATOR, "Button", "Escalator", Radio, 0, {15, 278, 110, 10}},
    {IDC_DRIFT_UP, "Button", "Up", FirstRadio, 0, {135, 222, 40, 10}},
    {IDC_DRIFT_DOWN, "Button", "Down", Radio, 0, {180, 222, 40, 10}},
    {IDC_DRIFT_SPEED_LABEL, "Static", "Tangential speed", GroupLabel, 0, {135, 240, 60, 8}},
    {IDC_DRIFT_ESCALATOR_SPEED, "Edit", "", Field, 0, {200, 238, 45, 14}},
    {IDC_DRIFT_SPEED_UNITS, "Static", "m/s", Label, 0, {250, 240, 30, 8}},
    {IDC_DRIFT_SLOPE_LABEL, "Static", "Slope", Label, 0, {135, 258, 60, 8}},
    {IDC_DRIFT_ESCALATOR_SLOPE, "Edit", "", Field, 0, {200, 256, 45, 14}},
    {IDC_DRIFT_SLOPE_UNITS, "Static", "degrees", Label, 0, {250, 258, 30, 8}},
    {IDC_DRIFT_STANDING_GROUP, "Button", "Escalator Walk/Stand Preference", GroupBox, 0, {135, 274, 152, 56}},
    {IDC_DRIFT_STAND_LEFT, "Button", "Stand on the left", FirstRadio, 0, {143, 284, 120, 10}},
    {IDC_DRIFT_STAND_RIGHT, "Button", "Stand on the right", Radio, 0, {143, 295, 120, 10}},
    {IDC_DRIFT_STAND_BOTH, "Button", "Stand on both sides", Radio, 0, {143, 306, 120, 10}},
    {IDC_DRIFT_WALK_BOTH, "Button", "Walk on both sides", Radio, 0, {143, 317, 120, 10}},
};

// The size follows from the controls plus a margin of 7: the frames end at 7 + 288 = 295 across,
// giving 302, and the lowest one at 210 + 124 = 334 down, giving 341. A taller bottom section
// needs a taller page, or it is cut off. All of these are dialog units and scale with the font.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DRIFT_ZONE_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 341},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
};

// The arrays above are constexpr objects with static storage, so they stay valid for as long as
// this table does.
const Resources::ResourceTable kTable{"drift-zone parameters page", kDialogs, {}, {}, nullptr};
// Must follow kTable, because definitions in one file are initialised from top to bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
