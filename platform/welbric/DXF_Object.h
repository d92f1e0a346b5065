#pragma once
// One drawn entity of a CAD geometry (a polyline, and kinds the library never looks into); the geometry owns it.

#include <memory>

class DXF_Object
{
public:
    DXF_Object() = default;
    DXF_Object(const DXF_Object&) = default;
    DXF_Object& operator=(const DXF_Object&) = default;
    virtual ~DXF_Object();

    // A copy of the same kind, so a geometry copies its entities deeply.
    virtual std::unique_ptr<DXF_Object> Clone() const = 0;
    virtual bool IsEqualTo(const DXF_Object& other) const = 0;
};
