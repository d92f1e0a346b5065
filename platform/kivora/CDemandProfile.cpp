/*
 * Registers the arrival profile class as a kind of CDataProfile.
 */
#include "platform/kivora/CDemandProfile.h"

IMPLEMENT_SMART_DYNCREATE(CDemandProfile, CDataProfile, "Arrival Profile", "Arrival Profiles", "ArrivalProfile")
