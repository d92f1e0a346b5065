/*
 * Registers the class under CDataProfile; it adds no fields of its own.
 */
#include "platform/kivora/CExitProfile.h"

IMPLEMENT_SMART_DYNCREATE(CExitProfile, CDataProfile, "Exit Profile", "Exit Profiles", "ExitProfile")
