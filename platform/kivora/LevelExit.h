#pragma once
// Where entities leave a level for another (through its level entrance), optionally at an exit profile's rates.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

class LevelExit : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(LevelExit)

public:
    int GetLogicalId() const override { return e_pictureLevelExit; }

    // Read and written directly by the level-exit editors.
    bool m_useExitProfile = false;
    // Null for none.
    ModelReference<CExitProfile> m_exitProfile;
    // Seconds of walking the transition to the other level is worth.
    double m_transitionCost = 0.0;
    bool m_noFilter = true;

    // The exit's entity filter is in use unless the no-filter flag says otherwise.
    bool HasFilter() const override { return !m_noFilter; }
    CModelTargets* GetFilter() override { return &m_filter.Get(); }
    CModelTargetsValue m_filter;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
