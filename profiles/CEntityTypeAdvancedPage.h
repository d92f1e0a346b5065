#pragma once
// The "Profile" page of the entity-type editor: the entity profile (a population of the simulator's profile
// library), then either one system speed profile valid for it or, user defined, a speed profile per terrain, each
// terrain but flat ground also left to be generated. The choices are the system profiles the project's database
// version knows, then the project's own speed profiles. The entity-type sheet loads and reads the page; the page
// writes nothing to the entity type.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/mfc/CComboBox.h"
#include "platform/simulator/CVornProfileView.h"

#include <array>
#include <memory>
#include <vector>

class CSpeedProfile;

// One choice of a speed-profile combo: a system profile by its identifier, or a project profile.
struct SpeedProfileComboDataObject
{
    CString m_name;
    // Null for a system profile.
    CSpeedProfile* m_profile = nullptr;
    // Empty for a project profile.
    SpeedProfileIdentifier m_identifier;

    friend bool operator==(const SpeedProfileComboDataObject& a, const SpeedProfileComboDataObject& b)
    {
        return a.m_identifier == b.m_identifier && a.m_profile == b.m_profile;
    }
};

class CEntityTypeAdvancedPage : public CKivUIDataClonesPropertyPage
{
public:
    enum SpeedProfileSource
    {
        e_noSource = -1,
        e_userDefined = 0,
        e_systemDefined = 1,
    };

    CEntityTypeAdvancedPage();

    // The user-defined choices per terrain.
    const SpeedProfileComboDataObject& GetCurrentFlatGroundProfile() const { return m_current[e_flatGround]; }
    const SpeedProfileComboDataObject& GetCurrentStairsUpProfile() const { return m_current[e_stairsUp]; }
    const SpeedProfileComboDataObject& GetCurrentStairsDownProfile() const { return m_current[e_stairsDown]; }
    const SpeedProfileComboDataObject& GetCurrentEscalatorsUpProfile() const { return m_current[e_escalatorsUp]; }
    const SpeedProfileComboDataObject& GetCurrentEscalatorsDownProfile() const { return m_current[e_escalatorsDown]; }
    void SetCurrentFlatGroundProfile(const SpeedProfileComboDataObject& choice) { m_current[e_flatGround] = choice; }
    void SetCurrentStairsUpProfile(const SpeedProfileComboDataObject& choice) { m_current[e_stairsUp] = choice; }
    void SetCurrentStairsDownProfile(const SpeedProfileComboDataObject& choice) { m_current[e_stairsDown] = choice; }
    void SetCurrentEscalatorsUpProfile(const SpeedProfileComboDataObject& choice)
    {
        m_current[e_escalatorsUp] = choice;
    }
    void SetCurrentEscalatorsDownProfile(const SpeedProfileComboDataObject& choice)
    {
        m_current[e_escalatorsDown] = choice;
    }
    void ClearCurrentSelections();

    // Enables every control, then the rules of the source and the specify checks.
    void OnPropertyPageEnable() override;

    // Read and written directly by the entity-type sheet. The specify flags: 1 the terrain uses its chosen profile,
    // 0 its profile is generated.
    int m_specifyStairsUp = 1;
    int m_specifyStairsDown = 1;
    int m_specifyEscalatorsUp = 1;
    int m_specifyEscalatorsDown = 1;
    int m_source = e_noSource;
    SpeedProfileIdentifier m_systemIdentifier;
    CString m_entityProfileKey;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnProfileUser();
    afx_msg void OnProfileSystem();
    afx_msg void OnAutogenerate();
    afx_msg void OnSelchangeEntityProfileKey();

private:
    enum Terrain
    {
        e_flatGround,
        e_stairsUp,
        e_stairsDown,
        e_escalatorsUp,
        e_escalatorsDown,
        e_terrainCount,
    };

    void PopulateSpeedProfileDataObjectList();
    // Every choice in list order, without the project's profiles when systemOnly, and without the system profiles
    // that the location (an entity-profile key) does not suit, when one is given.
    void FillSpeedProfileCombo(CComboBox& combo, bool systemOnly, const CString& location);
    // The entry of the system profile with that identifier, or -1.
    static int GetIndexMatchingDistribution(const CComboBox& combo, const SpeedProfileIdentifier& identifier);
    // The entry matching the choice, or -1.
    static int GetIndexMatchingProfile(const CComboBox& combo, const SpeedProfileComboDataObject& choice);
    void UpdateInterface();
    // The terrain's specify flag; null for flat ground, which has none.
    int* SpecifyFlag(int terrain);

    CComboBox m_entityProfileCombo;
    CComboBox m_systemSpeedProfileCombo;
    // Flat ground, stairs up, stairs down, escalators up, escalators down.
    std::array<CComboBox, e_terrainCount> m_terrainCombos;
    bool m_combosFilled = false;
    std::vector<std::unique_ptr<SpeedProfileComboDataObject>> m_choices;
    std::array<SpeedProfileComboDataObject, e_terrainCount> m_current;

    DECLARE_DYNAMIC(CEntityTypeAdvancedPage)
    DECLARE_MESSAGE_MAP()
};
