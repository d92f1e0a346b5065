#include "controls/CSelectObjectTreeDlg.h"

#include "controls/SelectionTree.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinTreeView.h"
#include "resources/tables/SelectObjectDialogs.h"

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(CSelectObjectTreeDlg, CDialog)

BEGIN_MESSAGE_MAP(CSelectObjectTreeDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_SELECT_OBJECT_TREE_DLG_TREE, &CSelectObjectTreeDlg::OnSelchangedTree)
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_OBJECT_TREE_DLG_TREE, &CSelectObjectTreeDlg::OnDblclkTree)
END_MESSAGE_MAP()

CSelectObjectTreeDlg::CSelectObjectTreeDlg(const CString& operation, CProjectDatabase* database,
                                           CGenericObjectArray* objects, bool multiSelect, CWnd* pParent,
                                           bool autoExpand)
    : CDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, pParent), m_operation(operation), m_objects(objects),
      m_selection(CGenericObjectArray::DefaultName), m_multiSelect(multiSelect)
{
    SelectionTree::Prepare(m_tree, database, autoExpand);
}

CSelectObjectTreeDlg::~CSelectObjectTreeDlg()
{
    m_tree.RemoveAll();
}

CGenericObject* CSelectObjectTreeDlg::GetSelectedObject() const
{
    return m_selection.GetSize() > 0 ? m_selection.ElementAt(0) : nullptr;
}

void CSelectObjectTreeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_OBJECT_TREE_DLG_TREE, m_tree);
}

BOOL CSelectObjectTreeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_operation);
    SelectionTree::Fill(m_tree, m_multiSelect, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        m_objects);
    m_tree.SetFocus();
    return FALSE;
}

void CSelectObjectTreeDlg::OnCancel()
{
    // What was picked before Cancel is no answer.
    m_selection.RemoveAll();
    CDialog::OnCancel();
}

void CSelectObjectTreeDlg::OnSelchangedTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CGenericObjectArray selected;
    m_tree.GetSelectedObjects(selected);
    selected.Flatten();
    m_selection.RemoveAll();
    if (m_multiSelect) {
        m_selection.AddArray(selected);
        EnableOk(m_selection.GetSize() > 0);
        return;
    }
    CGenericObject* focused = SelectionTree::FocusedObject(m_tree);
    const bool object = focused != nullptr && focused->IsArray() == nullptr;
    if (object) m_selection.Add(focused);
    EnableOk(object);
}

void CSelectObjectTreeDlg::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CGenericObject* focused = SelectionTree::FocusedObject(m_tree);
    if (focused == nullptr || (!m_multiSelect && focused->IsArray() != nullptr)) return;
    m_selection.RemoveAll();
    if (CGenericObjectArray* branch = focused->IsArray()) {
        m_selection.AddArray(*branch);
        m_selection.Flatten();
    } else {
        m_selection.Add(focused);
    }
    EndDialog(IDOK);
}

void CSelectObjectTreeDlg::EnableOk(bool enable)
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(enable);
}
