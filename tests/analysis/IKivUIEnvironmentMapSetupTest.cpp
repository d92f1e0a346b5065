// The library's case-insensitive string order: filter tables and parameter maps key names by it, so it must be a
// strict weak order in which names differing only in case are one key, and bytes above 0x7F sort after ASCII.

#include "analysis/IKivUIEnvironmentMapSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using ILess = IKivUIEnvironmentMapSetup::ILess;

struct OrderCase
{
    const char* label;
    std::string first;
    std::string second;
    bool less;
};

const OrderCase Orders[] = {
    {"case is ignored", "abc", "ABD", true},
    {"case is ignored the other way", "ABD", "abc", false},
    {"equal but for case", "Floor", "fLOOR", false},
    {"equal", "floor", "floor", false},
    {"shorter first", "Ceil", "ceiling", true},
    {"longer after", "CEILING", "ceil", false},
    {"empty first", "", "a", true},
    {"empty not after empty", "", "", false},
    {"letters compare lowered", "a", "Z", true},
    {"upper case letters compare lowered", "Z", "a", false},
    {"underscore before a lowered letter", "_", "A", true},
    {"a lowered letter after underscore", "A", "_", false},
    {"bytes above 0x7F after ASCII", "z", "\xE9", true},
    {"bytes above 0x7F are not before ASCII", "\xE9", "z", false},
    {"a null byte counts", std::string("a\0b", 3), std::string("a\0c", 3), true},
};

TEST(IKivUIEnvironmentMapSetupILess, OrdersIgnoringCaseByUnsignedBytes)
{
    const ILess less;
    for (const OrderCase& c : Orders) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.less, less(c.first, c.second));
    }
}

TEST(IKivUIEnvironmentMapSetupILess, NamesDifferingOnlyInCaseAreOneKey)
{
    std::map<std::string, std::string, ILess> parameters;
    parameters["Floor"] = "1.5";
    parameters["FLOOR"] = "2.0";
    parameters["metric"] = "Temperature";
    ASSERT_EQ(2u, parameters.size());
    EXPECT_EQ("2.0", parameters.at("floor"));
    EXPECT_EQ("Floor", parameters.begin()->first) << "the key keeps the spelling it was first given";
    EXPECT_EQ(1u, parameters.count("METRIC"));
}

// Lower-cases A to Z only, as the classic locale does, for an independent check of equivalence.
std::string Lowered(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

TEST(IKivUIEnvironmentMapSetupILess, IsAStrictWeakOrder)
{
    std::mt19937 random(20261227);
    const std::string alphabet = std::string("aAbBzZ_09 ") + '\xE9' + '\xC9';
    std::uniform_int_distribution<std::size_t> length(0, 4);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::vector<std::string> words(120);
    for (std::string& word : words)
        for (std::size_t n = length(random); n > 0; --n)
            word += alphabet[letter(random)];

    const ILess less;
    for (const std::string& a : words)
        for (const std::string& b : words) {
            EXPECT_FALSE(less(a, b) && less(b, a)) << a << " / " << b;
            EXPECT_EQ(Lowered(a) == Lowered(b), !less(a, b) && !less(b, a)) << a << " / " << b;
        }
    // Sorted, every earlier word is before every later one unless the two are one key: the order is transitive.
    std::sort(words.begin(), words.end(), less);
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            EXPECT_EQ(Lowered(words[i]) != Lowered(words[j]), less(words[i], words[j]))
                << words[i] << " / " << words[j];
}

} // namespace
