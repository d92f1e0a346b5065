#pragma once
// Picks visual elements of objects (one end of a stair, or a whole object drawn as one piece) from a tree of the
// candidates' objects grouped by class, each element of an object drawn in parts shown as a child item below it.
// An answer is the object with the key of its element.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include "platform/kivora/ElementKey.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <utility>
#include <vector>

class CModelObject;
class CProjectDatabase;
class CTreeCtrlVisualProxy;

class CSelectObjectVisualTreeDlg : public CDialog
{
public:
    using ObjectVisual = std::pair<CModelObject*, Vantel::Visual::ElementKey>;
    using ObjectVisuals = std::vector<ObjectVisual>;

    // The candidates and their objects are the caller's and must outlive the dialog.
    CSelectObjectVisualTreeDlg(const CString& operation, CProjectDatabase* database, const ObjectVisuals* candidates,
                               bool multiSelect, CWnd* pParent = nullptr, bool autoExpand = true);
    ~CSelectObjectVisualTreeDlg() override;

    // The first chosen element; a null object with key 0 when there is none.
    ObjectVisual GetSelectedObjectVisual() const;
    // What OK closed with, possibly nothing; nothing after Cancel.
    const ObjectVisuals& GetSelectedObjectVisualArray() const { return m_selection; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    afx_msg void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // The object's elements from the candidates, as child items of its first item; key 2 never has one.
    void AddVisualChildren(CModelObject* object);
    // Every element of each model object among the objects.
    void AppendAllElements(const CGenericObjectArray& objects);
    // The object the proxy's item is a child of, when that is a model object.
    CModelObject* ProxyOwner(HTREEITEM item) const;
    static CModelObject* AsModelObject(CGenericObject* object);
    static std::vector<Vantel::Visual::ElementKey> ElementsOf(const CModelObject& object);
    void EnableOk(bool enable);

    CString m_operation;
    const ObjectVisuals* m_candidates;
    ObjectVisuals m_selection;
    CGenericObjectTreeCtrlByType m_tree;
    bool m_multiSelect;
    std::vector<CTreeCtrlVisualProxy*> m_proxies;

    DECLARE_DYNAMIC(CSelectObjectVisualTreeDlg)
    DECLARE_MESSAGE_MAP()
};
