/*
 * Runs a list view in which each item carries its object's pointer as item data, with no second
 * array to keep in step. Lookup, removal, selection and the arrays handed out go through that
 * pointer by way of IndexOf and ObjectAt. When objects are dragged from one list to another, the
 * target first adds what it lacks in OnDragArrayAvailable, then the source removes what left in
 * OnDropComplete. Initialise comes first, since it provides the column, the pictures and the drop
 * registration.
 */
#include "platform/quendra/CGenericObjectListCtrl.h"

#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/quendra/CGenericDragDropWindowManager.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/win/WinInput.h"

IMPLEMENT_DYNAMIC(CGenericObjectListCtrl, CListCtrl)

namespace {

constexpr int PictureWidth = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

// Registered message numbers are known only at run time, so the message map reads them from these
// variables.
const UINT g_dragArrayAvailable = GenericObjectMessages::DragArrayAvailable();
const UINT g_dropComplete = GenericObjectMessages::DropComplete();

} // namespace

BEGIN_MESSAGE_MAP(CGenericObjectListCtrl, CListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_BEGINDRAG, &CGenericObjectListCtrl::OnBeginDrag)
ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDIT, &CGenericObjectListCtrl::OnEndLabelEdit)
ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, &CGenericObjectListCtrl::OnKeyDown)
ON_REGISTERED_MESSAGE(g_dragArrayAvailable, &CGenericObjectListCtrl::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(g_dropComplete, &CGenericObjectListCtrl::OnDropComplete)
END_MESSAGE_MAP()

CGenericObjectListCtrl::CGenericObjectListCtrl() = default;

BOOL CGenericObjectListCtrl::Initialise(UINT bitmapId)
{
    DeleteAllItems();
    // A report without a column shows nothing; the one column spans the list.
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH;
    // A column already there is kept with its width, so calling Initialise again adds no second
    // one.
    if (!GetColumn(0, &column)) {
        CRect client;
        GetClientRect(&client);
        InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    }
    m_images.DeleteImageList();
    m_pictures = m_images.Create(bitmapId, PictureWidth, 0, Transparent) != FALSE;
    SetImageList(m_pictures ? &m_images : nullptr, LVSIL_SMALL);
    SetAllowDrop(true);
    // A missing bitmap does not make this fail: the result is that of the drop registration alone.
    return m_dragDrop.RegisterDropTarget(this);
}

// Duplicates are not checked here: an object added twice gets two items, and IndexOf finds just
// the first.
int CGenericObjectListCtrl::AddObject(CGenericObject* object, BOOL select)
{
    if (object == nullptr) return -1;
    const CString name = object->GetDescription();
    const UINT mask = LVIF_TEXT | LVIF_PARAM | (m_pictures ? LVIF_IMAGE : 0u);
    const int index =
        InsertItem(mask, GetItemCount(), name, 0, 0, object->GetLogicalId(), reinterpret_cast<LPARAM>(object));
    if (index >= 0 && select) SelectByObject(object);
    return index;
}

BOOL CGenericObjectListCtrl::RemoveObject(const CGenericObject* object)
{
    const int index = IndexOf(object);
    return index >= 0 && DeleteItem(index);
}

BOOL CGenericObjectListCtrl::SelectByObject(const CGenericObject* object)
{
    const int index = IndexOf(object);
    if (index < 0) return FALSE;
    // Index -1 applies the change to all items, clearing the old selection before the one item is
    // marked.
    SetItemState(-1, 0, LVIS_SELECTED);
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The mark is where a later Shift+click range starts, so it has to follow the new selection.
    SetSelectionMark(index);
    EnsureVisible(index, FALSE);
    return TRUE;
}

CEdit* CGenericObjectListCtrl::EditName()
{
    const int selected = GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0) return nullptr;
    // EditLabel needs the list to have the focus.
    SetFocus();
    return EditLabel(selected);
}

BOOL CGenericObjectListCtrl::SetNewNameForObject(const CGenericObject* object, const CString& name)
{
    const int index = IndexOf(object);
    return index >= 0 && SetItemText(index, 0, name);
}

void CGenericObjectListCtrl::Refresh()
{
    for (int index = 0; index < GetItemCount(); ++index) {
        const CGenericObject* object = ObjectAt(index);
        SetItem(index, 0, LVIF_TEXT | (m_pictures ? LVIF_IMAGE : 0u), object->GetDescription(), object->GetLogicalId(),
                0, 0, 0);
    }
}

