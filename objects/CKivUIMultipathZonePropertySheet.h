#pragma once
// The multipath-zone editor: how entities in the zone choose between paths (weighing time against distance, with a
// random noise), its entity filter, and, while the project overrides navigation-model parameters per zone, the
// "Advanced" page with those overrides; for one zone or several edited together.

#include "framework/CCommonValue.h"
#include "framework/CIndeterminateSliderCtrl.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CKivUIMultipathZoneAdvancedPropertyPage.h"
#include "routing/CCategorisedFilterPropertyPage.h"

#include <vector>

class CMultiPathParameterSet;
class CMultipathZone;
class CSmartTimeClass;

// The "Parameters" page: the name and the two sliders, disabled and not transferred in the advanced form.
class CKivUIMultiPathZonePropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIMultiPathZonePropertyPage();
    ~CKivUIMultiPathZonePropertyPage() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject saves; a slider's value is written only when the user moved it.
    // Null answers 0.
    int TransObjectData(CMultipathZone* zone, UIObjectTransferDirection direction, bool advanced);
    // Elements that are no multipath zones are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction, bool advanced);
    virtual const CSmartTimeClass* GetEditedObjectClass() const;

    bool IsAdvanced() const { return m_advanced; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The editor's enable-all leaves the advanced form's sliders disabled.
    void OnPropertyPageEnable() override;

    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    // Both sliders start afresh for a load.
    void StartLoad(bool advanced);
    void LoadGroupValues(const std::vector<CMultipathZone*>& zones);
    void SaveValues(CMultiPathParameterSet& parameters) const;
    void ShowValueLabels();
    // The name in single edit, the sliders and their labels in the simple form.
    void EnableControls();
    // With the window made, what a load changed shows at once.
    void ShowLoaded();
    static void ExchangeSlider(CDataExchange* pDX, CIndeterminateSliderCtrl& slider, CCommonValue<int>& value,
                               int factor);

    CString m_name;
    CCommonValue<int> m_timeWeighting{0};
    CIndeterminateSliderCtrl m_weightingSlider;
    CCommonValue<int> m_randomNoise{0};
    CIndeterminateSliderCtrl m_noiseSlider;
    bool m_advanced = false;

    DECLARE_DYNAMIC(CKivUIMultiPathZonePropertyPage)
    DECLARE_MESSAGE_MAP()
};

class CKivUIMultipathZonePropertySheet : public CKivUIDataClonePropertySheet
{
public:
    enum Tab : int
    {
        e_parametersTab = 0,
        e_filterTab = 1,
        e_advancedTab = 2,
    };

    explicit CKivUIMultipathZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIMultipathZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIMultipathZonePropertySheet();
    ~CKivUIMultipathZonePropertySheet() override;

    int TransObjectData(CGenericObject* object, int direction) override;
    // Elements that are no multipath zones are skipped.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    bool CanGroupEdit() override { return true; }

    CKivUIMultiPathZonePropertyPage& GetParametersPage() { return m_parametersPage; }
    CCategorisedFilterPropertyPage& GetFilterPage() { return m_filterPage; }
    CKivUIMultipathZoneAdvancedPropertyPage& GetAdvancedPage() { return m_advancedPage; }

private:
    void AddPages();
    // The project's advanced-multipath flag.
    bool IsProjectAdvanced() const;
    // Adds the "Advanced" page, once, and gives it the overrides and the project's defaults.
    void LoadAdvancedPage(const Vantel::Utility::CModelDefinition& overrides);
    void TransFilters(CGenericObjectArray& objects, int direction);

    CKivUIMultiPathZonePropertyPage m_parametersPage;
    CCategorisedFilterPropertyPage m_filterPage;
    CKivUIMultipathZoneAdvancedPropertyPage m_advancedPage;
    bool m_advancedPageAdded = false;

    DECLARE_DYNCREATE(CKivUIMultipathZonePropertySheet)
};
