// The data-clones editor's template: the list and its buttons on the left, the hint area on the right where the
// class's sheet is placed, and the OK, Apply and Cancel row below a separator.

#include "resources/tables/DataClonesEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;

constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Report view without a header looks like a plain list, but it shows no items until a column has
// been inserted. LVS_SORTASCENDING places a new item by its text, so its index has to be taken
// from the insert call's result. LVS_SHOWSELALWAYS keeps the selected object marked while the
// focus is elsewhere, such as in the sheet on the right.
constexpr DWORD ObjectList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER |
                             LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_EDITLABELS;

// The command buttons stand in columns at 7, 52 and 97, and 97 + 40 ends at 137 like the list
// above them. Import and Export start disabled and stay so until code enables them. The hint, the
// separator and Cancel all end at 458, 7 short of the dialog's width of 465.
constexpr DialogControl kControls[] = {
    {IDC_CLONES_TYPE,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT,
     0,
     {7, 7, 130, 120}},
    {IDC_CLONES_LIST, WC_LISTVIEW, "List1", ObjectList, WS_EX_CLIENTEDGE, {7, 24, 130, 200}},
    {IDC_CLONES_NEW, "Button", "New ", Button, 0, {7, 228, 40, 14}},
    {IDC_CLONES_COPY, "Button", "Copy", Button, 0, {52, 228, 40, 14}},
    {IDC_CLONES_DELETE, "Button", "Delete", Button, 0, {97, 228, 40, 14}},
    {IDC_CLONES_RENAME, "Button", "Rename", Button, 0, {7, 246, 40, 14}},
    {IDC_CLONES_IMPORT, "Button", "Import...", Button | WS_DISABLED, 0, {52, 246, 40, 14}},
    {IDC_CLONES_EXPORT, "Button", "Export...", Button | WS_DISABLED, 0, {97, 246, 40, 14}},
    {IDC_CLONES_HINT,
     "Static",
     "Hint: Create new objects using the buttons on the left or select an object from the existing list",
     WS_CHILD | WS_VISIBLE | SS_CENTER,
     0,
     {150, 14, 308, 246}},
    {IDC_CLONES_REMINDER,
     "Static",
     "Reminder: Conditional analyses, and their graphs, are hidden from selection",
     WS_CHILD | WS_VISIBLE | SS_LEFT,
     0,
     {7, 268, 300, 8}},
    {IDC_CLONES_SEPARATOR, "Static", "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0, {7, 279, 451, 2}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {298, 285, 50, 14}},
    {IDC_CLONES_APPLY, "Button", "Apply", Button, 0, {353, 285, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {408, 285, 50, 14}},
};

// Sizes and positions are in dialog units, which scale with the font named here, so another font
// or point size resizes the whole dialog.
constexpr Resources::DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DATA_CLONES,
     "Edit Data",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 465, 306},
     {8, "Microsoft Sans Serif"},
     kControls},
};

const Resources::ResourceTable kTable{"data-clones editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
