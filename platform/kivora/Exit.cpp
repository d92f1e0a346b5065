/*
 * Adds the exit-profile switch and the profile reference to the destination node's field list.
 */
#include "platform/kivora/Exit.h"

IMPLEMENT_SMART_DYNCREATE(Exit, CDestinationNode, "Exit", "Exits", "Exit")

void Exit::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classExit, {{"UseExitProfile", &m_useExitProfile}, {"ExitProfile", &m_exitProfile}});
}
