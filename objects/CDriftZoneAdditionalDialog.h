#pragma once
// The drift zone's "Additional Parameters" page: how queuing entities inside the zone are re-oriented, the zone's
// navigation distance factor, and the special behaviour of the entities in it (an entity step with its priority and
// direction preference, or a vehicle with its behaviour), for one zone or several edited together.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/Drift_Zone.h"

class CDriftZoneAdditionalDialog : public CKivUIDataClonesPropertyPage
{
public:
    CDriftZoneAdditionalDialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes back; null answers 0.
    int TransObjectData(Drift_Zone* zone, UIObjectTransferDirection direction);
    // Elements that are not drift zones are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    void DoEnableDisable();
    void DoEnableDisableEntityBehaviour(bool enable);
    void DoEnableDisableVehicleBehaviour(bool enable);
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnBnClickedCheckChangeQueuingOrientation();
    afx_msg void RegisterSpecialBehaviourChange();
    afx_msg void OnSpecialBehaviourContextHelp();

private:
    void LoadBehaviour(std::span<Drift_Zone* const> zones);
    void ExchangeBehaviour(CDataExchange* pDX);
    void SaveBehaviour(std::span<Drift_Zone* const> zones) const;
    // A single vehicle zone needs its vehicle behaviour.
    void DDV_VehicleTypeSelected(CDataExchange* pDX);
    void EnableBehaviours();
    void Enable(std::initializer_list<int> controls, bool enable);
    void ShowLoaded();

    CIndeterminateCheckbox m_changeOrientationBox;
    CCommonNumberEdit m_orientationEdit;
    CCommonNumberEdit m_distanceFactorEdit;
    CCommonValue<int> m_specialBehaviour{0};
    CCommonValue<int> m_entityPriority{0};
    CCommonValue<int> m_directionPreference{0};
    CCommonValue<int> m_vehicleBehaviour{0};
    bool m_specialBehaviourClicked = false;
    CObjectFields<Drift_Zone> m_fields;

    DECLARE_MESSAGE_MAP()
};
