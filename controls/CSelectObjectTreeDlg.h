#pragma once
// Picks one object, or several, from a tree grouped by class, for the operation the title names. Class branches are
// never answers by themselves; a double click answers at once.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericObjectArray.h"

class CProjectDatabase;
struct NMHDR;

class CSelectObjectTreeDlg : public CDialog
{
public:
    // The objects must outlive the dialog.
    CSelectObjectTreeDlg(const CString& operation, CProjectDatabase* database, CGenericObjectArray* objects,
                         bool multiSelect, CWnd* pParent, bool autoExpand);
    ~CSelectObjectTreeDlg() override;

    // The first selected object, or null.
    CGenericObject* GetSelectedObject() const;
    const CGenericObjectArray& GetSelectedObjectArray() const { return m_selection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // The selection from the tree: a multiple one flattened, a single one without branches; whether it has any.
    bool CollectSelection();
    // The object of the focused item, or null; branch tells whether it is a class branch.
    CGenericObject* FocusedObject(bool& branch) const;

    CString m_operation;
    CGenericObjectArray* m_objects;
    CGenericObjectArray m_selection;
    CGenericObjectTreeCtrlByType m_tree;
    bool m_multiSelect;

    DECLARE_DYNAMIC(CSelectObjectTreeDlg)
    DECLARE_MESSAGE_MAP()
};
