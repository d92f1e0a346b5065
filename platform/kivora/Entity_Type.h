#pragma once
// A kind of entity (person) of the model: how it is drawn, its sizes, luggage and mobility, and which speed profiles
// it walks with.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/ObjectPicture.h"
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

    bool IsUsingSystemEntitySizes() const { return m_usingSystemEntitySizes; }
    void SetUsingSystemEntitySizes(bool use) { m_usingSystemEntitySizes = use; }
    LuggageOptions GetLuggageOption() const { return static_cast<LuggageOptions>(m_luggageOption); }
    void SetLuggageOption(LuggageOptions option) { m_luggageOption = option; }
    // The system speed profiles the type walks with when it uses them.
    const CString& GetDistributionKey() const { return m_distributionKey; }
    void SetDistributionKey(const CString& key) { m_distributionKey = key; }

    // Read and written directly by the entity-type editor.
    COLORREF m_colour = RGB(0, 128, 255);
    // A person with reduced or restricted mobility.
    bool m_isPRM = false;
    bool m_alwaysStandOnEscalators = false;
    bool m_useSystemSpeedProfiles = true;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_usingSystemEntitySizes = true;
    std::int32_t m_luggageOption = e_noLuggage;
    CString m_distributionKey;
};
