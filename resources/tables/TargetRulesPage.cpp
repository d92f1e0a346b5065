// The target rules page's template. The two remove-inhibition boxes are hidden as the page starts.

#include "resources/tables/TargetRulesPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// Each box starts a group of its own, so the arrow keys do not move between the two check boxes as
// they do between radio buttons.
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The six memory rules form one radio set, closed by WS_GROUP on the "Target List" box. "Any
// target" and "All targets" form a second one, closed by WS_GROUP on the available tree; the label
// between them is harmless, as it is no radio button. Without those breaks, choosing an assessment
// method would clear the chosen rule. The trees span x 14 to 134 and 180 to 300, with the arrow
// buttons between them at 142 to 172.
constexpr DialogControl kControls[] = {
    {-1, "Button", "Entity Memory Rule", Group, 0, {7, 4, 300, 88}},
    {IDC_MEMORY_NOT_USED, "Button", "Not used", FirstRadio, 0, {14, 16, 280, 10}},
    {IDC_MEMORY_VISIT_ONCE, "Button", "Do not visit a target more than once", Radio, 0, {14, 28, 280, 10}},
    {IDC_MEMORY_SKIP_VISITORS,
     "Button",
     "Do not affect entities that have visited targets in the list below",
     Radio,
     0,
     {14, 40, 280, 10}},
    {IDC_MEMORY_ONLY_VISITORS,
     "Button",
     "Only affect entities that have visited targets in the list below",
     Radio,
     0,
     {14, 52, 280, 10}},
    {IDC_MEMORY_AFFECT_ONCE, "Button", "Do not affect an entity more than once", Radio, 0, {14, 64, 280, 10}},
    {IDC_MEMORY_AFFECT_WHILE_INSIDE,
     "Button",
     "Affect an entity multiple times while inside",
     Radio,
     0,
     {14, 76, 280, 10}},
    {-1, "Button", "Target List", Group | WS_GROUP, 0, {7, 96, 300, 160}},
    {IDC_MEMORY_ASSESSMENT_LABEL, "Static", "Assessment method:", Label, 0, {14, 110, 70, 8}},
    {IDC_MEMORY_ANY_TARGET, "Button", "Any target", FirstRadio, 0, {90, 109, 60, 10}},
    {IDC_MEMORY_ALL_TARGETS, "Button", "All targets", Radio, 0, {156, 109, 60, 10}},
    {IDC_MEMORY_AVAILABLE_LABEL, "Static", "Available target(s):", Label, 0, {14, 124, 120, 8}},
    {IDC_MEMORY_AVAILABLE, WC_TREEVIEW, "", Tree | WS_GROUP, WS_EX_CLIENTEDGE, {14, 134, 120, 116}},
    {IDC_MEMORY_ADD, "Button", ">", Push, 0, {142, 150, 30, 14}},
    {IDC_MEMORY_ADD_ALL, "Button", ">>", Push, 0, {142, 168, 30, 14}},
    {IDC_MEMORY_REMOVE, "Button", "<", Push, 0, {142, 196, 30, 14}},
    {IDC_MEMORY_REMOVE_ALL, "Button", "<<", Push, 0, {142, 214, 30, 14}},
    {IDC_MEMORY_SELECTED_LABEL, "Static", "Selected target(s):", Label, 0, {180, 124, 120, 8}},
    {IDC_MEMORY_SELECTED, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {180, 134, 120, 116}},
    {IDC_MEMORY_NOT_FILTERED, "Button", "Remove inhibition on not filtered", Check, 0, {7, 262, 150, 10}},
    {IDC_MEMORY_INACTIVE, "Button", "Remove inhibition on inactive", Check, 0, {160, 262, 147, 10}},
};

// The page is 314 by 278 and the check boxes end at y 272. They take up their row even while
// hidden, so hiding them leaves a gap at the bottom and does not shrink the page.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_TARGET_RULES,
     "Target Rules",
     PageStyle,
     0,
     {0, 0, 314, 278},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"target rules page", kDialogs, {}, {}, nullptr};
// The name kRegistrar can recur in other source files because the unnamed namespace makes it local
// to this one.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
