// The focal drift-zone editor's parameters page.

#include "resources/tables/FocalDriftZoneEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// WS_GROUP on both the edit and the check box puts them in separate groups, so the arrow keys do
// not move from one to the other; Tab does. The filter has three states and does not change by
// itself on a click, so its handler has to set the next state.
constexpr DialogControl kParametersControls[] = {
    {-1, "Static", "Name", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 9, 30, 8}},
    {IDC_FOCAL_DRIFT_NAME,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_GROUP | ES_AUTOHSCROLL,
     0,
     {40, 7, 255, 14}},
    {IDC_FOCAL_DRIFT_NAVIGATION_FILTER,
     "Button",
     "Filter by entities navigating through the associated focal segment.",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_3STATE,
     0,
     {7, 30, 288, 10}},
};

// WS_CHILD makes this a page to be placed inside a parent window, not a dialog that stands alone.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_FOCAL_DRIFT_PARAMETERS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 54},
     {8, "Microsoft Sans Serif"},
     kParametersControls},
};

const Resources::ResourceTable kTable{"focal drift-zone editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
