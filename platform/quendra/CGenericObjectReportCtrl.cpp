#include "platform/quendra/CGenericObjectReportCtrl.h"

#include "platform/mfc/MessageMap.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"

IMPLEMENT_DYNAMIC(CGenericObjectReportCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CGenericObjectReportCtrl, CListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, &CGenericObjectReportCtrl::OnKeyDown)
END_MESSAGE_MAP()

CGenericObjectReportCtrl::CGenericObjectReportCtrl() = default;

void CGenericObjectReportCtrl::SetData(const CGenericObjectArray& objects)
{
    DeleteAllItems();
    m_objects = objects;
    for (CGenericObject* object : m_objects)
        InsertItem(LVIF_TEXT | LVIF_PARAM, GetItemCount(), object->GetDescription(), 0, 0, 0,
                   reinterpret_cast<LPARAM>(object));
}

const CGenericObjectArray& CGenericObjectReportCtrl::GetObjectArray() const
{
    return m_objects;
}

BOOL CGenericObjectReportCtrl::RemoveSelectedObject()
{
    const CGenericObjectArray selected = SelectedObjects();
    if (selected.GetSize() == 0) return FALSE;
    for (int index = GetItemCount() - 1; index >= 0; --index)
        if (GetItemState(index, LVIS_SELECTED) & LVIS_SELECTED) DeleteItem(index);
    m_objects.Remove(selected);
    return TRUE;
}

BOOL CGenericObjectReportCtrl::IsSelectedRemovable() const
{
    return GetSelectedCount() > 0;
}

BOOL CGenericObjectReportCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CWnd* parent = GetParent();
    if (reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE || parent == nullptr) return FALSE;
    CGenericObjectArray selected = SelectedObjects();
    if (selected.GetSize() == 0) return FALSE;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
    const auto objects = reinterpret_cast<LPARAM>(&selected);
    if (parent->SendMessage(RegisterWindowMessage(msgStringAllowDeleteSelected), id, objects) == 0) return FALSE;
    RemoveSelectedObject();
    parent->SendMessage(RegisterWindowMessage(msgStringDeleteSelectedComplete), id, objects);
    return FALSE;
}

CGenericObjectArray CGenericObjectReportCtrl::SelectedObjects() const
{
    CGenericObjectArray selected;
    for (int index = GetNextItem(-1, LVNI_SELECTED); index >= 0; index = GetNextItem(index, LVNI_SELECTED))
        selected.Add(reinterpret_cast<CGenericObject*>(GetItemData(index)));
    return selected;
}
