// The drift-zone editor's additional page and the tabbed drift-zone dialog shell.

#include "resources/tables/DriftZoneEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/DriftZoneParametersPage.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Starts a new group, so the radio buttons listed just before it end there. With a simple Label in
// its place, the static and the fields after it would join the radio group that the arrow keys
// walk through.
constexpr DWORD GroupLabel = Label | WS_GROUP;
// Has no WS_GROUP, so a field that directly follows radio buttons must add it where it is used, as
// IDC_DRIFT_SPEED_PERCENTAGE does. ES_AUTOHSCROLL lets the text run past the width of the box.
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// WS_GROUP lets a frame close the radio set listed before it, as the Walk/Stand Preference box
// does after Up and Down.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
// Windows clears the other auto radio buttons of a group when one is clicked, and a group runs in
// table order from one WS_GROUP control to the next. Use this style for the first radio of a set
// alone: on a second one it would split the set and let two stay selected.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
// DS_CONTROL makes the dialog behave as part of its parent, so the Tab key moves between the
// shell's controls and those of the tab dialog.
constexpr DWORD TabDialog = WS_CHILD | DS_CONTROL | DS_SETFONT;

// The context radios and the three rows below them are four separate groups, each opened by a
// FirstRadio and closed by the next GroupLabel or, for the last, by the help button. Choosing High
// therefore clears Normal and Low but leaves Vehicle in the context row as it was. BS_3STATE,
// unlike its auto form, does not change on a click, so the code that handles the click has to set
// the new state.
constexpr DialogControl kAdditionalControls[] = {
    {-1, "Button", "Entity Orientation in Queue Change", GroupBox, 0, {7, 7, 288, 44}},
    {IDC_DRIFT_CHANGE_QUEUE_ORIENTATION,
     "Button",
     "Change the orientation of Queuing Entities",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {15, 19, 200, 10}},
    {IDC_DRIFT_QUEUE_ORIENTATION_LABEL, "Static", "Change to", Label, 0, {25, 34, 40, 8}},
    {IDC_DRIFT_QUEUE_ORIENTATION, "Edit", "", Field, 0, {70, 32, 45, 14}},
    {IDC_DRIFT_QUEUE_ORIENTATION_UNITS, "Static", "degrees", Label, 0, {120, 34, 30, 8}},
    {-1, "Button", "Navigation Properties", GroupBox, 0, {7, 56, 288, 30}},
    {IDC_DRIFT_DISTANCE_FACTOR_LABEL, "Static", "Distance Factor", Label, 0, {15, 69, 60, 8}},
    {IDC_DRIFT_DISTANCE_FACTOR, "Edit", "", Field, 0, {80, 67, 50, 14}},
    {-1, "Button", "Entity Special Behaviour", GroupBox, 0, {7, 92, 288, 96}},
    {-1, "Static", "Context", GroupLabel, 0, {15, 104, 40, 8}},
    {IDC_DRIFT_BEHAVIOUR_NONE, "Button", "None", FirstRadio, 0, {60, 104, 50, 10}},
    {IDC_DRIFT_BEHAVIOUR_ENTITY_STEP, "Button", "Entity Step", Radio, 0, {115, 104, 60, 10}},
    {IDC_DRIFT_BEHAVIOUR_VEHICLE, "Button", "Vehicle", Radio, 0, {180, 104, 50, 10}},
    {IDC_DRIFT_PRIORITY_LABEL, "Static", "Entity priority:", GroupLabel, 0, {25, 122, 60, 8}},
    {IDC_DRIFT_PRIORITY_NORMAL, "Button", "Normal", FirstRadio, 0, {90, 122, 45, 10}},
    {IDC_DRIFT_PRIORITY_LOW, "Button", "Low", Radio, 0, {140, 122, 40, 10}},
    {IDC_DRIFT_PRIORITY_HIGH, "Button", "High", Radio, 0, {185, 122, 40, 10}},
    {IDC_DRIFT_DIRECTION_LABEL, "Static", "Direction preference:", GroupLabel, 0, {25, 140, 60, 8}},
    {IDC_DRIFT_DIRECTION_NONE, "Button", "None", FirstRadio, 0, {90, 140, 45, 10}},
    {IDC_DRIFT_DIRECTION_LEFT, "Button", "Left", Radio, 0, {140, 140, 40, 10}},
    {IDC_DRIFT_DIRECTION_RIGHT, "Button", "Right", Radio, 0, {185, 140, 40, 10}},
    {IDC_DRIFT_VEHICLE_LABEL, "Static", "Behaviour:", GroupLabel, 0, {25, 158, 60, 8}},
    {IDC_DRIFT_VEHICLE_ALIGHTING, "Button", "Alighting", FirstRadio, 0, {90, 158, 50, 10}},
    {IDC_DRIFT_VEHICLE_LATE_BOARDING, "Button", "Late Boarding", Radio, 0, {145, 158, 60, 10}},
    {IDC_DRIFT_BEHAVIOUR_HELP, "Button", "?", Button, 0, {270, 102, 16, 14}},
};

