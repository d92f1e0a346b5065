// Arbitrary text read as the XML form of a list of points: it either loads, or fails with the archive's error.
// Whatever loads must save and load back bit for bit.
#include "geometry/CPoint2DSerialization.h"

#include <boost/archive/archive_exception.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<Geo::CPoint2D> points;
    try {
        points = Geo::LoadPointListXml(in, "points");
    } catch (const boost::archive::archive_exception&) {
        return 0;
    }
    std::ostringstream out;
    Geo::SavePointListXml(out, "points", points);
    std::istringstream again(out.str());
    const std::vector<Geo::CPoint2D> reloaded = Geo::LoadPointListXml(again, "points");
    if (reloaded.size() != points.size() ||
        (!points.empty() && std::memcmp(reloaded.data(), points.data(), points.size() * sizeof(Geo::CPoint2D)) != 0))
        std::abort();
    return 0;
}
