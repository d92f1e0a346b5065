#pragma once
// The tree every chooser and list page shows model objects in: one branch per class, optionally grouped first by
// entity-attribute category with a check node each, beside a parallel structure of object arrays that reads back
// what is shown. It moves objects to other trees by drag and drop and asks its parent before a deletion.

#include "controls/CBranchOverrideTreeCtrlInterface.h"

#include "platform/halvix/CTreeCtrlEx.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CImageList.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CGenericDragDropInterface.h"
#include "platform/quendra/CGenericDragDropWnd.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBranchOverrideBase;
class CGenericObjectCategory;
class CGenericObjectCheckable;
class CProjectDatabase;
class CSmartTimeClass;
class CVornResEntityDataManagerBase;

class CGenericObjectTreeCtrlByType : public CTreeCtrlEx,
                                     public CGenericDragDropWnd,
                                     public CBranchOverrideTreeCtrlInterface
{
public:
    CGenericObjectTreeCtrlByType();
    CGenericObjectTreeCtrlByType(const CGenericObjectTreeCtrlByType&) = delete;
    CGenericObjectTreeCtrlByType& operator=(const CGenericObjectTreeCtrlByType&) = delete;
    ~CGenericObjectTreeCtrlByType() override;

    // After the window exists: empties the tree, makes the image list, registers the tree as a drop target.
    void Initialise(bool multiSelect);
    void SetDatabase(CProjectDatabase* database);
    void SetDataProviderManager(CVornResEntityDataManagerBase* manager);
    // Takes effect at the next Initialise.
    void SetBitmapResourceID(UINT id);
    void AllowDelete(bool allow);
    void AllowDropInsert(bool allow);
    bool IsAllowingDropInsert() const;
    void SetSingleSelect(bool singleSelect);
    void SetAutoExpand(bool autoExpand);
    void EnableAutoCheck(bool autoCheck);
    bool IsAutoUpdateChecks() const;
    bool IsUsingExclusions() const;
    bool HasCategories() const;
    void AddBranchOverride(const CSmartTimeClass* objectClass, boost::shared_ptr<CBranchOverrideBase> branchOverride);
    void AddBranchOverride(const std::list<const CSmartTimeClass*>& classes,
                           boost::shared_ptr<CBranchOverrideBase> branchOverride);

    // One object, or the contents of an array; null when nothing was added or an override placed the object.
    virtual HTREEITEM AddObject(CGenericObject* object);
    virtual HTREEITEM AddObjects(CGenericObjectArray* objects);
    // The object's item under the branch's item; the existing one when the object is already in the branch.
    virtual HTREEITEM AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch);
    void AddAllToTarget(CGenericObjectTreeCtrlByType& target);
    void AddSelectedToTarget(CGenericObjectTreeCtrlByType& target);

    // Depth first from the start item and its following siblings; a null start finds the object anywhere in the
    // tree among the items the tree inserted itself.
    virtual HTREEITEM GetItemByObject(HTREEITEM start, const CGenericObject* object);
    void GetCategoryArrays(std::vector<CGenericObjectCategory*>& categories) const;
    const std::vector<std::uint32_t>* GetCategoryIDs() const;

    // Every shown object, independent of the selection.
    void GetChosenObjects(CGenericObjectArray& objects) const;
    // The selected items' data in selection order; on a categorised tree grouped by category.
    void GetSelectedObjects(CGenericObjectArray& objects) const;
    CGenericObjectArray& GetArray();

    virtual void RemoveObject(CGenericObject* object);
    virtual void RemoveObjects(CGenericObjectArray* objects);
    virtual void RemoveSelected();
    void RemoveAll();
    // Rebuilds the items from the objects the tree held.
    void Refresh();

    // The tree must be empty, and a data-provider manager set; ids without an attribute are skipped.
    void SetCategoryIDs(const std::vector<std::uint32_t>* ids, bool useExclusions);
    void SetCategoryExclusion(std::uint32_t id, bool exclude, bool redraw);
    bool IsCategoryExcluded(std::uint32_t id) const;

    HTREEITEM TreeInterface_AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch) override;
    int TreeInterface_DeleteItem(HTREEITEM item) override;
    HTREEITEM TreeInterface_RemoveObject(CGenericObject* object) override;
    HTREEITEM TreeInterface_UpdateObject(CGenericObject* object) override;
    CGenericObjectArray& TreeInterface_GetDataArray() override;
    const CGenericObjectArray& TreeInterface_GetDataArray() const override;
    HTREEITEM TreeInterface_GetItemByObject(HTREEITEM start, const CGenericObject* object) override;
    int TreeInterface_SetItemState(HTREEITEM item, UINT state, UINT mask) override;

    // Also used by the graph tree: the direct parent shows checked, unchecked or the third (mixed) image.
    void SetParentCheck(HTREEITEM item);

