#pragma once
// The simulator's own profile database as far as the editors see it: the entity profiles (named populations) and the
// system speed profiles, each with the first database version that knows it and the entity profiles it is valid for.
//
// The seeded set, the same in every run:
//   entity profiles   "UK Commuters", "UK Leisure Travellers", "UK Mobility Impaired", all of the country "UK",
//                     with the largest entity radius 0.25, 0.28 and 0.45 m
//   speed profiles    key                     since  valid for
//                     SP_COMMUTER_FLAT          1    UK Commuters
//                     SP_COMMUTER_STAIRS_UP     1    UK Commuters
//                     SP_COMMUTER_STAIRS_DOWN   1    UK Commuters
//                     SP_GENERAL_FLAT           1    every entity profile
//                     SP_LEISURE_FLAT           1    UK Leisure Travellers
//                     SP_LEISURE_STAIRS         2    UK Leisure Travellers
//                     SP_PRM_FLAT               2    UK Mobility Impaired
//                     SP_COMMUTER_ESCALATOR     3    UK Commuters

#include "platform/mfc/CString.h"

#include <cstdint>
#include <span>

namespace Vantel::Simulator {

struct EntityProfile
{
    const char* key;
    const char* displayName;
    const char* country;
    // Metres: half the widest entity of the profile.
    double maxEntityRadius;
};

struct SystemSpeedProfile
{
    // The profile's key.
    const char* name;
    const char* displayName;
    // The terrain the speeds were measured on.
    const char* terrain;
    std::uint32_t firstVersion;
    // Bits by index into the entity profiles.
    unsigned validFor;
};

class CProfileDatabase
{
public:
    static constexpr std::uint32_t LatestVersion = 3;

    static const CProfileDatabase& GetSystemDatabase();

    std::span<const EntityProfile> GetEntityProfiles() const;
    // In the library's order.
    std::span<const SystemSpeedProfile> GetSpeedProfiles() const;
    // Null for a key the database does not have.
    const SystemSpeedProfile* FindSpeedProfile(const CString& name) const;
    // An unknown entity profile makes no speed profile valid.
    bool IsValidFor(const SystemSpeedProfile& profile, const CString& entityProfileKey) const;

private:
    CProfileDatabase() = default;
};

} // namespace Vantel::Simulator
