// The multipath-zone editor's pages and the route-choice options page.

#include "resources/tables/MultipathZoneEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Lays out three pages from shared styles and gathers them in a single resource table, which a
// registrar takes during static initialisation. Two pages pair trackbars with static captions, and
// the third holds a grid with a note beneath it. Nothing links a caption to its slider except
// position, so ranges, positions and displayed values have to come from the pages' own code.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Centred = WS_CHILD | WS_VISIBLE | SS_CENTER;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// TBS_AUTOTICKS draws a tick for each increment of the range. A template cannot carry the range,
// so it has to be set once the control exists.
constexpr DWORD Slider = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS;
constexpr DWORD Page = WS_CHILD | WS_CAPTION | DS_SETFONT;

// The noise captions mark quarters of the slider, which spans x 100 to 260. The steps are 40
// units: 0% starts at 100, 5% is centred on 130 + 10 = 140, 10% on 180, 15% on 220, and 20% ends
// at 240 + 20 = 260. Moving or resizing the slider means moving all five.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name:", Label, 0, {7, 9, 40, 8}},
    {IDC_MULTIPATH_NAME,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
     0,
     {50, 7, 245, 14}},
    {IDC_MULTIPATH_CRITERIA, "Button", "Path Choice Criteria", Group, 0, {7, 28, 288, 108}},
    {IDC_MULTIPATH_WEIGHTING_LABEL, "Static", "Distance vs Time:", Label, 0, {15, 44, 80, 8}},
    {IDC_MULTIPATH_WEIGHTING, TRACKBAR_CLASS, "", Slider, 0, {100, 54, 160, 16}},
    {-1, "Static", "Distance", Label, 0, {100, 44, 40, 8}},
    {-1, "Static", "Time", WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, {220, 44, 40, 8}},
    {IDC_MULTIPATH_WEIGHTING_VALUE, "Static", "50:50", Centred, 0, {264, 58, 28, 8}},
    {IDC_MULTIPATH_NOISE_LABEL, "Static", "Random noise:", Label, 0, {15, 86, 80, 8}},
    {IDC_MULTIPATH_NOISE, TRACKBAR_CLASS, "", Slider, 0, {100, 84, 160, 16}},
    {IDC_MULTIPATH_NOISE_VALUE, "Static", "20%", Centred, 0, {264, 88, 28, 8}},
    {-1, "Static", "0%", Label, 0, {100, 104, 20, 8}},
    {-1, "Static", "5%", Centred, 0, {130, 104, 20, 8}},
    {-1, "Static", "10%", Centred, 0, {170, 104, 20, 8}},
    {-1, "Static", "15%", Centred, 0, {210, 104, 20, 8}},
    {-1, "Static", "20%", WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, {240, 104, 20, 8}},
};

// The grid's window class must be registered before the page is created, because a dialog fails to
// open when the class of one of its controls is unknown. The note is 16 units high to leave room
// for a second line.
constexpr DialogControl kAdvancedControls[] = {
    {IDC_MULTIPATH_PARAMETER_GRID,
     "MFCGridCtrl",
     "Navigation Model Parameters",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
     0,
     {7, 7, 288, 150}},
    {-1,
     "Static",
     "Note: Use value button to toggle override of default values defined in Model Properties.",
     Label,
     0,
     {7, 162, 288, 16}},
};

// Both sliders span x 80 to 280, so "Medium" is centred on 165 + 15 = 180 and "High" is
// right-aligned to end at 280.
constexpr DialogControl kAutoControls[] = {
    {-1, "Button", "Route Cost Calculation", Group, 0, {7, 7, 288, 56}},
    {-1, "Static", "Distance:", Label, 0, {15, 24, 60, 8}},
    {IDC_AUTO_MULTIPATH_DISTANCE, TRACKBAR_CLASS, "", Slider, 0, {80, 22, 200, 16}},
    {-1, "Static", "None", Label, 0, {80, 42, 30, 8}},
    {-1, "Static", "Medium", Centred, 0, {165, 42, 30, 8}},
    {-1, "Static", "High", WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, {250, 42, 30, 8}},
    {-1, "Button", "Entity Response", Group, 0, {7, 70, 288, 56}},
    {IDC_AUTO_MULTIPATH_CONFORMITY_LABEL, "Static", "Conformity:", Label, 0, {15, 87, 60, 8}},
    {IDC_AUTO_MULTIPATH_CONFORMITY, TRACKBAR_CLASS, "", Slider, 0, {80, 85, 200, 16}},
    {-1, "Static", "Low", Label, 0, {80, 105, 30, 8}},
    {-1, "Static", "Medium", Centred, 0, {165, 105, 30, 8}},
    {-1, "Static", "High", WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, {250, 105, 30, 8}},
};

// Each page is 8 units taller than its lowest control or frame, for example 28 + 108 + 8 = 144 on
// the first, so a taller frame needs a taller page.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_MULTIPATH_ZONE_PARAMETERS,
     "Parameters",
     Page,
     0,
     {0, 0, 302, 144},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
    {Resources::Dialog::IDD_MULTIPATH_ZONE_ADVANCED,
     "Advanced",
     Page,
     0,
     {0, 0, 302, 186},
     {8, "Microsoft Sans Serif"},
     kAdvancedControls},
    {Resources::Dialog::IDD_AUTO_MULTIPATH_ZONE,
     "Route Choice Options",
     Page,
     0,
     {0, 0, 302, 134},
     {8, "Microsoft Sans Serif"},
     kAutoControls},
};

const Resources::ResourceTable kTable{"multipath-zone editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
