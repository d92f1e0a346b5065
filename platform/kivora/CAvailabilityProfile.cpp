/*
 * Defines the class record that places availability profiles under CDataProfile.
 */
#include "platform/kivora/CAvailabilityProfile.h"

IMPLEMENT_SMART_DYNCREATE(CAvailabilityProfile, CDataProfile, "Availability Profile", "Availability Profiles",
                          "AvailabilityProfile")
