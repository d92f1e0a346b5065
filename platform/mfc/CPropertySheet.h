#pragma once
// A property sheet: a tab for each page, the selected page shown below the tabs, and OK, Cancel, Apply and Help
// buttons. Modal (DoModal), or a child window inside another dialog (Create) that has no buttons and no modal loop
// of its own. A page's window is made the first time the page shows. Leaving a page runs its OnKillActive, which
// may refuse and keep it; OK and Apply first leave the active page, then run OnApply (OnOK) of every page that has
// a window, in page order; Cancel asks the active page's OnQueryCancel, then runs OnReset (OnCancel) of every page
// that has a window.

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CTabCtrl.h"
#include "platform/mfc/WinPropertySheet.h"

#include <set>
#include <vector>

class CPropertyPage;

class CPropertySheet : public CDialog
{
public:
    // The caption from the string table, as text, or none; iSelectPage is the page shown first.
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CPropertySheet();
    ~CPropertySheet() override;

    // The caption of a sheet of its own; shown at once while the sheet shows.
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);

    // Pages belong to the caller and stay in the order added. While the sheet shows, a page gets or loses its tab
    // at once; removing the active page shows the one that takes its place.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    // CInvalidArgException for an index outside the pages.
    CPropertyPage* GetPage(int nPage) const;
    // -1 for a page that is not in the sheet.
    int GetPageIndex(CPropertyPage* pPage) const;
    // Before the window exists, and after it is gone, the page to be shown first (null when there is no such page).
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // While the sheet shows, as a change of tab: FALSE when the page being left refuses or the new one does not
    // accept. Otherwise it chooses the page shown first.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // Null while the sheet has no window.
    CTabCtrl* GetTabControl() const;

    INT_PTR DoModal() override;
    // A child of pParentWnd: dwStyle must have WS_CHILD (std::invalid_argument otherwise); WS_VISIBLE shows the sheet
    // once its first page is in place.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle = 0);
    // As if the user clicked the button (a PSBTN_ value); a button the sheet lacks or that is disabled is not pressed.
    void PressButton(int nButton);

    // PSH_HASHELP is set, as the class library sets it for an application with help.
    PROPSHEETHEADER m_psh;

protected:
    // Makes the tabs, lays the sheet out to fit its largest page, and shows the first page.
    BOOL OnInitDialog() override;
    // OK and Cancel, from the buttons, Enter, Escape and the close box.
    void OnOK() override;
    void OnCancel() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The object the tab control's window is attached to while the sheet shows; a sheet that wants a tab control of
    // its own kind answers its own.
    virtual CTabCtrl& SheetTabCtrl();

    afx_msg void OnApplyNow();
    afx_msg void OnHelp();
    afx_msg void OnTabSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnPageChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPageUnchanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelToClose(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPressButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRecalcPageSizes(WPARAM wParam, LPARAM lParam);
    // The modal loop's idle turn goes on to the page shown.
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

private:
    void CommonConstruct(UINT iSelectPage);
    HWND TabWindow() const;
    LRESULT Notify(CPropertyPage& page, UINT code, LPARAM lParam = 0) const;
    // The active page lets go (PSN_KILLACTIVE); true when it did, or there is none.
    bool LeaveActivePage();
    // Makes index the active page after the one before let go; when the page refuses, the one before comes back.
    bool ShowPage(int index);
    // OK (ok true) or Apply: every page with a window accepts, or the sheet stays open.
    bool ApplyPages(bool ok);
    void Layout();
    RECT PageRect() const;
    void UpdateApply();

    CString m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    CPropertyPage* m_active;
    // The windows of the pages that reported changes not yet applied.
    std::set<HWND> m_modified;
    // Create's style, or 0 for a modal sheet.
    DWORD m_childStyle;
    DWORD m_childExStyle;
    CTabCtrl m_tabCtrl;

    DECLARE_DYNAMIC(CPropertySheet)
    DECLARE_MESSAGE_MAP()
};
