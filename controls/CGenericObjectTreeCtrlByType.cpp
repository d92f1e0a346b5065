/*
 * Shows objects in a tree, grouped by class or filed under attribute categories that may have
 * class branches below them. AddObject finds or makes the branch and leaves the insertion to an
 * override or to AddObjectToParent; RemoveObject undoes this and takes away branches and
 * categories left empty. Besides the control's items the tree keeps m_objects with its nested
 * arrays, m_objectItems from object to item, and m_branches, the arrays it must free itself. These
 * have to change together, because items carry plain pointers to the objects and arrays.
 */
#include "controls/CGenericObjectTreeCtrlByType.h"

#include "controls/CBranchOverrideBase.h"
#include "controls/CGenericObjectCategory.h"
#include "controls/CGenericObjectCheckable.h"
#include "framework/KivoraUIMessages.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/mfc/AfxFindResourceHandle.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectSnapShotArray.h"
#include "platform/quendra/CGenericDragDropWindowManager.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"

IMPLEMENT_DYNAMIC(CGenericObjectTreeCtrlByType, CTreeCtrlEx)

BEGIN_MESSAGE_MAP(CGenericObjectTreeCtrlByType, CTreeCtrlEx)
ON_NOTIFY_REFLECT(TVN_KEYDOWN, &CGenericObjectTreeCtrlByType::OnKeydown)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &CGenericObjectTreeCtrlByType::OnBegindrag)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dragArrayAvailable, &CGenericObjectTreeCtrlByType::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CGenericObjectTreeCtrlByType::OnDropComplete)
END_MESSAGE_MAP()

namespace {

constexpr int PictureSize = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);
constexpr const char* UnknownClass = "Unknown Class";
constexpr const char* CheckNodeExcluded = " All EXCEPT...";
constexpr const char* CheckNodeIncluded = " All selected...";
constexpr const char* CheckNodeIndeterminate = " Indeterminate";
// State images of the tree's check boxes, one-based as the control counts them.
constexpr UINT UncheckedImage = 1;
constexpr UINT CheckedImage = 2;
constexpr UINT MixedImage = 3;

UINT StateImageOf(UINT state)
{
    // The state image index sits in bits 12 to 15 of the item state: 0x2000 gives 2, the checked
    // box.
    return (state & TVIS_STATEIMAGEMASK) >> 12;
}

} // namespace

CGenericObjectTreeCtrlByType::CGenericObjectTreeCtrlByType() = default;

CGenericObjectTreeCtrlByType::~CGenericObjectTreeCtrlByType()
{
    // Items are gone with the window by now; only the arrays are left to release.
    for (CGenericObject* element : std::vector<CGenericObject*>(m_objects.begin(), m_objects.end()))
        if (IsBranch(element)) ReleaseBranch(element->IsArray());
    // Drops the pointers only; the objects listed here are not the tree's to destroy.
    m_objects.RemoveAll();
    // Branches inside a category were not reached above, because a category is not in m_branches;
    // they are released along with it here.
    DeleteCategories();
}

void CGenericObjectTreeCtrlByType::Initialise(bool multiSelect)
{
    RemoveAll();
    // The old list and bitmap are given up first, so Initialise can run again, for instance after
    // another bitmap was chosen.
    m_imageList.DeleteImageList();
    m_bitmap.DeleteObject();
    // A missing picture strip is no failure: the tree then works without pictures.
    if (AfxFindResourceHandle(MAKEINTRESOURCE(m_bitmapResourceId), RT_BITMAP) != nullptr &&
        m_bitmap.LoadBitmap(m_bitmapResourceId)) {
        BITMAP description{};
        m_bitmap.GetBitmap(&description);
        // The strip's width gives the number of pictures: 160 pixels make ten of 16 each.
        m_imageList.Create(PictureSize, PictureSize, ILC_COLOR24 | ILC_MASK, description.bmWidth / PictureSize, 0);
        // White pixels of the strip become transparent, so a picture cannot show pure white.
        m_imageList.Add(&m_bitmap, Transparent);
        SetImageList(&m_imageList, TVSIL_NORMAL);
    }
    SetMultiSelect(multiSelect);
    m_dragDrop.RegisterDropTarget(this);
    SetAllowDrop(true);
}

void CGenericObjectTreeCtrlByType::SetDatabase(CProjectDatabase* database)
{
    m_database = database;
}

void CGenericObjectTreeCtrlByType::SetDataProviderManager(CVornResEntityDataManagerBase* manager)
{
    // Needed before SetCategoryIDs, which makes no categories without a manager.
    m_dataProviderManager = manager;
}

void CGenericObjectTreeCtrlByType::SetBitmapResourceID(UINT id)
{
    // Takes effect at the next Initialise, where the strip is loaded.
    m_bitmapResourceId = id;
}

void CGenericObjectTreeCtrlByType::AllowDelete(bool allow)
{
    m_allowDelete = allow;
}

void CGenericObjectTreeCtrlByType::AllowDropInsert(bool allow)
{
    m_allowDropInsert = allow;
}

bool CGenericObjectTreeCtrlByType::IsAllowingDropInsert() const
{
    return m_allowDropInsert;
}

