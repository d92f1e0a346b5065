#include "platform/simulator/CProfileInfo.h"

#include "platform/simulator/CProfileDatabase.h"

using Vantel::Simulator::CProfileDatabase;
using Vantel::Simulator::SystemSpeedProfile;

CProfileInfo::CProfileInfo() : m_view(CProfileDatabase::GetSystemDatabase()) {}

CProfileInfo& CProfileInfo::GetInstance()
{
    static CProfileInfo instance;
    return instance;
}

void CProfileInfo::PopulateSpeedProfileArray(std::vector<ProfileKeyData>& records, bool clearFirst,
                                             const CString& location) const
{
    if (clearFirst) records.clear();
    for (const SystemSpeedProfile& profile : m_view.GetDatabasePtr()->GetSpeedProfiles())
        if (location.IsEmpty() || m_view.ValidLocation(profile.name, location))
            records.push_back({profile.terrain, profile.displayName, profile.name});
}
