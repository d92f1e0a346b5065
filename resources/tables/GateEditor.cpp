// The gate editor's parameters page.

#include "resources/tables/GateEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// A label with id -1 cannot be looked up on its own, so a label that code has to reach needs an
// id, as "Step into gate:" has.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// WS_GROUP on the box ends the radio run above it: the Link Options OUT box closes the three IN
// radios.
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Opens a group that lasts until the next control with WS_GROUP. An auto radio clears only the
// others in its own group, so each choice on the page must begin with this style and continue with
// Radio.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// BS_3STATE does not change on a click, so the click handler must set the new state itself. The
// third state can show a value that is neither on nor off.
constexpr DWORD ThreeState = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_3STATE;

// Array order is creation order and therefore tab and group order, so moving an entry can change
// which radios belong together. "Control profile:" adds WS_GROUP to end the In, Out and Switch run
// before the combo. Both "Do not change target" radios start disabled but still open their groups.
// The OUT column is the IN column moved 148 units right, for example 15 to 163 and 68 to 216.
constexpr DialogControl kGateControls[] = {
    {-1, "Static", "Name:", Label, 0, {7, 9, 40, 8}},
    {IDC_GATE_NAME, "Edit", "", Number, 0, {50, 7, 245, 14}},
    {-1, "Button", "Gate Parameters", Group, 0, {7, 26, 288, 86}},
    {-1, "Static", "Orientation:", Label, 0, {15, 40, 60, 8}},
    {IDC_GATE_IN, "Button", "In", FirstRadio, 0, {80, 39, 40, 10}},
    {IDC_GATE_OUT, "Button", "Out", Radio, 0, {125, 39, 40, 10}},
    {IDC_GATE_SWITCH, "Button", "Switch", Radio, 0, {170, 39, 50, 10}},
    {-1, "Static", "Control profile:", WS_GROUP | Label, 0, {15, 56, 60, 8}},
    {IDC_GATE_PROFILE,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
     0,
     {80, 54, 200, 100}},
    {IDC_GATE_STEP_INTO_LABEL, "Static", "Step into gate:", Label, 0, {15, 74, 60, 8}},
    {IDC_GATE_STEP_IMMEDIATELY, "Button", "Immediately", FirstRadio, 0, {80, 73, 60, 10}},
    {IDC_GATE_STEP_WAIT, "Button", "Wait until occupier moves", Radio, 0, {145, 73, 110, 10}},
    {IDC_GATE_FORMAL_QUEUE, "Button", "Formal Queue", ThreeState, 0, {15, 92, 80, 10}},
    {IDC_GATE_LINKS_IN, "Button", "Link Options IN", Group, 0, {7, 118, 140, 56}},
    {IDC_GATE_IN_NO_CHANGE, "Button", "Do not change target", FirstRadio | WS_DISABLED, 0, {15, 131, 120, 10}},
    {IDC_GATE_IN_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 145, 120, 10}},
    {IDC_GATE_IN_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {15, 159, 120, 10}},
    {IDC_GATE_LINKS_OUT, "Button", "Link Options OUT", Group, 0, {155, 118, 140, 56}},
    {IDC_GATE_OUT_NO_CHANGE, "Button", "Do not change target", FirstRadio | WS_DISABLED, 0, {163, 131, 120, 10}},
    {IDC_GATE_OUT_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {163, 145, 120, 10}},
    {IDC_GATE_OUT_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {163, 159, 120, 10}},
    {IDC_GATE_FLOW_IN, "Button", "Flow Rate Limiting IN", Group, 0, {7, 180, 140, 34}},
    {IDC_GATE_FLOW_IN_LIMIT, "Button", "Maximum:", ThreeState, 0, {15, 195, 50, 10}},
    {IDC_GATE_FLOW_IN_MAXIMUM, "Edit", "", Number, 0, {68, 193, 35, 14}},
    {IDC_GATE_FLOW_IN_UNITS, "Static", "people/min", Label, 0, {107, 195, 38, 8}},
    {IDC_GATE_FLOW_OUT, "Button", "Flow Rate Limiting OUT", Group, 0, {155, 180, 140, 34}},
    {IDC_GATE_FLOW_OUT_LIMIT, "Button", "Maximum:", ThreeState, 0, {163, 195, 50, 10}},
    {IDC_GATE_FLOW_OUT_MAXIMUM, "Edit", "", Number, 0, {216, 193, 35, 14}},
    {IDC_GATE_FLOW_OUT_UNITS, "Static", "people/min", Label, 0, {255, 195, 38, 8}},
};

// Without WS_VISIBLE the page stays hidden until it is shown by code. Positions are in dialog
// units, which scale with the font named here, so a new font or size resizes the whole layout.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_GATE_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 320},
     {8, "Microsoft Sans Serif"},
     kGateControls},
};

const Resources::ResourceTable kTable{"gate editor", kDialogs, {}, {}, nullptr};
// Must follow kTable: objects in one source file are initialised in the order they are defined,
// and the registrar's constructor receives the table.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
