#include "objects/CKivUISingleGate.h"

#include "resources/tables/GateQueuePages.h"

CKivUISingleGate::CKivUISingleGate(CGenericObjectArray* delayItems)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_GATE_DELAYS), m_association(delayItems)
{
}

BOOL CKivUISingleGate::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_association.Create(*this, Resources::Control::IDC_GATE_DELAYS_PLACEHOLDER);
    return TRUE;
}
