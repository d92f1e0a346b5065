/*
 * Holds what an import named and answers lookups on it. The Add methods fill three separate lists,
 * and the queries read them without changing them. Origins carry an availability flag and demand
 * lines, while destinations and services are bare names.
 */
#include "platform/kivora/CDataImportManager.h"

#include <algorithm>

namespace VantelDataImport {

namespace {

bool Contains(const std::vector<CString>& names, const CString& name)
{
    return std::any_of(names.begin(), names.end(),
                       [&name](const CString& candidate) { return candidate.CompareNoCase(name) == 0; });
}

} // namespace

// The connector is kept as a plain pointer and not deleted here, so it must outlive its use
// through GetConnector.
CDataImportManager::CDataImportManager(IDataImportDatabaseConnector* connector) : m_connector(connector) {}

CDataImportManager::~CDataImportManager() = default;

void CDataImportManager::AddOrigin(const CString& name, bool availableForUse,
                                   std::vector<ImportedDemandLine> demandLines)
{
    // Nothing checks for a name already in the list; FindOrigin then answers with the earliest
    // entry.
    m_origins.push_back({name, availableForUse, std::move(demandLines)});
}

void CDataImportManager::AddDestination(const CString& name)
{
    m_destinations.push_back(name);
}

void CDataImportManager::AddTrainService(const CString& name)
{
    m_trainServices.push_back(name);
}

bool CDataImportManager::IsDataToImport() const
{
    // Origins that are not available count too, so this can be true while GetAvailableOriginNames
    // adds nothing.
    return !m_origins.empty() || !m_destinations.empty() || !m_trainServices.empty();
}

void CDataImportManager::GetAvailableOriginNames(std::vector<CString>& names) const
{
    for (const Origin& origin : m_origins)
        if (origin.availableForUse) names.push_back(origin.name);
}

void CDataImportManager::GetAvailableDestinationNames(std::vector<CString>& names) const
{
    // Destinations have no availability flag, so the whole list is appended after whatever the
    // caller's vector holds.
    names.insert(names.end(), m_destinations.begin(), m_destinations.end());
}

bool CDataImportManager::IsOriginNamedByImport(const CString& name) const
{
    return FindOrigin(name) != nullptr;
}

bool CDataImportManager::IsDestinationNamedByImport(const CString& name) const
{
    return Contains(m_destinations, name);
}

bool CDataImportManager::IsTrainServiceNamedByImport(const CString& name) const
{
    return Contains(m_trainServices, name);
}

bool CDataImportManager::IsOriginAvailableForUse(const CString& name) const
{
    const Origin* origin = FindOrigin(name);
    return origin != nullptr && origin->availableForUse;
}

bool CDataImportManager::GetDemandLinesForOrigin(const CString& name,
                                                 std::vector<ImportedDemandLine>& demandLines) const
{
    const Origin* origin = FindOrigin(name);
    // Success means the origin was found, not that lines were added: an origin imported without
    // lines returns true and leaves the vector as it was.
    if (origin == nullptr) return false;
    demandLines.insert(demandLines.end(), origin->demandLines.begin(), origin->demandLines.end());
    return true;
}

const CDataImportManager::Origin* CDataImportManager::FindOrigin(const CString& name) const
{
    const auto it = std::find_if(m_origins.begin(), m_origins.end(),
                                 [&name](const Origin& origin) { return origin.name.CompareNoCase(name) == 0; });
    // The pointer leads into m_origins, and a later AddOrigin may reallocate that vector, so
    // callers use it at once and do not keep it.
    return it == m_origins.end() ? nullptr : &*it;
}

} // namespace VantelDataImport
