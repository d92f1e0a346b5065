#pragma once
// The "Parameters" page of the drift-zone editor: how a zone changes the speed and the walking direction of the
// entities inside it, and its terrain with the stairs and escalator settings, for one zone or several edited
// together.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/mfc/CEdit.h"

class Drift_Zone_Dialog : public CKivUIDataClonesPropertyPage
{
public:
    Drift_Zone_Dialog();

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads, e_controlsToObject writes what the user changed; null answers 0.
    int TransObjectData(Drift_Zone* zone, UIObjectTransferDirection direction);
    // Elements that are not drift zones are skipped; null answers 0.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    // The enable rule, then, outside group edit, a number in every empty edit the rule left inactive.
    void DoEnableDisable();
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDirectionKind();
    afx_msg void OnSpeedOption();
    afx_msg void OnModifySpeedOnly();
    afx_msg void OnTerrain();
    afx_msg void OnEscalators();

private:
    void DeclareFields();
    // The direction-change kind and the angle: one stored angle shown in one of two edits by kind, and a kind shown
    // Linear while the zone changes the speed only.
    void LoadDirection(std::span<Drift_Zone* const> zones);
    void SaveDirection(std::span<Drift_Zone* const> zones) const;
    void ExchangeDriftAngle(CDataExchange* pDX);
    void ExchangeKindAndDeviation(CDataExchange* pDX);
    void ExchangeChangeProbability(CDataExchange* pDX);
    void CheckStandingSide(CDataExchange* pDX);
    bool Checked(int control) const;
    void Enable(std::initializer_list<int> controls, bool enable);
    void FillIfEmpty(int control, const char* text);
    void ShowLoaded();

    CEdit m_nameEdit;
    CCommonNumberEdit m_speedEdit;
    CCommonNumberEdit m_startStopEdit;
    CIndeterminateCheckbox m_changeDirectionBox;
    CCommonNumberEdit m_driftAngleEdit;
    CCommonNumberEdit m_deviationEdit;
    CCommonNumberEdit m_probabilityEdit;
    CCommonNumberEdit m_centreXEdit;
    CCommonNumberEdit m_centreYEdit;
    CCommonNumberEdit m_speedOnEscalatorEdit;
    CCommonNumberEdit m_slopeEdit;

    CCommonValue<int> m_kind{-1};
    CCommonValue<float> m_driftAngle{0.0f};
    CCommonValue<float> m_deviation{0.0f};
    CCommonValue<float> m_changeProbability{0.0f};
    bool m_kindTaken = false;
    bool m_driftAngleTaken = false;
    bool m_deviationTaken = false;
    bool m_probabilityTaken = false;
    CObjectFields<Drift_Zone> m_fields;

    DECLARE_MESSAGE_MAP()
};
