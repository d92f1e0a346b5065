#include "routing/AvailabilityPagesTransfer.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CModelObject.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"

void AvailabilityPagesTransfer::Exchange(CKivUIDataClonePropertySheet& sheet, CAvailabilityPropertyPage& availability,
                                         CConditionalFunctionalityPropertiesPage& condition, CModelObject& object,
                                         int direction)
{
    CAvailabilityManager& manager = *object.GetAvailabilityManager();
    availability.TransObjectData(&manager, PageTransferDirection(direction));
    if (sheet.TransfersConditionPage(&condition, direction))
        condition.TransObjectData(&manager.GetCondition(), direction);
}

void AvailabilityPagesTransfer::ExchangeGroup(CKivUIDataClonePropertySheet& sheet,
                                              CAvailabilityPropertyPage& availability,
                                              CConditionalFunctionalityPropertiesPage& condition,
                                              CGenericObjectArray* objects, int direction)
{
    // The availability page marks itself as group editing.
    availability.TransObjectArrayData(objects, PageTransferDirection(direction));
    if (sheet.TransfersConditionPage(&condition, direction)) condition.TransObjectArrayData(objects, direction);
}
