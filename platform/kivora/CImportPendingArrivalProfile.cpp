/*
 * Gives the base class CDemandProfile as its pending class, so ObjectExistsInDatabase searches the
 * project's objects of that class.
 */
#include "platform/kivora/CImportPendingArrivalProfile.h"

#include "platform/kivora/CDemandProfile.h"

IMPLEMENT_SMART_DYNCREATE(CImportPendingArrivalProfile, CImportPendingBase, "Pending Arrival Profile",
                          "Pending Arrival Profiles", "ImportPendingArrivalProfile")

CImportPendingArrivalProfile::CImportPendingArrivalProfile() : CImportPendingBase(CDemandProfile::classCDemandProfile)
{
}
