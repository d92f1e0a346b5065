#include "platform/kivora/Exit.h"

#include "platform/kivora/ObjectPicture.h"

IMPLEMENT_SMART_DYNCREATE(Exit, CDestinationNode, "Exit", "Exits", "Exit")

Exit::Exit() = default;

Exit::~Exit() = default;

int Exit::GetLogicalId() const
{
    return e_pictureExit;
}

void Exit::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classExit, {{"UseExitProfile", &m_useExitProfile}});
}
