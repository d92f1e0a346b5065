#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinComboBoxEx.h"

IMPLEMENT_DYNAMIC(CGenericObjectComboBoxEx, CComboBoxEx)

namespace {

constexpr int PictureWidth = 16;
constexpr COLORREF Transparent = RGB(255, 255, 255);

} // namespace

CGenericObjectComboBoxEx::CGenericObjectComboBoxEx() = default;

void CGenericObjectComboBoxEx::AddArray(CGenericObjectArray* objects)
{
    if (objects != nullptr) m_arrays.push_back(objects);
}

BOOL CGenericObjectComboBoxEx::Initialise(UINT bitmapId)
{
    ResetContent();
    m_images.DeleteImageList();
    const bool pictures = m_images.Create(bitmapId, PictureWidth, 0, Transparent) != FALSE;
    SetImageList(pictures ? &m_images : nullptr);
    for (CGenericObjectArray* objects : m_arrays)
        for (CGenericObject* object : *objects) {
            CString name = object->GetDescription();
            COMBOBOXEXITEM item{};
            item.mask = CBEIF_TEXT | CBEIF_LPARAM | (pictures ? CBEIF_IMAGE | CBEIF_SELECTEDIMAGE : 0u);
            item.iItem = -1;
            item.pszText = name.GetBuffer();
            item.iImage = item.iSelectedImage = object->GetLogicalId();
            item.lParam = reinterpret_cast<LPARAM>(object);
            const int inserted = InsertItem(&item);
            name.ReleaseBuffer();
            if (inserted < 0) return FALSE;
        }
    SetCurSel(-1);
    return TRUE;
}

BOOL CGenericObjectComboBoxEx::SelectByObjectName(const CString& name)
{
    for (int index = 0; index < GetCount(); ++index)
        if (static_cast<const CGenericObject*>(GetItemDataPtr(index))->GetDescription() == name) {
            SetCurSel(index);
            return TRUE;
        }
    SetCurSel(-1);
    return FALSE;
}

CGenericObject* CGenericObjectComboBoxEx::GetSelectedObject() const
{
    const int selected = GetCurSel();
    return selected < 0 ? nullptr : static_cast<CGenericObject*>(GetItemDataPtr(selected));
}
