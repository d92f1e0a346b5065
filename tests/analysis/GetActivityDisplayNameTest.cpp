// Activity names as filter pages and weight lists show them: every one of the 256 codes has one, and the direction
// bits add "Up" or "Down" whatever the low bits say.

#include "analysis/GetActivityDisplayName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ActivityCase
{
    unsigned char code;
    const char* name;
};

constexpr ActivityCase Activities[] = {
    {0x00, "[none]"},       {0x01, "On Stairs"},   {0x02, "On Escalator"}, {0x03, "Walking"},
    {0x04, "Waiting"},      {0x05, "Queuing"},     {0x06, "Delayed"},      {0x07, "[none]"},
    {0x3F, "[none]"},       {0x40, "[none] Up"},   {0x41, "On Stairs Up"}, {0x43, "Walking Up"},
    {0x47, "[none] Up"},    {0x7F, "[none] Up"},   {0x80, "[none] Down"},  {0x82, "On Escalator Down"},
    {0x86, "Delayed Down"}, {0xBF, "[none] Down"}, {0xC0, "[none]"},       {0xC1, "On Stairs"},
    {0xFF, "[none]"},
};

TEST(GetActivityDisplayName, NamesTheActivityAndItsDirection)
{
    for (const ActivityCase& c : Activities) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(c.name, GetActivityDisplayName(c.code));
    }
}

TEST(GetActivityDisplayName, EveryCodeIsTheLowBitsNameWithTheDirectionsSuffix)
{
    const char* const low[64] = {"[none]", "On Stairs", "On Escalator", "Walking", "Waiting", "Queuing", "Delayed"};
    const char* const suffix[4] = {"", " Up", " Down", ""};
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char* activity = low[code & 0x3F] != nullptr ? low[code & 0x3F] : "[none]";
        EXPECT_EQ(std::string(activity) + suffix[code >> 6], GetActivityDisplayName(static_cast<unsigned char>(code)));
    }
}

} // namespace
