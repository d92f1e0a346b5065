#pragma once
// An extended combo box: a combo box whose items show images from an image list. The items do not sort; the
// inherited item and selection operations work on the inner combo box, and its notifications come from this one.

#include "platform/mfc/CComboBox.h"
#include "platform/win/WinComboBoxEx.h"

class CImageList;

class CComboBoxEx : public CComboBox
{
public:
    CComboBoxEx();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // iItem -1 appends; answers the new index, -1 on failure.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    // The count of items left.
    int DeleteItem(int iIndex);
    // iItem -1 is the item in the selection field.
    BOOL GetItem(COMBOBOXEXITEM* pCBItem);
    BOOL SetItem(const COMBOBOXEXITEM* pCBItem);
    // The former image list.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    // The former CBES_EX_ styles.
    DWORD SetExtendedStyle(DWORD dwExMask, DWORD dwExStyles);
    DWORD GetExtendedStyle() const;
    // The user has typed into the selection field.
    BOOL HasEditChanged();

    DECLARE_DYNAMIC(CComboBoxEx)
};
