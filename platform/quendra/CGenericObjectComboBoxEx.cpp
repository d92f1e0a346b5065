/*
 * Fills an extended combo box from object pointers and keeps the chosen object apart from the item
 * shown. Callers offer arrays and objects first; Initialise then gathers them into one list and
 * stores each pointer as item data. m_selected is turned into an index when it is shown, and a
 * user's pick is turned back into an object. SetSelectedObject alone changes nothing on screen
 * until UpdateSelection or Initialise runs.
 */
#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/win/WinComboBoxEx.h"

IMPLEMENT_DYNAMIC(CGenericObjectComboBoxEx, CComboBoxEx)

BEGIN_MESSAGE_MAP(CGenericObjectComboBoxEx, CComboBoxEx)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CGenericObjectComboBoxEx::OnSelchange)
END_MESSAGE_MAP()

namespace {

constexpr int PictureWidth = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

} // namespace

CGenericObjectComboBoxEx::CGenericObjectComboBoxEx() = default;

void CGenericObjectComboBoxEx::AddArray(CGenericObjectArray* objects)
{
    if (objects != nullptr) m_arrays.push_back(objects);
}

void CGenericObjectComboBoxEx::AddObjectToArray(CGenericObject* object)
{
    m_ownObjects.Add(object);
}

void CGenericObjectComboBoxEx::RemoveAllObjects()
{
    m_arrays.clear();
    m_ownObjects.RemoveAll();
    m_specialFirst = nullptr;
    m_default = nullptr;
    m_selected = nullptr;
}

void CGenericObjectComboBoxEx::SetSpecialFirstItem(CGenericObject* object)
{
    m_specialFirst = object;
}

void CGenericObjectComboBoxEx::SetDefaultObject(CGenericObject* object)
{
    m_default = object;
}

BOOL CGenericObjectComboBoxEx::Initialise(UINT bitmapId)
{
    ResetContent();
    m_images.DeleteImageList();
    const bool pictures = m_images.Create(bitmapId, PictureWidth, 0, Transparent) != FALSE;
    SetImageList(pictures ? &m_images : nullptr);

    // Gathered in a copy, so sorting leaves the offered arrays in their own order. The special
    // item is added after the sort, which keeps it on top.
    CGenericObjectArray rest(m_ownObjects);
    for (const CGenericObjectArray* objects : m_arrays)
        rest.AddArray(*objects);
    if (m_bSortByName) rest.AlphaSort(true);
    CGenericObjectArray listed;
    if (m_specialFirst != nullptr) listed.Add(m_specialFirst);
    listed.AddArray(rest);
    for (CGenericObject* object : listed) {
        CString name = object->GetDescription();
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_LPARAM | (pictures ? CBEIF_IMAGE | CBEIF_SELECTEDIMAGE : 0u);
        // -1 appends, so the items keep the order of listed.
        item.iItem = -1;
        item.pszText = name.GetBuffer();
        item.iImage = item.iSelectedImage = object->GetLogicalId();
        item.lParam = reinterpret_cast<LPARAM>(object);
        const int inserted = InsertItem(&item);
        name.ReleaseBuffer();
        if (inserted < 0) return FALSE;
    }

    // An earlier choice wins over the default, and the default over the first item. A chosen
    // object that is no longer listed stays in m_selected but shows as no selection.
    if (m_selected == nullptr) m_selected = m_default;
    if (m_selected == nullptr && !m_bAllowNoSelection && listed.GetSize() > 0) m_selected = listed.ElementAt(0);
    UpdateSelection();
    return TRUE;
}

BOOL CGenericObjectComboBoxEx::SelectByObjectName(const CString& name)
{
    for (int index = 0; index < GetCount(); ++index) {
        auto* object = static_cast<CGenericObject*>(GetItemDataPtr(index));
        if (object->GetDescription() == name) {
            SetSelectedObject(object);
            UpdateSelection();
            return TRUE;
        }
    }
    // A failed search also drops the earlier choice.
    SetSelectedObject(nullptr);
    UpdateSelection();
    return FALSE;
}

CGenericObject* CGenericObjectComboBoxEx::GetSelectedObject() const
{
    const int index = GetCurSel();
    return index < 0 ? nullptr : static_cast<CGenericObject*>(GetItemDataPtr(index));
}

void CGenericObjectComboBoxEx::SetSelectedObject(CGenericObject* object)
{
    m_selected = object;
}

void CGenericObjectComboBoxEx::UpdateSelection()
{
    // IndexOf gives -1 for null or an unlisted object, and SetCurSel(-1) clears the selection.
    SetCurSel(IndexOf(m_selected));
}

BOOL CGenericObjectComboBoxEx::OnSelchange()
{
    m_selected = GetSelectedObject();
    return FALSE;
}

int CGenericObjectComboBoxEx::IndexOf(const CGenericObject* object) const
{
    if (object == nullptr) return -1;
    for (int index = 0; index < GetCount(); ++index)
        if (GetItemDataPtr(index) == object) return index;
    return -1;
}
