/*
 * Passes its fixed branch name to the base array and answers 110, not the simulator branch's 111.
 */
#include "controls/CTreeCtrlApplicationBranchModelBuilder.h"

CTreeCtrlApplicationBranchModelBuilder::CTreeCtrlApplicationBranchModelBuilder()
    : CGenericObjectSnapShotArray(BranchName)
{
}

int CTreeCtrlApplicationBranchModelBuilder::GetLogicalId() const
{
    return 110;
}
