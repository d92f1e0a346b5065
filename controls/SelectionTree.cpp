/*
 * Sets up and fills an object tree in two stages, and reads objects back from the pointers stored
 * as item data.
 */
#include "controls/SelectionTree.h"

#include "controls/CGenericObjectTreeCtrlByType.h"

namespace SelectionTree {

void Prepare(CGenericObjectTreeCtrlByType& tree, CProjectDatabase* database, bool autoExpand)
{
    tree.SetDatabase(database);
    tree.AllowDelete(false);
    tree.AllowDropInsert(false);
    // Single select would keep only the last object added.
    tree.SetSingleSelect(false);
    tree.SetAutoExpand(autoExpand);
}

void Fill(CGenericObjectTreeCtrlByType& tree, bool multiSelect, DWORD styles, CGenericObjectArray* objects)
{
    tree.EnableAutoCheck(false);
    tree.ModifyStyle(0, styles);
    tree.Initialise(multiSelect);
    tree.AddObjects(objects);
    // Clearing the caret last makes FocusedObject return null until an item is picked.
    tree.SelectItem(nullptr);
}

CGenericObject* FocusedObject(const CTreeCtrl& tree)
{
    const HTREEITEM item = tree.GetSelectedItem();
    return item != nullptr ? ObjectOf(tree, item) : nullptr;
}

CGenericObject* ObjectOf(const CTreeCtrl& tree, HTREEITEM item)
{
    // The cast holds only for items whose data is an object pointer or zero.
    return reinterpret_cast<CGenericObject*>(tree.GetItemData(item));
}

} // namespace SelectionTree
