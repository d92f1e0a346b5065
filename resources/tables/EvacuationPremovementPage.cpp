// The evacuation zone's "Pre-movement" page.

#include "resources/tables/EvacuationPremovementPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Has no WS_GROUP here, so a box does not end a radio group. The control after the last radio
// button has to do that itself.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Each category starts with this style. If it were replaced by Radio, the category would merge
// with the one before it, and choosing in one would clear the other.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// Six independent radio groups lie in two rows of three columns, at x = 20, 132 and 236. The
// entries follow the screen, not the ids: alertness (4444 to 4446) comes before building type
// (4441 to 4443). Within a category the ids are consecutive, which suits calls that take a first
// and a last id. The help text carries WS_GROUP to close the alarm-type group. The combo box's
// height of 57 includes its dropped list: 26 + 57 = 83 would reach into the Category box at 58,
// but the closed field stays inside the Type box, which ends at 51.
constexpr DialogControl kControls[] = {
    {-1, "Button", "Type", GroupBox, 0, {7, 7, 288, 44}},
    {IDC_PM_TYPE,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
     0,
     {28, 26, 247, 57}},
    {-1, "Button", "Category", GroupBox, 0, {7, 58, 288, 159}},
    {IDC_PM_SCENARIO_LABEL, "Static", "Scenario:", Label, 0, {20, 72, 31, 8}},
    {IDC_PM_GENERIC_BUILDING, "Button", "Generic building", FirstRadio, 0, {20, 87, 90, 10}},
    {IDC_PM_MEDICAL_CARE, "Button", "Medical care", Radio, 0, {20, 101, 90, 10}},
    {IDC_PM_TRANSPORTATION, "Button", "Transportation", Radio, 0, {20, 115, 90, 10}},
    {IDC_PM_ALERTNESS_LABEL, "Static", "Alertness:", Label, 0, {132, 72, 34, 8}},
    {IDC_PM_AWAKE, "Button", "Awake", FirstRadio, 0, {132, 87, 90, 10}},
    {IDC_PM_SLEEPING, "Button", "Sleeping", Radio, 0, {132, 101, 90, 10}},
    {IDC_PM_MANAGED_OCCUPANCY, "Button", "Managed occupancy", Radio, 0, {132, 115, 90, 10}},
    {IDC_PM_FAMILIARITY_LABEL, "Static", "Familiarity:", Label, 0, {236, 72, 36, 8}},
    {IDC_PM_FAMILIAR, "Button", "Familiar", FirstRadio, 0, {236, 87, 50, 10}},
    {IDC_PM_UNFAMILIAR, "Button", "Unfamiliar", Radio, 0, {236, 101, 50, 10}},
    {IDC_PM_BUILDING_TYPE_LABEL, "Static", "Building type:", Label, 0, {20, 135, 44, 8}},
    {IDC_PM_B1, "Button", "B1", FirstRadio, 0, {20, 149, 30, 10}},
    {IDC_PM_B2, "Button", "B2", Radio, 0, {20, 163, 30, 10}},
    {IDC_PM_B3, "Button", "B3", Radio, 0, {20, 176, 30, 10}},
    {IDC_PM_STAFF_TRAINING_LABEL, "Static", "Staff training:", Label, 0, {132, 135, 46, 8}},
    {IDC_PM_M1, "Button", "M1", FirstRadio, 0, {132, 149, 30, 10}},
    {IDC_PM_M2, "Button", "M2", Radio, 0, {132, 163, 30, 10}},
    {IDC_PM_M3, "Button", "M3", Radio, 0, {132, 176, 30, 10}},
    {IDC_PM_ALARM_TYPE_LABEL, "Static", "Alarm type:", Label, 0, {236, 135, 38, 8}},
    {IDC_PM_A1, "Button", "A1", FirstRadio, 0, {236, 149, 30, 10}},
    {IDC_PM_A2, "Button", "A2", Radio, 0, {236, 163, 30, 10}},
    {IDC_PM_A3, "Button", "A3", Radio, 0, {236, 176, 30, 10}},
    {-1,
     "Static",
     "Please see the online help or user guide for a description of these categories",
     Label | WS_GROUP,
     0,
     {33, 203, 246, 8}},
    {-1, "Button", "Profile", GroupBox, 0, {7, 223, 288, 52}},
    {IDC_PM_MINIMUM_LABEL, "Static", "Min:", Label, 0, {25, 240, 15, 8}},
    {IDC_PM_MINIMUM, "Edit", "", Field, WS_EX_CLIENTEDGE, {42, 237, 40, 14}},
    {IDC_PM_MEAN_LABEL, "Static", "Mean:", Label, 0, {113, 240, 20, 8}},
    {IDC_PM_MEAN, "Edit", "", Field, WS_EX_CLIENTEDGE, {137, 237, 40, 14}},
    {IDC_PM_MAXIMUM_LABEL, "Static", "Max:", Label, 0, {214, 240, 18, 8}},
    {IDC_PM_MAXIMUM, "Edit", "", Field, WS_EX_CLIENTEDGE, {235, 237, 40, 14}},
    {-1, "Static", "Pre-movement time in seconds", Label, 0, {103, 260, 97, 8}},
};

// The outer margin is 7 units: the boxes end at 7 + 288 = 295 of 302 across, and the Profile box
// ends at 223 + 52 = 275 of 282 down. A taller box needs a taller page as well.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_EVACUATION_PREMOVEMENT,
     "Pre-movement",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 282},
     {8, "Microsoft Sans Serif"},
     kControls},
};

// The dialogs go in the first slot after the name; the empty ones and the null show that this page
// brings no other resources.
const Resources::ResourceTable kTable{"evacuation pre-movement page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
