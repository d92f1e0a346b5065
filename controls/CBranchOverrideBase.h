#pragma once
// Takes over where an object tree shows the objects of a class below their class branch.

#include "platform/mfc/CString.h"

class CBranchOverrideTreeCtrlInterface;
class CDatabaseObject;
class CGenericObject;
class CGenericObjectArray;

class CBranchOverrideBase
{
public:
    virtual ~CBranchOverrideBase() = default;

    // The branch the tree should expand and update the check of; null when nothing was placed.
    virtual CGenericObjectArray* AddObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                           CGenericObjectArray* classBranch) = 0;
    // Called after the tree deleted the object's item: takes the object out and prunes the branches left empty.
    virtual int RemoveObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                             CGenericObjectArray* classBranch) = 0;
    virtual void UpdateObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                              CGenericObjectArray* classBranch) = 0;

    // The first array among the parent's elements with the name, ignoring case; null when there is none. This and
    // the next serve the graph tree too, which files graphs under the same application branches.
    static CGenericObjectArray* FindChildBranch(const CGenericObjectArray& parent, const CString& name);
    // The object's application branch under the parent, made when asked to; null for a missing parent or object.
    static CGenericObjectArray* FindCreateApplicationBranchOf(CBranchOverrideTreeCtrlInterface& tree,
                                                              CGenericObjectArray* parent,
                                                              const CDatabaseObject* object, bool create);

protected:
    // Takes the branch out of the tree's arrays, deletes its item and destroys the array (never the objects it
    // still lists); true when the branch had an item.
    static bool DestroyBranch(CBranchOverrideTreeCtrlInterface& tree, CGenericObjectArray* branch);
};
