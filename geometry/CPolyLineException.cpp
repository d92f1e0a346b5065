/*
 * Gives each exception object its own heap copy of the polyline, so a handler can still read it
 * after the original has been rolled back or destroyed.
 */
#include "geometry/CPolyLineException.h"

#include "geometry/CPolyLine2D.h"

#include <utility>

namespace Geo {

CPolyLineException::CPolyLineException(const CPolyLine2D& polyline, const CPoint2D& point, std::string function,
                                       std::string message)
    : StandardException(std::move(function), std::move(message), 0, true),
      m_polyline(std::make_unique<CPolyLine2D>(polyline)), m_point(point)
{
}

// The declared copy operations suppress the implicit moves, so moving an exception copies it as
// well and m_polyline is never left null.
CPolyLineException::CPolyLineException(const CPolyLineException& other)
    : StandardException(other), m_polyline(std::make_unique<CPolyLine2D>(*other.m_polyline)), m_point(other.m_point)
{
}

CPolyLineException& CPolyLineException::operator=(const CPolyLineException& other)
{
    if (this != &other) {
        StandardException::operator=(other);
        m_polyline = std::make_unique<CPolyLine2D>(*other.m_polyline);
        m_point = other.m_point;
    }
    return *this;
}

CPolyLineException::~CPolyLineException() = default;

} // namespace Geo
