/*
 * Runs the drop-down list that edits an object cell, from its creation over the cell to its own
 * deletion. The constructor fills and opens the list, and keys or a loss of focus lead to EndEdit,
 * which stores the choice and notifies the grid. That notification may destroy the window and with
 * it the object, so code that can end the edit must not touch members afterwards.
 */
#include "controls/CInPlaceGenericObjectList.h"

#include "resources/tables/ObjectPictures.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/halvix/CGridCtrlInPlaceEdit.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/KeyTranslation.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"

#include <algorithm>

namespace {

constexpr int ItemHeightInset = 6;
constexpr int DroppedWidthMargin = 16;
constexpr int MaxDroppedWidth = 200;

bool IsNavigationKey(UINT key)
{
    return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

} // namespace

IMPLEMENT_DYNAMIC(CInPlaceGenericObjectList, CGenericObjectComboBoxEx)

BEGIN_MESSAGE_MAP(CInPlaceGenericObjectList, CGenericObjectComboBoxEx)
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_CONTROL_REFLECT(CBN_DROPDOWN, &CInPlaceGenericObjectList::OnDropdown)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CInPlaceGenericObjectList::OnInnerKillFocus)
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CInPlaceGenericObjectList::CInPlaceGenericObjectList(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID,
                                                     int nRow, int nColumn, const CGenericObjectArray& objects,
                                                     CGenericObject* initialObject, CGenericObject** selectedTarget,
                                                     UINT nFirstChar)
    : m_nRow(nRow), m_nCol(nColumn), m_selectedTarget(selectedTarget), m_offered(objects),
      m_initialObject(initialObject), m_bEditable((dwStyle & CBS_KINDMASK) != CBS_DROPDOWNLIST)
{
    const int cellHeight = rect.Height();
    CRect dropped = rect;
    // A combo box's creation height includes its dropped part. A cell 20 high with 4 lines adds
    // 80, plus the height of a scroll bar.
    dropped.bottom += m_nNumLines * cellHeight + GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL, dropped, pParent, nID))
        return;
    m_bAllowNoSelection = true;
    m_bSortByName = true;
    // The member copy is added, not the argument, which belongs to the caller and may be gone
    // while the list is still open.
    AddArray(&m_offered);
    SetSelectedObject(initialObject);
    Initialise(Resources::Images::IDB_OBJECT_PICTURES);

    SetFont(pParent->GetFont());
    // A cell 20 high gives an item height of 14; one of 6 or less is held at 1.
    SetItemHeight(0, static_cast<UINT>(std::max(1, cellHeight - ItemHeightInset)));
    SetDroppedWidthToItems();
    SetHorizontalExtent(0);
    ShowDropDown(TRUE);

    // GetEditControl also attaches m_edit to the edit window, so this test has to come before
    // m_edit is used below.
    if (!m_bEditable || GetEditControl() == nullptr) {
        SetFocus();
        return;
    }
    m_edit.SetFocus();
    // Every typed first character is typed, those whose codes are the arrow and page keys' too: an edit starts with
    // a key only through WM_CHAR.
    CGridCtrlInPlaceEdit::StartEditWith(m_edit, nFirstChar);
}

// The first call subclasses the edit inside the combo box; later calls return the same m_edit.
CWnd* CInPlaceGenericObjectList::GetEditControl()
{
    if (m_edit.GetSafeHwnd() != nullptr) return &m_edit;
    const auto edit = reinterpret_cast<HWND>(SendMessage(CBEM_GETEDITCONTROL));
    if (edit == nullptr || !m_edit.SubclassWindow(edit)) return nullptr;
    return &m_edit;
}

void CInPlaceGenericObjectList::EndEdit()
{
    // The edit can end twice over: a key handler moves the focus, the focus loss lands here, and
    // the handler may then call again. The flag is set before any other work so that nested calls
    // return at once.
    if (m_bExitOnce) return;
    m_bExitOnce = true;
    // The cell holds its new object before the grid hears of the end, so whoever the grid tells reads it, and the
    // text sent is the chosen object's name.
    CGenericObject* chosen = ChosenObject();
    if (m_selectedTarget != nullptr) *m_selectedTarget = chosen;
    if (m_bEditable) SetWindowText(chosen != nullptr ? static_cast<LPCTSTR>(chosen->GetDescription()) : "");
    // This stays the last statement because the grid may destroy the list while handling it.
    CGridCtrl::SendEndOfEdit(*this, m_nRow, m_nCol, false, m_nLastChar);
}

CGenericObject* CInPlaceGenericObjectList::ChosenObject() const
{
    if (CGenericObject* current = GetSelectedObject()) return current;
    if (!m_bEditable) return nullptr;
    CString typed;
    GetWindowText(typed);
    // With no current object, the typed text must match a whole item. Text that matches none gives
    // null, which empties the cell.
    const int index = FindStringExact(-1, typed);
    return index < 0 ? nullptr : static_cast<CGenericObject*>(GetItemDataPtr(index));
}

