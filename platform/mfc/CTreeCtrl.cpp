/*
 * Turns tree operations into TVM_ messages: each call packs its arguments, sends them to the
 * attached window and casts the reply back to the type the caller wants. The items, texts and
 * selection live in the control; this object adds only the wrapper for the label's edit, so calls
 * need an existing window. Navigation goes through GetNextItem, selection through Select, and the
 * item setters through ItemOf and SetItem.
 */
#include "platform/mfc/CTreeCtrl.h"

#include "platform/mfc/CImageList.h"
#include "platform/mfc/detail/LabelEditObject.h"
#include "platform/mfc/detail/StandardClasses.h"
#include "platform/mfc/detail/TreeViewControl.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Item handles are opaque to this class; null and special values such as TVI_ROOT go through
// unchanged.
LPARAM ItemParameter(HTREEITEM item)
{
    return reinterpret_cast<LPARAM>(item);
}

// Fills these fields whatever the mask says. The control reads just the ones the mask names, so
// callers pass zeros for the rest. hItem stays null here; SetItem adds it.
TVITEM ItemOf(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask, LPARAM lParam)
{
    TVITEM item{};
    item.mask = mask;
    // The structure serves reading and writing alike, hence the non-const pointer; inserting and
    // setting only read the text.
    item.pszText = const_cast<LPTSTR>(text);
    item.iImage = image;
    item.iSelectedImage = selectedImage;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return item;
}

} // namespace

CTreeCtrl::CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Must come before the window is created, because creation looks the class up by name.
    Mfc::detail::StandardClasses::Ensure();
    return CWnd::Create(Mfc::detail::TreeViewControl::ClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Braces fill the structure in order: parent, the sibling to follow, then the item itself.
    TVINSERTSTRUCT insert{hParent, hInsertAfter,
                          ItemOf(nMask, lpszItem, nImage, nSelectedImage, nState, nStateMask, lParam)};
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // The mask names the text alone, so the zeros for images, state and data are placeholders the
    // control ignores.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, ItemParameter(hItem)));
}

BOOL CTreeCtrl::DeleteAllItems()
{
    // Naming the root as the item to delete takes the whole tree with it.
    return DeleteItem(TVI_ROOT);
}

UINT CTreeCtrl::GetCount() const
{
    return static_cast<UINT>(SendMessage(TVM_GETCOUNT));
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, ItemParameter(hItem)));
}

// The code picks the relation to follow, and null is the answer when there is no such item. A walk
// over siblings therefore ends on null. Queries about the tree as a whole, such as the root or the
// caret, pass a null item.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, ItemParameter(hItem)));
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetNextItem(nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_CHILD);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_NEXT);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PREVIOUS);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PARENT);
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    return GetNextItem(nullptr, TVGN_FIRSTVISIBLE);
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_NEXTVISIBLE);
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
}

HTREEITEM CTreeCtrl::GetLastVisibleItem() const
{
    return GetNextItem(nullptr, TVGN_LASTVISIBLE);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return GetNextItem(nullptr, TVGN_CARET);
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const
{
    return GetNextItem(nullptr, TVGN_DROPHILITE);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    // Reads the item's child flag and does not look for a child. A program may set that flag
    // before it inserts anything, so a nonzero answer does not promise that GetChildItem finds
    // one. A failed query counts as no children.
    TVITEM item{};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    return GetItem(&item) && item.cChildren != 0;
}

// One message serves three purposes by code: TVGN_CARET moves the selection, TVGN_DROPHILITE marks
// a drop target, and TVGN_FIRSTVISIBLE scrolls.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, ItemParameter(hItem)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem)
{
    return Select(hItem, TVGN_DROPHILITE);
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem)
{
    return Select(hItem, TVGN_FIRSTVISIBLE);
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(TVITEM* pItem)
{
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    // TVIF_HANDLE is added here, so callers name only the fields they change.
    TVITEM item = ItemOf(nMask | TVIF_HANDLE, lpszItem, nImage, nSelectedImage, nState, nStateMask, lParam);
    item.hItem = hItem;
    return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // Texts longer than the buffer are cut, as the class library cuts them once its buffer stops growing.
    char buffer[4096] = {};
    // The buffer starts zeroed, so a failed query gives an empty string. The size counts the
    // terminator: 4096 leaves room for 4095 characters.
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    GetItem(&item);
    return buffer;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    // The result is not checked: on failure the zeroed item yields 0, which callers can't tell
    // from stored data of 0.
    GetItem(&item);
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(dwData));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    // On failure both outputs keep the values the caller gave them.
    if (!GetItem(&item)) return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // The state image index sits in bits 12 to 15. Checked is index 2: 0x2000 >> 12 is 2, less one
    // gives 1. Unchecked is 0x1000, giving 0, and no state image gives -1. The cast to a signed
    // type comes before the subtraction so that the last case is -1.
    return static_cast<BOOL>(GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) - 1;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    // Index 2 is the checked image and 1 the unchecked one. The mask confines the change to the
    // state image bits, so bold, expansion and selection stay as they are.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // A null list is sent as a null handle, which takes the images away from the control.
    const HIMAGELIST handle = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(handle))));
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType))));
}

UINT CTreeCtrl::GetIndent() const
{
    return static_cast<UINT>(SendMessage(TVM_GETINDENT));
}

void CTreeCtrl::SetIndent(UINT nIndent)
{
    SendMessage(TVM_SETINDENT, nIndent);
}

SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
    // The height is signed: -1 widens to all ones, the message's value for the default height.
    return static_cast<SHORT>(SendMessage(TVM_SETITEMHEIGHT, static_cast<WPARAM>(cyHeight)));
}

SHORT CTreeCtrl::GetItemHeight() const
{
    return static_cast<SHORT>(SendMessage(TVM_GETITEMHEIGHT));
}

UINT CTreeCtrl::GetVisibleCount() const
{
    return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    // This method and GetEditControl both pass the one m_labelEdit member with the edit window the
    // control answers, so a single wrapper serves whichever label is being edited.
    return Mfc::detail::AttachLabelEdit(m_labelEdit,
                                        reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, ItemParameter(hItem))));
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return Mfc::detail::AttachLabelEdit(m_labelEdit, reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)));
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave)
{
    // TRUE drops what the user typed; FALSE ends the editing as if it were accepted.
    return static_cast<BOOL>(SendMessage(TVM_ENDEDITLABELNOW, static_cast<WPARAM>(fCancelWithoutSave)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    // The point is in client coordinates. The control writes the flags into the structure, so they
    // are read after the message; they are handed over on a miss too, where they tell on which
    // side the point fell.
    TVHITTESTINFO hit{};
    hit.pt = pt;
    const HTREEITEM item = HitTest(&hit);
    if (pFlags != nullptr) *pFlags = hit.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// The handle overwrites the start of the rectangle before the call, so lpRect must point to a real
// RECT. If the result is FALSE, as for an item under a collapsed parent, its contents are not a
// rectangle and must not be used.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    // The rectangle carries the item in: the message's own convention.
    std::memcpy(lpRect, &hItem, sizeof hItem);
    return static_cast<BOOL>(
        SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, ItemParameter(hItem)));
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, ItemParameter(hItem)));
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort)
{
    // The structure names the parent, the compare function and a value for it. The function is
    // given the items' lParam values, not their handles, so the items need data that can be
    // compared.
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)));
}
