/*
 * Builds the delay point's tabbed sheet and carries data between the object and the pages. Every
 * constructor adds the same pages; TransObjectData then loads or stores a single point, and
 * TransObjectArrayData does so for a group edited together. In both, e_objectIntoPages means
 * loading and any other direction is treated as storing. OnInitDialog finally sets which tabs are
 * available.
 */
#include "objects/CDelayPointPropertySheet.h"

#include "platform/kivora/Delay_Point.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

IMPLEMENT_DYNCREATE(CDelayPointPropertySheet, CKivUIDataClonePropertySheet)

CDelayPointPropertySheet::CDelayPointPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CDelayPointPropertySheet::CDelayPointPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

// IMPLEMENT_DYNCREATE creates the sheet through this constructor, so it has to add the pages as
// well.
CDelayPointPropertySheet::CDelayPointPropertySheet()
{
    AddPages();
}

CDelayPointPropertySheet::~CDelayPointPropertySheet()
{
    // Done in the destructor's body, while the page and the transfer both still exist: the page's
    // rows point at items that the transfer owns.
    m_dispersalPoints.Cleanup(m_dispersionPage);
    m_entityDelayItems.RecurseDestroy();
}

void CDelayPointPropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_additionalPage, true);
    AddEnabledPage(&m_linksPage, true);
    AddEnabledPage(&m_dispersionPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CDelayPointPropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_parametersPage;
    case e_additional:
        return &m_additionalPage;
    case e_conditions:
        return &m_conditionPage;
    case e_links:
        return &m_linksPage;
    case e_availability:
        return &m_availabilityPage;
    case e_targetParameters:
        return &m_targetPage;
    // Callers must be ready for null, which any index without a case above gives.
    default:
        return nullptr;
    }
}

int CDelayPointPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* point = dynamic_cast<Delay_Point*>(object);
    // A null object or one of another type is left untouched, yet the call still reports 1.
    if (point == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.TransObjectData(point, pageDirection);
    m_additionalPage.TransObjectData(point, pageDirection);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    // Storing writes the links back only when the user changed them.
    NodeRoutingTransfer::Exchange(editor, GetDocument(), point->GetLinking(true), point, nullptr, intoPages);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *point, direction);
    // The two branches mirror each other: a value added to one needs its counterpart in the other,
    // or it would be shown but not stored, or stored without having been loaded.
    if (intoPages) {
        m_targetPage.SetUseFocalPointNavigation(point->GetUseFocalPointNavigation());
        m_dispersalPoints.Load(point->GetDiffusion(), m_dispersionPage);
    } else {
        point->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
        m_dispersalPoints.Save(m_dispersionPage, point->GetDiffusion());
    }
    return 1;
}

int CDelayPointPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const bool intoPages = direction == e_objectIntoPages;
    // The dispersion page takes no part in a group edit; dispersal points are loaded and saved
    // only for a single object, in TransObjectData.
    TransPagesArrayData(objects, direction, m_parametersPage, m_additionalPage, m_targetPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    NodeRoutingTransfer::ExchangeGroup(m_linksPage.GetLinkControl(), GetDocument(), *objects, m_groupDelayPoint,
                                       intoPages);
    return 1;
}

void CDelayPointPropertySheet::ShowFocalDistributionTab(bool show)
{
    EnablePage(&m_dispersionPage, show);
}

void CDelayPointPropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

BOOL CDelayPointPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The condition tab depends on the availability page's setting, so it is set here once the
    // base class has initialised the sheet.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    const auto* point = dynamic_cast<const Delay_Point*>(GetDatabaseObject());
    // A point with fixed links has its links tab disabled. If the sheet's object is no
    // Delay_Point, the cast gives null and the tab stays as it was.
    if (point != nullptr && point->m_fixedLinks) EnablePage(&m_linksPage, false);
    return result;
}
