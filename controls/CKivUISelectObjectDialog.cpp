/*
 * Offers the objects of its own array in a tree and turns the focused entry into the result.
 * SetObjectArray has to run before the dialog opens, because OnInitDialog fills the tree from the
 * array once. OK and a double-click share SelectedModelObject, which gives null for anything that
 * is not a model object.
 */
#include "controls/CKivUISelectObjectDialog.h"

#include "controls/SelectionTree.h"

#include "platform/kivora/CModelObject.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinTreeView.h"
#include "resources/tables/SelectObjectDialogs.h"

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(CKivUISelectObjectDialog, CDialog)

BEGIN_MESSAGE_MAP(CKivUISelectObjectDialog, CDialog)
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_OBJECT_TREE, &CKivUISelectObjectDialog::OnDblclkTree)
END_MESSAGE_MAP()

CKivUISelectObjectDialog::CKivUISelectObjectDialog(CProjectDatabase* database, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_SELECT_OBJECT, pParent), m_database(database),
      m_objects(CGenericObjectArray::DefaultName)
{
}

CKivUISelectObjectDialog::~CKivUISelectObjectDialog()
{
    // Members are destroyed in reverse order of declaration, so m_objects would go before m_tree;
    // the tree is emptied while the array still exists.
    m_tree.RemoveAll();
}

void CKivUISelectObjectDialog::SetObjectArray(const CGenericObjectArray* objects)
{
    if (objects == nullptr) return;
    m_objects.RemoveAll();
    m_objects.AddArray(*objects);
}

void CKivUISelectObjectDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_OBJECT_TREE, m_tree);
}

BOOL CKivUISelectObjectDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SelectionTree::Prepare(m_tree, m_database, false);
    SelectionTree::Fill(m_tree, false, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, &m_objects);
    return TRUE;
}

void CKivUISelectObjectDialog::OnOK()
{
    // A refused OK leaves m_result null, so a Cancel after it still reports no choice.
    m_result = SelectedModelObject();
    if (m_result == nullptr) {
        MessageBox("Please select an object.", "Select Object", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}

void CKivUISelectObjectDialog::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A double-click on any other entry does nothing, where OnOK would show its message.
    if (SelectedModelObject() != nullptr) OnOK();
}

CModelObject* CKivUISelectObjectDialog::SelectedModelObject() const
{
    CGenericObject* object = SelectionTree::FocusedObject(m_tree);
    if (object == nullptr || !object->IsSmartKindOf(&CModelObject::classCModelObject)) return nullptr;
    return static_cast<CModelObject*>(object);
}
