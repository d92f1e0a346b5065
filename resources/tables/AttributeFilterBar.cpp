// The attribute filter bar's template. The value edit and the value list share one place; the bar shows the one the
// chosen attribute takes. The status line is a button used as coloured text, so it is no tab stop.

#include "resources/tables/AttributeFilterBar.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinRichEdit.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD List = WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr DialogControl kControls[] = {
    {IDC_FILTERBAR_NOT, "ComboBox", "", List | WS_VISIBLE, 0, {7, 7, 32, 60}},
    {IDC_FILTERBAR_ATTRIBUTE, "ComboBox", "", List | WS_VISIBLE, 0, {42, 7, 100, 120}},
    {IDC_FILTERBAR_OPERATOR, "ComboBox", "", List | WS_VISIBLE, 0, {145, 7, 28, 60}},
    {IDC_FILTERBAR_VALUE,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
     0,
     {176, 7, 100, 12}},
    {IDC_FILTERBAR_VALUES, "ComboBox", "", List, 0, {176, 7, 100, 120}},
    {IDC_FILTERBAR_ADD, "Button", "Add", Push, 0, {279, 6, 44, 14}},
    {IDC_FILTERBAR_SCRIPT,
     RICHEDIT_CLASS,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN,
     0,
     {7, 24, 316, 56}},
    {IDC_FILTERBAR_STATUS,
     "Button",
     "",
     WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_MULTILINE | BS_LEFT,
     0,
     {7, 84, 250, 22}},
    {IDC_FILTERBAR_CHECK, "Button", "Check Syntax", Push, 0, {261, 86, 62, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ATTRIBUTE_FILTER_BAR,
     "",
     WS_CHILD | DS_SETFONT,
     0,
     {0, 0, 330, 112},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"attribute filter bar", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
