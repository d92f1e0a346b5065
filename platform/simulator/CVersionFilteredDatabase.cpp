/*
 * Picks out the speed profiles whose first version is no later than the one given at construction.
 * The database is kept by pointer, not copied, so it must outlive this object.
 */
#include "platform/simulator/CVersionFilteredDatabase.h"

#include "platform/simulator/CProfileDatabase.h"

#include <stdexcept>

namespace Vantel::Simulator {

CVersionFilteredDatabase::CVersionFilteredDatabase(const CProfileDatabase* database, std::uint32_t version)
    : m_database(database), m_version(version)
{
    if (database == nullptr) throw std::invalid_argument("CVersionFilteredDatabase: null database");
}

std::vector<const SystemSpeedProfile*> CVersionFilteredDatabase::SpeedProfiles() const
{
    std::vector<const SystemSpeedProfile*> known;
    // The bound is inclusive: for version 5, a profile with firstVersion 5 is kept and one with 6
    // is left out.
    for (const SystemSpeedProfile& profile : m_database->GetSpeedProfiles())
        if (profile.firstVersion <= m_version) known.push_back(&profile);
    return known;
}

} // namespace Vantel::Simulator
