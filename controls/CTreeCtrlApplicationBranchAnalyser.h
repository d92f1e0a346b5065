#pragma once
// The branch of a tree that holds the objects made in the simulator.

#include "platform/pellix/CGenericObjectSnapShotArray.h"

class CTreeCtrlApplicationBranchAnalyser : public CGenericObjectSnapShotArray
{
public:
    static constexpr const char* BranchName = "VANTEL Simulator";

    CTreeCtrlApplicationBranchAnalyser();
    int GetLogicalId() const override;
};
