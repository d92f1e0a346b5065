// The object-selection dialogs' templates.

#include "resources/tables/SelectObjectDialogs.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Sets no tree-view styles, so connecting lines, expand buttons or check boxes appear only if code
// adds them after creation.
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
// WS_GROUP starts a new group at OK, which separates the buttons from the tree for arrow-key
// movement; Cancel, without it, belongs to the same group.
constexpr DWORD DefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The tree-view class must be registered by the common controls library before this template is
// used, or the dialog cannot be created.
constexpr DialogControl kSelectObjectControls[] = {
    {-1, "Button", "Objects", Group, 0, {7, 7, 156, 116}},
    {IDC_SELECT_OBJECT_TREE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {14, 19, 142, 97}},
    {IDOK, "Button", "OK", DefaultButton, 0, {169, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {169, 24, 50, 14}},
};

// Here the tree has a different id from the one in the dialog above, so code shared by the two
// must be told which to look up. Tree and buttons both end at x 268, 7 units short of the dialog's
// width.
constexpr DialogControl kSelectObjectTreeControls[] = {
    {IDC_SELECT_OBJECT_TREE_DLG_TREE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {7, 7, 261, 140}},
    {IDOK, "Button", "OK", DefaultButton, 0, {162, 154, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {218, 154, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_SELECT_OBJECT,
     "Select Object",
     DialogStyle,
     0,
     {0, 0, 226, 130},
     {8, "MS Shell Dlg"},
     kSelectObjectControls},
    {Resources::Dialog::IDD_SELECT_OBJECT_TREE,
     "Select Object [ to/for operation name ]",
     DialogStyle,
     0,
     {0, 0, 275, 175},
     {8, "MS Shell Dlg"},
     kSelectObjectTreeControls},
};

const Resources::ResourceTable kTable{"object selection dialogs", kDialogs, {}, {}, nullptr};
// Registers both dialogs at once, since they sit in one table.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
