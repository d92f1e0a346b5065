/*
 * Places an object directly under its class branch or, with application branches, one level
 * deeper, and undoes this on removal. Both directions choose the branch through
 * FindCreateApplicationBranch, which makes a missing one only when adding. Removal then prunes the
 * application branch before the class branch, because the class branch becomes empty only when its
 * last child is gone.
 */
#include "controls/CBranchOverrideNonConditionalObject.h"

#include "controls/CBranchOverrideTreeCtrlInterface.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/pellix/CGenericObjectArray.h"

CBranchOverrideNonConditionalObject::CBranchOverrideNonConditionalObject(CProjectDatabase* database,
                                                                         bool useApplicationBranches)
    : m_database(database), m_useApplicationBranches(useApplicationBranches)
{
}

CBranchOverrideNonConditionalObject::~CBranchOverrideNonConditionalObject() = default;

CGenericObjectArray* CBranchOverrideNonConditionalObject::AddObject(CGenericObject* object,
                                                                    CBranchOverrideTreeCtrlInterface* tree,
                                                                    CGenericObjectArray* classBranch)
{
    if (object == nullptr || tree == nullptr || classBranch == nullptr) return nullptr;
    CGenericObjectArray* branch =
        m_useApplicationBranches ? FindCreateApplicationBranch(tree, classBranch, object, true) : classBranch;
    // With application branches, an object that is not a CDatabaseObject ends here and is not
    // shown; without them the type is not looked at.
    if (branch == nullptr) return nullptr;
    tree->TreeInterface_AddObjectToParent(object, branch);
    return branch;
}

int CBranchOverrideNonConditionalObject::RemoveObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                                      CGenericObjectArray* classBranch)
{
    if (object == nullptr || tree == nullptr || classBranch == nullptr) return 0;
    int count = 0;
    // Removing passes false, so a search for an absent object does not leave a new branch behind.
    CGenericObjectArray* branch =
        m_useApplicationBranches ? FindCreateApplicationBranch(tree, classBranch, object, false) : classBranch;
    if (branch != nullptr) {
        branch->Remove(object);
        const bool itemFound = tree->TreeInterface_RemoveObject(object) != nullptr;
        if (itemFound) count = 1;
        // Unlike before, the emptied application branch is destroyed, not only detached and left behind.
        if (branch != classBranch && branch->GetSize() == 0 && DestroyBranch(*tree, branch)) count = itemFound ? 2 : 1;
    }
    // Together with the class branch's item the last object of a class gives 3. The class branch
    // is deleted even when it had no item, so the caller's pointer may be dead after this call.
    if (classBranch->GetSize() == 0 && DestroyBranch(*tree, classBranch)) ++count;
    return count;
}

void CBranchOverrideNonConditionalObject::UpdateObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                                       CGenericObjectArray*)
{
    if (tree != nullptr) tree->TreeInterface_UpdateObject(object);
}

CGenericObjectArray* CBranchOverrideNonConditionalObject::FindCreateApplicationBranch(
    CBranchOverrideTreeCtrlInterface* tree, CGenericObjectArray* parent, CGenericObject* object, bool create)
{
    // The cast also turns a null object into null, so one test covers a missing object and one of
    // another type.
    const auto* databaseObject = dynamic_cast<const CDatabaseObject*>(object);
    if (tree == nullptr || databaseObject == nullptr) return nullptr;
    return FindCreateApplicationBranchOf(*tree, parent, databaseObject, create);
}
