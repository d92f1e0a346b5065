#pragma once
// Where entities arrive on a level from the level exit it is paired with on another level; it can take that exit's
// size and shape. Entities enter the level here, so nothing routes to it.

#include "platform/kivora/CSourceNode.h"
#include "platform/kivora/LevelExit.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class LevelEntrance : public CSourceNode
{
    DECLARE_SMART_DYNCREATE(LevelEntrance)

public:
    int GetLogicalId() const override { return e_pictureLevelEntrance; }
    // Whatever left the other level arrives here.
    bool ProvidesEntityType(const Entity_Type*) const override { return true; }

    LevelExit* GetLevelExit() const { return m_levelExit.Get(); }
    void SetLevelExit(LevelExit* levelExit) { m_levelExit.Set(levelExit); }
    // Gives the entrance the size and shape of its level exit; nothing without one. Each call is remembered with
    // the exit it copied (not saved), so callers can tell when it ran.
    virtual void MakeSameSizeAsExit();
    int GetMakeSameSizeCalls() const { return m_makeSameSizeCalls; }
    const LevelExit* GetLastSizedFrom() const { return m_lastSizedFrom; }

    // 1 when the entrance takes its level exit's size and shape, 0 when not; read and written directly by the
    // level-entrance editor.
    std::int32_t m_sameSizeAsExit = 1;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReference<LevelExit> m_levelExit;
    int m_makeSameSizeCalls = 0;
    const LevelExit* m_lastSizedFrom = nullptr;
};
