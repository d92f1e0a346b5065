// The escalator editor's parameters page.

#include "resources/tables/EscalatorParametersPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// ES_AUTOHSCROLL lets the user type past the visible width; without it the edit would refuse text
// that no longer fits.
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// WS_GROUP on the box ends the radio group before it. The walk/stand box does this for the link
// buttons: without the style, its radio buttons would still be separated by their own first
// button, but the arrow keys could run on into the box.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
// Opens a radio group and gives it its tab stop. The buttons that follow in Radio style belong to
// it until the next control with WS_GROUP.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// Order matters: it sets the tab order and decides which radio buttons exclude one another.
// Direction has two, the link choice three and the walk/stand preference four. The flow limit is
// BS_3STATE, not an automatic style, so a click alone does not change its mark; the page's code
// has to set it, and the third state can show an undetermined value. Labels sit 2 units below the
// top of their fields, as with 41 against 39 for the speed, to bring the text lines level.
constexpr DialogControl kEscalatorControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_ESCALATOR_DESCRIPTION, "Edit", "", Field | WS_GROUP, 0, {40, 7, 255, 14}},
    {-1, "Button", "Direction", GroupBox, 0, {7, 28, 90, 45}},
    {IDC_ESCALATOR_UP, "Button", "Up", FirstRadio, 0, {15, 40, 70, 10}},
    {IDC_ESCALATOR_DOWN, "Button", "Down", Radio, 0, {15, 55, 70, 10}},
    {-1, "Button", "Speed and Slope", GroupBox, 0, {105, 28, 190, 45}},
    {-1, "Static", "Tangential speed", Label, 0, {113, 41, 60, 8}},
    {IDC_ESCALATOR_SPEED, "Edit", "", Field | WS_GROUP, 0, {175, 39, 45, 14}},
    {IDC_ESCALATOR_SPEED_UNITS, "Static", "metres / second", Label, 0, {224, 41, 68, 8}},
    {-1, "Static", "Slope", Label, 0, {113, 58, 60, 8}},
    {IDC_ESCALATOR_SLOPE, "Edit", "", Field, 0, {175, 56, 45, 14}},
    {-1, "Static", "degrees", Label, 0, {224, 58, 68, 8}},
    {IDC_ESCALATOR_DISTANCE_FACTOR_LABEL, "Static", "Distance Factor", Label, 0, {7, 82, 60, 8}},
    {IDC_ESCALATOR_DISTANCE_FACTOR, "Edit", "", Field | WS_GROUP, 0, {70, 80, 50, 14}},
    {-1, "Button", "Link Properties", GroupBox, 0, {7, 100, 140, 56}},
    {IDC_ESCALATOR_LINK_NO_CHANGE, "Button", "Do not change target", FirstRadio, 0, {15, 112, 125, 10}},
    {IDC_ESCALATOR_LINK_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 126, 125, 10}},
    {IDC_ESCALATOR_LINK_SPECIFY, "Button", "Specify links", Radio, 0, {15, 140, 125, 10}},
    {-1, "Button", "Escalator Walk/Stand Preference", GroupBox, 0, {155, 100, 140, 70}},
    {IDC_ESCALATOR_STAND_LEFT, "Button", "Stand on the left", FirstRadio, 0, {163, 112, 125, 10}},
    {IDC_ESCALATOR_STAND_RIGHT, "Button", "Stand on the right", Radio, 0, {163, 126, 125, 10}},
    {IDC_ESCALATOR_STAND_BOTH, "Button", "Stand on both sides", Radio, 0, {163, 140, 125, 10}},
    {IDC_ESCALATOR_WALK_BOTH, "Button", "Walk on both sides", Radio, 0, {163, 154, 125, 10}},
    {IDC_ESCALATOR_FLOW_GROUP, "Button", "Flow Rate Limiting", GroupBox, 0, {7, 178, 288, 35}},
    {IDC_ESCALATOR_LIMIT_FLOW,
     "Button",
     "Maximum:",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {15, 192, 50, 10}},
    {IDC_ESCALATOR_MAX_FLOW, "Edit", "", Field, 0, {70, 190, 50, 14}},
    {IDC_ESCALATOR_FLOW_UNITS, "Static", "people/min", Label, 0, {125, 192, 50, 8}},
};

// Positions are in dialog units, which scale with the font named here, so changing the font
// resizes the whole page. DS_SETFONT is what makes the font entry count.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ESCALATOR_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 303, 270},
     {8, "Microsoft Sans Serif"},
     kEscalatorControls},
};

const Resources::ResourceTable kTable{"escalator parameters page", kDialogs, {}, {}, nullptr};
// Defined after kTable because objects in one source file are initialised in the order of their
// definitions.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
