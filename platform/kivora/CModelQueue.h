#pragma once
// A queue that entities join in order: how it grows, how firmly it keeps its shape, its priority and capacity.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CModelQueue : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(CModelQueue)

public:
    int GetLogicalId() const override { return e_pictureQueue; }

    std::int32_t GetPriority() const { return m_priority; }
    void SetPriority(std::int32_t priority) { m_priority = priority; }
    std::int32_t GetCapacity() const { return m_capacity; }
    void SetCapacity(std::int32_t capacity) { m_capacity = capacity; }

    // Read and written directly by the queue editors. Degrees.
    float m_growthDirection = 0.0f;
    double m_rigidity = 0.5;
    double m_alignment = 0.5;
    double m_proximity = 0.5;
    bool m_visible = true;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_priority = 0;
    std::int32_t m_capacity = 50;
};
