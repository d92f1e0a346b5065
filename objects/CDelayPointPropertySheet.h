#pragma once
// The delay-point editor: parameters, additional parameters, links, dispersion, availability, condition and target
// parameters of one delay point or several edited together. The Links tab follows the link option, and a point with
// fixed links always specifies links but never shows them; a group edits no dispersal points.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CDataEditPropertyPage.h"
#include "objects/CDelayAdditionalDialog.h"
#include "objects/DelayPointPageSheet.h"
#include "objects/Delay_Dialog.h"
#include "objects/DispersalPointTransfer.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

class Delay_Point;

class CDelayPointPropertySheet : public CKivUIDataClonePropertySheet, public DelayPointPageSheet
{
public:
    // The tabs in order.
    enum Tab : int
    {
        e_parametersTab = 0,
        e_additionalTab = 1,
        e_linksTab = 2,
        e_dispersionTab = 3,
        e_availabilityTab = 4,
        e_conditionTab = 5,
        e_targetParametersTab = 6,
    };

    explicit CDelayPointPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CDelayPointPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CDelayPointPropertySheet();
    ~CDelayPointPropertySheet() override;

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    void ShowFocalDistributionTab(bool show) override;
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();

    // Declared first, so that it outlives the parameters page whose list points at its rows; the sheet destroys
    // the rows.
    CGenericObjectArray m_entityDelayItems;
    Delay_Dialog m_parametersPage{&m_entityDelayItems};
    CDelayAdditionalDialog m_additionalPage;
    CLinkingPropertyPage m_linksPage{Route_Type_Dialog::e_nodeLinks, nullptr, nullptr};
    CDataEditPropertyPage m_dispersionPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    DispersalPointTransfer m_dispersalPoints;
    // What the points of a group share; it feeds the routing editor. Replaced at the next group load.
    std::unique_ptr<Delay_Point> m_groupDelayPoint;

    DECLARE_DYNCREATE(CDelayPointPropertySheet)
};
