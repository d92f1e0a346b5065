/*
 * Drives a rich-edit window by messages: apart from Create, each method packs its arguments into
 * one message, or calls an overload that does, and casts the answer. No text, selection or format
 * is kept in this object, so the window has to exist before the other methods mean anything.
 * Structures are passed by address and are read or filled before SendMessage returns, which is why
 * locals can be used for them.
 */
#include "platform/mfc/CRichEditCtrl.h"

#include "platform/mfc/AfxInitRichEdit2.h"
#include "platform/mfc/WinControls.h"

#include <vector>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Comes before the window is made, since the rich-edit window class has to be available by
    // then; on failure no window is attempted.
    if (!AfxInitRichEdit2()) return FALSE;
    return CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE range{static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
    SetSel(range);
}

void CRichEditCtrl::SetSel(CHARRANGE& cr)
{
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    // Zeroed so that both answers are 0 if the message fills nothing in.
    CHARRANGE range{};
    GetSel(range);
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const
{
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

CString CRichEditCtrl::GetSelText() const
{
    CHARRANGE range{};
    GetSel(range);
    // The message carries no buffer size, so the buffer must already hold the whole selection and
    // its terminator: a selection from 3 to 8 needs 5 + 1 bytes. An empty selection still gets one
    // byte and gives an empty string.
    std::vector<char> buffer(static_cast<std::size_t>(range.cpMax - range.cpMin) + 1, '\0');
    SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.data());
}

void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}

long CRichEditCtrl::GetTextLength() const
{
    return static_cast<long>(SendMessage(WM_GETTEXTLENGTH));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    // The control tells the structure's version by its size, so it is set here on the caller's
    // behalf; the same holds for the other format methods.
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    // Only the size is filled in. The caller's dwMask must name the members to apply, and the rest
    // keep their present values.
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const
{
    pf.cbSize = sizeof pf;
    return static_cast<DWORD>(SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf)
{
    // As with character formats, the caller's dwMask chooses which paragraph settings change.
    pf.cbSize = sizeof pf;
    return static_cast<BOOL>(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
}

DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask)
{
    return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
}

DWORD CRichEditCtrl::GetEventMask() const
{
    return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK));
}

BOOL CRichEditCtrl::SetTargetDevice(HDC hDC, long lLineWidth)
{
    return static_cast<BOOL>(SendMessage(EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(hDC), lLineWidth));
}

void CRichEditCtrl::LimitText(long nChars)
{
    // This message takes the limit in lParam, with wParam left 0.
    SendMessage(EM_EXLIMITTEXT, 0, nChars);
}

long CRichEditCtrl::GetLimitText() const
{
    return static_cast<long>(SendMessage(EM_GETLIMITTEXT));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    // The answer tells whether the change was made, not the former state.
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}

BOOL CRichEditCtrl::GetModify() const
{
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}

void CRichEditCtrl::SetModify(BOOL bModified)
{
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}

BOOL CRichEditCtrl::CanUndo() const
{
    return static_cast<BOOL>(SendMessage(EM_CANUNDO));
}

BOOL CRichEditCtrl::Undo()
{
    return static_cast<BOOL>(SendMessage(EM_UNDO));
}

void CRichEditCtrl::EmptyUndoBuffer()
{
    SendMessage(EM_EMPTYUNDOBUFFER);
}
