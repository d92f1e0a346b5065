/*
 * Lists what a level exit stores, after the fields of its base class.
 */
#include "platform/kivora/LevelExit.h"

IMPLEMENT_SMART_DYNCREATE(LevelExit, CDestinationNode, "Level Exit", "Level Exits", "LevelExit")

void LevelExit::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    // The filter is listed even while m_noFilter is set, so its targets stay stored.
    fields.Add(classLevelExit, {{"UseExitProfile", &m_useExitProfile},
                                {"ExitProfile", &m_exitProfile},
                                {"TransitionCost", &m_transitionCost},
                                {"NoFilter", &m_noFilter},
                                {"Filter", &m_filter}});
}
