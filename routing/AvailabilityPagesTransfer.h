#pragma once
// What every object sheet with the availability and condition pages does in its transfers, written once: the
// availability page exchanges the model object's availability manager, then the condition page the manager's
// condition, the latter only while the sheet transfers it (shown and, for a write-back, once its window was made).
// A sheet calls these from its TransObjectData and TransObjectArrayData where the two pages' turn comes.

class CAvailabilityPropertyPage;
class CConditionalFunctionalityPropertiesPage;
class CGenericObjectArray;
class CKivUIDataClonePropertySheet;
class CModelObject;

class AvailabilityPagesTransfer
{
public:
    // direction is the sheet's: e_objectIntoPages or e_pagesIntoObject.
    static void Exchange(CKivUIDataClonePropertySheet& sheet, CAvailabilityPropertyPage& availability,
                         CConditionalFunctionalityPropertiesPage& condition, CModelObject& object, int direction);
    // The same for the objects edited together: each page, as group editing, exchanges their managers.
    static void ExchangeGroup(CKivUIDataClonePropertySheet& sheet, CAvailabilityPropertyPage& availability,
                              CConditionalFunctionalityPropertiesPage& condition, CGenericObjectArray* objects,
                              int direction);
    // The condition page alone, for a sheet that has no availability page.
    static void ExchangeCondition(CKivUIDataClonePropertySheet& sheet,
                                  CConditionalFunctionalityPropertiesPage& condition, CModelObject& object,
                                  int direction);
    static void ExchangeConditionGroup(CKivUIDataClonePropertySheet& sheet,
                                       CConditionalFunctionalityPropertiesPage& condition, CGenericObjectArray* objects,
                                       int direction);
};
