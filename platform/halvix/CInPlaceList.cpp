/*
 * Runs the life of a cell's combo box: the constructor makes the window, fills it and gives the
 * focus to the list or to the edit inside it. The key and focus handlers then both lead to
 * EndEdit, which reports the cell, the cancel flag and the last key.
 */
#include "platform/halvix/CInPlaceList.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/halvix/CGridCtrlInPlaceEdit.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"

namespace {

// The edit a drop-down combo box keeps in its selection field.
constexpr UINT ComboEditId = 1001;

} // namespace

IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           const CStringArray& items, const CString& sInitText, UINT nFirstChar)
    : m_nRow(nRow), m_nColumn(nColumn)
{
    if (!Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | dwStyle, rect, pParent, nID)) return;
    SetFont(pParent->GetFont());
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        AddString(items[i]);
    // The search from -1 starts at the top and gives -1 for a text not in the list, which
    // SetCurSel takes as no selection.
    const int initial = FindStringExact(-1, sInitText);
    SetCurSel(initial);
    const bool typing = (dwStyle & CBS_KINDMASK) != CBS_DROPDOWNLIST;
    if (!typing) {
        SetFocus();
        // The character that opened the cell goes on to the list, so it picks an item as if typed
        // there.
        if (nFirstChar != VK_LBUTTON && nFirstChar != VK_RETURN) SendMessage(WM_CHAR, nFirstChar, 0);
        return;
    }
    if (initial < 0) SetWindowText(sInitText);
    if (!m_edit.SubclassDlgItem(ComboEditId, this)) return;
    m_edit.SetFocus();
    CGridCtrlInPlaceEdit::StartEditWith(m_edit, nFirstChar);
}

void CInPlaceList::EndEdit()
{
    // The flag is set before the owner is told, so a loss of focus during the notification does
    // not report a second end.
    if (m_bExitOnce) return;
    m_bExitOnce = true;
    CGridCtrl::SendEndOfEdit(*this, m_nRow, m_nColumn, m_bCancelled, m_nLastChar);
}

void CInPlaceList::PostNcDestroy()
{
    // The object must come from new, and nothing may touch it once its window is gone.
    delete this;
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_RETURN && nChar != VK_TAB && nChar != VK_ESCAPE) {
        CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // A dropped list closes first, taking the item picked (or, for Escape, none).
    if (GetDroppedState()) ShowDropDown(FALSE);
    m_nLastChar = nChar;
    m_bCancelled = nChar == VK_ESCAPE;
    EndEdit();
}

UINT CInPlaceList::OnGetDlgCode()
{
    // Without this a surrounding dialog would take Enter, Tab and Escape before OnKeyDown sees
    // them.
    return DLGC_WANTALLKEYS;
}

void CInPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(&info);
    // Focus moving between the combo box, its edit and its dropped list is still the same edit.
    if (pNewWnd != nullptr && (pNewWnd == this || IsChild(pNewWnd) || pNewWnd->GetSafeHwnd() == info.hwndList)) return;
    EndEdit();
}
