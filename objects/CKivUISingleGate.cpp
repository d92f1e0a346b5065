#include "objects/CKivUISingleGate.h"

#include "platform/kivora/CEntityDelay.h"
#include "resources/tables/AssociationControl.h"
#include "resources/tables/GateQueuePages.h"

#include <algorithm>
#include <memory>

CKivUISingleGate::CKivUISingleGate(CGenericObjectArray* delayItems)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_GATE_DELAYS), m_association(true, nullptr)
{
    m_association.SetInitialItems(delayItems);
    m_placeholder.SetDescription("All Other Entity Types");
    m_placeholder.SetSystemImmutable(true);
}

BOOL CKivUISingleGate::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_association.SetDocument(GetDocument());
    m_association.SetItemTypes(&CEntityDelay::classCEntityDelay);
    m_association.SetCaptions("Delay profiles", "Entity Type", "Delay Profile");
    m_association.SetUniqueOccurenceColumn(0, true);
    m_association.SetDontUseCGoParameterFlag(false);
    if (m_association.Create(Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION, this))
        m_association.SetPosition(this, GetDlgItem(Resources::Control::IDC_GATE_DELAYS_PLACEHOLDER));
    return TRUE;
}

std::vector<CEntityDelay*> CKivUISingleGate::GetDelays() const
{
    std::vector<CGenericObject*> items;
    m_association.GetAssociationItems(items);
    std::vector<CEntityDelay*> delays;
    for (CGenericObject* item : items)
        if (auto* delay = dynamic_cast<CEntityDelay*>(item)) delays.push_back(delay);
    // The list sorts its rows by name; the fallback row stays first for whoever reads the delays.
    std::stable_partition(delays.begin(), delays.end(), [](const CEntityDelay* d) { return d->IsFallbackProfile(); });
    return delays;
}

void CKivUISingleGate::SetDelays(const std::vector<CEntityDelay*>& delays)
{
    if (delays.empty()) return;
    // Only the list's copies are marked: the side's own delays never refer to the page's placeholder. One row is
    // the fallback row, the first.
    std::vector<std::unique_ptr<CEntityDelay>> marked;
    std::vector<CGenericObject*> items;
    for (const CEntityDelay* delay : delays) {
        if (delay == nullptr) continue;
        CEntityDelay& copy = *marked.emplace_back(std::make_unique<CEntityDelay>(*delay));
        copy.SetFallbackProfile(items.empty());
        if (items.empty()) copy.SetEntityType(&m_placeholder);
        items.push_back(&copy);
    }
    if (!items.empty()) m_association.SetAssociationItems(items);
}