void CGenericObjectTreeCtrlByType::SetSingleSelect(bool singleSelect)
{
    // Limits the tree to one object: AddObject clears the tree before each new one and turns
    // arrays away. Whether several items can be selected is a separate setting, made by
    // Initialise.
    m_singleSelect = singleSelect;
}

void CGenericObjectTreeCtrlByType::SetAutoExpand(bool autoExpand)
{
    m_autoExpand = autoExpand;
}

void CGenericObjectTreeCtrlByType::EnableAutoCheck(bool autoCheck)
{
    m_autoCheck = autoCheck;
}

bool CGenericObjectTreeCtrlByType::IsAutoUpdateChecks() const
{
    return m_autoCheck;
}

bool CGenericObjectTreeCtrlByType::IsUsingExclusions() const
{
    return m_useExclusions;
}

bool CGenericObjectTreeCtrlByType::HasCategories() const
{
    return !m_categories.empty();
}

void CGenericObjectTreeCtrlByType::AddBranchOverride(const CSmartTimeClass* objectClass,
                                                     boost::shared_ptr<CBranchOverrideBase> branchOverride)
{
    if (objectClass == nullptr || branchOverride == nullptr) return;
    // A second override for a class replaces the first. The overload for a list calls this for
    // each class, so those classes share one override object.
    m_branchOverrides[objectClass] = branchOverride;
}

void CGenericObjectTreeCtrlByType::AddBranchOverride(const std::list<const CSmartTimeClass*>& classes,
                                                     boost::shared_ptr<CBranchOverrideBase> branchOverride)
{
    for (const CSmartTimeClass* objectClass : classes)
        AddBranchOverride(objectClass, branchOverride);
}

HTREEITEM CGenericObjectTreeCtrlByType::AddObject(CGenericObject* object)
{
    if (object == nullptr || IsCheckNode(object)) return nullptr;
    if (CGenericObjectArray* array = object->IsArray(); array != nullptr)
        return m_singleSelect ? nullptr : AddObjects(array);
    // With categories set, an object that belongs to none of them is refused, since it would have
    // no root to stand under.
    if (HasCategories() && CategoryOf(*object) == nullptr) return nullptr;
    // Comes after the category test, so an object that is refused there does not empty a
    // single-select tree.
    if (m_singleSelect) RemoveAll();

    CGenericObjectArray* branch = FindBranchForObject(object);
    // Null from the search also means that the branch exists but is not on the tree yet, as with a
    // category that has no objects.
    if (branch == nullptr) branch = AddBranchForObject(object);
    if (branch == nullptr) return nullptr;

    HTREEITEM added = nullptr;
    // An override inserts the object itself and returns the branch to go on with. The object's
    // item is not known then, so AddObject returns null for such a class even when the object was
    // added.
    if (const auto found = m_branchOverrides.find(object->GetSmartTimeClass()); found != m_branchOverrides.end())
        branch = found->second->AddObject(object, this, branch);
    else
        added = AddObjectToParent(object, branch);
    if (branch == nullptr) return added;

    const HTREEITEM branchItem = GetItemByObject(nullptr, branch);
    // Expands from the branch up to the root, because an expanded branch stays hidden under a
    // collapsed category.
    if (m_autoExpand)
        for (HTREEITEM item = branchItem; item != nullptr; item = GetParentItem(item))
            Expand(item, TVE_EXPAND);
    // AddObjectToParent has set the branch's own box; this passes the result one level up, to the
    // category if there is one.
    if (m_autoCheck && branchItem != nullptr) SetParentCheck(branchItem);
    return added;
}

HTREEITEM CGenericObjectTreeCtrlByType::AddObjects(CGenericObjectArray* objects)
{
    if (objects == nullptr) return nullptr;
    HTREEITEM last = nullptr;
    // A copy: adding to this tree's own arrays must not disturb the walk.
    const std::vector<CGenericObject*> elements(objects->begin(), objects->end());
    // Nested arrays are taken apart and not kept as groups: each object looks for its own branch.
    for (CGenericObject* element : elements)
        if (element != nullptr)
            last = element->IsArray() != nullptr ? AddObjects(element->IsArray()) : AddObject(element);
    // The item of the last element handled, which may have been refused; null therefore does not
    // mean that nothing was added.
    return last;
}

HTREEITEM CGenericObjectTreeCtrlByType::AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch)
{
    if (object == nullptr || branch == nullptr || IsCheckNode(object)) return nullptr;
    const HTREEITEM parent = BranchItem(object->GetSmartTimeClass(), branch);
    if (parent == nullptr) return nullptr;
    // Adding an object again under the same parent returns its item and leaves the array as it is,
    // so the branch does not list it twice.
    if (const HTREEITEM shown = GetItemByObject(nullptr, object); shown != nullptr && GetParentItem(shown) == parent)
        return shown;

    // Listed before the item exists, so the failure path below has to take it out again.
    branch->Add(object);
    const CString text = object->GetDescription();
    HTREEITEM after = TVI_SORT;
    if (m_useExclusions) {
        // Sorted as TVI_SORT would, but never ahead of the check node.
        after = TVI_LAST;
        // The last sibling known to stand before the new item. With the check node, "Ant" and
        // "Cat" present, "Bee" stops at "Cat" and goes after "Ant"; "Aaa" stops at "Ant" and goes
        // after the check node; "Dog" meets nothing greater and keeps TVI_LAST.
        HTREEITEM previous = TVI_FIRST;
        for (HTREEITEM sibling = GetChildItem(parent); sibling != nullptr; sibling = GetNextSiblingItem(sibling)) {
            if (IsCheckNode(reinterpret_cast<const CGenericObject*>(GetItemData(sibling)))) {
                previous = sibling;
                continue;
            }
            if (GetItemText(sibling).CompareNoCase(text) > 0) {
                after = previous;
                break;
            }
            previous = sibling;
        }
    }
    const HTREEITEM item = InsertObjectItem(object, text, parent, after);
    if (item == nullptr) {
        branch->Remove(object);
        return nullptr;
    }
    // Only overrides hand arrays in here: their branches.
    if (object->IsArray() != nullptr) m_branches.insert(object);
    // Updates the box of the parent only; higher levels are the caller's part.
    if (m_autoCheck) SetParentCheck(item);
    return item;
}

