#pragma once
// The mesoscopic transit-zone editor: a zone's name, capacity, entity activity, its entity delays, how its exit
// follows its entry, its link option and flow limit, with its links, availability, condition and target
// parameters; for one zone or several edited together. Asking for the exit to be made consistent with the entry
// hands the zone to the host's undo interface once its values are written.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CFlowLimitingPageUI.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "objects/EntityDelayAssociation.h"
#include "platform/kivora/CAnalysisActivity.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/CAvailabilityPropertyPage.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/CKivUIDestinationNodePropertyPage.h"
#include "routing/CLinkingPropertyPage.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>

// The "Parameters" page. Its geometry type comes from a load (or SetMTZGeometryType) before its window is made.
class CMesoscopicTransitZonePropertyPage : public CKivUIDataClonesPropertyPage, public CFlowLimitingPageUI
{
public:
    // delayItems: the sheet's array that holds the delay list's rows; it must outlive the page.
    explicit CMesoscopicTransitZonePropertyPage(CGenericObjectArray* delayItems);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0. Loading a zone whose geometry type
    // is not set throws StandardException.
    int TransObjectData(CKivMesoscopicTransitZone* zone, UIObjectTransferDirection direction);
    // Elements that are not transit zones are skipped; the sheet refuses such a group before it gets here.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    int GetMTZGeometryType() const { return m_geometryType; }
    void SetMTZGeometryType(int geometryType) { m_geometryType = geometryType; }
    // True only for a ticked box; std::invalid_argument for an undefined state.
    bool IsMakeExitConsistent() const;
    bool GetUseTranslation() const;
    int GetLinkPropertyMode() const { return m_linkProperties.LinkPropertyMode; }
    bool HasLinksEnabled() const { return GetLinkPropertyMode() == CLinkRoutingProperties::e_specifyLinks; }
    bool IsDelayProfileChanged() const { return m_delays.HasListChanged(); }
    bool IsLinkingModeChanged() const { return m_linkModeChanged; }
    // Codes 2, 3 and 5.
    static bool IsMakeConsistentControlAllowedForMTZGeometryType(int geometryType);

    // The page base's enable step, then the page's own rules: the data-clones editor enables every control.
    void OnPropertyPageEnable() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // StandardException while the geometry type is not set.
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnClickedNoChange();
    afx_msg void OnClickedFinalDestination();
    afx_msg void OnClickedSpecifyLinks();
    afx_msg void OnClickedFlowLimit();

private:
    void ChooseLinkMode(int mode);
    void UpdateUI();
    void ShowLoaded();
    CAnalysisActivity* ActivityOf(std::uint32_t code) const;
    // StandardException while the geometry type is not set.
    void RequireGeometry(const char* function) const;
    void LoadGroupGeometry(const std::vector<CKivMesoscopicTransitZone*>& zones);
    // After the flag is written: the host reconfigures the exit's geometry.
    void RequestReconfiguration(CKivMesoscopicTransitZone& zone);

    CEdit m_nameEdit;
    CCommonNumberEdit m_capacityEdit{false, false, -1, false};
    CIndeterminateCheckbox m_makeConsistentBox;
    CIndeterminateCheckbox m_translateBox;
    EntityDelayAssociation m_delays;
    CLinkRoutingProperties m_linkProperties;
    bool m_linkModeChanged = false;
    CCommonGenericObjectComboBoxEx m_activityCombo;
    // Walking, waiting, delayed, queuing, stairs up and down, escalator up and down.
    std::vector<boost::shared_ptr<CAnalysisActivity>> m_activities;
    CGenericObjectArray m_activityItems;
    int m_geometryType = CKivMesoscopicTransitZone::e_geometryNotSet;
    CObjectFields<CKivMesoscopicTransitZone> m_fields;

    DECLARE_MESSAGE_MAP()
};

class CMesoscopicTransitZonePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    enum Tab
    {
        e_parametersTab = 0,
        e_linksTab = 1,
        e_availabilityTab = 2,
        e_conditionTab = 3,
        e_targetTab = 4,
    };

    explicit CMesoscopicTransitZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CMesoscopicTransitZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CMesoscopicTransitZonePropertySheet();
    ~CMesoscopicTransitZonePropertySheet() override;

    // The main, condition, links, availability and target-parameters pages; null for the rest.
    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // Another class throws StandardException, before any window.
    int TransObjectData(CGenericObject* object, int direction) override;
    // A group holding another class throws StandardException before anything is loaded or written.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }
    // Hands a link option to the routing editor.
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties);

    CMesoscopicTransitZonePropertyPage& GetParametersPage() { return m_mainPage; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddPages();

    // First, so that it outlives the page and its delay list; the sheet destroys what it holds.
    CGenericObjectArray m_delayItems;
    CMesoscopicTransitZonePropertyPage m_mainPage{&m_delayItems};
    CLinkingPropertyPage m_linksPage;
    CAvailabilityPropertyPage m_availabilityPage;
    CConditionalFunctionalityPropertiesPage m_conditionPage;
    Vantel::UI::KivoraUI::CKivUIDestinationNodePropertyPage m_targetPage;
    // What a group shares, for the routing editor; made at each group load.
    std::unique_ptr<CKivMesoscopicTransitZone> m_commonZone;

    DECLARE_DYNCREATE(CMesoscopicTransitZonePropertySheet)
};
