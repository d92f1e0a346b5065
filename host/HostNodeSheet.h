#pragma once
// The sheet the demo host opens on the network's nodes that have no sheet of their own in the library yet: the
// routing pages built so far: a links page, then the node's condition and availability, and for a target of
// navigation its target parameters.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <memory>

namespace KivoraHost {

class HostNodeSheet : public CKivUIDataClonePropertySheet
{
public:
    enum class Pages
    {
        Links,
    };

    // targetParameters: the nodes are targets of entity navigation. A first page, when given, comes before the
    // routing pages.
    explicit HostNodeSheet(Pages pages, bool targetParameters = false, CPropertyPage* firstPage = nullptr);

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // Several nodes share the links page.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    CLinkingPropertyPage& GetLinksPage() { return m_linksPage; }
    CConditionalFunctionalityPropertiesPage& GetConditionPage() { return m_conditionPage; }
    CAvailabilityPropertyPage& GetAvailabilityPage() { return m_availabilityPage; }

private:
    void TransRouting(CLinkingPropertyPage& page, CLinking* routing, CModelObject* node, CProxyObjectBase* proxy,
                      int direction);
    // The availability, the condition and the target parameters.
    void TransNodeSettings(CModelObject& node, int direction);
    void TransNodeSettingsArray(CGenericObjectArray* objects, int direction);

    CPropertyPage* m_firstPage;
    CLinkingPropertyPage m_linksPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    bool m_targetParameters;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    // The nodes' shared values while they are edited together.
    std::unique_ptr<CGenericObject> m_common;
};

} // namespace KivoraHost
