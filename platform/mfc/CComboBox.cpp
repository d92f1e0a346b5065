/*
 * Drives a combo box window by messages. After Create, the methods turn their arguments into
 * WPARAM and LPARAM, send one CB_ message and cast the answer back, so the items, the selection
 * and the list state live in the control. Failures therefore arrive as the control's own negative
 * codes, except where a method turns them into FALSE or an empty string. The CString form of
 * GetLBText is the one that needs two messages, a length query and then the copy.
 */
#include "platform/mfc/CComboBox.h"

#include "platform/mfc/detail/ComboBoxControl.h"
#include "platform/mfc/detail/StandardClasses.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The control's window class has to exist before CWnd::Create names it.
    Mfc::detail::StandardClasses::Ensure();
    return CWnd::Create(Mfc::detail::ComboBoxControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const
{
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const
{
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int nSelect)
{
    // The cast extends the sign, so -1 arrives as a WPARAM with all bits set and the control can
    // still read it as -1.
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    // SendMessage returns only after the control has handled the message, so the string need not
    // outlive the call for the sake of the pointer in LPARAM.
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex));
}

void CComboBox::ResetContent()
{
    SendMessage(CB_RESETCONTENT);
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    // A failure comes back as CB_ERR with all bits set, which looks the same as an item whose data
    // is that value; check the index first if such data can occur.
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

void* CComboBox::GetItemDataPtr(int nIndex) const
{
    // For the same reason a bad index gives a pointer with all bits set, not null, so a null test
    // does not catch it.
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CComboBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const int length = GetLBTextLen(nIndex);
    // CB_ERR is -1 and must not reach GetBufferSetLength as a length; a bad index leaves the
    // string empty, not with its former text.
    if (length == CB_ERR) {
        rString.Empty();
        return;
    }
    // The buffer has room for the terminator beyond the length asked for, which the copy needs.
    GetLBText(nIndex, rString.GetBufferSetLength(length));
    // Without an argument the length is taken again from the terminator, so the string ends where
    // the copied text does.
    rString.ReleaseBuffer();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    // With five items and nStartAfter 2 the order of search is 3, 4, 0, 1, 2.
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    // As with the other indexes, -1 keeps its meaning through the cast because the sign is
    // extended.
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
}

int CComboBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth));
}

int CComboBox::GetDroppedWidth() const
{
    return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH));
}

void CComboBox::SetHorizontalExtent(UINT nExtent)
{
    SendMessage(CB_SETHORIZONTALEXTENT, nExtent);
}

UINT CComboBox::GetHorizontalExtent() const
{
    return static_cast<UINT>(SendMessage(CB_GETHORIZONTALEXTENT));
}

int CComboBox::GetTopIndex() const
{
    return static_cast<int>(SendMessage(CB_GETTOPINDEX));
}

int CComboBox::SetTopIndex(int nIndex)
{
    return static_cast<int>(SendMessage(CB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}

BOOL CComboBox::GetDroppedState() const
{
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const
{
    return static_cast<BOOL>(SendMessage(CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(pcbi)));
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    // The comparison is needed because CB_ERR is -1, which as a bare BOOL would count as true.
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars))) == TRUE;
}

DWORD CComboBox::GetEditSel() const
{
    // The start is in the low word and the end in the high word: 0x00050002 is a selection from 2
    // to 5.
    return static_cast<DWORD>(SendMessage(CB_GETEDITSEL));
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    // The two positions share one LPARAM, 16 bits each: 2 and 5 become 0x00050002, and -1 becomes
    // 0xFFFF. As in LimitText, only an answer of exactly TRUE counts as success.
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar))) == TRUE;
}
