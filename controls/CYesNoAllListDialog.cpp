/*
 * Enlarges the base class's question dialog when it opens and fits a tree of the affected objects
 * between the message and the buttons. The text is measured first, because its height sets the
 * dialog's growth, the tree's position and the distance the lower controls move. The tree is
 * filled last, once it has its window and its database.
 */
#include "controls/CYesNoAllListDialog.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinUserDraw.h"
#include "platform/win/WinWindow.h"

namespace {

// The tree is this much taller than the message control was, and everything below moves down by it.
constexpr int TreeExtraHeight = 24;
constexpr UINT TreeId = 1;
// The buttons and the first unnamed control, moved below the tree; id 1 finds the button, created before the tree.
constexpr int MovedIds[] = {IDOK, CYesNoAllDialog::IDC_YES_TO_ALL, IDCANCEL, CYesNoAllDialog::IDC_NO_TO_ALL, -1};

} // namespace

CYesNoAllListDialog::CYesNoAllListDialog(const CString& caption, const CString& text, CGenericObjectArray* objects,
                                         CProjectDatabase* database, CWnd* pParentWnd, DialogMode mode)
    : CYesNoAllDialog(caption, text, pParentWnd, mode), m_objects(objects), m_database(database)
{
}

BOOL CYesNoAllListDialog::OnInitDialog()
{
    CYesNoAllDialog::OnInitDialog();
    // Measured while the message control still has its original size, whose width decides where
    // lines wrap.
    const int textHeight = GetMultiLineTextExtent().cy;
    const int grow = textHeight + TreeExtraHeight;

    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + grow, SWP_NOMOVE | SWP_NOZORDER);

    CRect treeRect;
    if (CWnd* message = GetDlgItem(IDC_MESSAGE)) {
        CRect messageRect;
        message->GetWindowRect(&messageRect);
        ScreenToClient(&messageRect);
        message->SetWindowPos(nullptr, 0, 0, messageRect.Width(), textHeight, SWP_NOMOVE | SWP_NOZORDER);
        // The tree starts where the text ends. With a message from 10 to 40 and text 26 high, grow
        // is 50, so the tree runs from 36 to 90: 54 high against the message's 30.
        treeRect = CRect(messageRect.left, messageRect.top + textHeight, messageRect.right, messageRect.bottom + grow);
    }
    if (!m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                       treeRect, this, TreeId))
        return TRUE;
    m_tree.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);

    // Same distance as the dialog grew, so these controls keep their gap to its bottom edge. Ids
    // that this dialog lacks give null, which OffsetWindow ignores.
    for (const int id : MovedIds)
        OffsetWindow(GetDlgItem(id), this, 0, grow);

    m_tree.SetDatabase(m_database);
    m_tree.Initialise(false);
    // The list is there to inform the answer, so deleting and dropping in it are turned off before
    // it is filled.
    m_tree.AllowDelete(false);
    m_tree.AllowDropInsert(false);
    if (m_objects != nullptr) m_tree.AddObjects(m_objects);
    return TRUE;
}

CSize CYesNoAllListDialog::GetMultiLineTextExtent()
{
    CWnd* message = GetDlgItem(IDC_MESSAGE);
    if (message == nullptr || GetMessageText().IsEmpty()) return CSize(0, 0);
    const DWORD style = message->GetStyle();
    // DT_CALCRECT makes DrawText measure without drawing: it keeps the given width for wrapped
    // text and extends the rectangle's bottom to the last line.
    UINT format = DT_CALCRECT | DT_WORDBREAK;
    // The alignment bits of a static are a value, not flags.
    const DWORD alignment = style & SS_TYPEMASK;
    if (alignment == SS_CENTER) format |= DT_CENTER;
    if (alignment == SS_RIGHT) format |= DT_RIGHT;
    if ((style & SS_ELLIPSISMASK) == SS_ENDELLIPSIS) format |= DT_END_ELLIPSIS;
    if ((style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS) format |= DT_PATH_ELLIPSIS;

    CRect area;
    message->GetClientRect(&area);
    CDC* dc = message->GetDC();
    // A fresh device context has the system font, which would give the wrong height; the old font
    // goes back before the context is released.
    CFont* oldFont = dc->SelectObject(GetFont());
    dc->DrawText(GetMessageText(), &area, format);
    dc->SelectObject(oldFont);
    message->ReleaseDC(dc);
    return CSize(area.Width(), area.Height());
}

void CYesNoAllListDialog::OffsetWindow(CWnd* window, CWnd* parent, int dx, int dy)
{
    if (window == nullptr || parent == nullptr) return;
    CRect rect;
    window->GetWindowRect(&rect);
    // SetWindowPos places a child in its parent's client coordinates, while GetWindowRect answers
    // in screen coordinates.
    parent->ScreenToClient(&rect);
    window->SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
