/*
 * Adds the image items of the extended combo box to CComboBox by sending CBEM_ messages to its
 * window. Items travel as COMBOBOXEXITEM structures that the caller fills in, and image lists
 * travel as handles that are turned into CImageList objects on the way back.
 */
#include "platform/mfc/CComboBoxEx.h"

#include "platform/mfc/CImageList.h"
#include "platform/mfc/detail/ComboBoxExControl.h"
#include "platform/mfc/detail/StandardClasses.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

CComboBoxEx::CComboBoxEx() = default;

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    Mfc::detail::StandardClasses::Ensure();
    // This calls CWnd::Create directly, because CComboBox::Create would make a window of the plain
    // combo box class, which is not the one the CBEM_ messages are meant for.
    return CWnd::Create(Mfc::detail::ComboBoxExControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    return static_cast<int>(SendMessage(CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}

int CComboBoxEx::DeleteItem(int iIndex)
{
    return static_cast<int>(SendMessage(CBEM_DELETEITEM, static_cast<WPARAM>(iIndex)));
}

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* pCBItem)
{
    // The structure is both question and answer: the caller sets mask and iItem first, and the
    // control fills in the fields that mask names.
    return static_cast<BOOL>(SendMessage(CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}

BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* pCBItem)
{
    return static_cast<BOOL>(SendMessage(CBEM_SETITEM, 0, reinterpret_cast<LPARAM>(pCBItem)));
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    // A null list is sent as a null handle, which takes the images away.
    const HIMAGELIST handle = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(handle))));
}

CImageList* CComboBoxEx::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)));
}

DWORD CComboBoxEx::SetExtendedStyle(DWORD dwExMask, DWORD dwExStyles)
{
    // Only the bits in dwExMask change, with one exception: a mask of 0 applies dwExStyles as a
    // whole.
    return static_cast<DWORD>(SendMessage(CBEM_SETEXTENDEDSTYLE, dwExMask, static_cast<LPARAM>(dwExStyles)));
}

DWORD CComboBoxEx::GetExtendedStyle() const
{
    return static_cast<DWORD>(SendMessage(CBEM_GETEXTENDEDSTYLE));
}

BOOL CComboBoxEx::HasEditChanged()
{
    return static_cast<BOOL>(SendMessage(CBEM_HASEDITCHANGED));
}
