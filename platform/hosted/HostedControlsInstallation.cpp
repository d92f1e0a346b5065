/*
 * Ties the hosted classes' registrations to one object's lifetime. The constructor wraps each
 * class's Create in a manifest check and registers the wrapper, then adds the manifest if asked. A
 * later creation passes through that check before it reaches the control's own Create.
 */
#include "platform/hosted/HostedControlsInstallation.h"

#include "platform/hosted/ChartControl.h"
#include "platform/hosted/ChartedDataGridControl.h"
#include "platform/hosted/DataGridControl.h"
#include "platform/hosted/FlowLayoutPanelControl.h"
#include "platform/hosted/HostedClassIds.h"
#include "platform/utility/CActivationContext.h"
#include "platform/utility/CActivationContextManager.h"

namespace {

using Creator = HRESULT (*)(IUnknown**);

// The check runs at each creation, not at registration, so the context must be active at that
// moment. The lambda copies the function pointer and so holds no reference to the constructor's
// local array.
Headless::ComClassRegistration::Creator InsideTheManifest(Creator create)
{
    return [create](IUnknown** object) {
        if (Vantel::Utility::CActivationContext::GetActiveManifestName() != HostedControlsManifest)
            return REGDB_E_CLASSNOTREG;
        return create(object);
    };
}

} // namespace

HostedControlsInstallation::HostedControlsInstallation(bool withManifest) : m_withManifest(withManifest)
{
    const std::pair<CLSID, Creator> classes[] = {{CLSID_ChartCtrl, &ChartControl::Create},
                                                 {CLSID_ChartedDataGridCtrl, &ChartedDataGridControl::Create},
                                                 {CLSID_DataGridCtrl, &DataGridControl::Create},
                                                 {CLSID_FlowLayoutPanel, &FlowLayoutPanelControl::Create}};
    for (const auto& [clsid, create] : classes)
        m_classes.push_back(std::make_unique<Headless::ComClassRegistration>(clsid, InsideTheManifest(create)));
    if (m_withManifest) Vantel::Utility::CActivationContextManager::AddManifest(HostedControlsManifest);
}

// This body runs before the members are destroyed, so the manifest goes first and the
// registrations after it.
HostedControlsInstallation::~HostedControlsInstallation()
{
    if (m_withManifest) Vantel::Utility::CActivationContextManager::RemoveManifest(HostedControlsManifest);
}
