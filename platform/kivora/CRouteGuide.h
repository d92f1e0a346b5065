#pragma once
// A line in the layout that steers entities passing it: in one direction or in both, and optionally as an obstacle
// they walk round; an entity filter may say which entities it steers.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>

class CRouteGuide : public CModelObject
{
    DECLARE_SMART_DYNCREATE(CRouteGuide)

public:
    int GetLogicalId() const override { return e_pictureRouteGuide; }

    bool HasFilter() const override { return m_hasFilter; }
    void SetHasFilter(bool hasFilter) { m_hasFilter = hasFilter; }
    // The entity filter while the guide carries one; null otherwise.
    CModelTargets* GetFilter() override { return m_hasFilter ? &m_filter.Get() : nullptr; }
    // Brings the guide's drawing into line with its direction setting; counted, so callers can be checked.
    void SetCorrectVisual() { ++m_correctVisualCalls; }
    int GetCorrectVisualCount() const { return m_correctVisualCalls; }

    // Read and written directly by the route-guide editor. 1 means both directions; the simulator reads any other
    // value as one direction.
    std::int32_t m_eitherDirection = 0;
    bool m_obstacle = false;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_hasFilter = false;
    CModelTargetsValue m_filter;
    int m_correctVisualCalls = 0;
};
