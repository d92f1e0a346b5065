/*
 * Maps document pointers to heap-allocated managers; the pointer is only a key and is not
 * dereferenced here. An entry lasts until RemoveManager is called for it, so a host has to do that
 * before the document's address can be used again, or AddNewManager refuses the new document.
 */
#include "framework/CDataImportManagerAccessor.h"

#include "platform/kivora/CDataImportManager.h"

#include <new>

CDataImportManagerAccessor::CDataImportManagerAccessor() = default;

CDataImportManagerAccessor::~CDataImportManagerAccessor() = default;

CDataImportManagerAccessor& CDataImportManagerAccessor::GetAccessor()
{
    // Managers still registered at exit are left to the process, as their documents may outlive this object.
    static CDataImportManagerAccessor accessor;
    return accessor;
}

bool CDataImportManagerAccessor::AddNewManager(CKivUIDataFactory* document,
                                               VantelDataImport::IDataImportDatabaseConnector* connector)
{
    if (m_managers.count(document)) return false;
    // The nothrow form turns a failed allocation into false, before anything is registered.
    auto* manager = new (std::nothrow) VantelDataImport::CDataImportManager(connector);
    if (!manager) return false;
    m_managers.emplace(document, manager);
    return true;
}

VantelDataImport::CDataImportManager* CDataImportManagerAccessor::GetManager(CKivUIDataFactory* document) const
{
    const auto it = m_managers.find(document);
    return it == m_managers.end() ? nullptr : it->second;
}

// Pointers obtained earlier from GetManager dangle after this call.
bool CDataImportManagerAccessor::RemoveManager(CKivUIDataFactory* document)
{
    const auto it = m_managers.find(document);
    if (it == m_managers.end()) return false;
    delete it->second;
    m_managers.erase(it);
    return true;
}
