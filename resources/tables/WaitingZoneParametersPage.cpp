// The waiting-zone editor's parameters page.

#include "resources/tables/WaitingZoneParametersPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/CapacitySection.h"
#include "resources/tables/ImportedDataPages.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Has no WS_GROUP of its own; the entries that must end a radio group add it.
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// WS_GROUP here and in DropDown makes each combo start a new group, so arrow-key movement from the
// controls before it stops there.
constexpr DWORD DropList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;
constexpr DWORD DropDown = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWN | CBS_AUTOHSCROLL;

// The order sets both the tab order and the groups. The Count and Density radios stand together,
// and WS_GROUP on the capacity edit after them closes their group; a control moved between them
// could split it. The name edit and the description combo share one place and are both created
// visible, so code must hide one of them. The ratio edit has no WS_VISIBLE and stays hidden until
// code shows it. A combo's height includes its dropped list, hence 100 against the edit's 14.
constexpr DialogControl kWaitingZoneControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_WAITING_ZONE_NAME, "Edit", "", Field | WS_GROUP, 0, {40, 7, 270, 14}},
    {IDC_OBJECT_DESCRIPTION, "ComboBox", "", DropDown, 0, {40, 7, 270, 100}},
    {-1, "Static", "Capacity", Label, 0, {7, 29, 30, 8}},
    {IDC_CALCULATE_CAPACITY, "Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_ICON, 0, {40, 25, 16, 16}},
    {IDC_CAPACITY_BY_COUNT, "Button", "Count:", FirstRadio, 0, {62, 29, 40, 10}},
    {IDC_CAPACITY_BY_DENSITY, "Button", "Density:", Radio, 0, {162, 29, 40, 10}},
    {IDC_CAPACITY, "Edit", "", Field | WS_GROUP, 0, {104, 27, 50, 14}},
    {IDC_DENSITY, "Edit", "", Field, 0, {204, 27, 40, 14}},
    {IDC_DENSITY_UNITS, "Static", "People / sq m.", Label, 0, {248, 29, 60, 8}},
    {-1, "Button", "Waiting Location", GroupBox, 0, {7, 48, 303, 110}},
    {-1, "Static", "Decision", Label, 0, {15, 62, 40, 8}},
    {IDC_WAITING_ZONE_DECISION, "ComboBox", "", DropList, 0, {58, 60, 90, 60}},
    {IDC_WAITING_ZONE_MAX_TIME_LABEL, "Static", "Max time", Label, 0, {158, 62, 35, 8}},
    {IDC_WAITING_ZONE_MAX_TIME, "Edit", "", Field, 0, {196, 60, 60, 14}},
    {IDC_WAITING_ZONE_SECONDS, "Static", "seconds", Label, 0, {260, 62, 35, 8}},
    {-1, "Static", "Dispersion", Label, 0, {15, 80, 40, 8}},
    {IDC_WAITING_ZONE_DISPERSION, "ComboBox", "", DropList, 0, {58, 78, 90, 60}},
    {IDC_WAITING_ZONE_FACTOR_LABEL, "Static", "Factor", Label, 0, {158, 80, 35, 8}},
    {IDC_WAITING_ZONE_FACTOR, "Edit", "", Field, 0, {196, 78, 60, 14}},
    {IDC_WAITING_ZONE_RATIO, "Edit", "", WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, {196, 96, 60, 14}},
    {IDC_WAITING_ZONE_EXPLANATION,
     "Static",
     "Factor is a parameter value which compares the probability at the end to the probability at the start - ratio "
     "of P(end) to P(start). 1.00 should be default value for uniform (linear).",
     Label,
     0,
     {15, 116, 287, 36}},
};

// Sizes are in dialog units, which scale with the font given here, so a change of font resizes the
// whole page. The group box ends at 310 by 158, inside the page's 317 by 166.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_WAITING_ZONE_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 317, 166},
     {8, "Microsoft Sans Serif"},
     kWaitingZoneControls},
};

const Resources::ResourceTable kTable{"waiting-zone parameters page", kDialogs, {}, {}, nullptr};
// Takes the table by name, so it has to stay below it: the table must be constructed first.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
