#pragma once
// The drift-zone editor: how a zone changes the speed and direction of the entities inside it, its queue
// orientation, distance factor and special behaviour, its entity filter, availability and condition, for one zone or
// several edited together.

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/CDriftZoneAdditionalDialog.h"
#include "objects/Drift_Zone_Dialog.h"
#include "routing/ObjectSheetFilterPage.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"

class CDriftZonePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CDriftZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CDriftZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CDriftZonePropertySheet();

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool CanGroupEdit() override { return true; }
    // Both answer 1, also for objects that are not drift zones.
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;

    // Members in tab order.
    Drift_Zone_Dialog m_parametersPage;
    CDriftZoneAdditionalDialog m_additionalPage;
    ObjectSheetFilterPage m_filterPage{&FilterCategories::GetStandardFilterCategories};
    CAvailabilityPropertyPage m_availabilityPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;

protected:
    // The condition tab is enabled while the zones use a condition or differ on it.
    BOOL OnInitDialog() override;

private:
    void AddPages();

    DECLARE_DYNCREATE(CDriftZonePropertySheet)
};
