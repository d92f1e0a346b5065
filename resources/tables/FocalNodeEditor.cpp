// The focal-node editor's parameters page.

#include "resources/tables/FocalNodeEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Carries WS_GROUP, so the Flow Rate Limiting box closes the link group that precedes it.
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// "Do not change target" starts disabled but still opens the link group, so the two choices after
// it depend on its WS_GROUP. The flow-limit controls have the same id values as those of the
// escalator page (5159 to 5161 and 5170), and the name shares 1008 with the focal drift-zone page.
// That causes no clash, because a control is looked up within its own dialog.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_FOCAL_NODE_NAME, "Edit", "", Field | WS_GROUP, 0, {40, 7, 255, 14}},
    {-1, "Button", "Link Options", GroupBox, 0, {7, 28, 288, 56}},
    {IDC_FOCAL_NODE_NO_CHANGE, "Button", "Do not change target", FirstRadio | WS_DISABLED, 0, {15, 40, 150, 10}},
    {IDC_FOCAL_NODE_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 54, 150, 10}},
    {IDC_FOCAL_NODE_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {15, 68, 150, 10}},
    {IDC_FOCAL_NODE_FLOW_GROUP, "Button", "Flow Rate Limiting", GroupBox, 0, {7, 92, 288, 35}},
    {IDC_FOCAL_NODE_LIMIT_FLOW,
     "Button",
     "Maximum:",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {15, 106, 50, 10}},
    {IDC_FOCAL_NODE_MAX_FLOW, "Edit", "", Field, 0, {70, 104, 50, 14}},
    {IDC_FOCAL_NODE_FLOW_UNITS, "Static", "people/min", Label, 0, {125, 106, 50, 8}},
};

// The flow box ends at 92 + 35 = 127, so the lower part of the 183 units stays empty.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_FOCAL_NODE_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 183},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
};

const Resources::ResourceTable kTable{"focal-node editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
