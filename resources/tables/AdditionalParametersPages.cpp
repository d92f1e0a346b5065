// The "Additional Parameters" pages of delay points, waiting zones and evacuation zones.

#include "resources/tables/AdditionalParametersPages.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/EvacuationZoneEditor.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// The caption is not drawn as a title bar on a property page; a property sheet takes the tab's
// text from it.
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_SETFONT;
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// BS_3STATE has a third, greyed state and, unlike the AUTO styles, does not change by itself on a
// click: the code behind the page must set the new state.
constexpr DWORD Box = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE;
// WS_GROUP opens a radio group that runs until the next control with WS_GROUP. Only this first
// button carries it, and the arrow keys move among the rest.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
// Must follow a FirstRadio in the control list; with WS_GROUP here, each button would form a group
// of its own and several could be chosen at once.
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;

// The facing section's ids are the same on every page that shows it.
constexpr int IDC_APPLY_FACING = 1012;
// Control ids need to be unique only within one template, because FindControl searches a single
// dialog. The facing ids, 1012 to 1018, stay clear of the behaviour ids, which start at 4938.
constexpr int IDC_FACING_ANGLE = 1013;
constexpr int IDC_FACE_AT_LABEL = 1014;
constexpr int IDC_FACING_TOLERANCE = 1015;
constexpr int IDC_TOLERANCE_LABEL = 1016;
constexpr int IDC_ANGLE_UNITS = 1017;
constexpr int IDC_TOLERANCE_UNITS = 1018;

// Expands to eight list entries without a trailing comma, so the place of use supplies the comma
// if more entries follow. Positions are fixed, so the section must sit at the top of the page: its
// frame spans 7 to 59 vertically.
#define FACING_SECTION                                                                                                 \
    {-1, "Button", "Facing Direction for Waiting Entities", GroupBox, 0, {7, 7, 288, 52}},                             \
        {IDC_APPLY_FACING, "Button", "Apply facing direction", Box | WS_GROUP, 0, {16, 20, 100, 10}},                  \
        {IDC_FACE_AT_LABEL, "Static", "Face at", Label, 0, {16, 38, 26, 8}},                                           \
        {IDC_FACING_ANGLE, "Edit", "", Field, WS_EX_CLIENTEDGE, {46, 36, 40, 14}},                                     \
        {IDC_ANGLE_UNITS, "Static", "degrees", Label, 0, {90, 38, 28, 8}},                                             \
        {IDC_TOLERANCE_LABEL, "Static", "+/-", Label, 0, {130, 38, 14, 8}},                                            \
        {IDC_FACING_TOLERANCE, "Edit", "", Field, WS_EX_CLIENTEDGE, {146, 36, 40, 14}},                                \
    {                                                                                                                  \
        IDC_TOLERANCE_UNITS, "Static", "degrees", Label, 0,                                                            \
        {                                                                                                              \
            190, 38, 28, 8                                                                                             \
        }                                                                                                              \
    }

// The ids are parameters because the two pages that use this section number their controls
// differently. The order of entries matters: None opens the radio group, Vehicle and Platform join
// it, and the WS_GROUP on Diffusing ends it. Without that flag the group would run on into the
// check boxes. The frame starts at 66, 7 units below the facing section's end at 59.
#define BEHAVIOUR_SECTION(none, vehicle, platform, diffusing, waiting, help)                                           \
    {-1, "Button", "Entity Special Behaviour", GroupBox, 0, {7, 66, 288, 60}},                                         \
        {-1, "Static", "Entity environment", Label, 0, {16, 80, 70, 8}},                                               \
        {none, "Button", "None", FirstRadio, 0, {90, 80, 50, 10}},                                                     \
        {vehicle, "Button", "Vehicle", Radio, 0, {144, 80, 50, 10}},                                                   \
        {platform, "Button", "Platform", Radio, 0, {198, 80, 50, 10}},                                                 \
        {diffusing, "Button", "Diffusing", Box | WS_GROUP, 0, {104, 96, 60, 10}},                                      \
        {waiting, "Button", "Waiting", Box, 0, {104, 110, 60, 10}},                                                    \
    {                                                                                                                  \
        help, "Button", "?", Push, 0,                                                                                  \
        {                                                                                                              \
            270, 78, 16, 14                                                                                            \
        }                                                                                                              \
    }

constexpr DialogControl kDelayControls[] = {
    FACING_SECTION,
    BEHAVIOUR_SECTION(IDC_DELAY_BEHAVIOUR_NONE, IDC_DELAY_BEHAVIOUR_VEHICLE, IDC_DELAY_BEHAVIOUR_PLATFORM,
                      IDC_DELAY_VEHICLE_DIFFUSING, IDC_DELAY_VEHICLE_WAITING, IDC_DELAY_BEHAVIOUR_HELP),
};

// The Misc frame continues the same spacing: the behaviour section ends at 66 + 60 = 126, and 7
// more gives 133. WS_GROUP on its check box separates it from the group that the help button
// opened.
constexpr DialogControl kWaitingZoneControls[] = {
    FACING_SECTION,
    BEHAVIOUR_SECTION(IDC_WAITING_BEHAVIOUR_NONE, IDC_WAITING_BEHAVIOUR_VEHICLE, IDC_WAITING_BEHAVIOUR_PLATFORM,
                      IDC_WAITING_VEHICLE_DIFFUSING, IDC_WAITING_VEHICLE_WAITING, IDC_WAITING_BEHAVIOUR_HELP),
    {-1, "Button", "Misc", GroupBox, 0, {7, 133, 288, 26}},
    {IDC_WAITING_USE_AVAILABILITY,
     "Button",
     "Use Availability when checking if entities should be removed",
     Box | WS_GROUP,
     0,
     {16, 144, 240, 10}},
};

// A braced list may consist of the macro alone, as the macro brings no comma of its own.
constexpr DialogControl kEvacuationControls[] = {FACING_SECTION};

#undef FACING_SECTION
#undef BEHAVIOUR_SECTION

// Each template only views its control array through a span, so the arrays must have static
// lifetime and be defined above. The waiting zone page is 166 high: its last frame ends at 133 +
// 26 = 159, plus a margin of 7.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DELAY_ADDITIONAL,
     "Additional Parameters",
     PageStyle,
     0,
     {0, 0, 302, 316},
     {8, "MS Shell Dlg"},
     kDelayControls},
    {Resources::Dialog::IDD_WAITING_ZONE_ADDITIONAL,
     "Additional Parameters",
     PageStyle,
     0,
     {0, 0, 302, 166},
     {8, "MS Shell Dlg"},
     kWaitingZoneControls},
    {Resources::Dialog::IDD_EVACUATION_ADDITIONAL,
     "Additional Parameters",
     PageStyle,
     0,
     {0, 0, 306, 183},
     {8, "MS Shell Dlg"},
     kEvacuationControls},
};

// Supplies dialogs only. The null title makes ApplicationTitle pass over this table.
const Resources::ResourceTable kTable{"additional parameters pages", kDialogs, {}, {}, nullptr};
// Nothing refers to this object by name; its constructor does the work at start-up. It must stay
// below kTable, whose address it registers, so that it is also destroyed first.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
