#include "platform/quendra/CGenericObjectReportCtrl.h"

#include "platform/mfc/MessageMap.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CGenericObjectReportCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CGenericObjectReportCtrl, CListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, &CGenericObjectReportCtrl::OnKeyDown)
END_MESSAGE_MAP()

namespace {

constexpr int PictureWidth = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

} // namespace

CGenericObjectReportCtrl::CGenericObjectReportCtrl() = default;

void CGenericObjectReportCtrl::PrepareControl(DWORD extendedStyle)
{
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | extendedStyle);
}

BOOL CGenericObjectReportCtrl::Initialise(UINT bitmapId, int maximum, bool dontUseParameter)
{
    DeleteAllItems();
    m_objects.RemoveAll();
    m_maximum = maximum;
    m_dontUseParameter = dontUseParameter;
    m_images.DeleteImageList();
    m_pictures = m_images.Create(bitmapId, PictureWidth, 0, Transparent) != FALSE;
    SetImageList(m_pictures ? &m_images : nullptr, LVSIL_SMALL);
    return m_pictures ? TRUE : FALSE;
}

void CGenericObjectReportCtrl::SetObjectFactory(ObjectFactory factory)
{
    m_factory = std::move(factory);
}

void CGenericObjectReportCtrl::SetItemType(const CSmartTimeClass* itemType)
{
    m_itemType = itemType;
}

void CGenericObjectReportCtrl::SetOption(UINT option, bool on)
{
    m_options = on ? (m_options | option) : (m_options & ~option);
}

void CGenericObjectReportCtrl::SetSortMode(int mode)
{
    m_sortMode = mode == e_sortDescending ? e_sortDescending : e_sortAscending;
}

void CGenericObjectReportCtrl::SetUniqueSubItemsIndex(int column, bool unique)
{
    if (unique)
        m_uniqueColumn = column;
    else if (m_uniqueColumn == column)
        m_uniqueColumn = -1;
}

void CGenericObjectReportCtrl::SetData(const CGenericObjectArray& objects, int select, bool dontUseParameter)
{
    m_dontUseParameter = dontUseParameter;
    m_objects = objects;
    ShowRows();
    if (select >= 0 && select < GetItemCount())
        SetItemState(select, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CGenericObjectReportCtrl::SortContents(int column)
{
    m_sortColumn = column;
    std::vector<CGenericObject*> rows;
    for (CGenericObject* object : m_objects)
        rows.push_back(object);
    const bool descending = m_sortMode == e_sortDescending;
    std::stable_sort(rows.begin(), rows.end(), [column, descending](const CGenericObject* a, const CGenericObject* b) {
        const int order = a->GetReportColumnText(column).CompareNoCase(b->GetReportColumnText(column));
        return descending ? order > 0 : order < 0;
    });
    const CGenericObjectArray selected = SelectedObjects();
    m_objects.RemoveAll();
    for (CGenericObject* object : rows)
        m_objects.Add(object);
    ShowRows();
    for (int row = 0; row < GetItemCount(); ++row)
        if (selected.Find(m_objects.ElementAt(row)) >= 0) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

int CGenericObjectReportCtrl::InsertObject(int column, bool dontUseParameter, const NamingPolicy& naming)
{
    if (!(m_options & e_optionInsert) || !m_factory || m_itemType == nullptr) return -1;
    if (m_maximum >= 0 && m_objects.GetSize() >= m_maximum) return -1;
    CGenericObject* object = m_factory(*m_itemType);
    if (object == nullptr) return -1;
    if (naming) object->SetDescription(naming(*object, m_objects));
    if (RepeatsUniqueColumn(*object)) {
        delete object;
        return -1;
    }
    m_dontUseParameter = dontUseParameter;
    m_objects.Add(object);
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        SetItemState(row, 0, LVIS_SELECTED);
    int row = ShowRow(GetItemCount(), object);
    if (m_options & e_optionKeepSorted) {
        SortContents(column);
        row = static_cast<int>(m_objects.Find(object));
    }
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
    return row;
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
    if (!(m_options & e_optionDeleteKey) || reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE ||
        parent == nullptr)
        return FALSE;
    CGenericObjectArray selected = SelectedObjects();
    if (selected.GetSize() == 0) return FALSE;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
    const auto objects = reinterpret_cast<LPARAM>(&selected);
    if (parent->SendMessage(RegisterWindowMessage(msgStringAllowDeleteSelected), id, objects) == 0) return FALSE;
    RemoveSelectedObject();
    parent->SendMessage(RegisterWindowMessage(msgStringDeleteSelectedComplete), id, objects);
    return FALSE;
}

// By row, not by item data, which the rows may not carry.
CGenericObjectArray CGenericObjectReportCtrl::SelectedObjects() const
{
    CGenericObjectArray selected;
    for (int index = GetNextItem(-1, LVNI_SELECTED); index >= 0 && index < m_objects.GetSize();
         index = GetNextItem(index, LVNI_SELECTED))
        selected.Add(m_objects.ElementAt(index));
    return selected;
}

int CGenericObjectReportCtrl::ColumnCount() const
{
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH;
    int count = 0;
    while (GetColumn(count, &column))
        ++count;
    return count;
}

void CGenericObjectReportCtrl::ShowRows()
{
    DeleteAllItems();
    for (CGenericObject* object : m_objects)
        ShowRow(GetItemCount(), object);
}

int CGenericObjectReportCtrl::ShowRow(int row, CGenericObject* object)
{
    const UINT mask = LVIF_TEXT | (m_pictures ? LVIF_IMAGE : 0u) | (m_dontUseParameter ? 0u : LVIF_PARAM);
    const LPARAM parameter = m_dontUseParameter ? 0 : reinterpret_cast<LPARAM>(object);
    const int index = InsertItem(mask, row, object->GetReportColumnText(0), 0, 0, object->GetLogicalId(), parameter);
    const int columns = ColumnCount();
    for (int column = 1; column < columns && index >= 0; ++column)
        SetItemText(index, column, object->GetReportColumnText(column));
    return index;
}

bool CGenericObjectReportCtrl::RepeatsUniqueColumn(const CGenericObject& object) const
{
    if (m_uniqueColumn < 0) return false;
    const CString text = object.GetReportColumnText(m_uniqueColumn);
    for (const CGenericObject* listed : m_objects)
        if (listed->GetReportColumnText(m_uniqueColumn).CompareNoCase(text) == 0) return true;
    return false;
}
