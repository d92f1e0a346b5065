// The choosers' template. The reminder line's text and visibility are set as the dialog starts.

#include "resources/tables/ObjectChoiceDialog.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Describes the two-tree chooser as constant data and passes it through a resource table to a
// registrar during static initialisation. The template supplies only empty trees and plain push
// buttons; filling the trees and moving objects between them is left to the dialog's code.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Sets no tree-view styles, so lines and expand buttons appear only if code adds them.
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The columns span x 7 to 222, 230 to 270 and 278 to 493, with gaps of 8, so widening a tree
// shifts everything to its right. The selection panel uses the same ids for its trees and move
// buttons, so renumbering them affects both templates.
constexpr DialogControl kChoiceControls[] = {
    {-1, "Static", "Available", Label, 0, {7, 7, 100, 8}},
    {IDC_CHOICE_AVAILABLE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {7, 18, 215, 240}},
    {IDC_CHOICE_ADD, "Button", ">", Push, 0, {230, 80, 40, 14}},
    {IDC_CHOICE_REMOVE, "Button", "<", Push, 0, {230, 100, 40, 14}},
    {IDC_CHOICE_ADD_ALL, "Button", ">>", Push, 0, {230, 130, 40, 14}},
    {IDC_CHOICE_REMOVE_ALL, "Button", "<<", Push, 0, {230, 150, 40, 14}},
    {-1, "Static", "Selected", Label, 0, {278, 7, 100, 8}},
    {IDC_CHOICE_CHOSEN, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {278, 18, 215, 240}},
    {IDC_CHOICE_REMINDER,
     "Static",
     "Reminder: Conditional analyses, and their graphs, are hidden from the Available list",
     Label,
     0,
     {7, 264, 380, 8}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {385, 279, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {443, 279, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_OBJECT_CHOICE,
     "Select Objects",
     DialogStyle,
     0,
     {0, 0, 500, 300},
     {8, "MS Shell Dlg"},
     kChoiceControls},
};

const Resources::ResourceTable kTable{"object choice dialog", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