CGenericObjectArray CGenericObjectListCtrl::GetListedObjects() const
{
    CGenericObjectArray listed;
    for (int index = 0; index < GetItemCount(); ++index)
        listed.Add(ObjectAt(index));
    return listed;
}

CGenericObjectArray CGenericObjectListCtrl::GetSelectedObjects() const
{
    CGenericObjectArray selected;
    for (int index = GetNextItem(-1, LVNI_SELECTED); index >= 0; index = GetNextItem(index, LVNI_SELECTED))
        selected.Add(ObjectAt(index));
    return selected;
}

void CGenericObjectListCtrl::AllowDelete(bool allow)
{
    m_allowDelete = allow;
}

BOOL CGenericObjectListCtrl::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_dragged = GetSelectedObjects();
    if (m_dragged.GetSize() == 0) return FALSE;
    // The classes a tree's drag allowed were for that drag: any window that takes the objects may take these.
    CGenericDragDropWindowManager::GetDragDropWindowManager().ResetDropTargetClasses();
    // The drag is given the array's address, so the array is a member that outlives this handler.
    m_dragDrop.BeginDragDrop(this, &m_dragged);
    return FALSE;
}

BOOL CGenericObjectListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    // Null text means the user cancelled the edit; the object keeps its name.
    if (info->item.pszText == nullptr) return FALSE;
    ObjectAt(info->item.iItem)->SetDescription(info->item.pszText);
    // With *pResult at 0 the list view does not keep the edited text itself, so the item is given
    // it here.
    SetItemText(info->item.iItem, 0, info->item.pszText);
    return FALSE;
}

BOOL CGenericObjectListCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE || !m_allowDelete) return FALSE;
    CGenericObjectArray doomed = GetSelectedObjects();
    if (doomed.GetSize() == 0 || GetParent() == nullptr) return FALSE;
    // A nonzero answer lets the items go, zero keeps them. SendMessage waits for the parent, so
    // the local array is still alive while the parent reads it. An object whose item the parent
    // has already taken out is simply not found.
    if (GetParent()->SendMessage(GenericObjectMessages::DeleteRequest(), reinterpret_cast<WPARAM>(GetSafeHwnd()),
                                 reinterpret_cast<LPARAM>(&doomed)) != 0)
        for (const CGenericObject* object : doomed)
            RemoveObject(object);
    return FALSE;
}

LRESULT CGenericObjectListCtrl::OnDragArrayAvailable(WPARAM wParam, LPARAM lParam)
{
    const auto* dropped = reinterpret_cast<const CGenericObjectArray*>(lParam);
    // Dropping [A, B] on a list that holds A adds an item for B alone, and dropping a list's own
    // selection back on it adds nothing.
    for (CGenericObject* object : *dropped)
        if (IndexOf(object) < 0) AddObject(object);
    if (m_notifyParentOfDrops && GetParent() != nullptr) GetParent()->SendMessage(g_dragArrayAvailable, wParam, lParam);
    return 1;
}

LRESULT CGenericObjectListCtrl::OnDropComplete(WPARAM wParam, LPARAM lParam)
{
    const auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    // The objects were dropped on the list they came from, so their items stay and the parent does
    // not get this message.
    if (manager.GetDropTarget() == this) return 1;
    for (const CGenericObject* object : *reinterpret_cast<const CGenericObjectArray*>(lParam))
        RemoveObject(object);
    if (m_notifyParentOfDrops && GetParent() != nullptr) GetParent()->SendMessage(g_dropComplete, wParam, lParam);
    return 1;
}

int CGenericObjectListCtrl::IndexOf(const CGenericObject* object) const
{
    // Walks the items from the top, so adding or removing many objects costs the product of both
    // counts.
    for (int index = 0; index < GetItemCount(); ++index)
        if (ObjectAt(index) == object) return index;
    return -1;
}

CGenericObject* CGenericObjectListCtrl::ObjectAt(int index) const
{
    // Holds only for items whose lParam is an object pointer, as AddObject inserts them; Refresh
    // and OnEndLabelEdit use the result without a null check.
    return reinterpret_cast<CGenericObject*>(GetItemData(index));
}
