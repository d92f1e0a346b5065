/*
 * Binds the shared histogram sheet to speed profiles. Each constructor adds the one page, so a
 * sheet made by caption, by resource ID or by dynamic creation has it. ProfileHistogram hands out
 * the object's histogram by reference, not as a copy.
 */
#include "profiles/CKivUISpeedProfilePropertySheet.h"

#include "platform/kivora/CSpeedProfile.h"

IMPLEMENT_DYNCREATE(CKivUISpeedProfilePropertySheet, CKivUIDataClonePropertySheet)

CKivUISpeedProfilePropertySheet::CKivUISpeedProfilePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : HistogramProfileSheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CKivUISpeedProfilePropertySheet::CKivUISpeedProfilePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : HistogramProfileSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_page);
}

CKivUISpeedProfilePropertySheet::CKivUISpeedProfilePropertySheet()
{
    AddPage(&m_page);
}

CKivUIHistogramProfilePage::Histogram& CKivUISpeedProfilePropertySheet::ProfileHistogram(CGenericObject* object) const
{
    return HistogramOf<CSpeedProfile>(object, "speed profile");
}
