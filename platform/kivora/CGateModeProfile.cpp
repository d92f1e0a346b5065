/*
 * Registers the class under CDataProfile; its header adds only the picture.
 */
#include "platform/kivora/CGateModeProfile.h"

IMPLEMENT_SMART_DYNCREATE(CGateModeProfile, CDataProfile, "Gate Control Profile", "Gate Control Profiles",
                          "GateModeProfile")
