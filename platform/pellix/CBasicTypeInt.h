#pragma once
// A generic object that holds one integer, for objects whose sub-items are typed values (a population count).

#include "platform/pellix/CGenericObject.h"

#include <cstdint>

class CBasicTypeInt : public CGenericObject
{
    DECLARE_SMART_DYNCREATE(CBasicTypeInt)

public:
    explicit CBasicTypeInt(std::int32_t value = 0);

    std::int32_t m_value;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
