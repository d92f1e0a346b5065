/*
 * Pins the XML form of a point list and the way it is read back. Save and Load wrap the stream
 * functions so that the tests can work on strings, both under the element name "points". One known
 * document serves as the expected output, as valid input and, through Replace, as the source of
 * the damaged variants. Failures in both directions must surface as Boost's archive_exception.
 */
#include "geometry/CPoint2DSerialization.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>

namespace {

using Geo::CPoint2D;

// Compared with the output byte for byte, so tabs, line ends and the blank line at the end count.
// Only the first item carries the class attributes. The number in the signature line comes from
// the Boost library, so a library update can change it while the point code stays the same.
// Replace looks up fragments of this text, so an edit here must be repeated there.
const char* const kTwoPoints = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<!DOCTYPE boost_serialization>
<boost_serialization signature="serialization::archive" version="18">
<points class_id="0" tracking_level="0" version="0">
	<count>2</count>
	<item_version>0</item_version>
	<item class_id="1" tracking_level="0" version="0">
		<X>1.00000000000000000e+00</X>
		<Y>-5.00000000000000000e-01</Y>
	</item>
	<item>
		<X>2.00000000000000000e+00</X>
		<Y>3.00000000000000000e+00</Y>
	</item>
</points>
</boost_serialization>

)";

std::string Save(const std::vector<CPoint2D>& points)
{
    std::ostringstream out;
    Geo::SavePointListXml(out, "points", points);
    return out.str();
}

std::vector<CPoint2D> Load(const std::string& text)
{
    std::istringstream in(text);
    return Geo::LoadPointListXml(in, "points");
}

TEST(CPoint2DSerializationTest, ListLayoutAndNumberFormat)
{
    EXPECT_EQ(kTwoPoints, Save({{1, -0.5}, {2, 3}}));
    EXPECT_EQ((std::vector<CPoint2D>{{1, -0.5}, {2, 3}}), Load(kTwoPoints));
}

TEST(CPoint2DSerializationTest, SinglePointUnderItsOwnElement)
{
    std::ostringstream out;
    {
        // The destructor of the archive writes the closing tag. The inner scope ends the archive
        // before out is read, or the text would be incomplete.
        boost::archive::xml_oarchive archive(out);
        const CPoint2D p(1, 2);
        archive << boost::serialization::make_nvp("pt", p);
    }
    EXPECT_NE(std::string::npos, out.str().find("<X>1.00000000000000000e+00</X>\n\t<Y>2.00000000000000000e+00</Y>"));
    std::istringstream in(out.str());
    boost::archive::xml_iarchive archive(in);
    CPoint2D p;
    archive >> boost::serialization::make_nvp("pt", p);
    EXPECT_EQ(CPoint2D(1, 2), p);
}

// Compares representations because == takes 0.0 and -0.0 as equal, which would hide a lost sign.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(CPoint2DSerializationTest, EveryFiniteDoubleRoundTripsBitForBit)
{
    using Limits = std::numeric_limits<double>;
    // Covers both zeros, the smallest and largest subnormal numbers, the limits of the normal
    // range and fractions with no exact binary form.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  Limits::denorm_min(),
                                  -Limits::denorm_min(),
                                  Limits::min(),
                                  -Limits::min(),
                                  Limits::max(),
                                  -Limits::max(),
                                  1.0 / 3.0,
                                  0.1,
                                  Limits::epsilon(),
                                  std::nextafter(Limits::min(), 0.0)};
    std::mt19937_64 random(17);
    while (values.size() < 20000) {
        // Random bit patterns spread over all exponents and both signs, unlike a uniform
        // distribution over a range. Patterns that are infinite or not a number are skipped, so
        // the loop runs until the list is full.
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d)) values.push_back(d);
    }
    std::vector<CPoint2D> points;
    // Pairs the list with its own reverse, so each value is written once as X and once as Y.
    for (size_t i = 0; i < values.size(); ++i)
        points.push_back({values[i], values[values.size() - 1 - i]});
    const std::vector<CPoint2D> loaded = Load(Save(points));
    ASSERT_EQ(points.size(), loaded.size());
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(SameBits(points[i].x, loaded[i].x)) << points[i].x;
        ASSERT_TRUE(SameBits(points[i].y, loaded[i].y)) << points[i].y;
    }
}

