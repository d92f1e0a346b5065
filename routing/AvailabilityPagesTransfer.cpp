/*
 * Passes one model object, or a group of them, between a property sheet's availability and
 * condition pages and the objects' availability managers. The direction given by the sheet goes
 * through to both pages, so the same calls load the pages and write them back. The class holds no
 * state; the sheet, pages and objects all belong to the caller.
 */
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
    // This page takes its own direction type, hence the conversion; the condition page takes the
    // plain int.
    availability.TransObjectData(object.GetAvailabilityManager(), PageTransferDirection(direction));
    ExchangeCondition(sheet, condition, object, direction);
}

void AvailabilityPagesTransfer::ExchangeGroup(CKivUIDataClonePropertySheet& sheet,
                                              CAvailabilityPropertyPage& availability,
                                              CConditionalFunctionalityPropertiesPage& condition,
                                              CGenericObjectArray* objects, int direction)
{
    // The availability page marks itself as group editing.
    availability.TransObjectArrayData(objects, PageTransferDirection(direction));
    // Runs after the availability page, in the same order as for a single object.
    ExchangeConditionGroup(sheet, condition, objects, direction);
}

void AvailabilityPagesTransfer::ExchangeCondition(CKivUIDataClonePropertySheet& sheet,
                                                  CConditionalFunctionalityPropertiesPage& condition,
                                                  CModelObject& object, int direction)
{
    // The sheet is asked first, so the manager is not touched when the condition page is left out.
    // When it takes part, the object must have a manager, since the page gets the address of the
    // condition inside it.
    if (sheet.TransfersConditionPage(&condition, direction))
        condition.TransObjectData(&object.GetAvailabilityManager()->GetCondition(), direction);
}

void AvailabilityPagesTransfer::ExchangeConditionGroup(CKivUIDataClonePropertySheet& sheet,
                                                       CConditionalFunctionalityPropertiesPage& condition,
                                                       CGenericObjectArray* objects, int direction)
{
    // The page receives the objects themselves here, not their conditions, and has to reach each
    // condition on its own.
    if (sheet.TransfersConditionPage(&condition, direction)) condition.TransObjectArrayData(objects, direction);
}
