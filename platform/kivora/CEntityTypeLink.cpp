#include "platform/kivora/CEntityTypeLink.h"

// Registered under the generic object: the row base in between is no model class.
IMPLEMENT_SMART_CLASS(CEntityTypeLink, CGenericObject, "Entity Type Link", "Entity Type Links", "EntityTypeLink")
