#pragma once
// Picks one object, or several, from a tree of the offered objects grouped by class, for an operation the title
// names ("Select target objects"). A class's branch is no answer by itself, except that a double click on it in a
// multiple choice answers all its objects.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericObjectArray.h"

class CProjectDatabase;

class CSelectObjectTreeDlg : public CDialog
{
public:
    // The objects are the caller's and must outlive the dialog.
    CSelectObjectTreeDlg(const CString& operation, CProjectDatabase* database, CGenericObjectArray* objects,
                         bool multiSelect, CWnd* pParent = nullptr, bool autoExpand = true);
    ~CSelectObjectTreeDlg() override;

    // The first chosen object, or null.
    CGenericObject* GetSelectedObject() const;
    // What OK closed with, possibly nothing; nothing after Cancel.
    const CGenericObjectArray& GetSelectedObjectArray() const { return m_selection; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    afx_msg void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);

private:
    void EnableOk(bool enable);

    CString m_operation;
    CGenericObjectArray* m_objects;
    CGenericObjectArray m_selection;
    CGenericObjectTreeCtrlByType m_tree;
    bool m_multiSelect;

    DECLARE_DYNAMIC(CSelectObjectTreeDlg)
    DECLARE_MESSAGE_MAP()
};
