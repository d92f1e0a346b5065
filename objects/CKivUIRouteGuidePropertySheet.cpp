/*
 * Edits one route guide, or several together, on a sheet of four pages. The sheet passes each load
 * or save on to the main page, the filter page and the availability and condition pair. On the
 * main page a table of fields set up in the constructor ties the controls to the guide, and
 * loading, saving and data exchange all run through it. A load may come before the page has a
 * window; the values are then shown when the dialog is initialised.
 */
#include "objects/CKivUIRouteGuidePropertySheet.h"

#include "platform/kivora/CModelTargets.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/RouteGuideEditor.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/FilterCategories.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace {

using namespace Resources::Control;

// None, All and Selected Attributes.
// Only 1 means both directions; the simulator reads any other stored value as one direction.
bool AffectsEitherDirection(const CRouteGuide& guide)
{
    return guide.m_eitherDirection == 1;
}

// The guide's drawing shows the direction, so it follows every change of it.
void SetAffectsEitherDirection(CRouteGuide& guide, bool either)
{
    // Stores just 1 or 0. A guide that held 2 reads as one direction, and writing that answer back
    // turns the 2 into 0, which keeps its meaning.
    guide.m_eitherDirection = either ? 1 : 0;
    guide.SetCorrectVisual();
}

std::vector<CRouteGuide*> GuidesOf(CGenericObjectArray& objects)
{
    std::vector<CRouteGuide*> guides;
    for (CGenericObject* object : objects)
        if (auto* guide = dynamic_cast<CRouteGuide*>(object)) guides.push_back(guide);
    return guides;
}

} // namespace

IMPLEMENT_DYNCREATE(CKivUIRouteGuidePropertiesPage, CKivUIDataClonesPropertyPage)

CKivUIRouteGuidePropertiesPage::CKivUIRouteGuidePropertiesPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ROUTE_GUIDE_PAGE)
{
    // The direction goes through a pair of functions, so that writing it also corrects the guide's
    // drawing; the obstacle flag needs no such step and is bound directly. The control members are
    // declared before the table and so already exist here.
    m_fields.Name(IDC_ROUTE_GUIDE_NAME, m_nameEdit)
        .Check(IDC_ROUTE_GUIDE_EITHER_DIRECTION, m_eitherDirectionBox,
               Accessors(&AffectsEitherDirection, &SetAffectsEitherDirection))
        .Check(IDC_ROUTE_GUIDE_OBSTACLE, m_obstacleBox, &CRouteGuide::m_obstacle);
}

CKivUIRouteGuidePropertiesPage::~CKivUIRouteGuidePropertiesPage() = default;

int CKivUIRouteGuidePropertiesPage::TransObjectData(CRouteGuide* guide, UIObjectTransferDirection direction)
{
    if (guide == nullptr) return 0;
    // Set on each load, because the same page may have held a group before. A save leaves the mode
    // and the controls as they are.
    if (direction == e_objectToControls) SetGroupEdit(false);
    m_fields.TransTypedObjectData(guide, direction);
    if (direction == e_objectToControls) ShowLoaded();
    return 1;
}

int CKivUIRouteGuidePropertiesPage::TransObjectArrayData(CGenericObjectArray* objects,
                                                         UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    if (direction == e_objectToControls) SetGroupEdit(true);
    m_fields.TransObjectsOfClass(objects, direction);
    if (direction == e_objectToControls) ShowLoaded();
    return 1;
}

void CKivUIRouteGuidePropertiesPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
}

BOOL CKivUIRouteGuidePropertiesPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // Shows a guide that was loaded before the window existed, when ShowLoaded had to skip its
    // refresh.
    UpdateData(FALSE);
    return TRUE;
}

void CKivUIRouteGuidePropertiesPage::ShowLoaded()
{
    // In the data-clones editor the page exists before each guide is loaded.
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

IMPLEMENT_DYNCREATE(CKivUIRouteGuidePropertySheet, CKivUIDataClonePropertySheet)

CKivUIRouteGuidePropertySheet::CKivUIRouteGuidePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CKivUIRouteGuidePropertySheet::CKivUIRouteGuidePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CKivUIRouteGuidePropertySheet::CKivUIRouteGuidePropertySheet()
{
    AddPages();
}

CKivUIRouteGuidePropertySheet::~CKivUIRouteGuidePropertySheet() = default;

// All four pages start enabled; a load disables the filter page when there is no filter, and
// OnInitDialog settles the condition page.
void CKivUIRouteGuidePropertySheet::AddPages()
{
    AddEnabledPage(&m_mainPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CKivUIRouteGuidePropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_conditions:
        return &m_conditionPage;
    case e_availability:
        return &m_availabilityPage;
    default:
        return nullptr;
    }
}

int CKivUIRouteGuidePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    // The object must not be null, since it is dereferenced at once. The cast comes before any
    // transfer, so an object of another class leaves the pages untouched.
    CRouteGuide& guide = dynamic_cast<CRouteGuide&>(*object);
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_mainPage.TransObjectData(&guide, pageDirection);
    if (CModelTargets* filter = guide.GetFilter())
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, intoPages ? 0 : 1);
    // Edits on the filter page would reach no filter.
    if (intoPages) EnablePage(&m_filterPage, guide.GetFilter() != nullptr);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, guide, direction);
    return 1;
}

int CKivUIRouteGuidePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_mainPage.TransObjectArrayData(objects, pageDirection);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    TransFilters(*objects, direction);
    return 1;
}

// Guides without a filter take no part, and one filter in the group is enough to enable the page:
// of three guides with two filters, those two are exchanged. A save leaves the page's enabled
// state alone.
void CKivUIRouteGuidePropertySheet::TransFilters(CGenericObjectArray& objects, int direction)
{
    std::vector<CModelTargets*> filters;
    for (CRouteGuide* guide : GuidesOf(objects))
        if (CModelTargets* filter = guide->GetFilter()) filters.push_back(filter);
    CCategorisedFilterPropertyPage::TransFilterObjects(m_filterPage, filters, direction);
    if (direction == e_objectIntoPages) EnablePage(&m_filterPage, !filters.empty());
}

BOOL CKivUIRouteGuidePropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // Replaces the enabled state given by AddPages with what the availability page reports, after
    // the base class has finished its own initialisation.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}
