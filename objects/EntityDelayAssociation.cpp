#include "objects/EntityDelayAssociation.h"

#include "platform/kivora/CEntityDelay.h"
#include "resources/tables/AssociationControl.h"

#include <algorithm>
#include <memory>

namespace {

// A delay of one list matches one of another when both name the same entity type and profile; the fallback delays
// match whatever type each shows.
bool SameDelay(const CEntityDelay* a, const CEntityDelay* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    const bool sameType =
        (a->IsFallbackProfile() && b->IsFallbackProfile()) || a->GetEntityType() == b->GetEntityType();
    return sameType && a->GetDelayProfile() == b->GetDelayProfile();
}

// Every delay of the list has a match in the other, which is as long: one search per delay, as the lists are short.
bool SameDelays(const std::vector<CEntityDelay*>& list, const std::vector<CEntityDelay*>& other)
{
    if (list.size() != other.size()) return false;
    return std::all_of(list.begin(), list.end(), [&other](const CEntityDelay* delay) {
        return std::any_of(other.begin(), other.end(), [delay](const CEntityDelay* o) { return SameDelay(delay, o); });
    });
}

CDelayProfile* FallbackProfileOf(const std::vector<CEntityDelay*>& delays, bool& found)
{
    for (const CEntityDelay* delay : delays)
        if (delay != nullptr && delay->IsFallbackProfile()) {
            found = true;
            return delay->GetDelayProfile();
        }
    found = false;
    return nullptr;
}

} // namespace

EntityDelayAssociation::EntityDelayAssociation(CGenericObjectArray* delayItems) : m_association(true, nullptr)
{
    m_association.SetInitialItems(delayItems);
    m_placeholder.SetDescription("All Other Entity Types");
    m_placeholder.SetSystemImmutable(true);
}

void EntityDelayAssociation::Create(CWnd* page, CKivUIDataFactory* document, int placeholderControl)
{
    m_association.SetDocument(document);
    m_association.SetItemTypes(&CEntityDelay::classCEntityDelay);
    m_association.SetCaptions("Delay profiles", "Entity Type", "Delay Profile");
    m_association.SetUniqueOccurenceColumn(0, true);
    m_association.SetDontUseCGoParameterFlag(false);
    if (m_association.Create(Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION, page))
        m_association.SetPosition(page, page->GetDlgItem(placeholderControl));
}

std::vector<CEntityDelay*> EntityDelayAssociation::GetDelays() const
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

void EntityDelayAssociation::SetDelays(const std::vector<CEntityDelay*>& delays)
{
    if (delays.empty()) return;
    // Only the list's copies are marked: the delays handed in never refer to the placeholder. One row is the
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
    if (!items.empty()) m_association.SetAssociationItems(items);
}

void EntityDelayAssociation::SetCommonDelays(const std::vector<std::vector<CEntityDelay*>>& lists)
{
    if (lists.empty()) return;
    const std::vector<CEntityDelay*>& first = lists.front();
    bool same = true;
    bool firstHasFallback = false;
    CDelayProfile* fallbackProfile = FallbackProfileOf(first, firstHasFallback);
    for (const std::vector<CEntityDelay*>& list : lists) {
        same = same && SameDelays(list, first);
        bool hasFallback = false;
        CDelayProfile* profile = FallbackProfileOf(list, hasFallback);
        if (hasFallback && profile != fallbackProfile) fallbackProfile = nullptr;
    }
    if (same && !first.empty()) {
        SetDelays(first);
        return;
    }
    CEntityDelay fallback(nullptr, fallbackProfile, true);
    SetDelays({&fallback});
}
