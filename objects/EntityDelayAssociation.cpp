#include "objects/EntityDelayAssociation.h"

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/kivora/CEntityDelay.h"
#include "resources/tables/AssociationControl.h"

#include <algorithm>
#include <memory>

EntityDelayAssociation::EntityDelayAssociation(CGenericObjectArray* items) : m_list(true, nullptr)
{
    m_list.SetInitialItems(items);
    m_placeholder.SetDescription("All Other Entity Types");
    m_placeholder.SetSystemImmutable(true);
}

void EntityDelayAssociation::Create(CKivUIDataClonesPropertyPage& page, int placeholderId)
{
    m_list.SetDocument(page.GetDocument());
    m_list.SetItemTypes(&CEntityDelay::classCEntityDelay);
    m_list.SetCaptions("Delay profiles", "Entity Type", "Delay Profile");
    m_list.SetUniqueOccurenceColumn(0, true);
    m_list.SetDontUseCGoParameterFlag(false);
    if (m_list.Create(Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION, &page))
        m_list.SetPosition(&page, page.GetDlgItem(placeholderId));
}

std::vector<CEntityDelay*> EntityDelayAssociation::GetDelays() const
{
    std::vector<CGenericObject*> items;
    m_list.GetAssociationItems(items);
    std::vector<CEntityDelay*> delays;
    for (CGenericObject* item : items)
        if (auto* delay = dynamic_cast<CEntityDelay*>(item)) delays.push_back(delay);
    // The list sorts its rows by name; the fallback row stays first for whoever reads the delays.
    std::stable_partition(delays.begin(), delays.end(), [](const CEntityDelay* d) { return d->IsFallbackProfile(); });
    return delays;
}

void EntityDelayAssociation::SetDelays(const std::vector<CEntityDelay*>& delays)
{
    if (delays.empty()) return;
    // Only the list's copies are marked: the model's own delays never refer to the placeholder. One row is the
    // fallback row, the first.
    std::vector<std::unique_ptr<CEntityDelay>> marked;
    std::vector<CGenericObject*> items;
    for (const CEntityDelay* delay : delays) {
        if (delay == nullptr) continue;
        CEntityDelay& copy = *marked.emplace_back(std::make_unique<CEntityDelay>(*delay));
        copy.SetFallbackProfile(items.empty());
        if (items.empty()) copy.SetEntityType(&m_placeholder);
        items.push_back(&copy);
    }
    if (!items.empty()) m_list.SetAssociationItems(items);
}
