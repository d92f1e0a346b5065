// The size-profile editor's page. The normal distribution's controls sit above the chart; the preview of the bell
// curve is made over the chart's place, so the two take turns there.

#include "resources/tables/SizeProfileEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinUpDown.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Neither UDS_AUTOBUDDY nor UDS_SETBUDDYINT is set, so code must attach each spin to its edit and
// write the changed value into the edit itself. UDS_ARROWKEYS lets the up and down keys drive the
// spin.
constexpr DWORD Spin = WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The histogram radio stands lower on the page, at y 48, but must directly follow the
// normal-distribution radio here: WS_GROUP on the mean label ends their set. Each spin starts
// where its edit stops, 165 + 50 = 215 and 308 + 50 = 358, so moving an edit means moving its
// spin. The chart's static covers y 62 to 282, just above the Clear button at 286.
constexpr DialogControl kSizeProfileControls[] = {
    {IDC_SIZE_PROFILE_TYPE_LABEL, "Static", "Profile type:", Label, 0, {7, 9, 50, 8}},
    {IDC_RADIO_NORMAL_DISTRIBUTION,
     "Button",
     "Normal distribution:",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     0,
     {60, 8, 80, 10}},
    {IDC_RADIO_HISTOGRAM, "Button", "Histogram:", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {60, 48, 80, 10}},
    {IDC_SIZE_MEAN_LABEL, "Static", "Mean [metric name]", Label | WS_GROUP, 0, {72, 24, 90, 8}},
    {IDC_EDIT_MEAN, "Edit", "", Number, WS_EX_CLIENTEDGE, {165, 22, 50, 14}},
    {IDC_SPIN_MEAN, UPDOWN_CLASS, "", Spin, 0, {215, 22, 10, 14}},
    {IDC_SIZE_UNIT_LABEL, "Static", "[Units]", Label, 0, {229, 24, 30, 8}},
    {IDC_SIZE_DEVIATION_LABEL, "Static", "Deviation", Label, 0, {265, 24, 40, 8}},
    {IDC_EDIT_DEVIATION, "Edit", "", Number, WS_EX_CLIENTEDGE, {308, 22, 50, 14}},
    {IDC_SPIN_SIGMA, UPDOWN_CLASS, "", Spin, 0, {358, 22, 10, 14}},
    {IDC_CONVERT_TO_HISTOGRAM, "Button", "Convert to histogram", Push, 0, {375, 22, 80, 14}},
    {IDC_SIZE_PROFILE_CHART, "Static", "<Chart>", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 62, 448, 220}},
    {IDC_CUSTOM_PROFILE_CLEAR, "Button", "Clear", Push, 0, {405, 286, 50, 14}},
};

// The bracketed part of the title, like "[metric name]" and "[Units]" among the controls, is
// filler that stays on screen unless code sets the real text.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_SIZE_PROFILE,
     "[Entity/Luggage] Size Profile",
     WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 462, 306},
     {8, "Microsoft Sans Serif"},
     kSizeProfileControls},
};

const Resources::ResourceTable kTable{"size-profile editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
