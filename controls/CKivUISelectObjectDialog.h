#pragma once
// Picks exactly one model object from a tree of the offered objects grouped by class: OK is refused until one is
// chosen. The routing-layer page and hosts ask it for one object.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/mfc/CDialog.h"
#include "platform/pellix/CGenericObjectArray.h"

class CModelObject;
class CProjectDatabase;

class CKivUISelectObjectDialog : public CDialog
{
public:
    explicit CKivUISelectObjectDialog(CProjectDatabase* database, CWnd* pParent = nullptr);
    ~CKivUISelectObjectDialog() override;

    // The objects offered, in order; the caller's, which must outlive the dialog. A null array changes nothing.
    void SetObjectArray(const CGenericObjectArray* objects);
    // The chosen object after OK; null before, or after Cancel.
    CModelObject* GetResult() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);

private:
    CModelObject* SelectedModelObject() const;

    CProjectDatabase* m_database;
    CGenericObjectTreeCtrlByType m_tree;
    CGenericObjectArray m_objects;
    CModelObject* m_result = nullptr;

    DECLARE_DYNAMIC(CKivUISelectObjectDialog)
    DECLARE_MESSAGE_MAP()
};