void CGenericObjectTreeCtrlByType::AddAllToTarget(CGenericObjectTreeCtrlByType& target)
{
    // The whole root array is passed as one object, so a single-select target takes nothing.
    target.AddObject(&m_objects);
}

void CGenericObjectTreeCtrlByType::AddSelectedToTarget(CGenericObjectTreeCtrlByType& target)
{
    // The selection is copied because adding may change it while it is walked. A selected branch
    // goes over as an array, which means all it holds.
    for (const HTREEITEM item : std::vector<HTREEITEM>(GetSelectedItems()))
        target.AddObject(reinterpret_cast<CGenericObject*>(GetItemData(item)));
}

HTREEITEM CGenericObjectTreeCtrlByType::GetItemByObject(HTREEITEM start, const CGenericObject* object)
{
    if (object == nullptr || GetSafeHwnd() == nullptr) return nullptr;
    // A given start limits the search to that item, the siblings after it and everything below
    // them.
    if (start != nullptr) return SearchItem(start, object);
    // Every item the tree inserts is recorded, and an object is shown once, so the record answers as the full search
    // would; an item that is gone is forgotten.
    const auto known = m_objectItems.find(object);
    if (known == m_objectItems.end()) return nullptr;
    // A handle that is valid may belong to a different item by now, so the item must also still
    // carry this object.
    if (IsHTreeItemValid(known->second) &&
        reinterpret_cast<const CGenericObject*>(GetItemData(known->second)) == object)
        return known->second;
    m_objectItems.erase(known);
    return nullptr;
}

HTREEITEM CGenericObjectTreeCtrlByType::SearchItem(HTREEITEM start, const CGenericObject* object) const
{
    // Goes depth first: an item's descendants come before its next sibling. A null start ends the
    // recursion at items without children.
    for (HTREEITEM item = start; item != nullptr; item = GetNextSiblingItem(item)) {
        if (reinterpret_cast<const CGenericObject*>(GetItemData(item)) == object) return item;
        if (const HTREEITEM below = SearchItem(GetChildItem(item), object); below != nullptr) return below;
    }
    return nullptr;
}

CGenericObjectArray* CGenericObjectTreeCtrlByType::FindBranchForObject(CGenericObject* object)
{
    if (object == nullptr || m_database == nullptr) return nullptr;
    CGenericObjectArray* within = &m_objects;
    if (HasCategories()) {
        CGenericObjectCategory* category = CategoryOf(*object);
        if (category == nullptr) return nullptr;
        // Such a category is itself the branch, but it counts as found only once it has an item.
        // Before that the null sends AddObject to AddBranchForObject, which puts the category on
        // the tree.
        if (!category->RequiresSubBranches()) return GetItemByObject(nullptr, category) != nullptr ? category : nullptr;
        within = category;
    }
    const CString name = BranchName(*object);
    if (name == UnknownClass) return nullptr;
    // Compared by name and not by class, so classes with the same display name share a branch.
    // Check nodes are no arrays and are passed over.
    for (CGenericObject* element : *within)
        if (CGenericObjectArray* branch = element->IsArray();
            branch != nullptr && branch->GetDescription().CompareNoCase(name) == 0)
            return branch;
    return nullptr;
}

CString CGenericObjectTreeCtrlByType::BranchName(const CGenericObject& object) const
{
    // A part of an object (a stair's end) is listed with the kind of object it belongs to.
    if (const auto* proxy = dynamic_cast<const CProxyObjectBase*>(&object)) {
        const CModelObject* owner = proxy->GetProxyRepresentee();
        // An object that names itself as owner must not recurse, or the call would never end.
        if (owner != nullptr && owner != &object) return BranchName(*owner);
    }
    const CSmartTimeClass* smartClass = object.GetSmartTimeClass();
    // The database's name comes first; the class's own name is a fallback for trees with
    // categories, and UnknownClass stands for the rest.
    if (const DatabaseClass* record = m_database != nullptr ? m_database->GetClass(smartClass) : nullptr)
        return record->GetDisplayName();
    // The things a categorised tree offers stand for results, not project objects: their own class names them.
    if (HasCategories() && smartClass != nullptr && !smartClass->GetDisplayName().IsEmpty())
        return smartClass->GetDisplayName();
    return UnknownClass;
}

