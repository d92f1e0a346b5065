// The association control's child template. Delete starts disabled: nothing is selected before the user picks a row.
// The control keeps Return and Escape to itself (and ignores them), so a key pressed in its list neither closes it
// nor reaches the page around it: it is no DS_CONTROL dialog.

#include "resources/tables/AssociationControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD ChildStyle = WS_CHILD | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD List = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr DialogControl kControls[] = {
    {IDC_ASSOCIATION_CAPTION, "Static", "Entity Supply", Label, 0, {0, 0, 230, 8}},
    {IDC_ASSOCIATION_LIST, WC_LISTVIEW, "", List, 0, {0, 11, 234, 139}},
    {IDC_ASSOCIATION_NEW, "Button", "New", Button, 0, {240, 11, 50, 14}},
    {IDC_ASSOCIATION_DELETE, "Button", "Delete", Button | WS_DISABLED, 0, {240, 29, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION,
     "",
     ChildStyle,
     0,
     {0, 0, 292, 150},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"association control", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
