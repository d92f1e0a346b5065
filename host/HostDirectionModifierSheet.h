#pragma once
// The sheet the demo host opens on direction modifiers while the library has no sheet of theirs: the modifier's
// parameters page first, then the node sheet's links and final-destination pages, the condition and the target
// rules page. The parameters page switches the tabs, and its change-target value is what the target rules page
// reads.

#include "host/HostNodeSheet.h"
#include "objects/CEntityTypeProvider.h"
#include "objects/DirectionModifierSheetAccess.h"
#include "objects/Direction_Modifier_Dialog.h"
#include "routing/CMemoryOfDestinationPage.h"
#include "routing/ChangeTargetSource.h"

namespace KivoraHost {

class HostDirectionModifierSheet : public HostNodeSheet, public ChangeTargetSource, public DirectionModifierSheetAccess
{
public:
    HostDirectionModifierSheet();

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    CTriBool GetChangeTarget() const override { return m_parametersPage.GetChangeTarget(); }

    void ShowConditionalTab(bool show) override;
    // The host's sheet has no entity-filter tab.
    void ShowFiltersTab(bool) override {}
    void ShowRoutingTab(bool show) override;
    void ShowTargetRulesTab(bool show) override;
    void ShowFinalDestinationsTab(bool show) override;
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;
    void EnableTargetRulesControls() override;
    void EnableFinalDestinationsControls() override;

    Direction_Modifier_Dialog& GetParametersPage() { return m_parametersPage; }
    CMemoryOfDestinationPage& GetTargetRulesPage() { return m_targetRulesPage; }

private:
    void ShowTab(CPropertyPage& page, bool show);

    // Before the page that is given them.
    CEntityTypeProvider m_linksProvider;
    bool m_changeEntityType = false;
    Direction_Modifier_Dialog m_parametersPage;
    CMemoryOfDestinationPage m_targetRulesPage;
};

} // namespace KivoraHost