CGenericObjectArray* CGenericObjectTreeCtrlByType::AddBranchForObject(CGenericObject* object)
{
    if (object == nullptr || GetSafeHwnd() == nullptr) return nullptr;
    const CString name = BranchName(*object);
    const UINT mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;

    CGenericObjectArray* within = &m_objects;
    HTREEITEM parent = TVI_ROOT;
    if (HasCategories()) {
        CGenericObjectCategory* category = CategoryOf(*object);
        if (category == nullptr) return nullptr;
        HTREEITEM categoryItem = GetItemByObject(nullptr, category);
        // A category gets its item with the first object filed under it, so categories without
        // objects stay off the tree.
        if (categoryItem == nullptr) {
            const int image = category->GetLogicalId();
            categoryItem = InsertItem(mask, category->GetDescription(), image, image, 0, 0,
                                      reinterpret_cast<LPARAM>(category), TVI_ROOT, TVI_SORT);
            if (categoryItem == nullptr) return nullptr;
            m_objectItems[category] = categoryItem;
            // SetCategoryIDs has listed the category already, but RemoveAll and the removal of its
            // last object take it out of the root array, so it may have to go back in.
            if (m_objects.Find(category) < 0) m_objects.Add(category);
            if (m_useExclusions) {
                // SetCategoryIDs makes a node for each category while exclusions are on; at()
                // would throw if the two maps ever disagreed.
                CGenericObjectCheckable* node = m_checkNodes.at(category);
                const int nodeImage = node->GetLogicalId();
                m_objectItems[node] = InsertItem(mask, node->GetDescription(), nodeImage, nodeImage, 0, 0,
                                                 reinterpret_cast<LPARAM>(node), categoryItem, TVI_FIRST);
                // The node is put back as well, since RemoveAll empties the category without
                // destroying the node.
                if (category->Find(node) < 0) category->Add(node);
            }
        }
        if (!category->RequiresSubBranches()) return category;
        within = category;
        parent = categoryItem;
    }

    auto* branch = new CGenericObjectSnapShotArray(name);
    const HTREEITEM item = InsertBranch(branch, *within, branch->GetLogicalId(), parent, TVI_SORT);
    // On failure InsertBranch has recorded nothing, so the new array is still this method's to
    // delete.
    if (item == nullptr) {
        delete branch;
        return nullptr;
    }
    // A shortcut by class for BranchItem, which checks it before use.
    m_branchItems[object->GetSmartTimeClass()] = item;
    return branch;
}

HTREEITEM CGenericObjectTreeCtrlByType::InsertObjectItem(CGenericObject* object, const CString& text, HTREEITEM parent,
                                                         HTREEITEM after)
{
    const int image = object->GetLogicalId();
    // State images count from one and zero means no box, hence the plus one: status 0 gives the
    // unchecked image 1, status 1 the checked image 2.
    const UINT state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(object->GetStatus()) + 1);
    const HTREEITEM item =
        InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE, text, image, image, state,
                   TVIS_STATEIMAGEMASK, reinterpret_cast<LPARAM>(object), parent, after);
    if (item != nullptr) m_objectItems[object] = item;
    return item;
}

HTREEITEM CGenericObjectTreeCtrlByType::InsertBranch(CGenericObjectArray* branch, CGenericObjectArray& within,
                                                     int image, HTREEITEM parent, HTREEITEM after)
{
    const HTREEITEM item =
        InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, branch->GetDescription(), image, image, 0,
                   0, reinterpret_cast<LPARAM>(branch), parent, after);
    if (item == nullptr) return nullptr;
    // The array, m_branches and the item record are filled only after the item exists. From then
    // on the tree owns the branch; on null it stays with the caller.
    within.Add(branch);
    m_branches.insert(branch);
    m_objectItems[branch] = item;
    return item;
}

CGenericObjectCategory* CGenericObjectTreeCtrlByType::GetCategoryByName(const CString& name) const
{
    for (const auto& [id, category] : m_categories)
        if (category->GetDescription().CompareNoCase(name) == 0) return category;
    return nullptr;
}

void CGenericObjectTreeCtrlByType::GetCategoryArrays(std::vector<CGenericObjectCategory*>& categories) const
{
    categories.clear();
    for (const auto& [id, category] : m_categories)
        categories.push_back(category);
}

const std::vector<std::uint32_t>* CGenericObjectTreeCtrlByType::GetCategoryIDs() const
{
    // The address of the member itself, so what it points to changes with the next SetCategoryIDs.
    return &m_categoryIds;
}

bool CGenericObjectTreeCtrlByType::IsHTreeItemValid(HTREEITEM item) const
{
    if (item == nullptr || GetSafeHwnd() == nullptr) return false;
    TVITEM probe{};
    probe.hItem = item;
    probe.mask = TVIF_HANDLE;
    // Only the handle is asked for, so the control's answer says no more than whether it knows the
    // item.
    return GetItem(&probe) != FALSE;
}

int CGenericObjectTreeCtrlByType::GetChildCount(HTREEITEM item) const
{
    int count = 0;
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        ++count;
    return count;
}

void CGenericObjectTreeCtrlByType::GetChosenObjects(CGenericObjectArray& objects) const
{
    objects.RemoveAll();
    // A check node is a leaf of its category and is gathered too. Refresh may pass it on, because
    // AddObject turns this tree's check nodes away.
    AppendLeaves(&m_objects, objects);
}

