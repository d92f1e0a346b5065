#pragma once
// The model's run window in whole seconds, as the data factory answers it and every object sheet forwards it.

#include <cstdint>

class IModelRuntimeProvider
{
public:
    virtual ~IModelRuntimeProvider() = default;

    virtual std::int32_t GetStartSeconds() const = 0;
    virtual std::int32_t GetDurationSeconds() const = 0;
    virtual std::int32_t GetEndSeconds() const = 0;
};
