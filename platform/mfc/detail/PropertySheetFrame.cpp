/*
 * Registers, during static initialisation, a dialog template that holds the tab control and the
 * four buttons of a property sheet, so that it can be found by PropertySheetFrameTemplate.
 */
#include "platform/mfc/detail/PropertySheetFrame.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace Mfc::detail {

namespace {

constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// WS_GROUP on the tab control and on OK starts a group each; the buttons after OK lack it and so
// belong to OK's group.
constexpr Resources::DialogControl kFrameControls[] = {
    {AFX_IDC_TAB_CONTROL, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, 0, {4, 4, 212, 150}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {4, 158, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Push, 0, {58, 158, 50, 14}},
    {ID_APPLY_NOW, "Button", "&Apply", Push, 0, {112, 158, 50, 14}},
    {IDHELP, "Button", "Help", Push, 0, {166, 158, 50, 14}},
};

constexpr Resources::DialogTemplate kFrame[] = {
    {PropertySheetFrameTemplate,
     "",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 220, 176},
     {8, "MS Shell Dlg"},
     kFrameControls},
};

const Resources::ResourceTable kTable{"property sheet frame", kFrame, {}, {}, nullptr};
// Must follow kTable, which has to be constructed before it is registered.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

} // namespace Mfc::detail