void CGenericObjectTreeCtrlByType::GetSelectedObjects(CGenericObjectArray& objects) const
{
    for (const HTREEITEM item : GetSelectedItems()) {
        auto* data = reinterpret_cast<CGenericObject*>(GetItemData(item));
        if (data == nullptr) continue;
        // Without categories the selected data is appended as it is, so a selected branch comes
        // back as the array it is.
        if (!HasCategories()) {
            objects.Add(data);
            continue;
        }
        HTREEITEM root = item;
        while (GetParentItem(root) != nullptr)
            root = GetParentItem(root);
        auto* rootData = reinterpret_cast<CGenericObject*>(GetItemData(root));
        const CGenericObjectCategory* category = nullptr;
        for (const auto& [id, known] : m_categories)
            if (known == rootData) category = known;
        // An item whose topmost parent is not one of the categories is left out.
        if (category == nullptr) continue;
        // Selections from the same category share one group: two objects of one category and one
        // of another give two groups, holding two and one.
        CGenericObject* group = objects.Find(category->GetDescription());
        if (group == nullptr || group->IsArray() == nullptr) {
            // Made for the caller alone: the tree keeps no pointer to the group, so it falls to
            // the caller to delete it. The objects inside are those the tree shows.
            group = new CGenericObjectCategory(category->GetDescription(), category->GetEntityAttributeID());
            objects.Add(group);
        }
        group->IsArray()->Add(data);
    }
}

CGenericObjectArray& CGenericObjectTreeCtrlByType::GetArray()
{
    return m_objects;
}

void CGenericObjectTreeCtrlByType::RemoveObject(CGenericObject* object)
{
    if (object == nullptr || IsCheckNode(object)) return;
    const HTREEITEM item = GetItemByObject(nullptr, object);
    if (item == nullptr) return;
    // Removing a branch means removing its objects; the branch itself goes with the last of them.
    if (CGenericObjectArray* array = object->IsArray(); array != nullptr) {
        // The order matters: element 0 goes last, and the index is then -1, so an array freed with
        // its last object is not read again. The upper bound is tested because one removal can
        // take two elements, as when a category loses its last object and then its check node.
        for (INT_PTR index = array->GetSize() - 1; index >= 0 && index < array->GetSize(); --index)
            RemoveObject(array->ElementAt(index));
        return;
    }

    // Read before the item is deleted, since a deleted item has no parent to ask for.
    const HTREEITEM parent = GetParentItem(item);
    CGenericObjectCategory* category = nullptr;
    HTREEITEM categoryItem = nullptr;
    // The category is the parent's parent where class branches stand between, otherwise the parent
    // itself.
    if (HasCategories() && (category = CategoryOf(*object)) != nullptr)
        categoryItem = category->RequiresSubBranches() ? GetParentItem(parent) : parent;

    DeleteObjectItem(item);
    CGenericObjectArray* branch = FindBranchForObject(object);
    // An override that inserted the object also cleans up after it, including the branch; the
    // steps below are only for the tree's own insertion.
    if (const auto found = m_branchOverrides.find(object->GetSmartTimeClass()); found != m_branchOverrides.end()) {
        found->second->RemoveObject(object, this, branch);
        return;
    }
    // The object sits in the array of its parent item; only an object placed elsewhere needs the whole walk.
    auto* parentArray = parent != nullptr ? reinterpret_cast<CGenericObject*>(GetItemData(parent)) : nullptr;
    if (parentArray == nullptr || parentArray->IsArray() == nullptr || !parentArray->IsArray()->Remove(object))
        m_objects.RecurseRemove(object);

    // The category is excluded here because it is not a branch to free; it has its own steps
    // below.
    if (parent != nullptr && parent != categoryItem && GetChildItem(parent) == nullptr) {
        if (branch != nullptr) {
            PruneBranch(branch, parent);
        } else {
            DeleteObjectItem(parent);
        }
        // Forgotten together with the item, so the next object of the class does not start from a
        // deleted one.
        m_branchItems.erase(object->GetSmartTimeClass());
    }
    if (categoryItem == nullptr) return;
    const HTREEITEM first = GetChildItem(categoryItem);
    if (first != nullptr && GetNextSiblingItem(first) == nullptr &&
        IsCheckNode(reinterpret_cast<const CGenericObject*>(GetItemData(first)))) {
        // A check node alone does not keep a category on the tree. It leaves the category and
        // loses its item but is not destroyed: m_checkNodes still holds it, with its state, for
        // the next object.
        category->Remove(reinterpret_cast<const CGenericObject*>(GetItemData(first)));
        DeleteObjectItem(first);
    }
    if (GetChildItem(categoryItem) == nullptr) {
        // Leaves the root array only; m_categories keeps the category, and AddBranchForObject
        // lists it again when an object needs it.
        m_objects.Remove(category);
        DeleteObjectItem(categoryItem);
    }
}

void CGenericObjectTreeCtrlByType::RemoveObjects(CGenericObjectArray* objects)
{
    if (objects == nullptr) return;
    // Takes an array that has no item of its own, such as a dragged selection, which RemoveObject
    // would ignore.
    for (INT_PTR index = objects->GetSize() - 1; index >= 0; --index) {
        // If the array is one of the tree's own, a removal may have shortened it by more than one
        // element.
        if (index >= objects->GetSize()) continue;
        CGenericObject* element = objects->ElementAt(index);
        if (element->IsArray() != nullptr)
            RemoveObjects(element->IsArray());
        else
            RemoveObject(element);
    }
}

