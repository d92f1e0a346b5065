/*
 * Registers the profile base class under CDatabaseObject, with its display names.
 */
#include "platform/kivora/CDataProfile.h"

IMPLEMENT_SMART_CLASS(CDataProfile, CDatabaseObject, "Data Profile", "Data Profiles", "DataProfile")
