// The mesoscopic transit-zone editor's parameters page.

#include "resources/tables/MesoscopicTransitZoneEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Builds the page as constant data: the styles feed the control list, the list feeds one dialog
// template, the template feeds a resource table, and a registrar receives that table during static
// initialisation. All these names are local to the file, so the registrar is the page's only way
// out to other code.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Label = Child | SS_LEFT;
constexpr DWORD Group = Child | WS_GROUP | BS_GROUPBOX;
constexpr DWORD Number = Child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// WS_GROUP opens the radio group, which runs until the next control with WS_GROUP. Here that is
// the flow-limit frame, so the three link options exclude only one another.
constexpr DWORD FirstRadio = Child | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;
// BS_3STATE does not change on a click, unlike the automatic radio buttons, so the page's code has
// to set each new state itself.
constexpr DWORD ThreeState = Child | WS_GROUP | WS_TABSTOP | BS_3STATE;

// The hidden frame reserves y 45 to 165 (45 + 120), between the activity row and the first check
// box at 171.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 40, 8}},
    {IDC_MTZ_NAME, "Edit", "", Number, 0, {50, 7, 245, 14}},
    {-1, "Static", "Capacity", Label, 0, {7, 27, 40, 8}},
    {IDC_MTZ_CAPACITY, "Edit", "", Number, 0, {50, 25, 60, 14}},
    {-1, "Static", "Activity", Label, 0, {120, 27, 30, 8}},
    {IDC_MTZ_ACTIVITY, WC_COMBOBOXEX, "", Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {155, 25, 140, 80}},
    {IDC_MTZ_DELAYS_PLACEHOLDER, "Button", "", WS_CHILD | BS_GROUPBOX, 0, {5, 45, 292, 120}},
    {IDC_MTZ_MAKE_EXIT_CONSISTENT,
     "Button",
     "Make exit size and shape consistent with entry",
     ThreeState,
     0,
     {7, 171, 200, 10}},
    {IDC_MTZ_TRANSLATE_ON_EXIT, "Button", "Translate entity position on exit", ThreeState, 0, {7, 185, 200, 10}},
    {-1, "Button", "Link Options", Group, 0, {7, 200, 140, 56}},
    {IDC_MTZ_NO_CHANGE, "Button", "Do not change target", FirstRadio, 0, {15, 213, 120, 10}},
    {IDC_MTZ_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 227, 120, 10}},
    {IDC_MTZ_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {15, 241, 120, 10}},
    {IDC_MTZ_FLOW_GROUP, "Button", "Flow Rate Limiting", Group, 0, {155, 200, 140, 34}},
    {IDC_MTZ_FLOW_LIMIT, "Button", "Maximum:", ThreeState, 0, {163, 215, 50, 10}},
    {IDC_MTZ_FLOW_MAXIMUM, "Edit", "", Number, 0, {216, 213, 35, 14}},
    {IDC_MTZ_FLOW_UNITS, "Static", "people/min", Label, 0, {255, 215, 38, 8}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_MTZ_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 320},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
};

const Resources::ResourceTable kTable{"mesoscopic transit-zone editor", kDialogs, {}, {}, nullptr};
// Must follow kTable, since objects in one file are initialised from top to bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
