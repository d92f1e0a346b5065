#include "platform/kivora/CGroup.h"

#include <memory>

namespace Vantel::UI::Kivora {

IMPLEMENT_SMART_DYNCREATE(CGroup, CAbstractNode, "Group", "Groups", "Group")

void CGroup::Copy(const CGenericObject& source)
{
    CAbstractNode::Copy(source);
    ClaimMembers();
}

CGenericObject* CGroup::Clone() const
{
    auto clone = std::make_unique<CGroup>();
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

void CGroup::SetLinksFromSources(const std::vector<CModelObject*>& sources)
{
    m_linkSources.RemoveAll();
    for (CModelObject* source : sources)
        if (source != nullptr && !m_linkSources.Contains(source)) m_linkSources.Add(source);
}

CLinking* CGroup::GetLinking(bool primary, int which)
{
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
    fields.Add(classCGroup,
               {{"Objects", &m_objects}, {"LinksFromSources", &m_linksToMembers}, {"LinkSources", &m_linkSources}});
}

} // namespace Vantel::UI::Kivora
