// The grid's mouse and keyboard, and the course of an edit.
#include "platform/halvix/CGridCtrl.h"

#include "platform/halvix/GV_DISPINFO.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <algorithm>

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // An open in-place editor loses the focus here and so ends its edit before the cell under the
    // pointer is looked up. This holds for a click beside the cells too.
    SetFocus();
    const CCellID cell = GetCellFromPt(point);
    if (!cell.IsValid()) return;
    // With the capture, the moves and the button release arrive even when the pointer leaves the
    // window. OnMouseMove takes the capture as the sign that a drag is under way.
    SetCapture();
    const bool fixedRow = cell.row < m_nFixedRows;
    const bool fixedCol = cell.col < m_nFixedCols;
    if (fixedRow && fixedCol)
        m_MouseMode = m_bFixedRowSelection || m_bFixedColumnSelection ? MOUSE_SELECT_ALL : MOUSE_NOTHING;
    else if (fixedRow)
        m_MouseMode = m_bFixedRowSelection ? MOUSE_SELECT_COL : MOUSE_NOTHING;
    else if (fixedCol)
        m_MouseMode = m_bFixedColumnSelection ? MOUSE_SELECT_ROW : MOUSE_NOTHING;
    else
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
    // With Ctrl, the cells selected so far are noted once at the start of the drag. Each later
    // step clears whatever lies outside the new block, and SelectBlock then puts the noted cells
    // back.
    m_keptSelection.clear();
    if (nFlags & MK_CONTROL)
        for (int r = 0; r < GetRowCount(); ++r)
            for (int c = 0; c < GetColumnCount(); ++c)
                if (IsCellSelected(r, c)) m_keptSelection.emplace_back(r, c);
    // Shift keeps the anchor of the earlier selection: with the anchor in row 2, a Shift click in
    // row 5 selects from row 2 to row 5. Without an anchor, the clicked cell becomes one.
    if (!(nFlags & MK_SHIFT) || !m_SelectionStartCell.IsValid()) m_SelectionStartCell = cell;
    // Headers can select but do not take the focus cell, so the keyboard goes on from where it
    // was.
    if (!fixedRow && !fixedCol) SetFocusCell(cell);
    if (m_MouseMode != MOUSE_NOTHING) OnSelecting(cell);
    CRect rect;
    // The cell receives the point relative to its own top left corner, not to the grid's.
    if (IsCellEditable(cell) && GetCellRect(cell.row, cell.col, &rect))
        GetCell(cell.row, cell.col)->OnClick(cell.row, cell.col, CPoint(point.x - rect.left, point.y - rect.top));
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetCapture() != this || !(nFlags & MK_LBUTTON) || m_MouseMode == MOUSE_NOTHING) return;
    const CCellID cell = GetCellFromPt(point);
    if (cell.IsValid()) OnSelecting(cell);
}

void CGridCtrl::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    if (GetCapture() == this) ReleaseCapture();
    m_MouseMode = MOUSE_NOTHING;
}

void CGridCtrl::OnLButtonDblClk(UINT /*nFlags*/, CPoint point)
{
    const CCellID cell = GetCellFromPt(point);
    // VK_LBUTTON is passed as the starting key to say that the mouse opened the edit, so no
    // character gets typed into the text.
    if (cell.IsValid() && !IsCellFixed(cell.row, cell.col)) OnEditCell(cell.row, cell.col, point, VK_LBUTTON);
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // GetKeyState is negative while the key is held down.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (nChar) {
    case VK_DELETE:
        // OnDeleteKey has the say first: if it answers false, the selected cells keep their text.
        if (OnDeleteKey()) ClearSelectedText();
        return;
    case VK_F2:
        // F2 opens the edit as a double click does, keeping the text. There is no pointer position
        // to pass, hence (-1, -1).
        if (IsValid(m_idCurrentCell)) OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), VK_LBUTTON);
        return;
    case VK_UP:
        MoveFocus(-1, 0, shift);
        return;
    case VK_DOWN:
        MoveFocus(1, 0, shift);
        return;
    case VK_LEFT:
        MoveFocus(0, -1, shift);
        return;
    case VK_RIGHT:
        MoveFocus(0, 1, shift);
        return;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Characters typed before the editor took the focus (the further bytes of a character, say) are the editor's.
    if (const CGridCellBase* editing = GetCell(m_editingCell.row, m_editingCell.col)) {
        const CWnd* editor = editing->GetEditWnd();
        const HWND focus = ::GetFocus();
        if (editor != nullptr && focus != nullptr &&
            (focus == editor->GetSafeHwnd() || editor->IsChild(CWnd::FromHandle(focus)))) {
            ::SendMessage(focus, WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
            return;
        }
    }
    // Enter (13) and Backspace (8) lie below the space character but do start an edit; the other
    // control codes, such as Tab and Escape, do not.
    const bool typed = nChar >= ' ' || nChar == VK_RETURN || nChar == VK_BACK;
    // A character typed with Ctrl held is left to the default handling, so shortcuts do not
    // overwrite the current cell.
    if (!typed || GetKeyState(VK_CONTROL) < 0 || !IsValid(m_idCurrentCell)) {
        CWnd::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
}

UINT CGridCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    RedrawCell(m_idCurrentCell.row, m_idCurrentCell.col);
}

void CGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    RedrawCell(m_idCurrentCell.row, m_idCurrentCell.col);
}

void CGridCtrl::OnDestroy()
{
    // WM_DESTROY reaches a window before its children are destroyed, so an editor that is still
    // open can report its text here.
    EndInPlaceEdit();
    CWnd::OnDestroy();
}

void CGridCtrl::MoveFocus(int dRow, int dCol, bool extend)
{
    // Without a scrollable cell there is nowhere to go, and std::clamp below needs a lower bound
    // that does not exceed the upper one.
    if (GetRowCount() <= m_nFixedRows || GetColumnCount() <= m_nFixedCols) return;
    // If there is no current cell, the step counts from the first cell that is not fixed. With one
    // fixed row, Up then ends in row 1 and Down in row 2.
    CCellID cell = IsValid(m_idCurrentCell) ? m_idCurrentCell : CCellID(m_nFixedRows, m_nFixedCols);
    cell.row = std::clamp(cell.row + dRow, m_nFixedRows, GetRowCount() - 1);
    cell.col = std::clamp(cell.col + dCol, m_nFixedCols, GetColumnCount() - 1);
    SetFocusCell(cell);
    EnsureVisible(cell);
    if (!extend || !m_SelectionStartCell.IsValid()) m_SelectionStartCell = cell;
    m_keptSelection.clear();
    // The mouse mode is borrowed for the length of one OnSelecting call, so that the keyboard
    // selects by the same rules as a drag. It is reset afterwards, or later mouse handling would
    // find a selection mode that no click had set.
    m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
    OnSelecting(cell);
    m_MouseMode = MOUSE_NOTHING;
}

// Returns the cell that had the focus before. An invalid cell means no current cell; both the old
// and the new place are redrawn.
CCellID CGridCtrl::SetFocusCell(CCellID cell)
{
    const CCellID former = m_idCurrentCell;
    m_idCurrentCell = IsValid(cell) ? cell : CCellID();
    RedrawCell(former.row, former.col);
    RedrawCell(m_idCurrentCell.row, m_idCurrentCell.col);
    return former;
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return m_bEditable && cell != nullptr && !IsCellFixed(nRow, nCol) && !(cell->GetState() & GVIS_READONLY);
}

void CGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT_PTR nChar)
{
    // Opens an edit in stages, each of which can call it off: the cell must be editable, the
    // parent must answer GVN_BEGINLABELEDIT with 0, and the cell must still be editable and have a
    // rectangle afterwards.
    if (!IsCellEditable(nRow, nCol)) return;
    // The grid tracks one open cell in m_editingCell, so an earlier edit has to finish first.
    EndInPlaceEdit();
    SetFocusCell(nRow, nCol);
    if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) != 0) return;
    // The parent may have changed the grid meanwhile.
    CGridCellBase* cell = GetCell(nRow, nCol);
    // Scrolling comes before GetCellRect, because the rectangle depends on the scroll position and
    // the editor is placed by it.
    EnsureVisible(nRow, nCol);
    CRect rect;
    // Checked again since the parent may have removed the cell or made it read-only; this also
    // keeps a null cell from being used below.
    if (!IsCellEditable(nRow, nCol) || !GetCellRect(nRow, nCol, &rect)) return;
    cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, static_cast<UINT>(nChar));
    // A cell may edit without an in-place editor (in a dialog of its own, say): then nothing stays open.
    if (GetCell(nRow, nCol) == cell && cell->IsEditing()) m_editingCell = CCellID(nRow, nCol);
    RedrawCell(nRow, nCol);
}

void CGridCtrl::EndEditing()
{
    EndInPlaceEdit();
}

void CGridCtrl::EndInPlaceEdit()
{
    CGridCellBase* cell = GetCell(m_editingCell.row, m_editingCell.col);
    // Forgotten before the editor is told to end, because ending sends messages that can lead back
    // here; the nested call must not end the same edit twice.
    m_editingCell = CCellID();
    if (cell == nullptr || !cell->IsEditing()) return;
    cell->EndEdit();
    // An editor that went without telling the grid leaves nothing open.
    if (cell->IsEditing() && cell->GetEditWnd() == nullptr) cell->OnEndEdit();
}

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, UINT nMessage) const
{
    GV_DISPINFO record;
    record.item.row = nRow;
    record.item.col = nCol;
    return NotifyParent(record, nMessage);
}