// The placeholder marks out the area for the tab dialogs: it spans 12 to 290 across and 44 to 220
// down, inside the tab control's 7 to 295 and 26 to 226, with the larger gap at the top for the
// tab strip. It is created visible, so its text shows until code hides or covers it.
constexpr DialogControl kShellControls[] = {
    {-1, "Static", "Description", Label, 0, {7, 9, 45, 8}},
    {IDC_DRIFT_NAME, "Edit", "", Field | WS_GROUP, 0, {55, 7, 240, 14}},
    {IDC_TABBED_DRIFT_TABS, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, {7, 26, 288, 200}},
    {IDC_TABBED_DRIFT_PLACEHOLDER, "Static", "Drift Zone tab windows fit here", Label, 0, {12, 44, 278, 176}},
};

// Each radio lines up with its own settings: Linear at 34 with the drift angle, Random deviation
// at 62 between the rows at 54 and 70, Circular at 90 with the clockwise pair. That pair is a
// group of its own, so choosing Clockwise leaves Circular selected. IDC_TABBED_DRIFT_PLACEHOLDER
// is the group box here and a static in the shell, so a lookup by that id must start from the
// right window.
constexpr DialogControl kDirectionTabControls[] = {
    {IDC_DRIFT_TAB_NO_DIRECTION_CHANGE, "Button", "No direction change", Check, 0, {7, 7, 100, 10}},
    {IDC_TABBED_DRIFT_PLACEHOLDER, "Button", "Direction Change", GroupBox, 0, {7, 22, 270, 110}},
    {IDC_DRIFT_LINEAR, "Button", "Linear", FirstRadio, 0, {15, 34, 80, 10}},
    {IDC_DRIFT_RANDOM, "Button", "Random deviation", Radio, 0, {15, 62, 80, 10}},
    {IDC_DRIFT_CIRCULAR, "Button", "Circular", Radio, 0, {15, 90, 80, 10}},
    {-1, "Static", "Drift angle", GroupLabel, 0, {100, 34, 70, 8}},
    {IDC_DRIFT_ANGLE, "Edit", "", Field, 0, {175, 32, 45, 14}},
    {-1, "Static", "Max deviation angle", Label, 0, {100, 54, 70, 8}},
    {IDC_DRIFT_DEVIATION, "Edit", "", Field, 0, {175, 52, 45, 14}},
    {-1, "Static", "Change probability", Label, 0, {100, 70, 70, 8}},
    {IDC_DRIFT_PROBABILITY, "Edit", "", Field, 0, {175, 68, 45, 14}},
    {IDC_DRIFT_CLOCKWISE, "Button", "Clockwise", FirstRadio, 0, {100, 90, 60, 10}},
    {IDC_DRIFT_COUNTER_CLOCKWISE, "Button", "Counter clockwise", Radio, 0, {165, 90, 80, 10}},
    {-1, "Static", "Centred on:", GroupLabel, 0, {100, 106, 40, 8}},
    {-1, "Static", "X", Label, 0, {143, 106, 6, 8}},
    {IDC_DRIFT_CENTRE_X, "Edit", "", Field, 0, {150, 104, 45, 14}},
    {-1, "Static", "Y", Label, 0, {200, 106, 6, 8}},
    {IDC_DRIFT_CENTRE_Y, "Edit", "", Field, 0, {207, 104, 45, 14}},
};

// WS_GROUP on the first percentage field ends the three-way choice, and Speed increases then opens
// an independent pair. A 14-unit field at 31 has the same middle, 38, as its 10-unit radio at 33,
// which is why the two start at different heights.
constexpr DialogControl kSpeedTabControls[] = {
    {-1, "Button", "Speed Change", GroupBox, 0, {7, 7, 270, 62}},
    {IDC_DRIFT_NO_SPEED_CHANGE, "Button", "No speed change", FirstRadio, 0, {15, 19, 90, 10}},
    {IDC_DRIFT_MODIFY_SPEED, "Button", "Modify speed by", Radio, 0, {15, 33, 90, 10}},
    {IDC_DRIFT_START_STOP, "Button", "Start/stop probability", Radio, 0, {15, 47, 90, 10}},
    {IDC_DRIFT_SPEED_PERCENTAGE, "Edit", "", Field | WS_GROUP, 0, {110, 31, 40, 14}},
    {-1, "Static", "%", Label, 0, {154, 33, 10, 8}},
    {IDC_DRIFT_START_STOP_PERCENTAGE, "Edit", "", Field, 0, {110, 45, 40, 14}},
    {-1, "Static", "%", Label, 0, {154, 47, 10, 8}},
    {IDC_DRIFT_SPEED_INCREASES, "Button", "Speed increases", FirstRadio, 0, {175, 25, 95, 10}},
    {IDC_DRIFT_SPEED_DECREASES, "Button", "Speed decreases", Radio, 0, {175, 39, 95, 10}},
};

