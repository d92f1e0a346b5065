#pragma once
// The speed profiles of the simulator's database that a given database version knows: a project made for an older
// version may not use profiles added later.

#include <cstdint>
#include <vector>

namespace Vantel::Simulator {

class CProfileDatabase;
struct SystemSpeedProfile;

class CVersionFilteredDatabase
{
public:
    // std::invalid_argument for a null database.
    CVersionFilteredDatabase(const CProfileDatabase* database, std::uint32_t version);

    // In the database's order.
    std::vector<const SystemSpeedProfile*> SpeedProfiles() const;

private:
    const CProfileDatabase* m_database;
    std::uint32_t m_version;
};

} // namespace Vantel::Simulator
