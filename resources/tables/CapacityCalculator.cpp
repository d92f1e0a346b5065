/*
 * Describes one dialog as constant data and registers it at start-up, after which
 * FindDialogTemplate can return it by id. Style constants feed the control list, the list feeds
 * the template, and the template feeds the table. The order of the control list carries meaning:
 * tab order, radio groups and the pairing of spins with edits all follow from it. Results appear
 * in read-only fields, each with a button of its own to use that value.
 */
#include "resources/tables/CapacityCalculator.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinUpDown.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Label = Child | SS_LEFT;
constexpr DWORD Group = Child | BS_GROUPBOX;
constexpr DWORD Field = Child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// A read-only edit still takes the focus, so its text can be selected and copied.
constexpr DWORD ReadOnly = Field | ES_READONLY;
constexpr DWORD Push = Child | WS_TABSTOP | BS_PUSHBUTTON;
// The spins write their position without digit grouping, so the buddy reads back as the number it shows.
constexpr DWORD Spin = Child | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// UDS_AUTOBUDDY pairs a spin with the control just before it, so each spin must directly follow
// its edit. UDS_ALIGNRIGHT then fits the spin inside the edit's right edge, at 95 + 60 = 155,
// which keeps it off the unit label at 160. The two rating buttons form one group, closed by
// WS_GROUP on the rating edit. Calculate is the default button, so Return presses it, while Escape
// arrives as IDCANCEL.
constexpr DialogControl kControls[] = {
    {-1, "Button", "Social Distancing (optional)", Group, 0, {7, 7, 313, 70}},
    {IDC_SD_PROMPT, "Static", "Please enter the required Social Distance (m):", Label, 0, {15, 21, 170, 8}},
    {IDC_SD_DISTANCE, "Edit", "", Field, WS_EX_CLIENTEDGE, {190, 19, 60, 14}},
    {IDC_SD_CALCULATE, "Button", "Calculate", Child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {257, 19, 55, 14}},
    {-1, "Static", "Estimate 1:", Label, 0, {15, 41, 60, 8}},
    {IDC_SD_ESTIMATE1, "Edit", "", ReadOnly, WS_EX_CLIENTEDGE, {80, 39, 60, 14}},
    {IDC_SD_USE_ESTIMATE1, "Button", "Use Estimate 1", Push, 0, {147, 39, 65, 14}},
    {-1, "Static", "Estimate 2:", Label, 0, {15, 59, 60, 8}},
    {IDC_SD_ESTIMATE2, "Edit", "", ReadOnly, WS_EX_CLIENTEDGE, {80, 57, 60, 14}},
    {IDC_SD_USE_ESTIMATE2, "Button", "Use Estimate 2", Push, 0, {147, 57, 65, 14}},
    {-1, "Button", "Occupancy Rating and Capacity Factor (optional)", Group, 0, {7, 84, 313, 72}},
    {-1, "Static", "Occupancy Rating:", Label, 0, {15, 99, 65, 8}},
    {IDC_SD_RATING_KNOWN, "Button", "", Child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, {82, 98, 10, 10}},
    {IDC_SD_RATING_UNKNOWN, "Button", "Unknown", Child | BS_AUTORADIOBUTTON, 0, {180, 98, 50, 10}},
    {IDC_SD_OCCUPANCY_RATING, "Edit", "", Field | WS_GROUP, WS_EX_CLIENTEDGE, {95, 96, 60, 14}},
    {IDC_SD_RATING_SPIN, UPDOWN_CLASS, "", Spin, 0, {155, 96, 10, 14}},
    {-1, "Static", "People", Label, 0, {160, 99, 18, 8}},
    {-1, "Static", "Capacity Factor:", Label, 0, {15, 118, 65, 8}},
    {IDC_SD_CAPACITY_FACTOR, "Edit", "", Field, WS_EX_CLIENTEDGE, {95, 116, 60, 14}},
    {IDC_SD_FACTOR_SPIN, UPDOWN_CLASS, "", Spin, 0, {155, 116, 10, 14}},
    {-1, "Static", "%", Label, 0, {160, 118, 10, 8}},
    {-1, "Static", "OR x CF% :", Label, 0, {15, 137, 65, 8}},
    {IDC_SD_OR_TIMES_CF, "Edit", "", ReadOnly, WS_EX_CLIENTEDGE, {95, 135, 60, 14}},
    {IDC_SD_USE_OR_TIMES_CF, "Button", "Use OR x CF%", Push, 0, {162, 135, 65, 14}},
    {-1, "Static", "", Child | SS_ETCHEDHORZ, 0, {7, 162, 313, 1}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {270, 167, 50, 14}},
};

// The width is the frames' 313 plus a margin of 7 on each side.
constexpr Resources::DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_CAPACITY_CALCULATOR,
     "Capacity Calculator",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 327, 187},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"capacity calculator", kDialogs, {}, {}, nullptr};
// Comes after kTable so that it registers a finished table and is destroyed before it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
