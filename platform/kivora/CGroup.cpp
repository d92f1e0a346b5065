#include "platform/kivora/CGroup.h"

namespace Vantel::UI::Kivora {

IMPLEMENT_SMART_DYNCREATE(CGroup, CAbstractNode, "Group", "Groups", "Group")

void CGroup::SetObjects(const std::vector<CModelObject*>& objects)
{
    m_objects.RemoveAll();
    for (CModelObject* object : objects)
        if (object != nullptr && object != this && !m_objects.Contains(object)) m_objects.Add(object);
}

CLinking* CGroup::GetLinking(bool primary, int which)
{
    if (which != 0) return primary ? &m_linksFromSources : nullptr;
    return CAbstractNode::GetLinking(primary);
}

void CGroup::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classCGroup, {{"Objects", &m_objects}, {"LinksFromSources", &m_linksFromSources}});
}

} // namespace Vantel::UI::Kivora
