#pragma once
// The CAD geometry a model object is drawn with: its entities in drawing order. It is the object's visual element,
// so the object database hands it out by element key.

#include "platform/welbric/DXF_Object.h"
#include "platform/zantor/VISUAL.h"

#include <memory>
#include <vector>

class CDXFGeometry : public VISUAL
{
public:
    CDXFGeometry() = default;
    CDXFGeometry(const CDXFGeometry& other);
    CDXFGeometry& operator=(const CDXFGeometry& other);
    CDXFGeometry(CDXFGeometry&&) noexcept = default;
    CDXFGeometry& operator=(CDXFGeometry&&) noexcept = default;
    ~CDXFGeometry() override;

    const std::vector<std::unique_ptr<DXF_Object>>& GetObjects() const { return m_objects; }
    void AddObject(std::unique_ptr<DXF_Object> object);
    void RemoveAll() { m_objects.clear(); }
    // The same entities in the same order (the name is not part of the shape).
    bool IsSameShape(const CDXFGeometry& other) const;

private:
    std::vector<std::unique_ptr<DXF_Object>> m_objects;
};
