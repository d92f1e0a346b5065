/*
 * Shows the caller's objects in a tree and keeps the answer in m_selection, to be read after the
 * dialog closes. Every selection change rebuilds the answer through CollectSelection, whose result
 * decides whether OK is enabled. OK collects a multiple selection once more, while a double click
 * writes the answer itself and closes at once.
 */
#include "controls/CSelectObjectTreeDlg.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectSnapShotArray.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ObjectSelectionDialogs.h"

using Resources::Control::IDC_SELECT_OBJECT_TREE;

IMPLEMENT_DYNAMIC(CSelectObjectTreeDlg, CDialog)

BEGIN_MESSAGE_MAP(CSelectObjectTreeDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_SELECT_OBJECT_TREE, &CSelectObjectTreeDlg::OnSelchangedTree)
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_OBJECT_TREE, &CSelectObjectTreeDlg::OnDblclkTree)
END_MESSAGE_MAP()

CSelectObjectTreeDlg::CSelectObjectTreeDlg(const CString& operation, CProjectDatabase* database,
                                           CGenericObjectArray* objects, bool multiSelect, CWnd* pParent,
                                           bool autoExpand)
    : CDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, pParent), m_operation(operation), m_objects(objects),
      m_selection(CGenericObjectArray::DefaultName), m_multiSelect(multiSelect)
{
    m_tree.SetDatabase(database);
    m_tree.AllowDelete(false);
    m_tree.AllowDropInsert(false);
    m_tree.SetSingleSelect(false);
    m_tree.SetAutoExpand(autoExpand);
}

CSelectObjectTreeDlg::~CSelectObjectTreeDlg()
{
    // The selection only refers to the caller's objects.
    m_selection.RemoveAll();
}

CGenericObject* CSelectObjectTreeDlg::GetSelectedObject() const
{
    return m_selection.GetSize() > 0 ? m_selection.ElementAt(0) : nullptr;
}

void CSelectObjectTreeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_OBJECT_TREE, m_tree);
}

BOOL CSelectObjectTreeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_operation);
    m_tree.EnableAutoCheck(false);
    m_tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    m_tree.Initialise(m_multiSelect);
    if (m_objects != nullptr) m_tree.AddObjects(m_objects);
    m_tree.SetFocus();
    // Giving a tree control the focus can make it select its first item, and that notification
    // could enable OK. The selection is therefore cleared after SetFocus, and OK is disabled last.
    m_tree.ClearSelection();
    // Nothing is chosen yet.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    // FALSE keeps the focus on the tree; TRUE would let the dialog manager move it to its default
    // control.
    return FALSE;
}

CGenericObject* CSelectObjectTreeDlg::FocusedObject(bool& branch) const
{
    const HTREEITEM focused = m_tree.GetSelectedItem();
    auto* object = focused != nullptr ? reinterpret_cast<CGenericObject*>(m_tree.GetItemData(focused)) : nullptr;
    // The cast gives null for a null object too, so without a focused item branch is false and the
    // returned object is null.
    branch = dynamic_cast<const CGenericObjectSnapShotArray*>(object) != nullptr;
    return object;
}

void CSelectObjectTreeDlg::OnSelchangedTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    GetDlgItem(IDOK)->EnableWindow(CollectSelection());
}

bool CSelectObjectTreeDlg::CollectSelection()
{
    m_selection.RemoveAll();
    if (m_multiSelect) {
        CGenericObjectArray selected;
        m_tree.GetSelectedObjects(selected);
        // Selected class branches are replaced by the objects in them, so a branch of three
        // objects gives three entries and no entry for the branch.
        selected.Flatten();
        m_selection.AddArray(selected);
        return m_selection.GetSize() > 0;
    }
    bool branch = false;
    CGenericObject* object = FocusedObject(branch);
    if (object == nullptr || branch) return false;
    m_selection.Add(object);
    return true;
}

void CSelectObjectTreeDlg::OnOK()
{
    // Control+click changes a multiple selection without telling the dialog.
    if (m_multiSelect) CollectSelection();
    CDialog::OnOK();
}

void CSelectObjectTreeDlg::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    bool branch = false;
    CGenericObject* object = FocusedObject(branch);
    // With single selection a double click on a branch gives no answer, and the dialog stays open.
    if (object == nullptr || (branch && !m_multiSelect)) return;
    m_selection.RemoveAll();
    if (branch) {
        CGenericObjectArray members;
        members.Add(object);
        members.Flatten();
        m_selection.AddArray(members);
    } else {
        m_selection.Add(object);
    }
    // Closes without passing through OnOK, which would collect the whole multiple selection again
    // and replace the one item double-clicked.
    EndDialog(IDOK);
}
