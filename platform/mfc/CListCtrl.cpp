/*
 * Drives a list view window by LVM_ messages, with the columns, items and states kept by the
 * control. The convenience overloads build an LVITEM or LVCOLUMN on the stack, with a mask naming
 * the valid fields, and hand it to the overload that sends it. Image lists cross the message
 * boundary as handles and are turned back into objects by CImageList::FromHandle. The one piece of
 * state held here is the label edit wrapper, which EditLabel and GetEditControl share.
 */
#include "platform/mfc/CListCtrl.h"

#include "platform/mfc/CImageList.h"
#include "platform/mfc/detail/LabelEditObject.h"
#include "platform/mfc/detail/ListViewControl.h"
#include "platform/mfc/detail/StandardClasses.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Gathers the arguments into an LVITEM for InsertItem and SetItem. Fields whose bit is not in mask
// are still filled in, but the control is not meant to read them, so callers pass 0 or null there.
LVITEM ItemOf(UINT mask, int index, int subItem, LPCTSTR text, int image, UINT state, UINT stateMask, LPARAM lParam)
{
    LVITEM item{};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    // LVITEM has a single text pointer for reading and writing, so it is not const; for inserting
    // and setting, the text is input.
    item.pszText = const_cast<LPTSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return item;
}

} // namespace

CListCtrl::CListCtrl() = default;

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The window class has to be registered before CWnd::Create can use its name.
    Mfc::detail::StandardClasses::Ensure();
    return CWnd::Create(Mfc::detail::ListViewControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    // The default -1 means not given: the field's mask bit stays clear, so the control does not
    // take -1 for a real width. The sub-item below is treated the same way.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    // Only the low word of lParam carries cx. A negative value such as LVSCW_AUTOSIZE (-1) arrives
    // there as 0xFFFF, and the control must read the word as signed to recover it.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)));
}

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    // The sub-item is fixed at 0, since an insertion makes a whole item; the texts of the other
    // columns are set afterwards with SetItem or SetItemText.
    const LVITEM item = ItemOf(nMask, nItem, 0, lpszItem, nImage, nState, nStateMask, lParam);
    return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}

BOOL CListCtrl::DeleteAllItems()
{
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

int CListCtrl::GetItemCount() const
{
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    // The structure goes both ways: the caller sets mask, iItem and iSubItem to say what is
    // wanted, and the control fills in the rest. For text, pszText and cchTextMax must describe a
    // buffer.
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                        LPARAM lParam)
{
    const LVITEM item = ItemOf(nMask, nItem, nSubItem, lpszItem, nImage, nState, nStateMask, lParam);
    return SetItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // Texts longer than the buffer are cut, as the class library cuts them once its buffer stops growing.
    char buffer[4096] = {};
    // The size passed counts the terminator, so at most 4095 characters come back. The buffer
    // starts zeroed, so the result is empty if the control writes nothing.
    GetItemText(nItem, nSubItem, buffer, sizeof buffer);
    return buffer;
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // LVM_GETITEMTEXT takes the item's index from wParam and implies text, so neither iItem nor
    // mask is set.
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    // As in GetItemText, the message itself says that text is meant and wParam names the item, so
    // mask and iItem stay zero.
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // The answer is not checked: if the control leaves the structure alone for a bad index, the
    // zeroed lParam is returned, which looks like an item whose data is 0.
    GetItem(&item);
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item{};
    // Only the bits in nMask change; nState gives their new values. A bit in nMask but not in
    // nState is cleared, so a state of 0 with LVIS_SELECTED as mask deselects.
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    // The state image index sits in bits 12 to 15. Unchecked is image 1, 0x1000, giving 1 - 1 = 0;
    // checked is image 2, 0x2000, giving 1; no image gives 0 - 1 = -1.
    return static_cast<BOOL>(GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck)
{
    // The inverse of GetCheck: image 2 (0x2000) is checked and image 1 (0x1000) unchecked. The
    // mask limits the change to the image bits, so selection and focus are kept.
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
}

UINT CListCtrl::GetSelectedCount() const
{
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

// A position is the index of the next selected item plus one, so the first item is not null.
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // Starting from -1 includes item 0 in the search. When nothing is selected the answer is -1,
    // and adding one makes the position null, which ends a caller's loop.
    const int first = GetNextItem(-1, LVNI_SELECTED);
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(first + 1));
}

// Returns the item pos stands for and moves pos to the next one. With items 2 and 5 selected, pos
// starts at 3; the first call returns 2 and sets pos to 6, the second returns 5 and sets it to
// null. pos must not be null on entry: that would return -1 and start the walk again.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    const int current = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
    // The next item is looked up before the current one is returned, so the caller may deselect
    // the returned item without losing its place. Deleting it shifts the later indexes and makes
    // pos wrong.
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(current, LVNI_SELECTED) + 1));
    return current;
}

int CListCtrl::GetSelectionMark() const
{
    return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK));
}

int CListCtrl::SetSelectionMark(int iIndex)
{
    return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex));
}

int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const
{
    return static_cast<int>(
        SendMessage(LVM_FINDITEM, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo)));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    // dwData goes in wParam and reaches the callback as its last argument; the callback itself
    // travels in lParam.
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMSEX, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}

int CListCtrl::GetTopIndex() const
{
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX));
}

int CListCtrl::GetCountPerPage() const
{
    return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    // The rectangle is input as well: the message reads from left which part of the item is
    // wanted, then overwrites all four sides. lpRect must therefore not be null.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref)
{
    // The request is packed into the rectangle the answer will replace: left holds the area wanted
    // and top the sub-item's index.
    ref.SetRect(nArea, iSubItem, 0, 0);
    // Converting to RECT* first makes the message carry the address of the RECT part, which is
    // what the control fills in.
    RECT* rect = &ref;
    return static_cast<BOOL>(
        SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(rect)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO hit{};
    hit.pt = pt;
    // The structure overload does the asking; the control writes the flags into hit, and they are
    // copied out only if the caller wants them.
    const int index = HitTest(&hit);
    if (pFlags != nullptr) *pFlags = hit.flags;
    return index;
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo)
{
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

CEdit* CListCtrl::EditLabel(int nItem)
{
    // The control answers with a window handle, which is tied to m_labelEdit. The pointer returned
    // is not the caller's to delete.
    return Mfc::detail::AttachLabelEdit(m_labelEdit,
                                        reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, static_cast<WPARAM>(nItem))));
}

CEdit* CListCtrl::GetEditControl() const
{
    // m_labelEdit is mutable so that this const query can attach the edit's current window to it.
    return Mfc::detail::AttachLabelEdit(m_labelEdit, reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // A null pImageList sends a null handle. Otherwise only the handle is passed and pImageList
    // still owns the list, so it must live as long as the control uses the images.
    const HIMAGELIST handle = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
    // The former handle is mapped back to the object that owns it, or to a temporary wrapper; null
    // means there was no former list.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(handle))));
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType))));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    // wParam is the mask of styles to change, and zero means all of them: dwNewStyle replaces the
    // whole set. To add one style, combine it with GetExtendedStyle first.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

DWORD CListCtrl::GetExtendedStyle() const
{
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}
