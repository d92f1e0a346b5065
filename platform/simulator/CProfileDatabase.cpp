/*
 * Serves fixed, compiled-in tables of entity profiles and speed profiles through a single shared
 * database object. The two tables are tied by position: each speed profile holds a bit mask whose
 * bits are indexes into the entity profiles. The spans and pointers handed out refer to static
 * data and stay valid for the whole run.
 */
#include "platform/simulator/CProfileDatabase.h"

namespace Vantel::Simulator {

namespace {

// Each bit position must equal the index of its row in EntityProfiles, so reordering or inserting
// rows there means changing these values too.
enum EntityProfileBit : unsigned
{
    Commuters = 1u << 0,
    Leisure = 1u << 1,
    Mobility = 1u << 2,
    Everyone = Commuters | Leisure | Mobility,
};

// In bit order.
constexpr EntityProfile EntityProfiles[] = {
    {"UK Commuters", "UK Commuters", "UK", 0.25},
    {"UK Leisure Travellers", "UK Leisure Travellers", "UK", 0.28},
    {"UK Mobility Impaired", "UK Mobility Impaired", "UK", 0.45},
};

constexpr SystemSpeedProfile SpeedProfiles[] = {
    {"SP_COMMUTER_FLAT", "Commuters on flat ground", "flat ground", 1, Commuters},
    {"SP_COMMUTER_STAIRS_UP", "Commuters climbing stairs", "stairs", 1, Commuters},
    {"SP_COMMUTER_STAIRS_DOWN", "Commuters descending stairs", "stairs", 1, Commuters},
    {"SP_GENERAL_FLAT", "General population on flat ground", "flat ground", 1, Everyone},
    {"SP_LEISURE_FLAT", "Leisure travellers on flat ground", "flat ground", 1, Leisure},
    {"SP_LEISURE_STAIRS", "Leisure travellers on stairs", "stairs", 2, Leisure},
    {"SP_PRM_FLAT", "Reduced mobility on flat ground", "flat ground", 2, Mobility},
    {"SP_COMMUTER_ESCALATOR", "Commuters walking on escalators", "escalators", 3, Commuters},
};

} // namespace

const CProfileDatabase& CProfileDatabase::GetSystemDatabase()
{
    static const CProfileDatabase database;
    return database;
}

std::span<const EntityProfile> CProfileDatabase::GetEntityProfiles() const
{
    return EntityProfiles;
}

std::span<const SystemSpeedProfile> CProfileDatabase::GetSpeedProfiles() const
{
    return SpeedProfiles;
}

const SystemSpeedProfile* CProfileDatabase::FindSpeedProfile(const CString& name) const
{
    for (const SystemSpeedProfile& profile : SpeedProfiles)
        if (name == profile.name) return &profile;
    return nullptr;
}

bool CProfileDatabase::IsValidFor(const SystemSpeedProfile& profile, const CString& entityProfileKey) const
{
    // "UK Mobility Impaired" is at index 2 and tests bit 4: Everyone is 7 and passes, Commuters is
    // 1 and fails.
    for (std::size_t i = 0; i < std::size(EntityProfiles); ++i)
        if (entityProfileKey == EntityProfiles[i].key) return (profile.validFor & (1u << i)) != 0;
    return false;
}

} // namespace Vantel::Simulator
