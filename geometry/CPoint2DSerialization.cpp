#include "geometry/CPoint2DSerialization.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/version.hpp>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>

namespace Geo {

namespace {

// The library's loader checks a closing tag by reading the expected name as far as the tag in the file is long,
// so the names are padded well beyond any closing tag the document reader lets through.
constexpr size_t NameRoom = 64;
struct ElementName
{
    char text[NameRoom];
};
constexpr ElementName X{"X"};
constexpr ElementName Y{"Y"};
constexpr ElementName Item{"item"};
constexpr ElementName Count{"count"};
constexpr ElementName ItemVersion{"item_version"};

void RefuseNonFinite(double value, const char* element)
{
    if (!std::isfinite(value))
        throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error, element,
                                                "not a finite number");
}

// The library's loader accepts any class version; a later layout must not be read as this one.
void RefuseLaterVersion(const unsigned int version, const char* type)
{
    if (version > 0)
        throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version, type);
}

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool HasOverlongClosingTag(const std::string& text)
{
    for (size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2)) {
        size_t end = at + 2;
        while (end < text.size() && !IsXmlSpace(text[end]) && text[end] != '>' && text[end] != '<')
            ++end;
        if (end - (at + 2) >= NameRoom) return true;
    }
    return false;
}

// What must follow the loaded list: the archive's closing tag and nothing but white space.
bool IsArchiveEnd(const std::string& rest)
{
    static const std::string tag = "</boost_serialization";
    size_t i = 0;
    while (i < rest.size() && IsXmlSpace(rest[i]))
        ++i;
    if (rest.compare(i, tag.size(), tag) != 0) return false;
    i += tag.size();
    while (i < rest.size() && IsXmlSpace(rest[i]))
        ++i;
    if (i == rest.size() || rest[i] != '>') return false;
    for (++i; i < rest.size(); ++i)
        if (!IsXmlSpace(rest[i])) return false;
    return true;
}

} // namespace

template <class Archive> void serialize(Archive& archive, CPoint2D& point, const unsigned int version)
{
    if constexpr (Archive::is_saving::value) {
        RefuseNonFinite(point.x, X.text);
        RefuseNonFinite(point.y, Y.text);
    } else {
        RefuseLaterVersion(version, "Geo::CPoint2D");
    }
    archive& boost::serialization::make_nvp(X.text, point.x);
    archive& boost::serialization::make_nvp(Y.text, point.y);
}

template <class Archive> void serialize(Archive& archive, std::vector<CPoint2D>& points, const unsigned int version)
{
    using boost::serialization::collection_size_type;
    using boost::serialization::item_version_type;
    if constexpr (Archive::is_saving::value) {
        const collection_size_type count(points.size());
        archive << boost::serialization::make_nvp(Count.text, count);
        const item_version_type itemVersion(boost::serialization::version<CPoint2D>::value);
        archive << boost::serialization::make_nvp(ItemVersion.text, itemVersion);
        for (const CPoint2D& p : points)
            archive << boost::serialization::make_nvp(Item.text, p);
    } else {
        RefuseLaterVersion(version, "std::vector<Geo::CPoint2D>");
        collection_size_type count;
        archive >> boost::serialization::make_nvp(Count.text, count);
        item_version_type itemVersion(0);
        if (boost::serialization::library_version_type(3) < archive.get_library_version())
            archive >> boost::serialization::make_nvp(ItemVersion.text, itemVersion);
        // The count comes from the file: a damaged one must fail on the first missing item, not allocate first.
        std::vector<CPoint2D> loaded;
        for (size_t i = 0; i < count; ++i) {
            CPoint2D p;
            archive >> boost::serialization::make_nvp(Item.text, p);
            loaded.push_back(p);
        }
        points.swap(loaded);
    }
}

template void serialize(boost::archive::xml_oarchive&, CPoint2D&, const unsigned int);
template void serialize(boost::archive::xml_iarchive&, CPoint2D&, const unsigned int);
template void serialize(boost::archive::xml_oarchive&, std::vector<CPoint2D>&, const unsigned int);
template void serialize(boost::archive::xml_iarchive&, std::vector<CPoint2D>&, const unsigned int);

void SavePointListXml(std::ostream& out, const char* name, const std::vector<CPoint2D>& points)
{
    std::ostringstream text;
    {
        boost::archive::xml_oarchive archive(text);
        archive << boost::serialization::make_nvp(name, points);
    }
    out << text.str();
}

std::vector<CPoint2D> LoadPointListXml(std::istream& in, const char* name)
{
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (HasOverlongClosingTag(text))
        throw boost::archive::xml_archive_exception(boost::archive::xml_archive_exception::xml_archive_tag_mismatch);
    std::istringstream stream(text);
    std::vector<CPoint2D> points;
    boost::archive::xml_iarchive archive(stream);
    archive >> boost::serialization::make_nvp(name, points);
    // The archive reads its closing tag when it is destroyed, where a failure cannot be reported: check it here,
    // so that a damaged end raises the parsing error instead of ending the process.
    const std::streampos position = stream.tellg();
    if (position < 0 || !IsArchiveEnd(text.substr(static_cast<size_t>(position))))
        throw boost::archive::xml_archive_exception(boost::archive::xml_archive_exception::xml_archive_parsing_error);
    return points;
}

} // namespace Geo
