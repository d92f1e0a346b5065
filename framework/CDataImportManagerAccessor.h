#pragma once
// The process-wide registry in which hosts keep one imported-data manager per document.

#include <map>

class CKivUIDataFactory;
namespace VantelDataImport {
class CDataImportManager;
class IDataImportDatabaseConnector;
} // namespace VantelDataImport

class CDataImportManagerAccessor
{
public:
    CDataImportManagerAccessor();
    // Copies share the managers; only RemoveManager destroys one.
    CDataImportManagerAccessor(const CDataImportManagerAccessor&) = default;
    CDataImportManagerAccessor& operator=(const CDataImportManagerAccessor&) = default;
    virtual ~CDataImportManagerAccessor();

    static CDataImportManagerAccessor& GetAccessor();

    // False, changing nothing, when the document already has a manager.
    bool AddNewManager(CKivUIDataFactory* document, VantelDataImport::IDataImportDatabaseConnector* connector);
    VantelDataImport::CDataImportManager* GetManager(CKivUIDataFactory* document) const;
    bool RemoveManager(CKivUIDataFactory* document);

private:
    std::map<CKivUIDataFactory*, VantelDataImport::CDataImportManager*> m_managers;
};
