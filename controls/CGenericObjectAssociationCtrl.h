#pragma once
// The child dialog an editor page embeds to edit a list of associated objects (an entity type's delay profiles, say):
// a report list with New and Delete beside it, the caller's array kept equal to the list after every change.
// The caller's array is edited in place and owns its objects: New's objects join it at once (made through the data
// factory, outside the project) and Delete destroys those it takes out. So a page passes its working copy, never the
// model object's own list, and Cancel of the page around the control writes nothing.

#include "platform/mfc/CButton.h"
#include "platform/mfc/CDialog.h"
#include "platform/quendra/CGenericObjectReportCtrl.h"

#include <vector>

class CGenericObject;
class CGenericObjectArray;
class CKivUIDataFactory;
class CSmartTimeClass;

class CGenericObjectAssociationCtrl : public CDialog
{
public:
    // The parent is not used: the control's parent is the one Create gets.
    explicit CGenericObjectAssociationCtrl(bool embedded = true, CWnd* parent = nullptr);

    // Before Create. The array is required and must outlive the control.
    void SetInitialItems(CGenericObjectArray* items);
    void SetDocument(CKivUIDataFactory* document);
    void SetItemTypes(const CSmartTimeClass* itemType);
    void SetCaptions(const CString& caption, const CString& firstColumn, const CString& secondColumn);
    void SetDontUseCGoParameterFlag(bool dontUse);
    void SetUniqueOccurenceColumn(int column, bool unique);

    // Creates the control from the template (editors pass its own, 4555) and shows it; FALSE without an array.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
    // Puts the control where the placeholder is in the parent and stretches the list to the control's edges.
    void SetPosition(CWnd* parent, CWnd* placeholder);

    // Since the control was made or last given its items.
    bool HasListChanged() const;
    // Appends the array's objects behind what the vector holds, in the array's order (the list's since its first
    // change).
    void GetAssociationItems(std::vector<CGenericObject*>& items) const;
    // Destroys what the array holds and puts a clone of each object in its place; a shown list shows the clones.
    void SetAssociationItems(const std::vector<CGenericObject*>& items);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnAllowDeleteSelected(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteSelectedComplete(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBnClickedNew();
    afx_msg void OnBnClickedDelete();

private:
    void InitialiseReport();
    // The array takes the list's objects, in its order; the objects the list no longer shows are destroyed.
    void Mirror();
    void EnableDelete();

    static UINT s_msgAllowDeleteSelected;
    static UINT s_msgDeleteSelectedComplete;

    CGenericObjectArray* m_editedItems = nullptr;
    bool m_listChanged = false;
    CKivUIDataFactory* m_document = nullptr;
    CString m_caption;
    CString m_firstColumnTitle;
    CString m_secondColumnTitle;
    const CSmartTimeClass* m_itemType = nullptr;
    CGenericObjectReportCtrl m_report;
    CButton m_new;
    CButton m_delete;
    bool m_dontUseCGoParameter = false;
    bool m_embedded;

    DECLARE_DYNCREATE(CGenericObjectAssociationCtrl)
    DECLARE_MESSAGE_MAP()
};
