/*
 * Moves an event timer's settings between a CEventTimer and a sheet of two pages. The constructors
 * add both pages, and the timer page fills its combos from the document's database pools once its
 * window exists. TransObjectData then works in either direction: the filter page transfers the
 * target filter itself, while the sheet reads and writes the timer page's members directly. Saving
 * uses m_reassign as last exchanged, so a tick made since the last UpdateData(TRUE) is not seen.
 */
#include "objects/CTimersPropertySheet.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDataExchange.h"
#include "resources/tables/EventTimersEditor.h"

namespace {

using namespace Resources::Control;

// The framework combo's image strip.
constexpr UINT ComboImages = 10100;

} // namespace

BEGIN_MESSAGE_MAP(CTimerDialog, CKivUIDataClonesPropertyPage)
ON_UPDATE_COMMAND_UI(IDC_TIMER_SUPPLY_TYPE, &CTimerDialog::OnUpdateSupply)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTimerDialog, CKivUIDataClonesPropertyPage)

CTimerDialog::CTimerDialog(CWnd*) : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_EVENT_TIMER), m_reassign(FALSE)
{
}

void CTimerDialog::UpdateInterface()
{
    m_eventProfileCombo.UpdateSelection();
    m_supplyTypeCombo.UpdateSelection();
}

BOOL CTimerDialog::OnInitDialog()
{
    // The base call comes first because MFC's dialog initialisation runs DoDataExchange, which
    // attaches the combos to their windows before they are filled.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    CProjectDatabase* database = GetDocument()->GetProjectDatabase();
    m_supplyTypeCombo.AddArray(database->GetPool(CSupplyType::GetThisSmartTimeClass()));
    m_eventProfileCombo.AddArray(database->GetPool(CEventProfile::GetThisSmartTimeClass()));
    m_supplyTypeCombo.Initialise(ComboImages);
    m_eventProfileCombo.Initialise(ComboImages);
    return TRUE;
}

void CTimerDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIMER_EVENT_PROFILE, m_eventProfileCombo);
    DDX_Control(pDX, IDC_TIMER_REASSIGN, m_reassignCheck);
    // The box is bound twice: as a control for its live state in OnUpdateSupply, and as a value
    // for the sheet's transfer.
    DDX_Check(pDX, IDC_TIMER_REASSIGN, m_reassign);
    DDX_Control(pDX, IDC_TIMER_SUPPLY_TYPE, m_supplyTypeCombo);
}

void CTimerDialog::OnUpdateSupply(CCmdUI* pCmdUI)
{
    // Asks the box itself, since m_reassign follows a click only at the next data exchange.
    pCmdUI->Enable(m_reassignCheck.GetCheck() == BST_CHECKED);
}

IMPLEMENT_DYNCREATE(CTimersPropertySheet, CKivUIDataClonePropertySheet)

CTimersPropertySheet::CTimersPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CTimersPropertySheet::CTimersPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CTimersPropertySheet::CTimersPropertySheet()
{
    AddPages();
}

// MFC keeps the page pointers rather than copies, so the pages must live as long as the sheet. The
// timer page gets index 0, which the default iSelectPage opens.
void CTimersPropertySheet::AddPages()
{
    AddPage(&m_timerPage);
    AddPage(&m_filterPage);
}

CPropertyPage* CTimersPropertySheet::GetPropertyPage(PageIndex)
{
    return nullptr;
}

int CTimersPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* timer = dynamic_cast<CEventTimer*>(object);
    // A null object fails the cast as well, so it also answers 1 with nothing transferred.
    if (timer == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    m_filterPage.TransFilter(&timer->GetTargetFilter(), direction, nullptr);
    if (!intoPages) {
        // Unticked, nothing is reassigned, whatever the combo shows.
        timer->SetReassignSupplyType(m_timerPage.m_reassign
                                         ? dynamic_cast<CSupplyType*>(m_timerPage.m_supplyTypeCombo.GetChosenObject())
                                         : nullptr);
        timer->SetEventProfile(dynamic_cast<CEventProfile*>(m_timerPage.m_eventProfileCombo.GetChosenObject()));
        return 1;
    }
    // The tick is derived from the supply type: ticking the box with nothing chosen saves null,
    // and a null supply type loads as unticked.
    m_timerPage.m_reassign = timer->GetReassignSupplyType() != nullptr ? TRUE : FALSE;
    m_timerPage.m_supplyTypeCombo.SetSelectedObject(timer->GetReassignSupplyType());
    m_timerPage.m_eventProfileCombo.SetSelectedObject(timer->GetEventProfile());
    // Without a window there are no controls to refresh; m_reassign keeps its value until the
    // page's first exchange shows it.
    if (m_timerPage.GetSafeHwnd() != nullptr) {
        m_timerPage.UpdateData(FALSE);
        m_timerPage.UpdateInterface();
    }
    return 1;
}

int CTimersPropertySheet::TransObjectArrayData(CGenericObjectArray*, int)
{
    return 0;
}
