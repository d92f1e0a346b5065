// The service-instance population dialog's template.

#include "resources/tables/ServiceInstanceDialog.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Marks OK as the button that Enter presses while no other push button has the focus.
constexpr DWORD DefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The passenger type and arrival time show the text "Static" until code replaces it, and so does
// the group box's title. That box has an id and holds the area from y 32 to 238 for the population
// controls. The etched line at 242 and the buttons at 248 sit below it, so making the area taller
// means moving them and raising the dialog's height of 269.
constexpr DialogControl kControls[] = {
    {-1, "Static", "Passenger type:", Label, 0, {7, 7, 51, 8}},
    {IDC_SERVICE_PASSENGER_TYPE, "Static", "Static", Label, 0, {65, 7, 239, 8}},
    {-1, "Static", "Arrival time:", Label, 0, {7, 19, 49, 11}},
    {IDC_SERVICE_ARRIVAL_TIME, "Static", "Static", Label, 0, {65, 19, 212, 10}},
    {IDC_SERVICE_POPULATION_PLACEHOLDER, "Button", "Static", Group, 0, {7, 32, 297, 206}},
    {-1, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, {7, 242, 297, 1}},
    {IDOK, "Button", "OK", DefaultButton, 0, {200, 248, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {254, 248, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_SERVICE_INSTANCE_PROPERTIES,
     "Service instance properties",
     DialogStyle,
     0,
     {0, 0, 311, 269},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"service instance dialog", kDialogs, {}, {}, nullptr};
// Runs during static initialisation. If this file is linked from a static library, the linker
// keeps it only when something refers to it or the whole library is included.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
