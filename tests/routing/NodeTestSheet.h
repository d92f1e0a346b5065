#pragma once
// The routing editor's harness: a sheet over any node of the network with the routing pages only, a links page, then
// the node's condition and availability, and for a target of navigation its target parameters.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

namespace KivoraTest {

class NodeTestSheet : public CKivUIDataClonePropertySheet
{
public:
    enum class Pages
    {
        Links,
    };

    // targetParameters: the nodes are targets of entity navigation.
    explicit NodeTestSheet(Pages pages, bool targetParameters = false);

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // Several nodes share the links page.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }
    CConditionalFunctionalityPropertiesPage& GetConditionPage() { return m_conditionPage; }
    CAvailabilityPropertyPage& GetAvailabilityPage() { return m_availabilityPage; }

private:
    // The availability, the condition and the target parameters.
    void TransNodeSettings(CModelObject& node, int direction);
    void TransNodeSettingsArray(CGenericObjectArray* objects, int direction);

    CLinkingPropertyPage m_linksPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    bool m_targetParameters;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    // The nodes' shared values while they are edited together.
    std::unique_ptr<CGenericObject> m_common;
};

} // namespace KivoraTest
