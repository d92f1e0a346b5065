#pragma once
// Imported demand data of one document (origins, destinations, services named by an import), over the document's
// database connector. Whoever imports fills it; names are matched ignoring case, as object names are.

#include "platform/kivora/ImportedDemandLine.h"
#include "platform/mfc/CString.h"

#include <vector>

namespace VantelDataImport {

class IDataImportDatabaseConnector;

class CDataImportManager
{
public:
    explicit CDataImportManager(IDataImportDatabaseConnector* connector);
    CDataImportManager(const CDataImportManager&) = delete;
    CDataImportManager& operator=(const CDataImportManager&) = delete;
    virtual ~CDataImportManager();

    IDataImportDatabaseConnector* GetConnector() const { return m_connector; }

    // availableForUse false: the import names the origin, but an object may not take it (one already has).
    void AddOrigin(const CString& name, bool availableForUse, std::vector<ImportedDemandLine> demandLines);
    void AddDestination(const CString& name);
    void AddTrainService(const CString& name);

    // Anything at all was imported.
    bool IsDataToImport() const;
    // The origins an object may take the name of, in the order imported.
    void GetAvailableOriginNames(std::vector<CString>& names) const;
    void GetAvailableDestinationNames(std::vector<CString>& names) const;
    bool IsOriginNamedByImport(const CString& name) const;
    bool IsDestinationNamedByImport(const CString& name) const;
    bool IsTrainServiceNamedByImport(const CString& name) const;
    bool IsOriginAvailableForUse(const CString& name) const;
    // Appends the origin's lines; false, adding nothing, when the import names no such origin.
    bool GetDemandLinesForOrigin(const CString& name, std::vector<ImportedDemandLine>& demandLines) const;

private:
    struct Origin
    {
        CString name;
        bool availableForUse;
        std::vector<ImportedDemandLine> demandLines;
    };

    const Origin* FindOrigin(const CString& name) const;

    IDataImportDatabaseConnector* m_connector;
    std::vector<Origin> m_origins;
    std::vector<CString> m_destinations;
    std::vector<CString> m_trainServices;
};

} // namespace VantelDataImport
