/*
 * Keeps a group's members and its link sources, and makes the group the composite object of those
 * members. Link sources are spread over three lists, because a stair's end is held as its stair
 * plus the list it is in. SetLinksFromSources makes that split, and GetLinksFromSources turns the
 * stairs back into the ends they have at that moment.
 */
#include "platform/kivora/CGroup.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CStairProxyBase.h"

#include <memory>

namespace Vantel::UI::Kivora {

IMPLEMENT_SMART_DYNCREATE(CGroup, CAbstractNode, "Group", "Groups", "Group")

void CGroup::Copy(const CGenericObject& source)
{
    CAbstractNode::Copy(source);
    // Has to follow the base copy, so that the members claimed are the ones just taken over.
    ClaimMembers();
}

CGenericObject* CGroup::Clone() const
{
    auto clone = std::make_unique<CGroup>();
    // The qualified call bypasses CGroup::Copy and with it ClaimMembers, so the clone does not
    // take the members from this group. The caller owns the result.
    clone->CAbstractNode::Copy(*this);
    return clone.release();
}

void CGroup::SetObjects(const std::vector<CModelObject*>& objects)
{
    m_objects.RemoveAll();
    for (CModelObject* object : objects)
        if (object != nullptr && object != this && !m_objects.Contains(object)) m_objects.Add(object);
    ClaimMembers();
}

std::vector<CModelObject*> CGroup::GetLinksFromSources() const
{
    // The order passed to the setter is not kept across lists: a stair's down end followed by an
    // object comes back as the object, then the down end.
    std::vector<CModelObject*> sources = m_linkSources.GetObjects();
    for (CModelObject* object : m_upEndSources.GetObjects())
        if (auto* stair = dynamic_cast<CNewStairObject*>(object); stair != nullptr && stair->GetProxyUp() != nullptr)
            sources.push_back(stair->GetProxyUp());
    for (CModelObject* object : m_downEndSources.GetObjects())
        if (auto* stair = dynamic_cast<CNewStairObject*>(object); stair != nullptr && stair->GetProxyDown() != nullptr)
            sources.push_back(stair->GetProxyDown());
    return sources;
}

void CGroup::SetLinksFromSources(const std::vector<CModelObject*>& sources)
{
    m_linkSources.RemoveAll();
    m_upEndSources.RemoveAll();
    m_downEndSources.RemoveAll();
    const auto add = [](auto& list, auto* object) {
        if (!list.Contains(object)) list.Add(object);
    };
    for (CModelObject* source : sources) {
        if (source == nullptr) continue;
        const auto* end = dynamic_cast<const CStairProxyBase*>(source);
        CNewStairObject* stair = end != nullptr ? end->GetAssociatedStair() : nullptr;
        // The end is recognised by comparing it with the stair's current proxies. One that matches
        // neither, or has no stair, is listed as an ordinary source. A stair may stand in both end
        // lists.
        if (stair != nullptr && source == stair->GetProxyUp())
            add(m_upEndSources, stair);
        else if (stair != nullptr && source == stair->GetProxyDown())
            add(m_downEndSources, stair);
        else
            add(m_linkSources, source);
    }
}

CLinking* CGroup::GetLinking(bool primary, int which)
{
    // There is no secondary incoming routing, hence the null.
    if (which != 0) return primary ? &m_linksToMembers : nullptr;
    return CAbstractNode::GetLinking(primary);
}

void CGroup::ClaimMembers()
{
    for (CModelObject* member : m_objects.GetObjects())
        member->SetCompositeObject(this);
}

void CGroup::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    // The incoming routing keeps the name files have always given it.
    fields.Add(classCGroup, {{"Objects", &m_objects},
                             {"LinksFromSources", &m_linksToMembers},
                             {"LinkSources", &m_linkSources},
                             {"LinkSourceUpEnds", &m_upEndSources},
                             {"LinkSourceDownEnds", &m_downEndSources}});
}

} // namespace Vantel::UI::Kivora
