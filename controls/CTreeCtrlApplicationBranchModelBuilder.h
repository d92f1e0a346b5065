#pragma once
// The branch of a tree that holds the objects made in the model builder.

#include "platform/pellix/CGenericObjectSnapShotArray.h"

class CTreeCtrlApplicationBranchModelBuilder : public CGenericObjectSnapShotArray
{
public:
    static constexpr const char* BranchName = "VANTEL Model Builder";

    CTreeCtrlApplicationBranchModelBuilder();
    int GetLogicalId() const override;
};
