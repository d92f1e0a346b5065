/*
 * Copies the paired exit's frame onto the entrance and lists the two fields the entrance adds to
 * its base class.
 */
#include "platform/kivora/LevelEntrance.h"

IMPLEMENT_SMART_DYNCREATE(LevelEntrance, CSourceNode, "Level Entrance", "Level Entrances", "LevelEntrance")

void LevelEntrance::MakeSameSizeAsExit()
{
    LevelExit* exit = GetLevelExit();
    if (exit == nullptr) return;
    // The shape is the frame's: the entrance keeps its own place on its level.
    MATRIX4 matrix = exit->GetFrame().GetMatrix();
    const MATRIX4& own = GetFrame().GetMatrix();
    // Elements 12 to 14 hold the translation. m_sameSizeAsExit is not consulted here, so the
    // caller decides whether to size.
    for (int i = 12; i < 15; ++i)
        matrix.m[i] = own.m[i];
    GetFrame().SetMatrix(matrix);
    ++m_makeSameSizeCalls;
    m_lastSizedFrom = exit;
}

void LevelEntrance::AddFields(ObjectFieldList& fields)
{
    CSourceNode::AddFields(fields);
    fields.Add(classLevelEntrance, {{"LevelExit", &m_levelExit}, {"SameSizeAsExit", &m_sameSizeAsExit}});
}
