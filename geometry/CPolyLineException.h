#pragma once
// The exception of polyline operations: it carries a copy of the polyline and the point the failure concerns.

#include "framework/StandardException.h"
#include "geometry/CPoint2D.h"

#include <memory>
#include <string>

namespace Geo {

class CPolyLine2D;

class CPolyLineException : public Vantel::Exception::StandardException
{
public:
    CPolyLineException(const CPolyLine2D& polyline, const CPoint2D& point, std::string function, std::string message);
    CPolyLineException(const CPolyLineException& other);
    CPolyLineException& operator=(const CPolyLineException& other);
    ~CPolyLineException() override;

    const CPolyLine2D& GetPolyLine() const { return *m_polyline; }
    const CPoint2D& GetPoint() const { return m_point; }

private:
    std::unique_ptr<CPolyLine2D> m_polyline;
    CPoint2D m_point;
};

} // namespace Geo
