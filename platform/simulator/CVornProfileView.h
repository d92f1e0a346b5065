#pragma once
// The profile library's view of the simulator's profile database: which system speed profile suits which entity
// profile (the "location" the profile applies to).

#include "platform/mfc/CString.h"

// The key of a system speed profile.
using SpeedProfileIdentifier = CString;

namespace Vantel::Simulator {
class CProfileDatabase;
} // namespace Vantel::Simulator

class CVornProfileView
{
public:
    explicit CVornProfileView(const Vantel::Simulator::CProfileDatabase& database);

    // The profile exists and is valid for the entity profile.
    bool ValidLocation(const SpeedProfileIdentifier& identifier, const CString& location) const;
    const Vantel::Simulator::CProfileDatabase* GetDatabasePtr() const { return &m_database; }

private:
    const Vantel::Simulator::CProfileDatabase& m_database;
};