// Three independent choices share this tab: the five kinds of ground, up or down, and the four
// walk or stand options, whose group ends with the table. The ids are those of the parameters
// page, but the tab order differs: the speed and slope fields come before Up and Down here and
// after them there.
constexpr DialogControl kStairsTabControls[] = {
    {-1, "Button", "Stairs and Escalators", GroupBox, 0, {7, 7, 270, 124}},
    {IDC_DRIFT_FLAT_GROUND, "Button", "Flat ground", FirstRadio, 0, {15, 19, 110, 10}},
    {IDC_DRIFT_STAIRS_BOARDING, "Button", "Stairs boarding area", Radio, 0, {15, 33, 110, 10}},
    {IDC_DRIFT_ESCALATOR_BOARDING, "Button", "Escalator boarding area", Radio, 0, {15, 47, 110, 10}},
    {IDC_DRIFT_STAIRS, "Button", "Stairs", Radio, 0, {15, 61, 110, 10}},
    {IDC_DRIFT_ESCALATOR, "Button", "Escalator", Radio, 0, {15, 75, 110, 10}},
    {-1, "Static", "Tangential speed", GroupLabel, 0, {135, 19, 60, 8}},
    {IDC_DRIFT_ESCALATOR_SPEED, "Edit", "", Field, 0, {200, 17, 45, 14}},
    {-1, "Static", "Slope", Label, 0, {135, 37, 60, 8}},
    {IDC_DRIFT_ESCALATOR_SLOPE, "Edit", "", Field, 0, {200, 35, 45, 14}},
    {IDC_DRIFT_UP, "Button", "Up", FirstRadio, 0, {135, 55, 40, 10}},
    {IDC_DRIFT_DOWN, "Button", "Down", Radio, 0, {180, 55, 40, 10}},
    {IDC_DRIFT_STANDING_GROUP, "Button", "Escalator Walk/Stand Preference", GroupBox, 0, {135, 70, 140, 56}},
    {IDC_DRIFT_STAND_LEFT, "Button", "Stand on the left", FirstRadio, 0, {143, 80, 120, 10}},
    {IDC_DRIFT_STAND_RIGHT, "Button", "Stand on the right", Radio, 0, {143, 91, 120, 10}},
    {IDC_DRIFT_STAND_BOTH, "Button", "Stand on both sides", Radio, 0, {143, 102, 120, 10}},
    {IDC_DRIFT_WALK_BOTH, "Button", "Walk on both sides", Radio, 0, {143, 113, 120, 10}},
};

// The check box is the automatic two-state kind, so it flips by itself on a click and cannot show
// the undetermined state that BS_3STATE offers on the additional page.
constexpr DialogControl kQueuesTabControls[] = {
    {-1, "Button", "Queue Paramater Changes", GroupBox, 0, {7, 7, 270, 40}},
    {IDC_DRIFT_TAB_APPLY_ORIENTATION,
     "Button",
     "Apply new orientation to queuing entities of",
     Check,
     0,
     {15, 21, 170, 10}},
    {IDC_DRIFT_TAB_ORIENTATION, "Edit", "", Field, 0, {190, 19, 45, 14}},
    {-1, "Static", "degrees", Label, 0, {240, 21, 30, 8}},
};

// Sizes are in dialog units, which Windows scales from the font given here, so another font
// resizes the whole dialog. The additional page and the tabs are child windows; the shell is a
// popup with a modal frame because it stands on its own. When a box grows, its dialog must grow
// too: the speed box runs from 7 to 69, and a margin of 7 gives the height of 76.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DRIFT_ZONE_ADDITIONAL,
     "Additional Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 195},
     {8, "Microsoft Sans Serif"},
     kAdditionalControls},
    {Resources::Dialog::IDD_TABBED_DRIFT_ZONE,
     "Edit Drift Zone Parameters",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 302, 253},
     {8, "Microsoft Sans Serif"},
     kShellControls},
    {Resources::Dialog::IDD_DRIFT_ZONE_TAB_DIRECTION,
     "",
     TabDialog,
     0,
     {0, 0, 284, 140},
     {8, "Microsoft Sans Serif"},
     kDirectionTabControls},
    {Resources::Dialog::IDD_DRIFT_ZONE_TAB_SPEED,
     "",
     TabDialog,
     0,
     {0, 0, 284, 76},
     {8, "Microsoft Sans Serif"},
     kSpeedTabControls},
    {Resources::Dialog::IDD_DRIFT_ZONE_TAB_STAIRS_ESCALATORS,
     "",
     TabDialog,
     0,
     {0, 0, 284, 138},
     {8, "Microsoft Sans Serif"},
     kStairsTabControls},
    {Resources::Dialog::IDD_DRIFT_ZONE_TAB_QUEUES,
     "",
     TabDialog,
     0,
     {0, 0, 284, 54},
     {8, "Microsoft Sans Serif"},
     kQueuesTabControls},
};

// The unnamed namespace keeps this name, like kDialogs and the style names, private to the file,
// so other resource files can define the same names without a clash.
const Resources::ResourceTable kTable{"drift-zone editor", kDialogs, {}, {}, nullptr};
// Takes kTable during static initialisation, so it must stay below it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
