/*
 * Puts the association list in place of the page's placeholder control once the base class has set
 * up the page.
 */
#include "objects/CKivUISingleGate.h"

#include "resources/tables/GateQueuePages.h"

CKivUISingleGate::CKivUISingleGate(CGenericObjectArray* delayItems)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_GATE_DELAYS), m_delays(delayItems)
{
}

BOOL CKivUISingleGate::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_delays.Create(this, GetDocument(), Resources::Control::IDC_GATE_DELAYS_PLACEHOLDER);
    return TRUE;
}