LRESULT CGridCtrl::NotifyParent(GV_DISPINFO& record, UINT nMessage) const
{
    CWnd* owner = GetOwner();
    // With nobody to ask, 0 counts as consent: an edit may begin, and a new text stays.
    if (owner == nullptr || m_hWnd == nullptr) return 0;
    record.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), nMessage};
    // SendMessage returns only when the owner has finished, so the record can live on the caller's
    // stack.
    return owner->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// The new text is stored before the parent is asked, so a parent that reads the grid in its
// handler finds it there. A negative answer brings the previous text back, provided the same cell
// is still in place.
void CGridCtrl::CommitCellText(GV_DISPINFO& record)
{
    const int row = record.item.row;
    const int col = record.item.col;
    CGridCellBase* cell = GetCell(row, col);
    if (cell == nullptr) return;
    const CString previous = cell->GetText();
    // Without LVIF_TEXT the cell keeps its text, but the parent is still notified.
    if (record.item.mask & LVIF_TEXT) cell->SetText(record.item.strText);
    RedrawCell(row, col);
    const LRESULT answer = NotifyParent(record, GVN_ENDLABELEDIT);
    // The parent may have removed the cell meanwhile.
    if (answer < 0 && GetCell(row, col) == cell) SetItemText(row, col, previous);
}

bool CGridCtrl::SendEndOfEdit(CWnd& editor, int nRow, int nCol, bool cancelled, UINT lastChar)
{
    // The handle is kept apart because the editor object may be deleted during the notification;
    // only the handle can be used to test that.
    const HWND self = editor.GetSafeHwnd();
    GV_DISPINFO record;
    record.hdr =
        NMHDR{self, static_cast<UINT_PTR>(editor.GetDlgCtrlID()), cancelled ? GVN_CANCELLABELEDIT : GVN_ENDLABELEDIT};
    record.item.row = nRow;
    record.item.col = nCol;
    // For a cancelled edit the mask is 0, which marks the text and key in the record as not meant
    // for use.
    record.item.mask = cancelled ? 0 : LVIF_TEXT | LVIF_PARAM;
    editor.GetWindowText(record.item.strText);
    record.item.lParam = static_cast<LPARAM>(lastChar);
    CWnd* owner = editor.GetOwner();
    if (owner != nullptr) owner->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    // The owner's handling may have destroyed the grid, and the editor with it.
    if (!IsWindow(self)) return false;
    const HWND focus = ::GetFocus();
    // The focus goes to the owner only if the editor or a child of it still has it. After a click
    // elsewhere, the window that was clicked keeps it.
    if ((focus == self || ::IsChild(self, focus)) && owner != nullptr) owner->SetFocus();
    editor.ShowWindow(SW_HIDE);
    // Posted rather than sent: the caller is usually a method of the editor itself, and closing
    // may delete that object. The window therefore goes only after these calls have returned.
    editor.PostMessage(WM_CLOSE);
    return true;
}

bool CGridCtrl::CloseEdit(const GV_DISPINFO& record)
{
    const CCellID edited(record.item.row, record.item.col);
    // Cleared only for the cell in the record, so that a late report does not make the grid forget
    // another edit.
    if (m_editingCell == edited) m_editingCell = CCellID();
    CGridCellBase* cell = GetCell(edited.row, edited.col);
    // False tells the callers that the cell no longer exists, and they then neither store a text
    // nor notify the parent.
    if (cell == nullptr) return false;
    cell->OnEndEdit();
    RedrawCell(edited.row, edited.col);
    return true;
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Works on a copy because NotifyParent overwrites the header with the grid's own window, ID
    // and code, while the sender's record should stay as it was.
    GV_DISPINFO record = *reinterpret_cast<GV_DISPINFO*>(pNMHDR);
    // The cell leaves its editing state first, so the text is set and the parent is asked when no
    // edit is open any more.
    if (CloseEdit(record)) CommitCellText(record);
}

void CGridCtrl::OnCancelInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    GV_DISPINFO record = *reinterpret_cast<GV_DISPINFO*>(pNMHDR);
    if (CloseEdit(record)) NotifyParent(record, GVN_CANCELLABELEDIT);
}

bool CGridCtrl::OnDeleteKey()
{
    return true;
}

void CGridCtrl::ClearSelectedText()
{
    // The counts are read anew on each turn because the parent, notified from CommitCellText, may
    // delete rows or columns meanwhile.
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            // Cells without text are passed over, so the parent gets no notification where nothing
            // would change.
            if (!IsCellSelected(r, c) || !IsCellEditable(r, c) || *GetCell(r, c)->GetText() == '\0') continue;
            GV_DISPINFO record;
            record.item.row = r;
            record.item.col = c;
            record.item.mask = LVIF_TEXT | LVIF_PARAM;
            // The parent sees Delete as the key that ended the edit and can tell this from text
            // that was typed.
            record.item.lParam = VK_DELETE;
            CommitCellText(record);
        }
    }
}
