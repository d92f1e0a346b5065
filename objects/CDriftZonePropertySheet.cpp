/*
 * Assembles the drift-zone editor from five pages and moves data between them and one zone or a
 * group. Each page carries its own part, while the availability and condition pages are exchanged
 * together by AvailabilityPagesTransfer. For a group, the filter is loaded from a temporary zone
 * holding the shared attributes, but stored into the zones one by one.
 */
#include "objects/CDriftZonePropertySheet.h"

#include "platform/kivora/CModelTargets.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/AvailabilityPagesTransfer.h"

IMPLEMENT_DYNCREATE(CDriftZonePropertySheet, CKivUIDataClonePropertySheet)

CDriftZonePropertySheet::CDriftZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CDriftZonePropertySheet::CDriftZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CDriftZonePropertySheet::CDriftZonePropertySheet()
{
    AddPages();
}

void CDriftZonePropertySheet::AddPages()
{
    // The order of these calls is the order of the tabs. The pages are members of the sheet and
    // live as long as it does.
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_additionalPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CDriftZonePropertySheet::GetPropertyPage(PageIndex index)
{
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    return nullptr;
}

int CDriftZonePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* zone = dynamic_cast<Drift_Zone*>(object);
    if (zone == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    // The pages use their own direction type, so the sheet's number is translated for them, while
    // the filter and availability helpers take it unchanged.
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.TransObjectData(zone, pageDirection);
    m_additionalPage.TransObjectData(zone, pageDirection);
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone->GetFilter(), direction);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *zone, direction);
    // The flag is true when storing into the zone and false when loading from it.
    zone->ExchangeVisual(!intoPages);
    return 1;
}

int CDriftZonePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    TransPagesArrayData(objects, direction, m_parametersPage, m_additionalPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    if (intoPages) {
        // What the zones share; it lives for this call only.
        Drift_Zone groupTemplate;
        // The template's filter needs the common attributes before the page reads it.
        groupTemplate.CommonAttributeCopy(*objects);
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *groupTemplate.GetFilter(), direction);
        return 1;
    }
    // Elements that are not drift zones, null ones included, are passed over.
    for (CGenericObject* object : *objects)
        if (auto* zone = dynamic_cast<Drift_Zone*>(object)) {
            zone->ExchangeVisual(true);
            // The filter page writes only what the user changed, so each zone keeps the rest of its own filter.
            CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone->GetFilter(), direction);
        }
    return 1;
}

BOOL CDriftZonePropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The base initialisation runs first, then the condition tab takes its state from the loaded
    // availability page.
    EnablePage(e_conditions, m_availabilityPage.IsCLEnabled());
    return result;
}
