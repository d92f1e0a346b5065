// The delay-point editor's parameters page.

#include "resources/tables/DelayPointEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/CapacitySection.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
// WS_GROUP starts a new radio group. The three link radios follow one another in the template, and
// the flow group box after them, with its own WS_GROUP, closes their group.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// There is no CBS_SORT, so items keep the order in which they are added, and that order is what
// the indexes of DecisionItems and DispersionItems rely on. Sorted, "Boltzmann" would come before
// "Linear" and the dispersion indexes 0 and 1 would change places.
constexpr DWORD DropList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;

// The entity-delays group box and the ratio edit lack WS_VISIBLE and start hidden. The Calculate
// button has BS_ICON and no text, so it stays blank until code gives it an image. The flow check
// box is BS_3STATE, not the automatic kind: a click only notifies the page, whose code has to set
// the new state. Texts and frames with the id -1 cannot be told apart by id, so a label that code
// has to change needs an id of its own, as the maximum-time and factor labels have.
constexpr DialogControl kDelayControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_DELAY_NAME, "Edit", "", Field | WS_GROUP, 0, {40, 7, 262, 14}},
    {-1, "Static", "Capacity", Label, 0, {7, 29, 30, 8}},
    {IDC_CALCULATE_CAPACITY, "Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_ICON, 0, {40, 25, 16, 16}},
    {IDC_CAPACITY_BY_COUNT, "Button", "Count:", FirstRadio, 0, {62, 29, 40, 10}},
    {IDC_CAPACITY, "Edit", "", Field | WS_GROUP, 0, {104, 27, 50, 14}},
    {IDC_CAPACITY_BY_DENSITY, "Button", "Density:", Radio, 0, {162, 29, 40, 10}},
    {IDC_DENSITY, "Edit", "", Field, 0, {204, 27, 40, 14}},
    {IDC_DENSITY_UNITS, "Static", "People / sq m.", Label, 0, {248, 29, 56, 8}},
    {IDC_DELAY_ENTITY_DELAYS, "Button", "", WS_CHILD | BS_GROUPBOX, 0, {7, 47, 295, 100}},
    {-1, "Button", "Waiting Location", GroupBox, 0, {7, 152, 295, 50}},
    {-1, "Static", "Decision", Label, 0, {15, 166, 40, 8}},
    {IDC_DELAY_DECISION, "ComboBox", "", DropList, 0, {58, 164, 90, 60}},
    {IDC_DELAY_MAX_TIME_LABEL, "Static", "Max time", Label, 0, {158, 166, 35, 8}},
    {IDC_DELAY_MAX_TIME, "Edit", "", Field, 0, {196, 164, 60, 14}},
    {IDC_DELAY_SECONDS, "Static", "seconds", Label, 0, {260, 166, 35, 8}},
    {-1, "Static", "Dispersion", Label, 0, {15, 184, 40, 8}},
    {IDC_DELAY_DISPERSION, "ComboBox", "", DropList, 0, {58, 182, 90, 60}},
    {IDC_DELAY_FACTOR_LABEL, "Static", "Factor", Label, 0, {158, 184, 35, 8}},
    {IDC_DELAY_FACTOR, "Edit", "", Field, 0, {196, 182, 60, 14}},
    {IDC_DELAY_RATIO, "Edit", "", WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, {196, 200, 60, 14}},
    {-1, "Button", "Link Options", GroupBox, 0, {7, 220, 295, 50}},
    {IDC_DELAY_LINK_NO_CHANGE, "Button", "Do not change target", FirstRadio, 0, {15, 232, 130, 10}},
    {IDC_DELAY_LINK_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 244, 130, 10}},
    {IDC_DELAY_LINK_SPECIFY, "Button", "Specify links", Radio, 0, {15, 256, 130, 10}},
    {IDC_DELAY_FLOW_GROUP, "Button", "Flow Rate Limiting", GroupBox, 0, {7, 276, 295, 35}},
    {IDC_DELAY_LIMIT_FLOW,
     "Button",
     "Limit flow rate:",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {15, 290, 70, 10}},
    {IDC_DELAY_MAX_FLOW, "Edit", "", Field, 0, {90, 288, 50, 14}},
    {IDC_DELAY_FLOW_UNITS, "Static", "people per minute", Label, 0, {145, 290, 70, 8}},
};

// The group boxes run from 7 to 302, which leaves a right margin of 7 in the width of 309.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DELAY_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 309, 320},
     {8, "Microsoft Sans Serif"},
     kDelayControls},
};

const Resources::ResourceTable kTable{"delay-point parameters page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
