#pragma once
// The "Appearance" page of the entity-type editor: the colour entities are drawn in, the male and female shares
// (kept adding up to 100), where body and luggage sizes come from, and the mobility flags. The entity-type sheet
// moves the values in and out through the accessors; the page has no transfer of its own.

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "platform/halvix/CNumberEdit.h"
#include "platform/halvix/CPaletteButton.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"
#include "platform/utility/fixed_point.h"

class CSizeProfileEntity;
class CSizeProfileLuggage;

class Entity_Type_Dialog : public CKivUIDataClonesPropertyPage
{
public:
    using Share = Vantel::Utility::FixedPoint2;

    Entity_Type_Dialog();

    void SetGenderRatio(Share male, Share female);
    void GetGenderRatio(Share& male, Share& female) const;
    void SetUsingSystemEntitySizes(bool useSystemSizes);
    bool IsUsingSystemEntitySizes() const;
    // The setters also select the profile in its combo when the page shows.
    void SetEntitySizeProfileMales(CSizeProfileEntity* profile);
    CSizeProfileEntity* GetEntitySizeProfileMales() const { return m_maleSizeProfile; }
    void SetEntitySizeProfileFemales(CSizeProfileEntity* profile);
    CSizeProfileEntity* GetEntitySizeProfileFemales() const { return m_femaleSizeProfile; }
    void SetLuggageSizeProfile(CSizeProfileLuggage* profile);
    CSizeProfileLuggage* GetLuggageSizeProfile() const { return m_luggageSizeProfile; }
    // Any option but system random and size profile is no luggage.
    void SetLuggageOption(Entity_Type::LuggageOptions option);
    Entity_Type::LuggageOptions GetLuggageOption() const;
    void SetPRM(bool prm);
    bool IsPRM() const;
    void AlwaysStandOnEscalators(bool alwaysStand);
    bool AlwaysStandOnEscalators() const;
    CPaletteButton& GetColourButton() { return m_colourButton; }

    // After the base rule, the size-profile controls follow the size source and the luggage combo the luggage
    // option.
    void OnPropertyPageEnable() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnColourButton();
    afx_msg void OnDeltaposSpinRatioMales(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaposSpinRatioFemales(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEnKillfocusEditRatioMales();
    afx_msg void OnEnKillfocusEditRatioFemales();
    afx_msg void OnBnClickedRadioEntitySizeSystem();
    afx_msg void OnBnClickedRadioEntitySizeProfile();
    afx_msg void OnBnClickedRadioNoLuggage();
    afx_msg void OnBnClickedRadioRandomLuggage();
    afx_msg void OnBnClickedRadioLuggageProfile();

private:
    // One share's edit and spin, and the other share's: what the coupling moves together.
    struct SharePair
    {
        CNumberEdit& edit;
        CSpinButtonCtrl& spin;
        CNumberEdit& otherEdit;
        CSpinButtonCtrl& otherSpin;
    };

    SharePair Males();
    SharePair Females();
    // The share at the spin position p (hundredths of a percent), the other share at the rest.
    static void ShowSpunShare(const SharePair& pair, int position);
    // The typed share v and the other share at 100 - v; a share above 100 is left for the exchange to refuse.
    static void CoupleTypedShare(const SharePair& pair);
    // Saving: the edit's percentage rounded to two decimals, refused with the message outside 0 to 100.
    void ExchangeShare(CDataExchange* pDX, int control, Share& share, const char* outOfRange);
    void ShowSpinPositions();
    void SelectStoredProfiles();
    void ApplyEnableRules();

    CPaletteButton m_colourButton;
    CNumberEdit m_maleRatioEdit;
    CSpinButtonCtrl m_maleRatioSpin;
    CNumberEdit m_femaleRatioEdit;
    CSpinButtonCtrl m_femaleRatioSpin;
    CGenericObjectComboBoxEx m_maleSizeProfileCombo;
    CGenericObjectComboBoxEx m_femaleSizeProfileCombo;
    CGenericObjectComboBoxEx m_luggageSizeProfileCombo;
    Share m_maleShare = 50;
    Share m_femaleShare = 50;
    int m_sizeSource = 0;
    CSizeProfileEntity* m_maleSizeProfile = nullptr;
    CSizeProfileEntity* m_femaleSizeProfile = nullptr;
    int m_luggageOption = 0;
    CSizeProfileLuggage* m_luggageSizeProfile = nullptr;
    int m_isPRM = 0;
    int m_alwaysStandOnEscalators = 0;

    DECLARE_DYNAMIC(Entity_Type_Dialog)
    DECLARE_MESSAGE_MAP()
};
