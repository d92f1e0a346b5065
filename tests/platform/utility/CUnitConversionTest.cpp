/*
 * Checks the conversion of values and unit names between metric and the unit system in use, and
 * the printing and reading of values as text. The system in use is a static that the whole process
 * shares, so tests set it through a scope guard that puts the old one back. Values are converted
 * in place while the name of the shown unit is returned, and that returned name is what the way
 * back expects. Most checks are tables of cases run in a loop, with the case named in the failure
 * output.
 */
#include "platform/utility/CUnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Vantel::Utility::CUnitConversion;

// Sets the unit system for one scope and restores it on every way out, including an exception or a
// failed ASSERT. It has to be a named variable: an unnamed temporary would restore the old system
// at the end of its own statement.
class UnitSystem
{
public:
    // `m_saved` is initialised before the body runs, so it holds the old system and not the new
    // one.
    explicit UnitSystem(int system) : m_saved(CUnitConversion::m_unitSystem) { CUnitConversion::m_unitSystem = system; }
    ~UnitSystem() { CUnitConversion::m_unitSystem = m_saved; }

private:
    int m_saved;
};

// Holds both spellings of a rate, with "/" and with "per", upper and lower case, and "Minutes",
// which reads the same in both systems.
const char* const kUnits[] = {"metres",
                              "Metres",
                              "metres / second",
                              "Metres per Second",
                              "Sq. Metres",
                              "Persons / Sq. Metre",
                              "Persons per Sq. Metre",
                              "Minutes",
                              ""};

TEST(CUnitConversionTest, MetricIsTheIdentity)
{
    UnitSystem metric(CUnitConversion::e_metric);
    for (const char* unit : kUnits) {
        SCOPED_TRACE(unit);
        double value = 1.2345;
        EXPECT_STREQ(unit, CUnitConversion::ConvertToCurrentUnitSystem(unit, &value));
        // Compared exactly on purpose: in metric the value must come back bit for bit, without a
        // multiplication and division that could disturb the last digits.
        EXPECT_EQ(1.2345, value);
        CUnitConversion::ConvertFromCurrentUnitSystem(unit, &value);
        EXPECT_EQ(1.2345, value);
    }
}

TEST(CUnitConversionTest, ImperialRoundTripsThroughTheShownUnit)
{
    UnitSystem imperial(CUnitConversion::e_imperial);
    for (const char* unit : kUnits) {
        SCOPED_TRACE(unit);
        double value = 1.2345;
        const CString shown = CUnitConversion::ConvertToCurrentUnitSystem(unit, &value);
        // The way back takes the shown name, for example "Feet", not the metric one that went in.
        // The tolerance allows for the rounding of two conversions.
        CUnitConversion::ConvertFromCurrentUnitSystem(shown, &value);
        EXPECT_NEAR(1.2345, value, 1e-12);
    }
}

TEST(CUnitConversionTest, ImperialNamesAndFactors)
{
    UnitSystem imperial(CUnitConversion::e_imperial);
    struct Case
    {
        const char* metric;
        double value;
        const char* shown;
        double converted;
    };
    // A foot is 0.3048 m, so 1.524 / 0.3048 = 5 feet per second. An area is divided by 0.3048
    // squared, 0.09290304, while a density is multiplied by it, because the area stands below the
    // line.
    const Case cases[] = {
        {"Metres", 0.3048, "Feet", 1.0},
        {"metres / second", 1.524, "feet / second", 5.0},
        {"Persons / Sq. Metre", 1.0, "Persons / Sq. Feet", 0.09290304},
        {"Sq. Metres", 0.09290304, "Sq. Feet", 1.0},
        {"Minutes", 3.0, "Minutes", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric);
        double value = c.value;
        EXPECT_STREQ(c.shown, CUnitConversion::ConvertToCurrentUnitSystem(c.metric, &value));
        EXPECT_NEAR(c.converted, value, 1e-12);
    }
    // The value pointer may be null; then only the name is converted.
    EXPECT_STREQ("Feet", CUnitConversion::ConvertToCurrentUnitSystem("Metres", nullptr)) << "a name-only query";
}

TEST(CUnitConversionTest, AnUnsetSystemRefusesToConvert)
{
    // 2 selects neither metric nor imperial, and the conversion must throw rather than fall back
    // to one of them.
    UnitSystem unset(2);
    double value = 1;
    try {
        CUnitConversion::ConvertToCurrentUnitSystem("Metres", &value);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ("Units System Not Set.", e.what());
    }
}

