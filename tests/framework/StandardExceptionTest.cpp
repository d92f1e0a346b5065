/*
 * Checks the text StandardException builds for what() and the codes it carries when caught through
 * its base class.
 */
#include "framework/StandardException.h"

#include <gtest/gtest.h>

namespace {

using Vantel::Exception::StandardException;

struct TextCase
{
    const char* label;
    const char* function;
    const char* message;
    const char* text;
};

// The last row shows that the whole word is compared, not its beginning: "unknowns" is still
// named, while "unknown" in either spelling of case is dropped.
constexpr TextCase kTexts[] = {
    {"named function", "CPolyLine2D::Reorder", "Index out of range",
     "Exception in CPolyLine2D::Reorder\n\rMessage: Index out of range"},
    {"empty function", "", "Bad value", "Bad value"},
    {"unknown upper case", "UNKNOWN", "Bad value", "Bad value"},
    {"unknown mixed case", "Unknown", "Bad value", "Bad value"},
    {"longer than unknown", "unknowns", "M", "Exception in unknowns\n\rMessage: M"},
};

TEST(StandardExceptionTest, TextNamesTheFunctionUnlessUnknown)
{
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.label);
        const StandardException e(c.function, c.message, 0, true);
        EXPECT_STREQ(c.text, e.what());
    }
}

TEST(StandardExceptionTest, TextFollowsLaterChanges)
{
    StandardException e("", "first", 0, true);
    // Reading the text before the setters run matters: a text built once and kept would still say
    // "first" below.
    EXPECT_STREQ("first", e.what());
    e.SetFunction("F");
    e.SetMessage("second");
    EXPECT_STREQ("Exception in F\n\rMessage: second", e.what());
}

TEST(StandardExceptionTest, CaughtAsStdExceptionKeepsCodes)
{
    try {
        throw StandardException("F", "M", 1, true);
    } catch (const std::exception& e) {
        // A cast to a reference throws std::bad_cast on a mismatch, so an exception sliced to its
        // base would fail the test here.
        const auto& own = dynamic_cast<const StandardException&>(e);
        EXPECT_TRUE(own.IsKindOne());
        EXPECT_TRUE(own.GetFlag());
        EXPECT_STREQ("Exception in F\n\rMessage: M", e.what());
    }
}

} // namespace
