#pragma once
// The first tab of the escalator editor: an escalator's name, direction, tangential speed and slope (the speed shown
// in the user's unit system and checked against the slope), distance factor, how its links are chosen, its
// walk/stand preference and its flow-rate limit, for one escalator or a group. Renaming an escalator renames its
// upper-level partner.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CFlowLimitingPageUI.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/mfc/CString.h"
#include "platform/simulator/EscalatorStandingSide.h"

#include <cstdint>
#include <optional>

class CNewEscalatorObject;
class EscalatorPageSheet;

class CEscalatorPropertiesDlg : public CKivUIDataClonesPropertyPage, public CFlowLimitingPageUI
{
public:
    using EscalatorStandingSide = Vantel::Simulator::EscalatorStandingSide;
    // The direction radio's index: the model's direction minus 1.
    enum UIEscalatorDirection : int
    {
        e_radioUp = 0,
        e_radioDown = 1,
    };
    // The speed the check allows at no slope, in metres per second.
    static constexpr double MinSpeed = 0.1;
    static constexpr double MaxSpeed = 3.5;

    // The parent is unused: the page finds its sheet as its window's parent.
    explicit CEscalatorPropertiesDlg(CWnd* pParentWnd = nullptr);

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0 and changes nothing.
    int TransObjectData(CNewEscalatorObject* escalator, UIObjectTransferDirection direction);
    // Elements that are no escalators are skipped; a group never writes names.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    double GetDistanceFactor() const { return m_distanceFactor.Value(); }
    void SetDistanceFactor(double factor) { m_distanceFactor.SetFromUser(factor); }
    std::optional<double> GetEscalatorSpeed() const { return m_speed; }
    void SetEscalatorSpeed(std::optional<double> speed) { m_speed = speed; }
    std::optional<double> GetEscalatorSlope() const { return m_slope; }
    void SetEscalatorSlope(std::optional<double> slope) { m_slope = slope; }
    std::optional<EscalatorStandingSide> GetEscalatorStandingSide() const { return m_standingSide; }
    void SetEscalatorStandingSide(std::optional<EscalatorStandingSide> side) { m_standingSide = side; }
    std::int32_t GetLinkPropertyMode() const { return m_linkOption; }
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties) { m_linkOption = properties.LinkPropertyMode; }
    void SetLinkPropertyMode(std::int32_t mode) { m_linkOption = mode; }
    // Whether the escalator carries an entity filter; a page already shown shows it at once.
    void SetFilterMode(bool filter);
    bool HasLinksEnabled() const { return m_linkOption == CLinkRoutingProperties::e_specifyLinks; }
    // The user edited the name of a single escalator and it is no longer the name loaded.
    bool HasDescriptionChanged() const { return !GroupEdit() && m_nameChanged && m_name != m_loadedName; }

    // The fault of a speed (metres per second) at a slope (degrees), as the user is told it in the current unit
    // system; empty when the speed is allowed. The bounds hold the physical speed alike in every unit system.
    static CString SpeedFault(double speed, double slope);

    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnEnChangeStairDescription();
    afx_msg void OnBnClickedRadioUp();
    afx_msg void OnBnClickedRadioDown();
    afx_msg void OnEnChangeEscalatorStandingSide();
    afx_msg void OnBnClickedLinkNoChange();
    afx_msg void OnBnClickedLinkFinalDestination();
    afx_msg void OnBnClickedLinkSpecify();
    afx_msg void OnLimitFlowRate();

private:
    void LoadSingle(CNewEscalatorObject& escalator);
    void LoadGroup(CGenericObjectArray& objects);
    void SaveSingle(CNewEscalatorObject& escalator);
    void SaveGroup(CGenericObjectArray& objects);
    // The partner on the upper level takes its name stub followed by the escalator's new name.
    void RenamePartner(CNewEscalatorObject& escalator);
    void ShowLoaded();
    void ClearChangeFlags();

    // Each fails the exchange with its message.
    void ExchangeSlope(CDataExchange* pDX);
    void ExchangeSpeed(CDataExchange* pDX);
    void ExchangeStandingSide(CDataExchange* pDX);

    // The distance factor, its label and "Do not change target" follow the filter state; then the flow section.
    void EnableControls();
    void EnableControl(int control, bool enable);
    void ChooseLinkOption(std::int32_t mode);
    EscalatorPageSheet* Sheet() const;

    CCommonNumberEdit m_speedEdit;
    CCommonNumberEdit m_slopeEdit;
    CCommonNumberEdit m_distanceFactorEdit;
    CString m_name;
    CString m_loadedName;
    CCommonValue<int> m_direction{e_radioUp};
    CCommonValue<double> m_distanceFactor{1.0};
    std::optional<double> m_speed = 0.0;
    std::optional<double> m_slope = 0.0;
    std::int32_t m_linkOption = CLinkRoutingProperties::e_specifyLinks;
    std::optional<EscalatorStandingSide> m_standingSide = Vantel::Simulator::e_standBoth;
    CTriBool m_filter = CTriBool::e_true;
    bool m_nameChanged = false;
    bool m_directionChanged = false;
    bool m_standingSideChanged = false;
    bool m_linkOptionChanged = false;

    DECLARE_DYNAMIC(CEscalatorPropertiesDlg)
    DECLARE_MESSAGE_MAP()
};
