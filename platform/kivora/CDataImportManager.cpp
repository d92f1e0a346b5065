#include "platform/kivora/CDataImportManager.h"

namespace VantelDataImport {

CDataImportManager::CDataImportManager(IDataImportDatabaseConnector* connector) : m_connector(connector) {}

CDataImportManager::~CDataImportManager() = default;

} // namespace VantelDataImport
