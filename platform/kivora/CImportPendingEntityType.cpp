/*
 * Gives the base class Entity_Type as its pending class, which makes ObjectExistsInDatabase look
 * among entity types.
 */
#include "platform/kivora/CImportPendingEntityType.h"

#include "platform/kivora/Entity_Type.h"

IMPLEMENT_SMART_DYNCREATE(CImportPendingEntityType, CImportPendingBase, "Pending Entity Type", "Pending Entity Types",
                          "ImportPendingEntityType")

CImportPendingEntityType::CImportPendingEntityType() : CImportPendingBase(Entity_Type::classEntity_Type) {}
