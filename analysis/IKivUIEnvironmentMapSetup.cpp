/*
 * Supplies the order that lets ordered containers of strings look up text without regard to case.
 */
#include "analysis/IKivUIEnvironmentMapSetup.h"

#include <algorithm>
#include <locale>

bool IKivUIEnvironmentMapSetup::ILess::operator()(const std::string& first, const std::string& second) const
{
    const auto& classification = std::use_facet<std::ctype<char>>(std::locale());
    // The unsigned cast puts bytes above 127 after the ASCII letters; where char is signed they
    // would be negative and sort first.
    const auto lowered = [&classification](char ch) { return static_cast<unsigned char>(classification.tolower(ch)); };
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(),
                                        [&lowered](char a, char b) { return lowered(a) < lowered(b); });
}
