#pragma once
// The XML form of points in the project files: elements "X" then "Y", each a double in scientific notation with
// 17 digits after the point; lists of points keep the serialization library's vector layout.

#include "geometry/CPoint2D.h"

#include <iosfwd>
#include <vector>

namespace Geo {

// Found by argument-dependent lookup from the XML archives; instantiated here for both XML archive directions.
// Saving a coordinate that is not finite raises the archive's output-stream error: it could not be read back.
template <class Archive> void serialize(Archive& archive, CPoint2D& point, const unsigned int version);
// Preferred over the library's generic vector form; the same layout, but loading adds points as they are read
// instead of reserving the count the file claims.
template <class Archive> void serialize(Archive& archive, std::vector<CPoint2D>& points, const unsigned int version);

// A whole XML archive holding one list of points under the element name. Nothing is written when a point is
// refused.
void SavePointListXml(std::ostream& out, const char* name, const std::vector<CPoint2D>& points);
// Throws boost::archive::archive_exception (or its XML subclass) for text that is not such an archive, including
// one whose closing tag is missing or damaged.
std::vector<CPoint2D> LoadPointListXml(std::istream& in, const char* name);

} // namespace Geo
