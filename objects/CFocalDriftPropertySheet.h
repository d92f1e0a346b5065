#pragma once
// The focal drift-zone editor: the zone's name and whether it acts only on entities navigating through its focal
// segment, its entity filter, availability and condition, for one zone or several edited together.

#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "routing/ObjectSheetFilterPage.h"
#include "platform/kivora/FocalDriftZone.h"
#include "platform/mfc/CEdit.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"

// The "Parameters" page.
class Focal_Drift_Dialog : public CKivUIDataClonesPropertyPage
{
public:
    Focal_Drift_Dialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes what the user changed; null answers 0.
    int TransObjectData(FocalDriftZone* zone, UIObjectTransferDirection direction);
    // Elements that are not focal drift zones are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowLoaded();

    CEdit m_nameEdit;
    CIndeterminateCheckbox m_navigationFilterBox;
    CObjectFields<FocalDriftZone> m_fields;
};

class CFocalDriftPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CFocalDriftPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CFocalDriftPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CFocalDriftPropertySheet();

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    bool CanGroupEdit() override { return true; }
    int TransObjectData(CGenericObject* object, int direction) override;
    // A save over a group holding another class throws std::bad_cast before anything is written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;

    // Members in tab order.
    Focal_Drift_Dialog m_parametersPage;
    ObjectSheetFilterPage m_filterPage{&FilterCategories::GetStandardFilterCategories};
    CAvailabilityPropertyPage m_availabilityPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;

protected:
    // The condition tab is enabled while the zones use a condition or differ on it.
    BOOL OnInitDialog() override;

private:
    void AddPages();

    DECLARE_DYNCREATE(CFocalDriftPropertySheet)
};
