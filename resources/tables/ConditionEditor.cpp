// The condition editor's child template and the condition dialog. The editor is no control parent, so Enter and
// Escape pressed in it reach the editor itself, which ignores them, and never its host.

#include "resources/tables/ConditionEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <span>

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// CBS_SORT orders the names by text, so an item's index says nothing about when it was added.
// ES_WANTRETURN makes Return start a new line in the script. The status is a disabled push button:
// it shows text but takes neither clicks nor focus. The literal ids 5074 to 5078 cover
// IDC_CONDITION_EXAMPLE_1 to IDC_CONDITION_EXAMPLE_5 without a gap and must stay in step with
// those constants. Example 4 is two lines high (16), so example 5 stands at 197 and ends at 205, 7
// above the bottom at 212.
constexpr DialogControl kEditorControls[] = {
    {IDC_CONDITION_NAMES,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT,
     0,
     {7, 7, 230, 100}},
    {IDC_CONDITION_ADD, "Button", "Add", Push, 0, {243, 6, 50, 14}},
    {IDC_CONDITION_SCRIPT,
     RICHEDIT_CLASS,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN,
     0,
     {7, 25, 286, 70}},
    {IDC_CONDITION_STATUS,
     "Button",
     "",
     WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON | BS_MULTILINE | BS_LEFT,
     0,
     {7, 98, 286, 20}},
    {IDC_CONDITION_NOTE,
     "Static",
     "Please note, that if your condition contains errors it will not be saved!",
     Label,
     0,
     {7, 121, 286, 8}},
    {-1, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, {7, 133, 286, 1}},
    {IDC_CONDITION_EXAMPLES, "Static", "Examples of conditions:", Label, 0, {7, 138, 286, 8}},
    {5074, "Static", "1. [Analysis #1::Count Inside > 10]", Label, 0, {7, 149, 286, 8}},
    {5075,
     "Static",
     "2. [Analysis #1::Entity Density + 1.5 > Analysis #2::Entity Density]",
     Label,
     0,
     {7, 159, 286, 8}},
    {5076,
     "Static",
     "3. [Analysis #1::Entity Density > 0.75] And [Analysis #1::Entity Density < 2.5]",
     Label,
     0,
     {7, 169, 286, 8}},
    {5077,
     "Static",
     "4. Not ([Analysis #1::Count Inside < 5] And [Analysis #2::Count Inside < 7]) Or [Analysis #3::Count Inside > "
     "20]",
     Label,
     0,
     {7, 179, 286, 16}},
    {5078,
     "Static",
     "5. [Analysis #1::Count Inside + Analysis #2::Count Inside + Analysis #3::Count Inside < 30]",
     Label,
     0,
     {7, 197, 286, 8}},
};

// IDD_CONDITION_PAGE takes the first four entries by count, so an entry added, removed or moved
// among them has to be matched in the first(4) below. WS_GROUP on the list ends the group of the
// two radios.
constexpr DialogControl kDialogControls[] = {
    {IDC_CONDITION_USE_NAMED,
     "Button",
     "Condition Object",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     0,
     {7, 8, 80, 10}},
    {IDC_CONDITION_USE_LOCAL, "Button", "Condition", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {7, 24, 80, 10}},
    {IDC_CONDITION_NAMED_LIST,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST,
     0,
     {90, 6, 213, 100}},
    {IDC_CONDITION_PLACEHOLDER, "Static", "Conditional functionality UI insert goes here", Label, 0, {7, 38, 300, 212}},
    {-1, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, {7, 255, 300, 1}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {203, 262, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {257, 262, 50, 14}},
};

// The id is the one kDialogControls uses, so one lookup finds the placeholder in each host. With
// no choice above it, it starts at 7, and 7 + 212 + 7 gives the page height of 226.
constexpr DialogControl kNamedPageControls[] = {
    {IDC_CONDITION_PLACEHOLDER, "Static", "Conditional functionality UI insert goes here", Label, 0, {7, 7, 300, 212}},
};

// The editor and its three hosts name the same font, so their dialog units come to the same pixels
// and the 300 x 212 editor fits the 300 x 212 placeholder. A new font in one template alone would
// break that fit.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_CONDITION_EDITOR,
     "",
     WS_CHILD | DS_SETFONT,
     0,
     {0, 0, 300, 212},
     {8, "MS Shell Dlg"},
     kEditorControls},
    {Resources::Dialog::IDD_CONDITION_DIALOG,
     "Condition",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 314, 283},
     {8, "MS Shell Dlg"},
     kDialogControls},
    {Resources::Dialog::IDD_CONDITION_PAGE,
     "Condition",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 314, 256},
     {8, "MS Shell Dlg"},
     // The dialog's choice and editor, without its buttons.
     std::span(kDialogControls).first(4)},
    {Resources::Dialog::IDD_NAMED_CONDITION_PAGE,
     "Condition",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 314, 226},
     {8, "MS Shell Dlg"},
     kNamedPageControls},
};

// Only the dialog list is filled. The second empty pair of braces is the place where the capacity
// section's table passes its bitmaps.
const Resources::ResourceTable kTable{"condition editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
