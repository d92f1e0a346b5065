// The route-guide editor's parameters page.

#include "resources/tables/RouteGuideEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Both options are BS_3STATE boxes, so a click only notifies the parent and the handler must set
// the new mark. The boxes end at y 52 and 66, inside the group box that runs from 28 to 74;
// another option row needs a taller box and a taller page than 82.
constexpr DialogControl kRouteGuideControls[] = {
    {-1, "Static", "Name:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 9, 40, 8}},
    {IDC_ROUTE_GUIDE_NAME,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
     WS_EX_CLIENTEDGE,
     {71, 7, 240, 14}},
    {-1, "Button", "Navigation", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 28, 304, 46}},
    {IDC_ROUTE_GUIDE_EITHER_DIRECTION,
     "Button",
     "Affect entities in either direction",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {15, 42, 200, 10}},
    {IDC_ROUTE_GUIDE_OBSTACLE,
     "Button",
     "Function as an obstacle",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {15, 56, 200, 10}},
};

// DS_CONTROL makes the page work as a child of another dialog, so Tab can move between its
// controls and those around it.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ROUTE_GUIDE_PAGE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 318, 82},
     {8, "Microsoft Sans Serif"},
     kRouteGuideControls},
};

const Resources::ResourceTable kTable{"route-guide editor", kDialogs, {}, {}, nullptr};
// Registers the table before main runs. The order relative to registrars in other source files is
// unspecified, so nothing should depend on it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
