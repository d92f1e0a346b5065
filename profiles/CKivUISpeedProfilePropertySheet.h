/*
 * Fits the generic histogram sheet to speed profiles through two overrides, one handing over the
 * page and the other the profile's histogram.
 */
#pragma once
// The speed-profile editor: the share of entities per walking-speed band, on one histogram page.

#include "profiles/CKivUISpeedProfilePage.h"
#include "profiles/HistogramProfileSheet.h"

class CKivUISpeedProfilePropertySheet : public HistogramProfileSheet
{
public:
    explicit CKivUISpeedProfilePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUISpeedProfilePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUISpeedProfilePropertySheet();

    // AddPage keeps only a pointer, so the page is a member and lives as long as the sheet.
    CKivUISpeedProfilePage m_page;

protected:
    CKivUIHistogramProfilePage& HistogramPage() override { return m_page; }
    CKivUIHistogramProfilePage::Histogram& ProfileHistogram(CGenericObject* object) const override;

    DECLARE_DYNCREATE(CKivUISpeedProfilePropertySheet)
};
