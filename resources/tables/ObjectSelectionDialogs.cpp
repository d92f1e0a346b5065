// The object tree chooser's template; its title is always replaced by the operation's.

#include "resources/tables/ObjectSelectionDialogs.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// Describes a modal dialog with one tree and two closing buttons, and passes it through a resource
// table to a registrar during static initialisation.
constexpr DialogControl kControls[] = {
    {Resources::Control::IDC_SELECT_OBJECT_TREE,
     WC_TREEVIEW,
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
     WS_EX_CLIENTEDGE,
     {7, 7, 204, 161}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {218, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {218, 24, 50, 14}},
};

// The size leaves a margin of 7 at the right and bottom: 218 + 50 + 7 = 275 and 7 + 161 + 7 = 175.
// Enlarging the tree means enlarging the dialog and moving the buttons.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_SELECT_OBJECT_TREE,
     "Select Object [ to/for operation name ]",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 275, 175},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"object selection dialogs", kDialogs, {}, {}, nullptr};
// Reads kTable during initialisation, so it comes after it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
