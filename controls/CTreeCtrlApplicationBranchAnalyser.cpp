/*
 * Passes its fixed branch name to the base array and answers 111 as its logical id.
 */
#include "controls/CTreeCtrlApplicationBranchAnalyser.h"

CTreeCtrlApplicationBranchAnalyser::CTreeCtrlApplicationBranchAnalyser() : CGenericObjectSnapShotArray(BranchName) {}

int CTreeCtrlApplicationBranchAnalyser::GetLogicalId() const
{
    return 111;
}
