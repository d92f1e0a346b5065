#pragma once
// A polyline of a CAD geometry, its vertices in the owning object's own coordinates; a closed one is an outline.

#include "platform/welbric/DXF_Object.h"
#include "platform/zantor/MATRIX4.h"
#include "platform/zantor/VECTOR3.h"

#include <vector>

class DXF_PolyLine : public DXF_Object
{
public:
    DXF_PolyLine() = default;
    DXF_PolyLine(std::vector<VECTOR3> vertices, bool closed);

    std::unique_ptr<DXF_Object> Clone() const override;
    bool IsEqualTo(const DXF_Object& other) const override;

    const std::vector<VECTOR3>& GetVertices() const { return m_vertices; }
    std::vector<VECTOR3>& GetVertices() { return m_vertices; }
    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed) { m_closed = closed; }

    // The area in square metres enclosed in the plan (x and y) after the transform; 0 for an open polyline or fewer
    // than three vertices, whichever way the vertices turn.
    double CalculateArea(const MATRIX4& transform) const;
    // The vertices after the transform, in order: the outline in world coordinates when given the world transform.
    std::vector<VECTOR3> GeoFromThis(const MATRIX4& transform) const;

private:
    std::vector<VECTOR3> m_vertices;
    bool m_closed = false;
};
