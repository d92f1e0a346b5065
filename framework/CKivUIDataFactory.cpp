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
    if (database == nullptr) return 0;
    // A run of zero or less is run for an hour, so every window the pages check against is that hour.
    const std::int32_t duration = database->GetModelRunDuration();
    return duration > 0 ? duration : UnsetRunDuration;
}

std::int32_t CKivUIDataFactory::GetEndSeconds() const
{
    return GetStartSeconds() + GetDurationSeconds();
}

boost::shared_ptr<CLayoutDataProvider> CKivUIDataFactory::GetLayoutDataProvider()
{
    return {};
}