TEST(CPoint2DSerializationTest, CoordinatesThatCouldNotBeReadBackAreRefused)
{
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        std::ostringstream out;
        // The bad coordinate is in the second point. The stream must still be empty afterwards, so
        // the whole list has to be checked before the header or the first point is written.
        EXPECT_THROW(Geo::SavePointListXml(out, "points", {{0, 0}, {1, bad}}), boost::archive::archive_exception);
        EXPECT_EQ("", out.str());
    }
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    // A fragment that is missing is reported here, and replace then throws on the position npos. A
    // case can therefore not pass on an undamaged document. Only the first occurrence is replaced.
    EXPECT_NE(std::string::npos, at) << from;
    return text.replace(at, from.size(), to);
}

TEST(CPoint2DSerializationTest, MalformedDocumentsRaiseTheArchiveError)
{
    const std::string good = kTwoPoints;
    const std::string firstX = "<X>1.00000000000000000e+00</X>";
    const std::string firstY = "<Y>-5.00000000000000000e-01</Y>";
    struct Case
    {
        const char* label;
        std::string text;
    };
    // The counts need care: 18446744073709551615 is the largest unsigned 64-bit value, and a
    // reader that reserved memory for it would fail with another exception type. 1e309 is well
    // formed but exceeds the largest double. The cases that damage the end of the document hold
    // complete points, so the reader has to check the text beyond the last item.
    const Case cases[] = {
        {"text that is not a number", Replace(good, firstX, "<X>one</X>")},
        {"empty value", Replace(good, firstX, "<X></X>")},
        {"not a number spelled out", Replace(good, firstX, "<X>nan</X>")},
        {"infinity spelled out", Replace(good, firstX, "<X>inf</X>")},
        {"beyond the double range", Replace(good, firstX, "<X>1e309</X>")},
        {"trailing text after the number", Replace(good, firstX, "<X>1.0abc</X>")},
        {"Y before X", Replace(Replace(good, firstX, "@"), firstY, firstX)},
        {"missing Y", Replace(good, firstY, "")},
        {"extra element", Replace(good, firstY, firstY + "<Z>1</Z>")},
        {"count beyond the items", Replace(good, "<count>2</count>", "<count>3</count>")},
        {"huge count", Replace(good, "<count>2</count>", "<count>18446744073709551615</count>")},
        {"negative count", Replace(good, "<count>2</count>", "<count>-1</count>")},
        {"closing tag longer than its element's name", Replace(good, "</item_version>", "</item_verlization>")},
        {"very long closing tag", Replace(good, "</count>", "</count" + std::string(500, 'x') + ">")},
        {"unbalanced tags", Replace(good, "</item>\n\t<item>", "</item>\n\t</item>")},
        {"newer point version", Replace(good, "class_id=\"1\" tracking_level=\"0\" version=\"0\"",
                                        "class_id=\"1\" tracking_level=\"0\" version=\"7\"")},
        {"newer list version", Replace(good, "class_id=\"0\" tracking_level=\"0\" version=\"0\"",
                                       "class_id=\"0\" tracking_level=\"0\" version=\"1\"")},
        {"closing tag missing", Replace(good, "</boost_serialization>", "")},
        {"closing tag damaged", Replace(good, "</boost_serialization>", "</boost_serialization")},
        {"text after the end", Replace(good, "</boost_serialization>", "</boost_serialization>junk")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not XML", "X 1 Y 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Types derived from archive_exception, such as Boost's XML exception, pass as well; any
        // other exception fails the case.
        EXPECT_THROW(Load(c.text), boost::archive::archive_exception);
    }
}

TEST(CPoint2DSerializationTest, ReadsSignsAndShortForms)
{
    // A number without fraction or exponent is accepted, and its sign survives even for zero;
    // reading it as an integer would lose the sign.
    const std::string text = Replace(kTwoPoints, "<X>1.00000000000000000e+00</X>", "<X>-0</X>");
    const std::vector<CPoint2D> points = Load(text);
    ASSERT_EQ(2u, points.size());
    EXPECT_TRUE(SameBits(-0.0, points[0].x));
}

} // namespace
