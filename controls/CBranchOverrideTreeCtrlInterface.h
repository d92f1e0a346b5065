#pragma once
// What a branch override may do to the tree it places objects in: every edit goes through here.

#include "platform/win/WinTreeView.h"

class CGenericObject;
class CGenericObjectArray;

class CBranchOverrideTreeCtrlInterface
{
public:
    virtual ~CBranchOverrideTreeCtrlInterface() = default;

    virtual HTREEITEM TreeInterface_AddObjectToParent(CGenericObject* object, CGenericObjectArray* branch) = 0;
    virtual int TreeInterface_DeleteItem(HTREEITEM item) = 0;
    // The item the object had; it is gone when this returns.
    virtual HTREEITEM TreeInterface_RemoveObject(CGenericObject* object) = 0;
    virtual HTREEITEM TreeInterface_UpdateObject(CGenericObject* object) = 0;
    virtual CGenericObjectArray& TreeInterface_GetDataArray() = 0;
    virtual const CGenericObjectArray& TreeInterface_GetDataArray() const = 0;
    virtual HTREEITEM TreeInterface_GetItemByObject(HTREEITEM start, const CGenericObject* object) = 0;
    virtual int TreeInterface_SetItemState(HTREEITEM item, UINT state, UINT mask) = 0;
};
