#pragma once
// The availability page of the object sheets: always available or by an availability profile of the project,
// whether the object's condition is used as well and how the two combine, and the condition's restrictions, for one
// object or a group. Its use-condition box enables the sheet's condition page.

#include "routing/CConditionRestrictionsPageUI.h"

#include "framework/CCommonComboBox.h"
#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CTriBool.h"
#include "platform/kivora/CAvailabilityManager.h"

#include <cstdint>
#include <memory>

class CAvailabilityProfile;

class CAvailabilityPropertyPage : public CKivUIDataClonesPropertyPage, public CConditionRestrictionsPageUI
{
public:
    CAvailabilityPropertyPage();
    ~CAvailabilityPropertyPage() override;

    using CKivUIDataClonesPropertyPage::TransObjectData;
    // e_objectToControls loads the manager into the page, e_controlsToObject stores the page into it; a null
    // manager throws std::invalid_argument. Answers 1.
    int TransObjectData(CAvailabilityManager* manager, UIObjectTransferDirection direction);
    // The same for the managers of a group of model objects.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);
    // Enables the combine list, the restrictions and the sheet's condition page by what the controls show.
    void DoEnableDisable();
    // Checked or indeterminate; the undefined state throws std::invalid_argument.
    bool IsCLEnabled() const;

    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnClose();
    afx_msg void OnCbnSelchangeEventList();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnBnClickedCheckUsesCl();

private:
    void InitialiseControls();
    CAvailabilityManager::TIMESCOPE GetTimeScope() const;
    // As IsCLEnabled, but an undefined state counts as in use: display rules run in message handlers.
    bool ConditionInUse() const;
    // The profile to store: null for "Always".
    CAvailabilityProfile* StoredProfile() const;
    CAvailabilityProfile* ShownProfile(const CAvailabilityManager& manager) const;
    void StoreProfile(CAvailabilityManager& manager) const;

    CCommonGenericObjectComboBoxEx m_profiles;
    CIndeterminateCheckbox m_usesConditionBox;
    CCommonComboBox m_combine;
    CCommonValue<CAvailabilityProfile*> m_profile;
    CTriBool m_usesCondition;
    CCommonValue<std::int32_t> m_combineIndex;
    // Stands for no profile; never added to the project.
    std::unique_ptr<CAvailabilityProfile> m_always;

    DECLARE_DYNCREATE(CAvailabilityPropertyPage)
    DECLARE_MESSAGE_MAP()
};
