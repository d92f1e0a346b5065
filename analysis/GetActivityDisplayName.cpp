#include "analysis/GetActivityDisplayName.h"

#include "platform/resentity/EntityAttributeDefinition.h"

std::string GetActivityDisplayName(unsigned char activityCode)
{
    // The result-entity data names its activity values, and the entity-filter compiler reads them by these names.
    return EntityAttributeDefinition::GetActivityName(activityCode);
}
