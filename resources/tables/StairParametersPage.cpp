// The stairs editor's parameters page.

#include "resources/tables/StairParametersPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Takes free text for the name and the numeric fields alike, so number checks belong to the code
// that reads them.
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Carries WS_GROUP, so each group box closes the radio set before it. Without that style a set
// would run on to the next control that has it.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// There are two radio sets: the three directions, closed by the "Distance Factors" box, and the
// three link choices, closed by the flow box. Keep each set together and start it with FirstRadio,
// or choosing in one could clear the other. The flow limit is a BS_3STATE box, so its mark changes
// only when code sets it, and nothing in the template ties it to the maximum's edit. The flow box
// has an id, unlike the other boxes, so code can find it.
constexpr DialogControl kStairControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_STAIR_DESCRIPTION, "Edit", "", Field | WS_GROUP, 0, {40, 7, 255, 14}},
    {-1, "Button", "Direction", GroupBox, 0, {7, 28, 140, 60}},
    {IDC_STAIR_UP, "Button", "Up", FirstRadio, 0, {15, 40, 100, 10}},
    {IDC_STAIR_DOWN, "Button", "Down", Radio, 0, {15, 55, 100, 10}},
    {IDC_STAIR_BIDIRECTIONAL, "Button", "Bidirectional", Radio, 0, {15, 70, 100, 10}},
    {-1, "Button", "Distance Factors", GroupBox, 0, {155, 28, 140, 60}},
    {IDC_DISTANCE_FACTOR_UP_LABEL, "Static", "Distance Factor Up", Label, 0, {163, 42, 70, 8}},
    {IDC_DISTANCE_FACTOR_UP, "Edit", "", Field | WS_GROUP, 0, {238, 40, 50, 14}},
    {IDC_DISTANCE_FACTOR_DOWN_LABEL, "Static", "Distance Factor Down", Label, 0, {163, 64, 70, 8}},
    {IDC_DISTANCE_FACTOR_DOWN, "Edit", "", Field, 0, {238, 62, 50, 14}},
    {-1, "Button", "Link Properties", GroupBox, 0, {7, 95, 288, 56}},
    {IDC_STAIR_LINK_NO_CHANGE, "Button", "Do not change target", FirstRadio, 0, {15, 107, 150, 10}},
    {IDC_STAIR_LINK_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 121, 150, 10}},
    {IDC_STAIR_LINK_SPECIFY, "Button", "Specify links", Radio, 0, {15, 135, 150, 10}},
    {IDC_STAIR_FLOW_GROUP, "Button", "Flow Rate Limiting", GroupBox, 0, {7, 158, 288, 35}},
    {IDC_STAIR_LIMIT_FLOW,
     "Button",
     "Maximum:",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {15, 172, 50, 10}},
    {IDC_STAIR_MAX_FLOW, "Edit", "", Field, 0, {70, 170, 50, 14}},
    {IDC_STAIR_FLOW_UNITS, "Static", "people/min", Label, 0, {125, 172, 50, 8}},
};

// The last group box ends at y 158 + 35 = 193, which leaves 7 units below it in the height of 200.
// Further rows need a larger page.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_STAIR_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 200},
     {8, "Microsoft Sans Serif"},
     kStairControls},
};

// The arrays this table is built from have static storage, so they last as long as the program
// does.
const Resources::ResourceTable kTable{"stair parameters page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
