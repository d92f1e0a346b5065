/*
 * Shows the given objects in a one-column list and hands back the selected ones. The dialog
 * template is declared and registered here. OnInitDialog stores each object's pointer with its
 * row, and OnOK turns the selected rows back into pointers.
 */
#include "platform/kivora/Object_List_Dialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

namespace {

using Resources::DialogControl;

// Positions leave a margin of 7 inside the 221 by 94 dialog: the buttons end at 164 + 50 = 214,
// the list at 7 + 80 = 87.
constexpr DialogControl kControls[] = {
    {Object_List_Dialog::IDC_OBJECT_LIST,
     WC_LISTVIEW,
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS,
     WS_EX_CLIENTEDGE,
     {7, 7, 150, 80}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {164, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {164, 24, 50, 14}},
};

constexpr Resources::DialogTemplate kDialogs[] = {
    {Object_List_Dialog::IDD,
     "Select Object",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 221, 94},
     {8, "MS Shell Dlg"},
     kControls},
};

const Resources::ResourceTable kTable{"object database dialogs", kDialogs, {}, {}, nullptr};
// Must stay below kTable: objects at namespace scope in one file are initialized in order of
// definition.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

Object_List_Dialog::Object_List_Dialog(const CGenericObjectArray& objects, CWnd* pParent)
    : CDialog(IDD, pParent), m_objects(objects)
{
}

Object_List_Dialog::~Object_List_Dialog()
{
    m_objects.RemoveAll();
    m_selected.RemoveAll();
}

void Object_List_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT_LIST, m_list);
}

BOOL Object_List_Dialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_list to its control; the list cannot be
    // filled before that.
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    int index = 0;
    for (CGenericObject* object : m_objects) {
        const int item = m_list.InsertItem(index++, object->GetDescription());
        // The pointer identifies the row, so objects with equal descriptions stay distinct.
        m_list.SetItemData(item, reinterpret_cast<DWORD_PTR>(object));
    }
    return TRUE;
}

void Object_List_Dialog::OnOK()
{
    m_selected.RemoveAll();
    // Starting from -1 includes the first row, and a result of -1 ends the loop. With nothing
    // selected, OK leaves m_selected empty.
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        m_selected.Add(reinterpret_cast<CGenericObject*>(m_list.GetItemData(item)));
    CDialog::OnOK();
}
