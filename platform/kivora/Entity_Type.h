#pragma once
// A kind of entity (person) of the model: how it is drawn, its male and female shares, its sizes, luggage and
// mobility, and which speed profiles it walks with.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

class Entity_Type : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(Entity_Type)

public:
    enum LuggageOptions : std::int32_t
    {
        e_noLuggage = 0,
        e_systemRandomLuggage = 1,
        e_luggageSizeProfile = 2,
    };

    int GetLogicalId() const override { return e_pictureEntityType; }
    // Results name entities by their type.
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x400000; }

    // Percentages of males and females; the editor keeps them adding up to 100.
    void GetGenderRatio(Vantel::Utility::FixedPoint2& male, Vantel::Utility::FixedPoint2& female) const;
    void SetGenderRatio(Vantel::Utility::FixedPoint2 male, Vantel::Utility::FixedPoint2 female);

    // Body sizes from the simulator's defaults, or from the two size profiles.
    bool IsUsingSystemEntitySizes() const { return m_usingSystemEntitySizes; }
    void SetUsingSystemEntitySizes(bool use) { m_usingSystemEntitySizes = use; }
    CSizeProfileEntity* GetEntitySizeProfileMales() const { return m_maleSizeProfile.Get(); }
    void SetEntitySizeProfileMales(CSizeProfileEntity* profile) { m_maleSizeProfile.Set(profile); }
    CSizeProfileEntity* GetEntitySizeProfileFemales() const { return m_femaleSizeProfile.Get(); }
    void SetEntitySizeProfileFemales(CSizeProfileEntity* profile) { m_femaleSizeProfile.Set(profile); }
    LuggageOptions GetLuggageOption() const { return static_cast<LuggageOptions>(m_luggageOption); }
    void SetLuggageOption(LuggageOptions option) { m_luggageOption = option; }
    // Used with the size-profile luggage option only.
    CSizeProfileLuggage* GetLuggageSizeProfile() const { return m_luggageSizeProfile.Get(); }
    void SetLuggageSizeProfile(CSizeProfileLuggage* profile) { m_luggageSizeProfile.Set(profile); }

    // The simulator's entity profile (population) the type belongs to.
    const CString& GetProfile() const { return m_profileKey; }
    void SetProfile(const CString& key) { m_profileKey = key; }
    // The system speed profile the type walks with when it uses system speed profiles.
    const CString& GetDistributionKey() const { return m_distributionKey; }
    void SetDistributionKey(const CString& key) { m_distributionKey = key; }
    // Otherwise one speed profile per terrain: a system profile's key, or one of the project's profiles (the
    // terrain's profile member) with an empty key.
    const CString& GetFlatGroundDistributionKey() const { return m_flatGroundKey; }
    void SetFlatGroundDistributionKey(const CString& key) { m_flatGroundKey = key; }
    const CString& GetStairsUpDistributionKey() const { return m_stairsUpKey; }
    void SetStairsUpDistributionKey(const CString& key) { m_stairsUpKey = key; }
    const CString& GetStairsDownDistributionKey() const { return m_stairsDownKey; }
    void SetStairsDownDistributionKey(const CString& key) { m_stairsDownKey = key; }
    const CString& GetEscalatorsUpDistributionKey() const { return m_escalatorsUpKey; }
    void SetEscalatorsUpDistributionKey(const CString& key) { m_escalatorsUpKey = key; }
    const CString& GetEscalatorsDownDistributionKey() const { return m_escalatorsDownKey; }
    void SetEscalatorsDownDistributionKey(const CString& key) { m_escalatorsDownKey = key; }

    // Read and written directly by the entity-type editor.
    COLORREF m_colour = RGB(0, 128, 255);
    // A person with reduced or restricted mobility.
    bool m_isPRM = false;
    bool m_alwaysStandOnEscalators = false;
    bool m_useSystemSpeedProfiles = true;
    ModelReference<CSpeedProfile> m_flatGroundSpeedProfile;
    ModelReference<CSpeedProfile> m_stairsUpSpeedProfile;
    ModelReference<CSpeedProfile> m_stairsDownSpeedProfile;
    ModelReference<CSpeedProfile> m_escalatorsUpSpeedProfile;
    ModelReference<CSpeedProfile> m_escalatorsDownSpeedProfile;
    // The simulator derives the terrain's speeds from those on flat ground instead of using its profile.
    bool m_autoGenerateStairsUp = true;
    bool m_autoGenerateStairsDown = true;
    bool m_autoGenerateEscalatorsUp = true;
    bool m_autoGenerateEscalatorsDown = true;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    Vantel::Utility::FixedPoint2 m_maleShare = 50;
    Vantel::Utility::FixedPoint2 m_femaleShare = 50;
    bool m_usingSystemEntitySizes = true;
    ModelReference<CSizeProfileEntity> m_maleSizeProfile;
    ModelReference<CSizeProfileEntity> m_femaleSizeProfile;
    std::int32_t m_luggageOption = e_noLuggage;
    ModelReference<CSizeProfileLuggage> m_luggageSizeProfile;
    CString m_profileKey;
    CString m_distributionKey;
    CString m_flatGroundKey;
    CString m_stairsUpKey;
    CString m_stairsDownKey;
    CString m_escalatorsUpKey;
    CString m_escalatorsDownKey;
};
