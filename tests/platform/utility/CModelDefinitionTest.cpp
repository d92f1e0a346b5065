// The parameter set keeps its names in byte-wise order, each once, whatever order they arrive in, and finds, sets
// and removes at either end and in an empty set; copies carry the two texts.

#include "platform/utility/CModelDefinition.h"
#include "platform/utility/ModelParameterNotFoundException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantel::Utility::CModelDefinition;
using Vantel::Utility::ModelParameterNotFoundException;

// Copies the names in the order the definition iterates them, without sorting, so the tests see
// the order that is really stored.
std::vector<std::string> Names(const CModelDefinition& definition)
{
    std::vector<std::string> names;
    for (const CModelDefinition::Parameter& parameter : definition.GetParameters())
        names.push_back(parameter.first);
    return names;
}

// `name` labels the case in failure output; `added` is the order of the SetParameter calls and
// `expected` the order read back.
struct OrderCase
{
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> expected;
};

TEST(CModelDefinitionTest, NamesAreKeptInByteOrderEachOnce)
{
    // Bytes compare as unsigned values: 'B' is 0x42, '_' 0x5F and 'b' 0x62, hence "Beta", "_x",
    // "beta". The byte 0xC3 is 195 and sorts after 'z' at 122; compared as a signed char it would
    // be -61 and come first.
    const OrderCase cases[] = {
        {"reversed", {"speed", "noise", "alpha"}, {"alpha", "noise", "speed"}},
        {"a prefix first", {"speed_factor", "speed", "spee"}, {"spee", "speed", "speed_factor"}},
        {"upper case before lower, byte-wise", {"beta", "Beta", "_x"}, {"Beta", "_x", "beta"}},
        {"a name set twice is one entry", {"noise", "alpha", "noise"}, {"alpha", "noise"}},
        {"bytes above 127 after ASCII", {"\xc3\xa9t\xc3\xa9", "zeta"}, {"zeta", "\xc3\xa9t\xc3\xa9"}},
        {"the empty name first", {"a", ""}, {"", "a"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        CModelDefinition definition;
        for (const std::string& name : c.added)
            definition.SetParameter(name, 1.0);
        EXPECT_EQ(c.expected, Names(definition));
    }
}

TEST(CModelDefinitionTest, FindSetAndRemoveOnAnEmptySet)
{
    CModelDefinition definition;
    EXPECT_EQ(nullptr, definition.FindParameter("noise"));
    // Removing a name that is not there does nothing: no exception, and the count stays 0.
    definition.RemoveParameter("noise");
    EXPECT_EQ(0u, definition.GetParameterCount());
    definition.SetParameter("noise", 0.5);
    // Must be an ASSERT, because the next line dereferences the result.
    ASSERT_NE(nullptr, definition.FindParameter("noise"));
    EXPECT_EQ(0.5, definition.FindParameter("noise")->second);
}

TEST(CModelDefinitionTest, FindSetAndRemoveAtTheFirstAndTheLastEntry)
{
    // Runs the same steps once for the first and once for the last name, where a search by
    // position is most easily off by one.
    for (const char* end : {"alpha", "omega"}) {
        SCOPED_TRACE(end);
        CModelDefinition definition;
        for (const char* name : {"alpha", "middle", "omega"})
            definition.SetParameter(name, 1.0);
        ASSERT_NE(nullptr, definition.FindParameter(end));
        definition.SetParameter(end, 2.5);
        EXPECT_EQ(2.5, definition.GetParameterValue(end));
        EXPECT_EQ(3u, definition.GetParameterCount()) << "overwritten, not added";
        definition.RemoveParameter(end);
        // A removed name is looked up at the edge of what remains; for "omega" that is past the
        // last entry, and the answer must still be null.
        EXPECT_EQ(nullptr, definition.FindParameter(end));
        EXPECT_EQ(1.0, definition.GetParameterValue("middle"));
        EXPECT_EQ(2u, definition.GetParameterCount());
        // When "omega" was removed, "alpha" is still held and is the first name not less than
        // "alph". An ordered search lands on it, so only a comparison of the full name gives null.
        EXPECT_EQ(nullptr, definition.FindParameter("alph")) << "a prefix is another name";
    }
}

TEST(CModelDefinitionTest, AMissingNameThrowsWithItsName)
{
    const CModelDefinition definition;
    try {
        // FindParameter answers a missing name with null, while GetParameterValue throws, and its
        // message quotes the name asked for.
        definition.GetParameterValue("foe_speed_effect");
        FAIL() << "no exception";
    } catch (const ModelParameterNotFoundException& e) {
        EXPECT_STREQ("Model Parameter 'foe_speed_effect' not found.", e.what());
    }
}

TEST(CModelDefinitionTest, ACopyCarriesBothTextsAndTheParameters)
{
    CModelDefinition original("model", "version 2");
    original.SetParameter("noise", 7.6);
    CModelDefinition copy;
    // Gives the target an entry of its own, so the last check can tell replacing from merging:
    // after the assignment only "noise" may be left.
    copy.SetParameter("stale", 1.0);
    copy = original;
    EXPECT_EQ(original, copy);
    EXPECT_EQ("model", copy.GetFirstText());
    EXPECT_EQ("version 2", copy.GetSecondText());
    EXPECT_EQ(std::vector<std::string>{"noise"}, Names(copy));
}

} // namespace