void CGenericObjectTreeCtrlByType::RemoveSelected()
{
    // The objects are noted before the first removal, since removing one can delete the items of
    // others and change the selection.
    std::vector<CGenericObject*> doomed;
    for (const HTREEITEM item : GetSelectedItems())
        doomed.push_back(reinterpret_cast<CGenericObject*>(GetItemData(item)));
    // A branch selected together with its contents may be freed before its turn. RemoveObject only
    // compares the pointer until the item record answers, and a pruned branch is no longer
    // recorded.
    for (CGenericObject* object : doomed)
        RemoveObject(object);
}

void CGenericObjectTreeCtrlByType::RemoveAll()
{
    // The items go first, because they point to the branches freed below.
    if (GetSafeHwnd() != nullptr) DeleteAllItems();
    for (CGenericObject* element : std::vector<CGenericObject*>(m_objects.begin(), m_objects.end())) {
        if (IsBranch(element)) {
            ReleaseBranch(element->IsArray());
            continue;
        }
        // What is left among the arrays are categories. They are emptied but not deleted, so the
        // same categories serve the objects added next.
        CGenericObjectArray* category = element->IsArray();
        if (category == nullptr) continue;
        for (CGenericObject* inner : std::vector<CGenericObject*>(category->begin(), category->end()))
            if (IsBranch(inner)) ReleaseBranch(inner->IsArray());
        category->RemoveAll();
    }
    m_objects.RemoveAll();
    m_branchItems.clear();
    m_objectItems.clear();
}

void CGenericObjectTreeCtrlByType::Refresh()
{
    // Emptying the tree empties its arrays too, so the objects are taken first.
    CGenericObjectArray shown;
    GetChosenObjects(shown);
    RemoveAll();
    // Each object looks for its branch afresh, so settings that changed since it was added now
    // apply to it.
    AddObjects(&shown);
}

void CGenericObjectTreeCtrlByType::SetCategoryIDs(const std::vector<std::uint32_t>* ids, bool useExclusions)
{
    DeleteCategories();
    if (ids == nullptr) return;
    // Set after DeleteCategories, which switches exclusions off.
    m_useExclusions = useExclusions;
    if (m_dataProviderManager == nullptr) return;
    const EntityAttributeDefinition& definition = m_dataProviderManager->GetEntityAttributeDefinition();
    for (const std::uint32_t id : *ids) {
        const EntityAttributeDefinition::Attribute attribute = definition.GetAttribute(id);
        // Ids without an attribute and ids given twice are skipped, so a list of 5, 5 and an
        // unknown 9 makes one category.
        if (attribute == nullptr || m_categories.count(id) != 0) continue;
        auto* category = new CGenericObjectCategory(CString(attribute->GetDisplayName().c_str()), id);
        m_categoryIds.push_back(id);
        m_categories[id] = category;
        m_objects.Add(category);
        if (useExclusions) {
            auto* node = new CGenericObjectCheckable(CheckNodeExcluded, CheckNodeIncluded, CheckNodeIndeterminate,
                                                     CGenericObjectCheckable::e_excluded);
            // The map owns the node and the category merely lists it, so the node is deleted
            // through the map only.
            m_checkNodes[category] = node;
            category->Add(node);
        }
    }
}

void CGenericObjectTreeCtrlByType::SetCategoryExclusion(std::uint32_t id, bool exclude, bool redraw)
{
    if (!m_useExclusions) return;
    const auto category = m_categories.find(id);
    if (category == m_categories.end()) return;
    CGenericObjectCheckable* node = m_checkNodes.at(category->second);
    node->SetCheck(exclude ? CGenericObjectCheckable::e_excluded : CGenericObjectCheckable::e_included);
    if (GetSafeHwnd() == nullptr) return;
    // A category not on the tree has no item for its node; the node keeps the new state and shows
    // it when AddBranchForObject inserts it.
    if (const HTREEITEM item = GetItemByObject(nullptr, node); item != nullptr) {
        SetItemText(item, node->GetDescription());
        SetItemImage(item, node->GetLogicalId(), node->GetLogicalId());
    }
    if (redraw) {
        Invalidate();
        UpdateWindow();
    }
}

bool CGenericObjectTreeCtrlByType::IsCategoryExcluded(std::uint32_t id) const
{
    if (!m_useExclusions) return false;
    const auto category = m_categories.find(id);
    return category != m_categories.end() &&
           m_checkNodes.at(category->second)->GetCheck() == CGenericObjectCheckable::e_excluded;
}

// The TreeInterface_ methods are what a branch override calls back on, having been handed the tree
// by AddObject and RemoveObject.
HTREEITEM CGenericObjectTreeCtrlByType::TreeInterface_AddObjectToParent(CGenericObject* object,
                                                                        CGenericObjectArray* branch)
{
    return AddObjectToParent(object, branch);
}

