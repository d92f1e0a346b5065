// The origin pages' templates. "Do not change target" is disabled here and never enabled: an origin's entities
// have no target yet to keep.

#include "resources/tables/OriginEditors.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ImportedDataPages.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Radio = Child | WS_TABSTOP | BS_AUTORADIOBUTTON;

// The controls of one origin page, its three radios from the first id on.
template <int FirstRadio>
constexpr DialogControl kControls[] = {
    {-1, "Static", "Name", Child | SS_LEFT | SS_CENTERIMAGE, 0, {5, 11, 20, 8}},
    {IDC_DEMAND_LINE_PLACEHOLDER, "Button", "Static", WS_CHILD | BS_GROUPBOX, WS_EX_TRANSPARENT, {5, 30, 292, 205}},
    {IDC_OBJECT_DESCRIPTION,
     "ComboBox",
     "",
     Child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL,
     0,
     {28, 10, 269, 64}},
    {-1, "Button", "Link Options", Child | BS_GROUPBOX, 0, {5, 239, 292, 53}},
    {FirstRadio, "Button", "Do not change target", Radio | WS_GROUP | WS_DISABLED, 0, {12, 252, 85, 10}},
    {FirstRadio + 1, "Button", "Use final destination", Radio, 0, {12, 264, 99, 10}},
    {FirstRadio + 2, "Button", "Specify links", Radio, 0, {12, 276, 55, 10}},
};

constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_SETFONT;

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ENTRANCE_PAGE,
     "Parameters",
     PageStyle,
     0,
     {0, 0, 302, 300},
     {8, "Microsoft Sans Serif"},
     kControls<IDC_ENTRANCE_NO_CHANGE>},
    {Resources::Dialog::IDD_POPULATED_ZONE_PAGE,
     "Parameters",
     PageStyle,
     0,
     {0, 0, 302, 300},
     {8, "Microsoft Sans Serif"},
     kControls<IDC_POPULATED_ZONE_NO_CHANGE>},
};

const Resources::ResourceTable kTable{"origin editors", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
