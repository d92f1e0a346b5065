#pragma once
// A dialog built from its template in the resource tables: modal (DoModal runs a modal loop over a disabled owner)
// or modeless and child dialogs (Create). OnInitDialog loads the members into the controls; OK saves and checks them
// and ends the dialog only when that succeeds; Cancel ends it with the members untouched.

#include "platform/mfc/CWnd.h"

class CDataExchange;
class ModalLoop;

class CDialog : public CWnd
{
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // The EndDialog result, or -1 when the dialog ended without one. std::invalid_argument for a template id
    // that is not in the resource tables or a template control whose window class does not exist.
    virtual INT_PTR DoModal();
    // Modeless, owned by pParentWnd's top-level window; a template with WS_CHILD makes a child of pParentWnd.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Hides the dialog; a modal one's loop ends with nResult.
    void EndDialog(int nResult);

    // FALSE when a check failed (the user has been told, and the focus is on the control).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Dialog units to pixels.
    void MapDialogRect(LPRECT lpRect) const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    // MAKELONG(id, DC_HASDEFID), or 0 when there is no default button.
    DWORD GetDefID() const;

    using CWnd::GetDlgItem;
    void GetDlgItem(int nID, HWND* phWnd) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and clears the other buttons whose ids lie in the range.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The first checked button of the id range; 0 when none is.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // Tab, Enter and Escape work the dialog before the controls see them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The template id, kept under the class library's name.
    UINT m_nIDHelp;

protected:
    // Loads the members into the controls; a failed load ends the dialog with -1. TRUE lets the dialog put the
    // focus on its first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Control notifications sent while UpdateData runs do not reach the handlers.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    CWnd* m_pParentWnd;

private:
    BOOL CreateFromTemplate(HWND parent, bool modal);

    ModalLoop* m_modalLoop;

    DECLARE_DYNAMIC(CDialog)
    DECLARE_MESSAGE_MAP()
};