int CGenericObjectTreeCtrlByType::TreeInterface_DeleteItem(HTREEITEM item)
{
    if (item == nullptr || GetSafeHwnd() == nullptr) return FALSE;
    // An override deletes a branch's item just before it destroys the branch.
    m_branches.erase(reinterpret_cast<const CGenericObject*>(GetItemData(item)));
    // Classes with the same display name can hold the same item here, so the whole map is searched
    // and not just one class.
    for (auto cached = m_branchItems.begin(); cached != m_branchItems.end();)
        cached = cached->second == item ? m_branchItems.erase(cached) : std::next(cached);
    return DeleteItem(item);
}

HTREEITEM CGenericObjectTreeCtrlByType::TreeInterface_RemoveObject(CGenericObject* object)
{
    const HTREEITEM item = GetItemByObject(nullptr, object);
    if (item == nullptr) return nullptr;
    DeleteObjectItem(item);
    m_objects.RecurseRemove(object);
    // The item is deleted by now; the handle only tells the caller that the object was on the
    // tree.
    return item;
}

HTREEITEM CGenericObjectTreeCtrlByType::TreeInterface_UpdateObject(CGenericObject*)
{
    return nullptr;
}

CGenericObjectArray& CGenericObjectTreeCtrlByType::TreeInterface_GetDataArray()
{
    return m_objects;
}

const CGenericObjectArray& CGenericObjectTreeCtrlByType::TreeInterface_GetDataArray() const
{
    return m_objects;
}

HTREEITEM CGenericObjectTreeCtrlByType::TreeInterface_GetItemByObject(HTREEITEM start, const CGenericObject* object)
{
    return GetItemByObject(start, object);
}

int CGenericObjectTreeCtrlByType::TreeInterface_SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    return SetItemState(item, state, mask);
}

void CGenericObjectTreeCtrlByType::SetParentCheck(HTREEITEM item)
{
    // Goes up one level only, so a caller with deeper trees calls again with the parent.
    const HTREEITEM parent = item != nullptr ? GetParentItem(item) : nullptr;
    if (parent == nullptr) return;
    // Only children showing a plain check or a plain empty box decide; a mixed child, or one without a box,
    // leaves the parent mixed rather than passing for checked.
    bool allChecked = true;
    bool allUnchecked = true;
    bool any = false;
    for (HTREEITEM child = GetChildItem(parent); child != nullptr; child = GetNextSiblingItem(child)) {
        any = true;
        const UINT image = StateImageOf(GetItemState(child, TVIS_STATEIMAGEMASK));
        allChecked = allChecked && image == CheckedImage;
        allUnchecked = allUnchecked && image == UncheckedImage;
    }
    // Two checked children give a checked parent, a checked and an unchecked one give a mixed
    // parent. Without children both flags are still true, so that case is tested first and gives
    // mixed.
    const UINT image = !any ? MixedImage : allChecked ? CheckedImage : allUnchecked ? UncheckedImage : MixedImage;
    SetItemState(parent, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
}

void CGenericObjectTreeCtrlByType::OnKeydown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<const NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE) return;
    if (!m_allowDelete) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    CGenericObjectArray doomed;
    for (const HTREEITEM item : GetSelectedItems())
        if (auto* data = reinterpret_cast<CGenericObject*>(GetItemData(item)); data != nullptr) doomed.Add(data);
    CWnd* parent = GetParent();
    // The parent decides: a non-zero answer lets the deletion go ahead, and without a parent
    // nothing is deleted. The array is a local, so the receiver must not keep its address.
    const LRESULT answer = parent != nullptr ? parent->SendMessage(KivoraUIMessages::g_deleteRequest,
                                                                   reinterpret_cast<WPARAM>(GetSafeHwnd()),
                                                                   reinterpret_cast<LPARAM>(&doomed))
                                             : 0;
    if (answer != 0)
        RemoveSelected();
    else
        MessageBeep(MB_ICONEXCLAMATION);
}

void CGenericObjectTreeCtrlByType::OnBegindrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A member and not a local, because BeginDragDrop is given its address and a local would be
    // gone after this handler.
    m_dragSelection.RemoveAll();
    for (const HTREEITEM item : GetSelectedItems())
        AppendLeaves(reinterpret_cast<const CGenericObject*>(GetItemData(item)), m_dragSelection);
    // Check nodes were gathered as leaves of their categories but belong to this tree, so they
    // must not travel to another.
    if (m_useExclusions)
        for (const auto& [category, node] : m_checkNodes)
            m_dragSelection.Remove(node);
    auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    // The manager is shared, so target classes left from an earlier drag are cleared before this
    // tree names its own.
    manager.ResetDropTargetClasses();
    manager.AddValidDropTargetClass(RUNTIME_CLASS(CGenericObjectTreeCtrlByType));
    m_dragDrop.BeginDragDrop(this, &m_dragSelection);
}

LRESULT CGenericObjectTreeCtrlByType::OnDragArrayAvailable(WPARAM wParam, LPARAM lParam)
{
    const auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    // A drop on the tree it came from changes nothing: it is not added again here, and
    // OnDropComplete makes the same test so that it is not removed either.
    if (manager.GetDragSource() == manager.GetDropTarget()) return 1;
    // Both an array and a single object are taken; AddObject tells them apart.
    AddObject(reinterpret_cast<CGenericObject*>(lParam));
    if (CWnd* parent = GetParent(); parent != nullptr)
        parent->SendMessage(KivoraUIMessages::g_dragArrayAvailable, wParam, lParam);
    return 1;
}