protected:
    CProjectDatabase* GetDatabase() const { return m_database; }
    bool IsAllowingDelete() const { return m_allowDelete; }
    bool IsSingleSelect() const { return m_singleSelect; }
    virtual CGenericObjectArray* FindBranchForObject(CGenericObject* object);
    virtual CGenericObjectArray* AddBranchForObject(CGenericObject* object);
    CGenericObjectCategory* GetCategoryByName(const CString& name) const;
    bool IsHTreeItemValid(HTREEITEM item) const;
    int GetChildCount(HTREEITEM item) const;
    bool IsCheckNode(const CGenericObject* object) const;
    // The object's item with the text, its logical id as picture and its status as check state, remembered so the
    // object's item is found again; null when the control refuses it.
    HTREEITEM InsertObjectItem(CGenericObject* object, const CString& text, HTREEITEM parent, HTREEITEM after);
    // A branch array made by the tree: its item with the branch's description, and the branch appended to within,
    // released with the tree. Null (nothing appended, the branch still the caller's) when the control refuses it.
    HTREEITEM InsertBranch(CGenericObjectArray* branch, CGenericObjectArray& within, int image, HTREEITEM parent,
                           HTREEITEM after);
    void DeleteObjectItem(HTREEITEM item);
    static void AppendLeaves(const CGenericObject* object, CGenericObjectArray& leaves);
    // Deletes a branch array and the branch arrays nested in it, never the objects they list (which may be gone).
    void ReleaseBranch(CGenericObjectArray* branch);
    bool IsBranch(const CGenericObject* element) const;

    afx_msg void OnKeydown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBegindrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDragArrayAvailable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    CGenericObjectCategory* CategoryOf(const CGenericObject& object) const;
    // The class branch's text: the project's name of the object's class, "Unknown Class" when it has none.
    CString BranchName(const CGenericObject& object) const;
    // The item whose data is the branch, through the cache of the class's last branch item.
    HTREEITEM BranchItem(const CSmartTimeClass* objectClass, CGenericObjectArray* branch);
    HTREEITEM SearchItem(HTREEITEM start, const CGenericObject* object) const;
    // Takes the branch out of the arrays, deletes its item and forgets it in the cache.
    void PruneBranch(CGenericObjectArray* branch, HTREEITEM item);
    void DeleteCategories();

    CGenericObjectArray m_objects;
    UINT m_bitmapResourceId = 4154;
    CBitmap m_bitmap;
    CImageList m_imageList;
    CProjectDatabase* m_database = nullptr;
    bool m_allowDelete = false;
    bool m_allowDropInsert = false;
    bool m_singleSelect = false;
    bool m_autoExpand = false;
    CGenericObjectArray m_dragSelection;
    bool m_autoCheck = true;
    std::vector<std::uint32_t> m_categoryIds;
    std::map<std::uint32_t, CGenericObjectCategory*> m_categories;
    std::map<CGenericObjectCategory*, CGenericObjectCheckable*> m_checkNodes;
    bool m_useExclusions = false;
    CVornResEntityDataManagerBase* m_dataProviderManager = nullptr;
    std::map<const CSmartTimeClass*, boost::shared_ptr<CBranchOverrideBase>> m_branchOverrides;
    std::map<const CSmartTimeClass*, HTREEITEM> m_branchItems;
    // Where each object was last shown, checked against the control before use, so finding an object's item does
    // not walk the whole tree.
    std::unordered_map<const CGenericObject*, HTREEITEM> m_objectItems;
    // The branch arrays shown, made by the tree or its overrides; told apart from objects without touching an
    // object, since the caller may destroy objects before the tree.
    std::unordered_set<const CGenericObject*> m_branches;
    CGenericDragDropInterface m_dragDrop;

    DECLARE_DYNAMIC(CGenericObjectTreeCtrlByType)
    DECLARE_MESSAGE_MAP()
};
