/*
 * Gives the base class CSupplyType as its pending class, which makes ObjectExistsInDatabase look
 * among supply types.
 */
#include "platform/kivora/CImportPendingSupplyType.h"

#include "platform/kivora/CSupplyType.h"

IMPLEMENT_SMART_DYNCREATE(CImportPendingSupplyType, CImportPendingBase, "Pending Supply Type", "Pending Supply Types",
                          "ImportPendingSupplyType")

CImportPendingSupplyType::CImportPendingSupplyType() : CImportPendingBase(CSupplyType::classCSupplyType) {}
