/*
 * Carries escalator settings between model objects and the tabs of the escalator editor, and opens
 * or closes tabs to suit. The constructors register the pages; TransObjectData or
 * TransObjectArrayData then loads them, and a later call with the other direction stores them.
 * Both leave the work to the pages and to shared transfer helpers, and work out the link and
 * filter tabs after the parameters page has exchanged its data. OnInitDialog settles the condition
 * tab when the dialog opens.
 */
#include "objects/CEscalatorPropertySheet.h"

#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

#include <vector>

namespace {

// Picks the escalators out of a mixed selection in array order, leaving out whatever converts to
// null, so the result may be empty. The vector owns none of the objects.
std::vector<CNewEscalatorObject*> EscalatorsOf(CGenericObjectArray& objects)
{
    std::vector<CNewEscalatorObject*> escalators;
    for (CGenericObject* object : objects)
        if (CNewEscalatorObject* escalator = CNewEscalatorObject::EscalatorLowerFromGenericObject(object))
            escalators.push_back(escalator);
    return escalators;
}

} // namespace

IMPLEMENT_DYNCREATE(CEscalatorPropertySheet, CKivUIDataClonePropertySheet)

CEscalatorPropertySheet::CEscalatorPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CEscalatorPropertySheet::CEscalatorPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

// MFC's dynamic creation needs a constructor without arguments; it adds the pages too, so such a
// sheet has the same tabs.
CEscalatorPropertySheet::CEscalatorPropertySheet()
{
    AddPages();
}

// Defined here, where CNewEscalatorObject is a complete type, because the unique_ptr
// m_groupTemplate must be able to delete one and the header only declares the class.
CEscalatorPropertySheet::~CEscalatorPropertySheet() = default;

// The order of these calls has to match the Tab enum. m_showFilterTab is still false at
// construction, so a new sheet starts with the links page enabled and the filter page disabled
// until a transfer changes that.
void CEscalatorPropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_linksPage, !m_showFilterTab);
    AddEnabledPage(&m_filterPage, m_showFilterTab);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CEscalatorPropertySheet::GetPropertyPage(PageIndex index)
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

int CEscalatorPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* escalator = dynamic_cast<CNewEscalatorObject*>(object);
    // A null object also ends here and answers 1, whereas the group version answers 0 for a null
    // array.
    if (escalator == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(escalator->GetUseFocalPointNavigation());
    else
        escalator->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    m_parametersPage.TransObjectData(escalator, pageDirection);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    // Storing writes the links back only when the user changed them.
    NodeRoutingTransfer::Exchange(editor, GetDocument(), escalator->GetLinking(true), escalator, nullptr, intoPages);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *escalator, direction);

    // Asked after the exchanges above, so on storing the tabs follow the escalator as it now
    // stands. On loading, an escalator with a filter gets the filter page and loses the target
    // page; one without gets the reverse.
    const bool filter = escalator->HasFilter();
    ShowFilterTab(filter);
    m_parametersPage.SetFilterMode(filter);
    ShowLinkTab(escalator->HasSpecifyLinksEnabled());
    if (CModelTargets* entityFilter = escalator->GetFilter())
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *entityFilter, intoPages ? 0 : 1);
    if (intoPages) EnablePage(&m_targetPage, !filter);
    return 1;
}

int CEscalatorPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const bool intoPages = direction == e_objectIntoPages;
    TransPagesArrayData(objects, direction, m_parametersPage, m_targetPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);

    NodeRoutingTransfer::ExchangeGroup(m_linksPage.GetLinkControl(), GetDocument(), *objects, m_groupTemplate,
                                       intoPages);
    // Without a template the tabs keep the state they had.
    if (m_groupTemplate != nullptr) {
        ShowFilterTab(m_groupTemplate->HasFilter());
        ShowLinkTab(m_groupTemplate->HasSpecifyLinksEnabled());
    }
    // Has to follow the template block: on loading it sets the filter tab again from the
    // escalators themselves. On storing it returns before that, so the template's answer stands.
    TransFilters(*objects, direction);
    return 1;
}

void CEscalatorPropertySheet::TransFilters(CGenericObjectArray& objects, int direction)
{
    std::vector<CModelTargets*> filters;
    bool anyFilter = false;
    bool anyWithout = false;
    // Two flags are needed because a group can be mixed. If one of three escalators has a filter,
    // both flags end up true and both pages open; if all three have one, anyWithout stays false
    // and the target page closes. With no escalators both close.
    for (CNewEscalatorObject* escalator : EscalatorsOf(objects)) {
        if (CModelTargets* filter = escalator->GetFilter()) filters.push_back(filter);
        anyFilter = anyFilter || escalator->HasFilter();
        anyWithout = anyWithout || !escalator->HasFilter();
    }
    CCategorisedFilterPropertyPage::TransFilterObjects(m_filterPage, filters, direction);
    if (direction != e_objectIntoPages) return;
    // A group of both kinds edits the filter of those that carry one and the target parameters of the others:
    // each page writes only to the escalators it applies to.
    EnablePage(&m_filterPage, anyFilter);
    EnablePage(&m_targetPage, anyWithout);
}

void CEscalatorPropertySheet::ShowLinkTab(bool show)
{
    EnablePage(&m_linksPage, show);
}

void CEscalatorPropertySheet::ShowFilterTab(bool show)
{
    EnablePage(&m_filterPage, show);
}

void CEscalatorPropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

BOOL CEscalatorPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // AddPages enabled this page unconditionally; from here its state follows the availability
    // page.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}
