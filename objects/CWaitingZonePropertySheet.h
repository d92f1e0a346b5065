#pragma once
// The waiting-zone editor: where entities wait and for how long (capacity, decision, dispersion), how they face and
// behave, whom the zone accepts (its entity filter, or the imported destination it is named after), its dispersal
// points, target parameters, availability and condition, for one zone or several edited together.

#include "framework/CCommonComboBox.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataDestinationsPropertyPage.h"
#include "framework/CObjectFields.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CCapacityBySocialDistUI.h"
#include "objects/CDataEditPropertyPage.h"
#include "objects/CWaitingZoneAdditionalDialog.h"
#include "objects/DispersalPointTransfer.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/mfc/CEdit.h"
#include "platform/mfc/CString.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/ObjectSheetFilterPage.h"

#include <cstdint>

class CGenericObjectArray;

// The "Parameters" page: the name (typed, or for an imported destination picked from the imported names), the
// capacity section, the decision, the dispersion law and its parameter, and the maximum time.
class CWaitingZoneDialog : public CKivUIDataDestinationsPropertyPage, public CCapacityBySocialDistUI
{
public:
    CWaitingZoneDialog();

    using CKivUIDataDestinationsPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0.
    int TransObjectData(CWaitingZone* zone, UIObjectTransferDirection direction);
    // Every element must be a waiting zone (std::bad_cast otherwise); a null array answers 0. A group save writes
    // the maximum time, ratio and factor only to the zones they apply to, after the decision and dispersion.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // A single imported destination is named from the imported names.
    bool IsUsingNameList() override;
    bool NeedToUpdateDestinations() override;
    CString GetObjectDescription() override;
    void SetObjectDescription(const CString& description) override;
    // The show and enable rules hold again after the page's every control was enabled.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The exchange refuses a non-positive Boltzmann ratio or linear factor, so OK is refused on either road.
    BOOL OnApply() override;

    afx_msg void OnSelchangeWzDecision();
    afx_msg void OnRadioButtonCapacityByDensity();
    afx_msg void OnRadioButtonCapacityByCount();
    afx_msg void OnCalculatePressed();
    afx_msg void OnDensityChanged();
    afx_msg void OnCapacityChanged();

private:
    // The name edit for a filtering zone or a group, the imported names' combo for an imported destination.
    void ShowNameControl();
    // What shows follows the decision and the dispersion as the combos show them.
    void DoEnableDisable();
    void ShowLoaded();
    void LoadCapacity(CObjectFields<CWaitingZone>::Objects zones);
    void ExchangeCapacity(CDataExchange* pDX);
    void SaveCapacity(CObjectFields<CWaitingZone>::Objects zones);
    void LoadDispersion(CObjectFields<CWaitingZone>::Objects zones);
    void ExchangeDispersion(CDataExchange* pDX);
    void SaveDispersion(CObjectFields<CWaitingZone>::Objects zones);
    // The reserved-name check of a single filtering zone's save; false after its message.
    bool NameIsFreeForFiltering();
    // The parameter of the dispersion shown, where the zones share it, is above 0; false after its message.
    bool DispersionParameterIsPositive();

    CString m_name;
    CCommonValue<long long> m_dispersion{0};
    CCommonComboBox m_decisionCombo;
    CCommonComboBox m_dispersionCombo;
    CCommonNumberEdit m_maxTimeEdit{false, true, 2, false};
    CCommonNumberEdit m_ratioEdit{false, true, 4, true};
    CCommonNumberEdit m_factorEdit{false, true, 4, true};
    CEdit m_nameEdit;
    CObjectFields<CWaitingZone> m_fields;
    // The group's first zone keeps entities no longer than a maximum time.
    bool m_firstZoneTimed = false;
    // Of the single zone loaded; a group has none.
    bool m_importedDestination = false;

    DECLARE_DYNAMIC(CWaitingZoneDialog)
    DECLARE_MESSAGE_MAP()
};

class CWaitingZonePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    // The tabs in order.
    enum Tab : int
    {
        e_parametersTab = 0,
        e_additionalTab = 1,
        e_filterTab = 2,
        e_dispersionTab = 3,
        e_targetParametersTab = 4,
        e_availabilityTab = 5,
        e_conditionTab = 6,
    };

    explicit CWaitingZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CWaitingZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CWaitingZonePropertySheet();
    ~CWaitingZonePropertySheet() override;

    // The condition page and the availability page; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    int TransObjectData(CGenericObject* object, int direction) override;
    // A group holding anything but waiting zones is refused with std::bad_cast before anything is loaded or written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    void ShowFilterTab(bool show);
    void ShowFocalDistributionTab(bool show);
    void ShowDestinationNodeTab(bool show);
    // The last single zone loaded is an imported destination.
    bool ShouldDisableFilterTab() const { return m_disableFilterTab; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();
    // An imported destination takes whom the import sends, so it has target parameters and no filter.
    void ShowTabsFor(bool importedDestination);
    void CleanupTmpHolder();

    CWaitingZoneDialog m_parametersPage;
    CWaitingZoneAdditionalDialog m_additionalPage;
    ObjectSheetFilterPage m_filterPage{&FilterCategories::GetStandardFilterCategories};
    CDataEditPropertyPage m_dispersionPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    CAvailabilityPropertyPage m_availabilityPage;
    DispersalPointTransfer m_dispersalPoints;
    bool m_disableFilterTab = false;

    DECLARE_DYNCREATE(CWaitingZonePropertySheet)
};