BOOL CInPlaceGenericObjectList::PreTranslateMessage(MSG* pMsg)
{
    const bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP || pMsg->message == WM_CHAR;
    if (!key || (pMsg->hwnd != GetSafeHwnd() && !::IsChild(GetSafeHwnd(), pMsg->hwnd)))
        return CGenericObjectComboBoxEx::PreTranslateMessage(pMsg);
    const auto nChar = static_cast<UINT>(pMsg->wParam);
    // When a key has ended the edit the list may already be deleted, so the return follows without
    // reading a member.
    if (pMsg->message == WM_KEYDOWN && EndsOnKeyDown(nChar)) return TRUE;
    if (pMsg->message == WM_KEYUP && EndsOnKeyUp(nChar)) return TRUE;
    // As the window that wants every key: the dialog takes none of them (Enter would press its default button).
    KeyTranslation::Translate(*pMsg);
    ::DispatchMessage(pMsg);
    // The message has already been dispatched, and TRUE keeps the caller from dispatching it a
    // second time.
    return TRUE;
}

void CInPlaceGenericObjectList::PostNcDestroy()
{
    // The window's last message frees the object, so a list must be created with new and never on
    // the stack.
    delete this;
}

void CInPlaceGenericObjectList::OnKillFocus(CWnd* pNewWnd)
{
    CGenericObjectComboBoxEx::OnKillFocus(pNewWnd);
    FocusLeft(pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr);
}

void CInPlaceGenericObjectList::OnInnerKillFocus()
{
    // This notification does not name the window gaining the focus, so it is asked for here.
    FocusLeft(::GetFocus());
}

void CInPlaceGenericObjectList::FocusLeft(HWND newFocus)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(&info);
    const HWND self = GetSafeHwnd();
    // The dropped list is a window of its own and not a child of the combo box, hence the separate
    // comparison. A null newFocus, as when another application takes over, ends the edit too.
    if (newFocus != nullptr && (newFocus == self || ::IsChild(self, newFocus) || newFocus == info.hwndList)) return;
    EndEdit();
}

void CInPlaceGenericObjectList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!EndsOnKeyDown(nChar)) CGenericObjectComboBoxEx::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceGenericObjectList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!EndsOnKeyUp(nChar)) CGenericObjectComboBoxEx::OnKeyUp(nChar, nRepCnt, nFlags);
}

bool CInPlaceGenericObjectList::EndsOnKeyDown(UINT nChar)
{
    // GetKeyState is negative while a key is held, so Ctrl+Down goes on to end the edit and Down
    // alone stays with the list.
    if (!IsNavigationKey(nChar) || GetKeyState(VK_CONTROL) >= 0) return false;
    // The key is recorded before the focus moves, because the focus loss runs EndEdit, which sends
    // m_nLastChar to the grid.
    m_nLastChar = nChar;
    GetParent()->SetFocus();
    return true;
}

bool CInPlaceGenericObjectList::EndsOnKeyUp(UINT nChar)
{
    if (nChar != VK_ESCAPE && nChar != VK_TAB && nChar != VK_RETURN) return false;
    // Escape leaves the cell as it was: its object as well as its text.
    if (nChar == VK_ESCAPE) {
        // The initial object goes back before the focus moves, since EndEdit reads the selection
        // then. The text is reset as well: with no initial object, ChosenObject would otherwise
        // look up the name typed so far.
        SetSelectedObject(m_initialObject);
        UpdateSelection();
        if (m_bEditable)
            SetWindowText(m_initialObject != nullptr ? static_cast<LPCTSTR>(m_initialObject->GetDescription()) : "");
    }
    m_nLastChar = nChar;
    // The handle is kept in a local because the object may be deleted during the next call.
    const HWND self = GetSafeHwnd();
    GetParent()->SetFocus();
    // The focus may not have been in the list, so that nothing ended the edit on its way out; the grid's handling
    // of the end may also have destroyed the list.
    if (::IsWindow(self)) EndEdit();
    return true;
}

void CInPlaceGenericObjectList::OnDropdown()
{
    SetDroppedWidthToItems();
}

UINT CInPlaceGenericObjectList::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CInPlaceGenericObjectList::SetDroppedWidthToItems()
{
    CClientDC dc(this);
    // Text is measured in the list's own font; the device context starts out with a different one.
    CFont* previous = dc.SelectObject(GetFont());
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        GetLBText(i, text);
        widest = std::max<int>(widest, dc.GetTextExtent(text).cx);
    }
    // A widest text of 120, a scroll bar of 17 and a zero of 7 give 120 + 17 + 16 + 7 = 160. With
    // a widest text of 180 the sum is 220, which is cut to 200.
    const int width = widest + GetSystemMetrics(SM_CXVSCROLL) + DroppedWidthMargin + dc.GetTextExtent("0").cx;
    dc.SelectObject(previous);
    SetDroppedWidth(static_cast<UINT>(std::min(width, MaxDroppedWidth)));
}
