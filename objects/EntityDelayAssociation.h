#pragma once
// The entity-delay list that delay pages embed: an association list of entity type and delay profile whose first
// row is the fallback delay, shown as "All Other Entity Types", for every entity type no other row names. The list
// works on the owner's delay-items array, which holds the rows and must outlive it; the rows' model objects never
// see the placeholder.

#include "controls/CGenericObjectAssociationCtrl.h"
#include "platform/kivora/Entity_Type.h"

#include <vector>

class CEntityDelay;
class CGenericObjectArray;
class CKivUIDataFactory;
class CWnd;

class EntityDelayAssociation
{
public:
    // delayItems: the owner's array; its owner destroys its contents.
    explicit EntityDelayAssociation(CGenericObjectArray* delayItems);
    EntityDelayAssociation(const EntityDelayAssociation&) = delete;
    EntityDelayAssociation& operator=(const EntityDelayAssociation&) = delete;

    // From the page's OnInitDialog: the list over the placeholder control of the page.
    void Create(CWnd* page, CKivUIDataFactory* document, int placeholderControl);

    // The list's rows, the fallback delay first, as the array holds them.
    std::vector<CEntityDelay*> GetDelays() const;
    // The delays become the list's rows, as copies; the first is shown as the fallback row. The delays themselves
    // are left as they are. An empty vector changes nothing.
    void SetDelays(const std::vector<CEntityDelay*>& delays);
    // Objects edited together: the first one's delays when every list holds the same entity types and profiles;
    // otherwise one fallback row with the fallback profile they share, or with none.
    void SetCommonDelays(const std::vector<std::vector<CEntityDelay*>>& lists);
    bool HasListChanged() const { return m_association.HasListChanged(); }

private:
    CGenericObjectAssociationCtrl m_association;
    // What the fallback row shows as its entity type; no object of the project, and no model object refers to it.
    Entity_Type m_placeholder;
};
