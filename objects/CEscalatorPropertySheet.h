#pragma once
// The escalator editor: the parameters page, the links, the entity filter, availability, condition and target
// parameters of one escalator or several edited together. The Links tab follows the link option, and the Entity
// Filter and Target Parameters tabs follow whether the escalators carry an entity filter.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CEscalatorPropertiesDlg.h"
#include "objects/EscalatorPageSheet.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CCategorisedFilterPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <cstdint>
#include <memory>
#include <vector>

class CNewEscalatorObject;

class CEscalatorPropertySheet : public CKivUIDataClonePropertySheet, public EscalatorPageSheet
{
public:
    // The tabs in order.
    enum Tab : int
    {
        e_parametersTab = 0,
        e_linksTab = 1,
        e_entityFilterTab = 2,
        e_availabilityTab = 3,
        e_conditionTab = 4,
        e_targetParametersTab = 5,
    };

    explicit CEscalatorPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CEscalatorPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CEscalatorPropertySheet();
    ~CEscalatorPropertySheet() override;

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // Elements that are no escalators are skipped.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    void ShowLinkTab(bool show) override;
    void ShowFilterTab(bool show);
    bool ShouldEnableFilterTab() const { return m_showFilterTab; }
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;

    CEscalatorPropertiesDlg& GetParametersPage() { return m_parametersPage; }
    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();
    void TransFilters(CGenericObjectArray& objects, int direction);

    // Members in construction order; the tabs follow AddPages.
    CEscalatorPropertiesDlg m_parametersPage;
    CLinkingPropertyPage m_linksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    // What the escalators of a group share; it feeds the routing editor and the tab states.
    std::unique_ptr<CNewEscalatorObject> m_groupTemplate;
    CCategorisedFilterPropertyPage m_filterPage{CCategorisedFilterPropertyPage::e_namedFilterMode,
                                                true,
                                                CCategorisedFilterPropertyPage::e_permitNone |
                                                    CCategorisedFilterPropertyPage::e_permitAll |
                                                    CCategorisedFilterPropertyPage::e_permitSelectedAttributes,
                                                nullptr,
                                                &FilterCategories::StandardCategories,
                                                &FilterCategories::ResolveNoReference,
                                                &FilterCategories::AcceptEveryTarget};
    bool m_showFilterTab = false;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;

    DECLARE_DYNCREATE(CEscalatorPropertySheet)
};
