#pragma once
// The delay-point editor's "Parameters" page: the point's name, its capacity (a count or a density, with the
// capacity calculator), its entity delays with the fallback row, where entities wait (decision, dispersion law and
// its parameter, maximum time), the link option and the flow-rate limit, for one delay point or several edited
// together.

#include "framework/CCommonComboBox.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CFlowLimitingPageUI.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "framework/UIObjectTransferDirection.h"
#include "objects/CCapacityBySocialDistUI.h"
#include "objects/EntityDelayAssociation.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CEdit.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CEntityDelay;
class CGenericObjectArray;

class Delay_Dialog : public CKivUIDataClonesPropertyPage, public CFlowLimitingPageUI, public CCapacityBySocialDistUI
{
public:
    // entityDelayItems: the sheet's array that the entity-delay list edits; it must outlive the page, and the sheet
    // destroys its contents.
    explicit Delay_Dialog(CGenericObjectArray* entityDelayItems);
    ~Delay_Dialog() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0.
    int TransObjectData(Delay_Point* point, UIObjectTransferDirection direction);
    // A first object that is no delay point throws std::bad_cast on load; a save skips other objects. A null array
    // answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // The list's delays, still the sheet array's.
    void GetEntityDelays(std::vector<CEntityDelay*>& delays) const;
    void SetEntityDelays(const std::vector<CEntityDelay*>& delays) { m_entityDelays.SetDelays(delays); }
    bool DelayProfileHasChanged() const { return m_entityDelays.HasListChanged(); }
    void DestroyCommonEntityDelays() { m_commonEntityDelays.clear(); }

    CLinkRoutingProperties GetLinkPropertyMode() const { return m_linkOption; }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties) { m_linkOption = properties; }
    void SetLinkPropertyMode(std::int32_t mode) { m_linkOption.LinkPropertyMode = mode; }
    bool HasLinksEnabled() const { return m_linkOption.LinkPropertyMode == CLinkRoutingProperties::e_specifyLinks; }

    // The delays the points share: the first point's when every point has the same delays in any order (a delay
    // matching by entity type and profile); otherwise one fallback delay with the fallback profile every point
    // has, or with none.
    static std::vector<std::unique_ptr<CEntityDelay>> CommonEntityDelays(std::span<Delay_Point* const> points);

    // The show and enable rules hold again after the page's every control was enabled.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelchangeWzDecision();
    afx_msg void OnLinkNoChange();
    afx_msg void OnLinkFinalDestination();
    afx_msg void OnLinkSpecify();
    afx_msg void OnLimitFlowRate();
    afx_msg void OnRadioButtonCapacityByCount();
    afx_msg void OnRadioButtonCapacityByDensity();
    afx_msg void OnCalculatePressed();
    afx_msg void OnDensityChanged();
    afx_msg void OnCapacityChanged();

private:
    void LoadCapacity(CObjectFields<Delay_Point>::Objects points);
    void ExchangeCapacity(CDataExchange* pDX);
    void SaveCapacity(CObjectFields<Delay_Point>::Objects points);
    // What shows and what is enabled follows the decision, the dispersion and the link option.
    void UpdateUI();
    // The Links tab applies while links are specified, and never to a single point whose links are fixed.
    bool LinksTabApplies() const;
    void ChooseLinkOption(std::int32_t mode);
    // In the data-clones editor the page shows before each point is loaded.
    void ShowLoaded();

    EntityDelayAssociation m_entityDelays;
    CLinkRoutingProperties m_linkOption;
    bool m_linkModeChanged = false;
    std::vector<std::unique_ptr<CEntityDelay>> m_commonEntityDelays;
    CEdit m_nameEdit;
    CCommonComboBox m_decisionCombo;
    CCommonComboBox m_dispersionCombo;
    CCommonNumberEdit m_maxTimeEdit{false, true, 2, false};
    CCommonNumberEdit m_ratioEdit{false, true, 4, true};
    CCommonNumberEdit m_factorEdit{false, true, 4, true};
    CObjectFields<Delay_Point> m_fields;
    // Of the single point loaded; a group has none.
    bool m_fixedLinks = false;

    DECLARE_MESSAGE_MAP()
};
