/*
 * Binds the shared histogram sheet to one kind of profile: each constructor adds the single page,
 * and ProfileHistogram tells the base class which histogram in the edited object that page stands
 * for.
 */
#include "profiles/CKivUIPassengerDistributionProfilePropertySheet.h"

#include "platform/kivora/CPassengerDistributionProfile.h"

IMPLEMENT_DYNCREATE(CKivUIPassengerDistributionProfilePropertySheet, CKivUIDataClonePropertySheet)

CKivUIPassengerDistributionProfilePropertySheet::CKivUIPassengerDistributionProfilePropertySheet(UINT nIDCaption,
                                                                                                 CWnd* pParentWnd,
                                                                                                 UINT iSelectPage)
    : HistogramProfileSheet(nIDCaption, pParentWnd, iSelectPage)
{
    // Added here and not by the base constructor, because m_page belongs to this class and is not
    // yet constructed while the base one runs.
    AddPage(&m_page);
}

CKivUIPassengerDistributionProfilePropertySheet::CKivUIPassengerDistributionProfilePropertySheet(LPCTSTR pszCaption,
                                                                                                 CWnd* pParentWnd,
                                                                                                 UINT iSelectPage)
    : HistogramProfileSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CKivUIPassengerDistributionProfilePropertySheet::CKivUIPassengerDistributionProfilePropertySheet()
{
    AddPage(&m_page);
}

// Returns a reference, so what the caller writes through it lands in the profile's own histogram.
CKivUIHistogramProfilePage::Histogram&
CKivUIPassengerDistributionProfilePropertySheet::ProfileHistogram(CGenericObject* object) const
{
    return HistogramOf<CPassengerDistributionProfile>(object, "passenger distribution");
}
