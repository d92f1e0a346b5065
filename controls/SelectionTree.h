#pragma once
// The object tree the object-selection dialogs pick from: it shows the caller's objects grouped by class, never
// deletes, takes no drops and checks nothing by itself; the dialogs read the answer from its focused or selected
// items.

#include "platform/win/WinTreeView.h"
#include "platform/win/WinTypes.h"

class CGenericObject;
class CGenericObjectArray;
class CGenericObjectTreeCtrlByType;
class CProjectDatabase;
class CTreeCtrl;

namespace SelectionTree {

// Before the window exists.
void Prepare(CGenericObjectTreeCtrlByType& tree, CProjectDatabase* database, bool autoExpand);
// Once the window exists: the styles added, the objects shown, no item selected.
void Fill(CGenericObjectTreeCtrlByType& tree, bool multiSelect, DWORD styles, CGenericObjectArray* objects);
// The data of the item with the caret; null without one.
CGenericObject* FocusedObject(const CTreeCtrl& tree);
// The object the item shows; null for an item without data.
CGenericObject* ObjectOf(const CTreeCtrl& tree, HTREEITEM item);

} // namespace SelectionTree
