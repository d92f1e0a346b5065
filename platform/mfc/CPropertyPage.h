#pragma once
// A page of a property sheet: a child dialog built from its template the first time the sheet shows it, whose tab
// shows the template's caption (or the title the page sets). The sheet asks the page through the overridables
// below: leaving it (OnKillActive saves and checks the controls, and may refuse), showing it again (OnSetActive
// reloads them), OK and Apply (OnApply, then OnOK), Cancel (OnQueryCancel, then OnReset and OnCancel).

#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinPropertySheet.h"

class CPropertySheet;

namespace Resources {
struct DialogTemplate;
} // namespace Resources

class CPropertyPage : public CDialog
{
public:
    CPropertyPage();
    // nIDCaption, when not 0, is the string that titles the page's tab instead of the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    // Tells the sheet the page has changes to apply (Apply enables) or has none left.
    void SetModified(BOOL bChanged = TRUE);
    // Once changes can no longer be undone: the sheet's Cancel disables and its OK reads "Close".
    void CancelToClose();

    // Each activation but the first reloads the controls from the members. FALSE refuses the activation.
    // Dialog keys (Enter, Escape, Tab, arrows) are left to the sheet, whose own PreTranslateMessage sees them first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnSetActive();
    // Saves and checks the controls; FALSE keeps the page (the user has been told what is wrong).
    virtual BOOL OnKillActive();
    // OK or Apply was accepted, after every page let go. Nothing by default.
    void OnOK() override;
    // The sheet was cancelled. Nothing by default.
    void OnCancel() override;
    // Runs OnOK; FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();
    // Runs OnCancel.
    virtual void OnReset();
    // FALSE keeps the sheet open when the user cancels.
    virtual BOOL OnQueryCancel();

    // PSP_HASHELP is set, as the class library sets it for an application with help.
    PROPSHEETPAGE m_psp;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Whatever its template says, a page is a control of its sheet: a child without frame or caption, enabled, and
    // shown by the sheet when its tab is chosen.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CString m_strCaption;

private:
    friend class CPropertySheet;

    // The page's window, made as a child of the sheet.
    BOOL CreatePage(CPropertySheet& sheet);
    // std::invalid_argument when the template does not exist.
    const Resources::DialogTemplate& PageTemplate() const;
    CString TabText() const;

    bool m_bFirstSetActive;

    DECLARE_DYNAMIC(CPropertyPage)
};
