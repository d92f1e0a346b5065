#pragma once
// The evacuation zone's pre-movement page: how long the zone's entities wait before they move, as the categories of
// the guidance that derive the profile, or as a custom minimum, mean and maximum. The zone's sheet reads and writes
// the fields directly, and in group edit writes them only when the user changed something on the page.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CComboBox.h"

class CKivUIEvacuationPMProperties : public CKivUIDataClonesPropertyPage
{
public:
    CKivUIEvacuationPMProperties();

    // The page base's enable step, then the enable rule.
    void OnPropertyPageEnable() override;
    // For a sheet that filled the fields while the page's window exists: shows them as the initialisation does.
    void ShowFields();

    CComboBox m_typeCombo;
    // Radio indexes, the codes of CEvacuationPremovementTime.
    int m_scenario;
    int m_alertness;
    int m_familiarity;
    int m_buildingType;
    int m_staffTraining;
    int m_alarmType;
    // The combo's index: 0 the guidance, 1 custom.
    int m_type;
    // Seconds.
    int m_minimum;
    int m_mean;
    int m_maximum;
    // Set by any change the user makes on the page, never cleared. The page writes its controls only through its
    // data exchange, whose change notifications the dialog keeps from the page, so showing values never sets it.
    bool m_changed;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCategoryClicked(UINT id);
    afx_msg void OnTypeChosen();
    afx_msg void OnValueChanged();

private:
    // Which controls apply for the type and the scenario; a medical-care occupancy is never managed.
    void ApplyEnableRule();
    // The guidance's profile of the categories, in the values unless the type is custom.
    void GenerateProfile();

    DECLARE_DYNAMIC(CKivUIEvacuationPMProperties)
    DECLARE_MESSAGE_MAP()
};
