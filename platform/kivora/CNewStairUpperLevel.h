#pragma once
// A stair as it appears on its upper level; it belongs to the stair, and links to it reach the stair. Its name is its
// stub followed by the stair's, so it follows the stair's renaming.

#include "platform/kivora/CModelObject.h"

class CNewStairObject;

class CNewStairUpperLevel : public CModelObject
{
    DECLARE_SMART_CLASS(CNewStairUpperLevel)

public:
    explicit CNewStairUpperLevel(CNewStairObject* stair) : m_stair(stair) {}

    CNewStairObject* GetLowerLevelObject() const { return m_stair; }
    // What the upper level's name adds before the stair's; empty unless set.
    CString GetNameStub() const;
    CString GetDescription() const override;
    CModelObject* GetLinkedNode() override;

private:
    CNewStairObject* m_stair;
};
