// The selection panel's template, placed by a page over a placeholder of its own.

#include "resources/tables/ObjectSelectionPanel.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Describes a captionless child dialog as constant data and passes it through a resource table to
// a registrar during static initialisation. The style omits WS_VISIBLE, so the panel stays hidden
// until its host shows it.
constexpr DWORD ChildStyle = WS_CHILD | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Starts at 0, 0 without margins and fills the template exactly: 156 + 110 = 266 across and 10 +
// 112 = 122 down. Any spacing around the panel has to come from the host, and a control placed
// beyond these limits would be clipped.
constexpr DialogControl kPanelControls[] = {
    {-1, "Static", "Available", Label, 0, {0, 0, 100, 8}},
    {IDC_CHOICE_AVAILABLE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {0, 10, 110, 112}},
    {IDC_CHOICE_ADD, "Button", ">", Push, 0, {116, 30, 34, 14}},
    {IDC_CHOICE_REMOVE, "Button", "<", Push, 0, {116, 48, 34, 14}},
    {IDC_CHOICE_ADD_ALL, "Button", ">>", Push, 0, {116, 72, 34, 14}},
    {IDC_CHOICE_REMOVE_ALL, "Button", "<<", Push, 0, {116, 90, 34, 14}},
    {-1, "Static", " Selected", Label, 0, {156, 0, 100, 8}},
    {IDC_CHOICE_CHOSEN, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {156, 10, 110, 112}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_OBJECT_SELECTION_PANEL,
     "",
     ChildStyle,
     0,
     {0, 0, 266, 122},
     {8, "MS Shell Dlg"},
     kPanelControls},
};

const Resources::ResourceTable kTable{"object selection panel", kDialogs, {}, {}, nullptr};
// Initialised after kTable because it is declared after it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
