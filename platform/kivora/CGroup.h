#pragma once
// A group of model objects treated as one node: its incoming routing leads entering entities to its members, and
// its link sources (some of its members) send entities out by the group's own routing. It may be a final
// destination.

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/kivora/ObjectPicture.h"

#include <vector>

namespace Vantel::UI::Kivora {

class CGroup : public CAbstractNode
{
    DECLARE_SMART_DYNCREATE(CGroup)

public:
    int GetLogicalId() const override { return e_pictureGroup; }
    // Overwriting a group with another's values (a working copy's, on commit) makes every member's composite object
    // this group; a clone, a working copy, leaves the members to the group they belong to.
    void Copy(const CGenericObject& source) override;
    CGenericObject* Clone() const override;

    std::vector<CModelObject*> GetObjects() const { return m_objects.GetObjects(); }
    // The members become the group's parts (their composite object); null, the group itself and repeats are left out.
    // Former members keep their composite object: whoever takes them out clears it.
    void SetObjects(const std::vector<CModelObject*>& objects);
    bool HasObject(const CGenericObject* object) const { return m_objects.Contains(object); }
    // The members (or a member stair's ends) that send entities out by the group's outgoing routing: the objects
    // first, then the stairs' up ends and their down ends. A stair's end is kept as its stair and the end, so it is
    // stored and read with the stair; an end the stair's direction no longer has is left out.
    std::vector<CModelObject*> GetLinksFromSources() const;
    void SetLinksFromSources(const std::vector<CModelObject*>& sources);
    // The outgoing routing: how entities leave the group.
    CLinking* GetLinksFrom() { return CAbstractNode::GetLinking(true); }
    // which nonzero and primary: the incoming routing, the links from the group to its members.
    CLinking* GetLinking(bool primary, int which = 0) override;
    // Tells the model the group changed; counted, so callers can be checked.
    void Update() { ++m_updates; }
    int GetUpdateCount() const { return m_updates; }
    // Makes the members' composite object this group; the project calls it once references are resolved.
    void ClaimMembers();

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReferenceList<CModelObject> m_objects{"Object"};
    CLinking m_linksToMembers;
    ModelReferenceList<CModelObject> m_linkSources{"Source"};
    // Stairs, listed as model objects so this header needs no stair.
    ModelReferenceList<CModelObject> m_upEndSources{"Stair"};
    ModelReferenceList<CModelObject> m_downEndSources{"Stair"};
    int m_updates = 0;
};

} // namespace Vantel::UI::Kivora
