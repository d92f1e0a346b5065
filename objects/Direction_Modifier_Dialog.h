#pragma once
// The "Parameters" page of the direction-modifier editor: what the modifiers change (entity type, target, final
// destination), for which share of the entities, when (the built-in "Always", a timer or an availability profile)
// and under which condition. It switches the sheet's tabs and tells the sheet's entity-type provider which types the
// routing editors offer.

#include "routing/CConditionRestrictionsPageUI.h"

#include "framework/CCommonComboBox.h"
#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "platform/mfc/CEdit.h"

#include <cstdint>
#include <memory>

class CAvailabilityManager;
class CAvailabilityProfile;
class CEntityTypeProvider;
class CEventProfile;
class Direction_Modifier;
class DirectionModifierSheetAccess;

class Direction_Modifier_Dialog : public CKivUIDataClonesPropertyPage, public CConditionRestrictionsPageUI
{
public:
    // The sheet's provider and its change-entity-type bool, refreshed at every saving exchange.
    Direction_Modifier_Dialog(CEntityTypeProvider* provider, bool* changeEntityType);
    ~Direction_Modifier_Dialog() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // A null object or array answers 0 and changes nothing; elements that are no direction modifiers are skipped.
    int TransObjectData(Direction_Modifier* modifier, UIObjectTransferDirection direction);
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

    void DoEnableDisable();
    void OnPropertyPageEnable() override;

    // On outside group edit with no mode yet chooses "Specify links".
    void SetChangeTarget(bool changeTarget);
    // The event profile, else the availability profile, else "Always".
    void SetProfile(CEventProfile* eventProfile, CAvailabilityProfile* availabilityProfile);
    // Indeterminate counts as changing; the undefined state throws std::invalid_argument.
    bool IsChangeTarget() const;
    // What the target-rules page reads: indeterminate while the modifiers differ.
    CTriBool GetChangeTarget() const { return m_changeTarget; }
    bool HasLinksEnabled() const;
    bool IsTimescopeAlways() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Leaving the page and OK check the single modifier's values in the exchange; this holds the group's check.
    BOOL OnApply() override;

    afx_msg void OnBnClickedActionChangeTarget();
    afx_msg void OnBnClickedActionChangeType();
    afx_msg void OnBnClickedChangeFinalDestination();
    afx_msg void OnBnClickedCheckUsesCl();
    afx_msg void OnCbnSelchangeEventList();
    afx_msg void OnCbnSelchangeTypeCombo();
    afx_msg void OnBnClickedSpecifyLinks();
    afx_msg void OnBnClickedRevertToFinalDestination();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnClose();

private:
    void InitialiseControls();
    DirectionModifierSheetAccess* SheetAccess() const;
    // "On": true or indeterminate.
    static bool On(const CTriBool& value) { return value.AsBool(CTriBool::IndeterminateEquatesTrue()); }
    bool IsRealProfile(const CGenericObject* profile) const;
    void ChooseMode(std::int32_t mode);
    // A mode the page may not keep while change target is on outside group edit becomes "Specify links".
    void DefaultModeIfNone();
    // The radio of the mode, none for -1.
    void ShowMode();
    // As the type combo shows it: loading selects by name, saving takes a choice the user made (answers true).
    bool ExchangeObjectCombo(CDataExchange* pDX, CCommonGenericObjectComboBoxEx& combo,
                             CCommonValue<CGenericObject*>& value);
    // The group's "Please select a mode" check of OK and Apply.
    bool ModeMissing() const;

    void LoadOne(Direction_Modifier& modifier);
    void SaveOne(Direction_Modifier& modifier) const;
    void SaveProfile(Direction_Modifier& modifier) const;
    void SaveType(Direction_Modifier& modifier) const;

    CEdit m_nameEdit;
    CIndeterminateCheckbox m_changeTypeBox;
    CCommonGenericObjectComboBoxEx m_types;
    CIndeterminateCheckbox m_changeTargetBox;
    CIndeterminateCheckbox m_changeFinalBox;
    CCommonNumberEdit m_percentageEdit;
    CCommonGenericObjectComboBoxEx m_profiles;
    CCommonComboBox m_combine;
    CIndeterminateCheckbox m_usesConditionBox;

    CString m_name;
    CTriBool m_changeTarget{CTriBool::e_false};
    CTriBool m_changeEntityType{CTriBool::e_false};
    CTriBool m_changeFinalDestination{CTriBool::e_false};
    CTriBool m_usesCondition{CTriBool::e_false};
    CCommonValue<CGenericObject*> m_profile{nullptr, false};
    CCommonValue<CGenericObject*> m_type{nullptr, false};
    CCommonValue<float> m_percentage{0.0f, false};
    CCommonValue<int> m_combineIndex{0, false};
    // A CLinkRoutingProperties mode: 1 revert to final destination, 2 specify links, -1 none while the modifiers
    // differ; 0 only until a modifier is loaded.
    std::int32_t m_mode = 0;
    bool m_modeClicked = false;
    bool m_percentageTaken = false;
    bool m_typeTaken = false;
    bool m_profileTaken = false;
    bool m_combineTaken = false;
    CEntityTypeProvider* m_provider;
    bool* m_changeEntityTypeFlag;
    // Stands for no profile; never added to the project.
    std::unique_ptr<CEventProfile> m_always;

    DECLARE_MESSAGE_MAP()
};
