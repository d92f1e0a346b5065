#pragma once
// The passenger-distribution editor: the share of entities per band of a range, on one histogram page whose range
// and bin count the user may change.

#include "profiles/CKivUIHistogramProfilePage.h"
#include "profiles/HistogramProfileSheet.h"

class CKivUIPassengerDistributionProfilePropertySheet : public HistogramProfileSheet
{
public:
    explicit CKivUIPassengerDistributionProfilePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr,
                                                             UINT iSelectPage = 0);
    explicit CKivUIPassengerDistributionProfilePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr,
                                                             UINT iSelectPage = 0);
    CKivUIPassengerDistributionProfilePropertySheet();

    CKivUIHistogramProfilePage m_page{"Passenger Distribution", "Range", "Percentage of entities", true};

protected:
    CKivUIHistogramProfilePage& HistogramPage() override { return m_page; }
    CKivUIHistogramProfilePage::Histogram& ProfileHistogram(CGenericObject* object) const override;

    DECLARE_DYNCREATE(CKivUIPassengerDistributionProfilePropertySheet)
};
