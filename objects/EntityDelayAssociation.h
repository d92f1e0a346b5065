#pragma once
// The entity delays of a page as an association list, the first row the fallback delay, shown as "All Other Entity
// Types", for every entity type no other row names. The list works on an array its page's sheet owns: the rows are
// the array's, the page only points at them. The gate's delay pages and the delay-point page embed it.

#include "controls/CGenericObjectAssociationCtrl.h"
#include "platform/kivora/Entity_Type.h"

#include <vector>

class CEntityDelay;
class CGenericObjectArray;
class CKivUIDataClonesPropertyPage;

class EntityDelayAssociation
{
public:
    // items: the sheet's array; it must outlive the list, and its owner destroys its contents.
    explicit EntityDelayAssociation(CGenericObjectArray* items);
    EntityDelayAssociation(const EntityDelayAssociation&) = delete;
    EntityDelayAssociation& operator=(const EntityDelayAssociation&) = delete;

    // From the page's OnInitDialog: the list window over the page's hidden group box.
    void Create(CKivUIDataClonesPropertyPage& page, int placeholderId);
    // The list's rows, the fallback delay first, as the sheet's array holds them.
    std::vector<CEntityDelay*> GetDelays() const;
    // The delays become the list's rows, as copies; the first is shown as the fallback row. The delays given are
    // left as they are. An empty vector changes nothing.
    void SetDelays(const std::vector<CEntityDelay*>& delays);
    bool HasListChanged() const { return m_list.HasListChanged(); }

private:
    CGenericObjectAssociationCtrl m_list;
    // What the fallback row shows as its entity type; no object of the project, and no model object refers to it.
    Entity_Type m_placeholder;
};