TEST(CUnitConversionTest, FeetAndInchesTextRoundTrips)
{
    UnitSystem imperial(CUnitConversion::e_imperial);
    struct Case
    {
        double feet;
        const char* text;
    };
    // 5.5 feet is 5' and 0.5 * 12 = 6.0 inches. For 11.999 the inches are 11.988, which round to
    // 12.0 and must carry into the feet instead of printing 11' 12.0". For -2.25 the sign stands
    // only before the feet, so reading has to apply it to the inches as well: -2 - 3/12.
    const Case cases[] = {{5.5, "5' 6.0\""}, {0.0, "0' 0.0\""}, {11.999, "12' 0.0\""}, {-2.25, "-2' 3.0\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.text, CUnitConversion::GetFormattedValueString("feet", c.feet));
        double back = 99;
        ASSERT_TRUE(CUnitConversion::GetValueFromFormattedValueString("feet", c.text, back));
        // Inches are printed to one decimal, so the text can be off by 0.05 inch, about 0.0042
        // feet; the tolerance lies just above that.
        EXPECT_NEAR(c.feet, back, 0.005);
    }
}

// Values no integer holds once used to go through one (1e19 printed as -9223372036854775808').
TEST(CUnitConversionTest, FeetAndInchesOfValuesBeyondEveryIntegerArePrintedWithoutOverflow)
{
    UnitSystem imperial(CUnitConversion::e_imperial);
    struct Case
    {
        const char* label;
        double feet;
        const char* text;
    };
    // 1e19 lies beyond the largest signed 64-bit integer, about 9.22e18. A null text means the
    // exact digits are not compared and the result only has to be non-empty.
    const Case cases[] = {{"beyond 64 bits", 1e19, "10000000000000000000' 0.0\""},
                          {"negative beyond 64 bits", -1e19, "-10000000000000000000' 0.0\""},
                          {"largest double", std::numeric_limits<double>::max(), nullptr},
                          {"not a number", std::numeric_limits<double>::quiet_NaN(), "nan"},
                          {"infinity", std::numeric_limits<double>::infinity(), "inf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CString text = CUnitConversion::GetFormattedValueString("feet", c.feet);
        if (c.text != nullptr) {
            EXPECT_STREQ(c.text, text);
        }
        EXPECT_FALSE(text.IsEmpty());
    }
}

TEST(CUnitConversionTest, ReadingText)
{
    struct Case
    {
        int system;
        const char* unit;
        const char* text;
        bool accepted;
        double value;
    };
    // In feet a number without marks counts as feet, and either part may stand alone, so 6" is
    // 6/12 = 0.5. Once a mark is used the text must be complete: 3' 6 lacks the inch mark, and '
    // 6" lacks the number of feet. "nan" is refused on reading although printing can produce it.
    const Case cases[] = {
        {CUnitConversion::e_metric, "Metres", "1.25", true, 1.25},
        {CUnitConversion::e_metric, "Metres", " 1.25 ", true, 1.25},
        {CUnitConversion::e_metric, "Metres", "", false, 0},
        {CUnitConversion::e_metric, "Metres", "1.2x", false, 0},
        {CUnitConversion::e_metric, "Metres", "nan", false, 0},
        {CUnitConversion::e_imperial, "feet", "6\"", true, 0.5},
        {CUnitConversion::e_imperial, "feet", "3'", true, 3.0},
        {CUnitConversion::e_imperial, "feet", "3.5", true, 3.5},
        {CUnitConversion::e_imperial, "feet", "3' 6", false, 0},
        {CUnitConversion::e_imperial, "feet", "' 6\"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " [" + c.text + "]");
        // Declared inside the loop, so each case restores the previous system before the next one
        // sets its own.
        UnitSystem system(c.system);
        // No case expects -7, so finding it again proves that a refused text left the output
        // alone.
        double value = -7;
        EXPECT_EQ(c.accepted, CUnitConversion::GetValueFromFormattedValueString(c.unit, c.text, value));
        EXPECT_DOUBLE_EQ(c.accepted ? c.value : -7, value) << "a refused text leaves the value";
    }
    UnitSystem metric(CUnitConversion::e_metric);
    EXPECT_STREQ("1.50", CUnitConversion::GetFormattedValueString("Metres", 1.5));
}

} // namespace
