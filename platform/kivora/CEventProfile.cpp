/*
 * Registers the class under CDataProfile; it adds no fields of its own.
 */
#include "platform/kivora/CEventProfile.h"

IMPLEMENT_SMART_DYNCREATE(CEventProfile, CDataProfile, "Event Profile", "Event Profiles", "EventProfile")
