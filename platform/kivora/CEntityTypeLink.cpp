#include "platform/kivora/CEntityTypeLink.h"

IMPLEMENT_SMART_CLASS(CEntityTypeLink, CGenericObject, "Entity Type Link", "Entity Type Links", "EntityTypeLink")