LRESULT CGenericObjectTreeCtrlByType::OnDropComplete(WPARAM wParam, LPARAM lParam)
{
    const auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    if (manager.GetDragSource() == manager.GetDropTarget()) return 1;
    if (auto* dragged = reinterpret_cast<CGenericObject*>(lParam); dragged != nullptr) {
        // The dragged array has no item on this tree, so its elements are removed one by one
        // instead of the array.
        if (dragged->IsArray() != nullptr)
            RemoveObjects(dragged->IsArray());
        else
            RemoveObject(dragged);
    }
    if (CWnd* parent = GetParent(); parent != nullptr)
        parent->SendMessage(KivoraUIMessages::g_dropComplete, wParam, lParam);
    return 1;
}

CGenericObjectCategory* CGenericObjectTreeCtrlByType::CategoryOf(const CGenericObject& object) const
{
    // A category belongs to itself, whatever classification it reports.
    for (const auto& [id, category] : m_categories)
        if (category == &object) return category;
    const auto found = m_categories.find(object.GetAttributeCategoryClassification());
    // Classification 0 counts as none, even if the map had an entry for it.
    return found != m_categories.end() && object.GetAttributeCategoryClassification() != 0 ? found->second : nullptr;
}

HTREEITEM CGenericObjectTreeCtrlByType::BranchItem(const CSmartTimeClass* objectClass, CGenericObjectArray* branch)
{
    if (const auto cached = m_branchItems.find(objectClass); cached != m_branchItems.end()) {
        // The shortcut holds only while its item still shows this very branch; with time or
        // category branches a class can have several.
        if (IsHTreeItemValid(cached->second) &&
            reinterpret_cast<const CGenericObject*>(GetItemData(cached->second)) == branch)
            return cached->second;
    }
    const HTREEITEM item = GetItemByObject(nullptr, branch);
    if (item != nullptr) m_branchItems[objectClass] = item;
    return item;
}

void CGenericObjectTreeCtrlByType::DeleteObjectItem(HTREEITEM item)
{
    // The object is read from the item before the item goes, since afterwards nothing leads from
    // one to the other.
    if (const auto* data = reinterpret_cast<const CGenericObject*>(GetItemData(item)); data != nullptr)
        m_objectItems.erase(data);
    TreeInterface_DeleteItem(item);
}

void CGenericObjectTreeCtrlByType::PruneBranch(CGenericObjectArray* branch, HTREEITEM item)
{
    // Asked first, because DeleteObjectItem strikes the branch off m_branches and the tree could
    // then no longer tell that it has to free it.
    const bool made = IsBranch(branch);
    m_objects.RecurseRemove(branch);
    if (item != nullptr) DeleteObjectItem(item);
    // An array the tree did not record as its own is taken off the tree but left alive.
    if (made) ReleaseBranch(branch);
}

void CGenericObjectTreeCtrlByType::DeleteCategories()
{
    // No items are deleted here, so a tree that shows categories has to be emptied with RemoveAll
    // beforehand; its items would otherwise point to deleted arrays.
    for (auto& [id, category] : m_categories) {
        m_objects.Remove(category);
        for (CGenericObject* inner : std::vector<CGenericObject*>(category->begin(), category->end()))
            if (IsBranch(inner)) ReleaseBranch(inner->IsArray());
        category->RemoveAll();
        delete category;
    }
    // The nodes are deleted after the categories that listed them have let go of their pointers.
    for (auto& [category, node] : m_checkNodes)
        delete node;
    m_categories.clear();
    m_checkNodes.clear();
    m_categoryIds.clear();
    m_useExclusions = false;
}

bool CGenericObjectTreeCtrlByType::IsCheckNode(const CGenericObject* object) const
{
    // Compares addresses and does not read the object, so item data can be passed in as it comes,
    // null included.
    for (const auto& [category, node] : m_checkNodes)
        if (node == object) return true;
    return false;
}

void CGenericObjectTreeCtrlByType::AppendLeaves(const CGenericObject* object, CGenericObjectArray& leaves)
{
    if (object == nullptr) return;
    const CGenericObjectArray* array = object->IsArray();
    if (array == nullptr) {
        // The arrays hold non-const pointers, hence the cast; the object is not changed here.
        leaves.Add(const_cast<CGenericObject*>(object));
        return;
    }
    for (const CGenericObject* element : *array)
        AppendLeaves(element, leaves);
}

void CGenericObjectTreeCtrlByType::ReleaseBranch(CGenericObjectArray* branch)
{
    // Nested branches are freed before the one that lists them; elements that are not branches are
    // left to their owners.
    for (CGenericObject* element : std::vector<CGenericObject*>(branch->begin(), branch->end()))
        if (IsBranch(element)) ReleaseBranch(element->IsArray());
    // Struck off before the array is deleted, or an object created later at the same address would
    // pass for a branch.
    m_branches.erase(branch);
    branch->RemoveAll();
    delete branch;
}

bool CGenericObjectTreeCtrlByType::IsBranch(const CGenericObject* element) const
{
    // Tells arrays the tree made or took over from categories and from arrays that belong to
    // callers; only the former may be deleted as branches.
    return m_branches.count(element) != 0;
}
