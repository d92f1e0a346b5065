#include "framework/CKivUIDataFactory.h"

#include "platform/kivora/CLayoutDataProvider.h"
#include "platform/kivora/CProjectDatabase.h"

CKivUIDataFactory::~CKivUIDataFactory() = default;

std::int32_t CKivUIDataFactory::GetStartSeconds() const
{
    const CProjectDatabase* database = GetProjectDatabase();
    return database == nullptr ? 0 : database->GetModelStartTime();
}

std::int32_t CKivUIDataFactory::GetDurationSeconds() const
{
    const CProjectDatabase* database = GetProjectDatabase();
    return database == nullptr ? 0 : database->GetModelRunDuration();
}

std::int32_t CKivUIDataFactory::GetEndSeconds() const
{
    return GetStartSeconds() + GetDurationSeconds();
}

boost::shared_ptr<CLayoutDataProvider> CKivUIDataFactory::GetLayoutDataProvider()
{
    return {};
}
