#pragma once
// The event-timers editor: the timer's event profile, the supply type its entities are reassigned to, and the
// entities it affects (the older filter page). It edits one timer at a time.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CButton.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"
#include "routing/CKivUIFilterPropertyPage.h"

class CCmdUI;
class CEventTimer;

// The "Edit Event Timers" page. The sheet reads and writes its members: the combos' chosen objects and the reassign
// state.
class CTimerDialog : public CKivUIDataClonesPropertyPage
{
public:
    explicit CTimerDialog(CWnd* pParent = nullptr);

    // Both combos show their chosen objects again.
    void UpdateInterface();

    CGenericObjectComboBoxEx m_eventProfileCombo;
    CGenericObjectComboBoxEx m_supplyTypeCombo;
    CButton m_reassignCheck;
    CString m_text;
    BOOL m_reassign;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The supply-type combo follows the check box whenever the sheet is idle.
    afx_msg void OnUpdateSupply(CCmdUI* pCmdUI);

    DECLARE_DYNCREATE(CTimerDialog)
    DECLARE_MESSAGE_MAP()
};

class CTimersPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CTimersPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CTimersPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CTimersPropertySheet();

    // The sheet's pages are its own business: null for every index.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class is left alone.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Timers are edited one at a time: nothing is transferred and the answer is 0.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return false; }

private:
    void AddPages();

    // Members in construction order; destroyed the other way round.
    CTimerDialog m_timerPage;
    Deprecated::CKivUIFilterPropertyPage m_filterPage;

    DECLARE_DYNCREATE(CTimersPropertySheet)
};
