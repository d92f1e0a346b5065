// The categorised entity-filter page's two templates. The named-filter form puts its two radios and the named-filter
// list above the same controls, moved down.

#include "resources/tables/CategorisedFilterPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// WS_GROUP opens the radio group and Radio continues it, so checking one of the two clears the
// other. The combo box that stands between them in kNamedControls must not carry WS_GROUP, or the
// second radio would fall into another group.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// A drop-down's height in a template includes its opened list, so the 80 or 60 units given with
// this style are not the height of the closed box.
constexpr DWORD DropList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
// No TVS_ flag is set, so the template by itself gives trees without expand buttons, connecting
// lines or check boxes.
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The controls below the named-filter choice, placed from the top given.
#define KIVORA_CATEGORISED_FILTER_CONTROLS(top)                                                                        \
    {IDC_CATFILTER_METHOD_LABEL, "Static", "Filter method", Label, 0, {7, (top) + 2, 60, 8}},                          \
        {IDC_CATFILTER_METHOD, "ComboBox", "", DropList, 0, {70, (top), 110, 80}},                                     \
        {IDC_CATFILTER_LOGIC_LABEL, "Static", "Logic method", Label, 0, {190, (top) + 2, 50, 8}},                      \
        {IDC_CATFILTER_LOGIC, "ComboBox", "", DropList, 0, {242, (top), 50, 60}},                                      \
        {IDC_CATFILTER_ADVANCED, "Button", "Advanced", Push, 0, {300, (top), 44, 14}},                                 \
        {IDC_CATFILTER_SELECTION_GROUP, "Button", "Attribute selection", Group, 0, {7, (top) + 18, 337, 170}},         \
        {IDC_CATFILTER_AVAILABLE_LABEL, "Static", "available", Label, 0, {14, (top) + 30, 60, 8}},                     \
        {IDC_CATFILTER_SELECTED_LABEL, "Static", "selected", Label, 0, {200, (top) + 30, 60, 8}},                      \
        {IDC_CATFILTER_AVAILABLE, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {14, (top) + 40, 140, 140}},                \
        {IDC_CATFILTER_ADD, "Button", ">", Push, 0, {162, (top) + 50, 30, 14}},                                        \
        {IDC_CATFILTER_REMOVE, "Button", "<", Push, 0, {162, (top) + 68, 30, 14}},                                     \
        {IDC_CATFILTER_ADD_ALL, "Button", ">>", Push, 0, {162, (top) + 92, 30, 14}},                                   \
        {IDC_CATFILTER_REMOVE_ALL, "Button", "<<", Push, 0, {162, (top) + 110, 30, 14}},                               \
    {                                                                                                                  \
        IDC_CATFILTER_SELECTED, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE,                                               \
        {                                                                                                              \
            200, (top) + 40, 137, 140                                                                                  \
        }                                                                                                              \
    }

// The radio rows end at 35 (25 + 10) and the shared block starts at 40. Its group box then runs
// from 58 to 228, which leaves a margin of 7 in the template's height of 235, so a change to the
// 40 needs the same change in that height.
constexpr DialogControl kNamedControls[] = {
    {IDC_CATFILTER_NAMED, "Button", "Named Filter:", FirstRadio, 0, {7, 9, 60, 10}},
    {IDC_CATFILTER_NAMED_COMBO, "ComboBox", "", DropList, 0, {70, 7, 160, 80}},
    {IDC_CATFILTER_USER_DEFINED, "Button", "User defined:", Radio, 0, {7, 25, 60, 10}},
    KIVORA_CATEGORISED_FILTER_CONTROLS(40),
};

// With a top of 7 the group box runs from 25 to 195, and 195 + 7 gives the height of 202. Both
// forms give the shared controls the same ids, so code that looks them up works on either.
constexpr DialogControl kPlainControls[] = {
    KIVORA_CATEGORISED_FILTER_CONTROLS(7),
};

// WS_CHILD with WS_CAPTION is the usual form of a property-sheet page, whose tab shows the
// caption.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_CATEGORISED_FILTER_NAMED,
     "Entity Filter",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 351, 235},
     {8, "MS Shell Dlg"},
     kNamedControls},
    {Resources::Dialog::IDD_CATEGORISED_FILTER,
     "Filter",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 351, 202},
     {8, "MS Shell Dlg"},
     kPlainControls},
};

const Resources::ResourceTable kTable{"categorised filter page", kDialogs, {}, {}, nullptr};
// Everything here is in an unnamed namespace, so the table reaches the rest of the program only
// through this object's constructor.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
