#pragma once
// The route-guide editor: the guide's name and navigation options, its entity filter, availability and condition,
// for one guide or several edited together.

#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/CRouteGuide.h"
#include "platform/mfc/CEdit.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CCategorisedFilterPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/ObjectSheetFilterPage.h"

// The "Parameters" page: the name and whether the guide affects entities in either direction and is an obstacle.
class CKivUIRouteGuidePropertiesPage : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIRouteGuidePropertiesPage();
    ~CKivUIRouteGuidePropertiesPage() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(CRouteGuide* guide, UIObjectTransferDirection direction);
    // Elements that are not route guides are skipped; a group never writes the name.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void ShowLoaded();

    CEdit m_nameEdit;
    CIndeterminateCheckbox m_eitherDirectionBox;
    CIndeterminateCheckbox m_obstacleBox;
    CObjectFields<CRouteGuide> m_fields;

    DECLARE_DYNCREATE(CKivUIRouteGuidePropertiesPage)
};

class CKivUIRouteGuidePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    explicit CKivUIRouteGuidePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIRouteGuidePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIRouteGuidePropertySheet();
    ~CKivUIRouteGuidePropertySheet() override;

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Anything but a route guide throws std::bad_cast, which the sheet base reports.
    int TransObjectData(CGenericObject* object, int direction) override;
    // Elements that are not route guides are skipped.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();
    void TransFilters(CGenericObjectArray& objects, int direction);

    // Members in construction order; the tabs follow AddPages.
    CKivUIRouteGuidePropertiesPage m_mainPage;
    ObjectSheetFilterPage m_filterPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;

    DECLARE_DYNCREATE(CKivUIRouteGuidePropertySheet)
};
