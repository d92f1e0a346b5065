/*
 * Gives each node one routing, handed out only as primary link 0 and kept as the "Routing" field.
 */
#include "platform/kivora/CAbstractNode.h"

IMPLEMENT_SMART_CLASS(CAbstractNode, CModelObject, "Node", "Nodes", "Node")

CLinking* CAbstractNode::GetLinking(bool primary, int which)
{
    return primary && which == 0 ? &m_linking : nullptr;
}

void CAbstractNode::AddFields(ObjectFieldList& fields)
{
    CModelObject::AddFields(fields);
    fields.Add(classCAbstractNode, {{"Routing", &m_linking}});
}
