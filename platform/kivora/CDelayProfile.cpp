/*
 * Registers the delay profile, whose values and behaviour come from CDataProfile.
 */
#include "platform/kivora/CDelayProfile.h"

IMPLEMENT_SMART_DYNCREATE(CDelayProfile, CDataProfile, "Delay Profile", "Delay Profiles", "DelayProfile")
