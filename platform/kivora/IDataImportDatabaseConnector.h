#pragma once
// How an imported-data manager reaches the project it imports into; the host supplies one per document.

namespace VantelDataImport {

class IDataImportDatabaseConnector
{
public:
    virtual ~IDataImportDatabaseConnector() = default;
};

} // namespace VantelDataImport
