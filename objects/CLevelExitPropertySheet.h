#pragma once
// The level-exit editor: the exit's name and exit profile, its transition cost, its entity filter, its target
// parameters, availability and condition, for one level exit or several edited together. Whether the exit's filter
// is in use decides which of the filter, the cost and the target parameters are offered.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/LevelExit.h"
#include "platform/mfc/CEdit.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/ObjectSheetFilterPage.h"

// The "Parameters" page: the name and the exit profile.
class CLevelExitPage : public CKivUIDataClonesPropertyPage
{
public:
    CLevelExitPage();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(LevelExit* exit, UIObjectTransferDirection direction);
    // Every element must be a level exit (StandardException otherwise); a group never writes the name.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnClickUseProfile();

private:
    void ShowLoaded();
    void EnableProfileCombo();

    CEdit m_nameEdit;
    CIndeterminateCheckbox m_useProfileBox;
    CCommonGenericObjectComboBoxEx m_profileCombo;
    CObjectFields<LevelExit> m_fields;

    DECLARE_DYNCREATE(CLevelExitPage)
    DECLARE_MESSAGE_MAP()
};

// The "Additional Parameters" page: the transition cost, which counts only while the exit's filter is in use.
class CLevelExitAdditionalPage : public CKivUIDataClonesPropertyPage
{
public:
    CLevelExitAdditionalPage();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    int TransObjectData(LevelExit* exit, UIObjectTransferDirection direction, bool usesFilter);
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction, bool usesFilter);
    bool GetUsesFilter() const { return m_usesFilter; }
    void SetUsesFilter(bool usesFilter);
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    // A cost typed outside 1 to 100000 is refused with the standard range message.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowLoaded();
    void EnableCost();

    CCommonNumberEdit m_costEdit;
    bool m_usesFilter = false;
    CObjectFields<LevelExit> m_fields;

    DECLARE_DYNCREATE(CLevelExitAdditionalPage)
};

class CLevelExitPropertySheet : public CKivUIDataClonePropertySheet
{
public:
    enum Tab
    {
        e_parametersTab = 0,
        e_additionalTab = 1,
        e_filterTab = 2,
        e_targetParametersTab = 3,
        e_availabilityTab = 4,
        e_conditionTab = 5,
    };

    explicit CLevelExitPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CLevelExitPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CLevelExitPropertySheet();

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }
    // The no-filter flag of the exit loaded last on its own.
    bool ShouldDisableFilterTab() const { return m_filterTabDisabled; }
    void ShowFilterTab(bool show);

    // Members in construction order; the tabs follow AddPages.
    CLevelExitPage m_exitPage;
    CLevelExitAdditionalPage m_additionalPage;
    ObjectSheetFilterPage m_filterPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();

    bool m_filterTabDisabled = false;

    DECLARE_DYNCREATE(CLevelExitPropertySheet)
};
