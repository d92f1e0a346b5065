#pragma once
// Imported demand data of one document (origins, destinations, services named by an import), over the document's
// database connector.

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

private:
    IDataImportDatabaseConnector* m_connector;
};

} // namespace VantelDataImport
