// The supply-type page's template.

#include "resources/tables/SupplyTypePage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;

constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;

// The static marks the rectangle for the chart and shows "<Chart>" until something covers or
// replaces it. Its 414 by 273 leaves 5 units on every side of the 424 by 283 page, so the two
// sizes must change together.
constexpr DialogControl kPageControls[] = {
    {IDC_SUPPLY_TYPE_CHART, "Static", "<Chart>", Label, 0, {5, 5, 414, 273}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_SUPPLY_TYPE_PAGE,
     "Edit Supply Type",
     PageStyle,
     0,
     {0, 0, 424, 283},
     {8, "Microsoft Sans Serif"},
     kPageControls},
};

const Resources::ResourceTable kTable{"supply-type page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
