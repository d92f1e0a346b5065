/*
 * Shared helpers for finding, making and destroying the branches between a class branch and its
 * objects. A branch is recognised by its description alone, so making one starts with a search for
 * its name, which keeps a second of the same name from appearing under a parent.
 */
#include "controls/CBranchOverrideBase.h"

#include "controls/CBranchOverrideTreeCtrlInterface.h"
#include "controls/CTreeCtrlApplicationBranchAnalyser.h"
#include "controls/CTreeCtrlApplicationBranchModelBuilder.h"

#include "platform/kivora/CDatabaseObject.h"

CGenericObjectArray* CBranchOverrideBase::FindChildBranch(const CGenericObjectArray& parent, const CString& name)
{
    // IsArray gives the element as an array or null, so plain objects are passed over. Only direct
    // children are looked at, not deeper levels.
    for (CGenericObject* element : parent)
        if (CGenericObjectArray* branch = element->IsArray();
            branch != nullptr && branch->GetDescription().CompareNoCase(name) == 0)
            return branch;
    return nullptr;
}

CGenericObjectArray* CBranchOverrideBase::FindCreateApplicationBranchOf(CBranchOverrideTreeCtrlInterface& tree,
                                                                        CGenericObjectArray* parent,
                                                                        const CDatabaseObject* object, bool create)
{
    if (parent == nullptr || object == nullptr) return nullptr;
    const bool modelBuilder = object->IsModelBuilderObject();
    const CString name = modelBuilder ? CTreeCtrlApplicationBranchModelBuilder::BranchName
                                      : CTreeCtrlApplicationBranchAnalyser::BranchName;
    if (CGenericObjectArray* found = FindChildBranch(*parent, name); found != nullptr) return found;
    if (!create) return nullptr;
    // The cast gives both arms of the choice a common pointer type; the two branch classes have
    // none by themselves.
    CGenericObjectArray* branch = modelBuilder
                                      ? static_cast<CGenericObjectArray*>(new CTreeCtrlApplicationBranchModelBuilder)
                                      : new CTreeCtrlApplicationBranchAnalyser;
    tree.TreeInterface_AddObjectToParent(branch, parent);
    return branch;
}

bool CBranchOverrideBase::DestroyBranch(CBranchOverrideTreeCtrlInterface& tree, CGenericObjectArray* branch)
{
    // The item is looked up while the branch is still in the tree's arrays. The branch then leaves
    // those arrays before the delete, so none of them keeps a pointer to freed memory.
    const HTREEITEM item = tree.TreeInterface_GetItemByObject(nullptr, branch);
    tree.TreeInterface_GetDataArray().RecurseRemove(branch);
    if (item != nullptr) tree.TreeInterface_DeleteItem(item);
    // Emptied first, so the array's destructor finds no objects to deal with.
    branch->RemoveAll();
    delete branch;
    return item != nullptr;
}
