/*
 * Moves one size profile between the model and the sheet's single page. TransObjectData serves
 * both ways: saving copies the page's method, mean, deviation and histogram into the profile,
 * while loading also hands the page the titles, limits and permitted methods, which the page never
 * gives back. Array transfers answer 0 and group editing is refused.
 */
#include "profiles/CKivUISizeProfilePropertySheet.h"

#include "framework/UIObjectTransferDirection.h"
#include "platform/kivora/CSizeProfileBase.h"
#include "profiles/ProfileSheetPageSize.h"

IMPLEMENT_DYNCREATE(CKivUISizeProfilePropertySheet, CKivUIDataClonePropertySheet)

CKivUISizeProfilePropertySheet::CKivUISizeProfilePropertySheet()
{
    AddPage(&m_sizeProfilePage);
}

int CKivUISizeProfilePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* profile = dynamic_cast<CSizeProfileBase*>(object);
    if (profile == nullptr) return 0;
    CKivUISizeProfilePropertyPage& page = m_sizeProfilePage;
    if (direction == e_pagesIntoObject) {
        // A cell still being typed in has to end first, or GetHistogram below would return the
        // share from before that edit.
        page.PrepareExportData();
        profile->SetActiveDistributionMethod(page.GetDistributionMethod());
        profile->SetGaussianMean(page.GetMean());
        profile->SetGaussianSigma(page.GetSigma());
        profile->SetHistogram(page.GetHistogram());
        return 1;
    }
    page.SetPermittedDistributionMethods(profile->GetPermittedDistributionMethods());
    // The page checks the method against the permitted set and throws on a refusal, so the set
    // goes in first; otherwise the one left by an earlier profile would decide.
    page.SetDistributionMethod(profile->GetActiveDistributionMethod());
    page.SetTitleStrings(profile->GetSizeProfileName(), profile->GetQuantityLabel(), profile->GetQuantityUnit());
    page.SetProfileTraits(profile->GetTraits(), false);
    page.SetMean(profile->GetGaussianMean(), false);
    // Only this last call asks for a redraw, after limits and mean are in place.
    page.SetSigma(profile->GetGaussianSigma(), true);
    page.SetHistogram(profile->GetHistogram());
    return 1;
}

int CKivUISizeProfilePropertySheet::TransObjectArrayData(CGenericObjectArray*, int)
{
    return 0;
}

CPropertyPage* CKivUISizeProfilePropertySheet::GetPropertyPage(PageIndex)
{
    return nullptr;
}

bool CKivUISizeProfilePropertySheet::DoPageResize(CSize* size, CPoint* position, CDialog* page)
{
    return ProposeProfileSheetPageSize(size, position, page);
}

bool CKivUISizeProfilePropertySheet::CanGroupEdit()
{
    return false;
}
