#pragma once
// One entity-attribute category of a categorised object tree: the objects (or class branches) filed under it.

#include "platform/pellix/CGenericObjectArray.h"

#include <cstdint>

class CGenericObjectCategory : public CGenericObjectArray
{
public:
    CGenericObjectCategory();
    CGenericObjectCategory(const CString& description, std::uint32_t entityAttributeId);
    CGenericObjectCategory(const CGenericObjectCategory& other) = default;
    CGenericObjectCategory& operator=(const CGenericObjectCategory& other) = default;

    std::uint32_t GetEntityAttributeID() const;
    // Activities and entity types list their objects directly; the spatial categories file them by class.
    bool RequiresSubBranches() const;
    int GetLogicalId() const override;

private:
    std::uint32_t m_entityAttributeId = 0;
};
