#pragma once
// The 128-bit identifier of database objects and of COM classes and interfaces, in the Windows layout; a source of
// fresh ones, and the registry form ("3B4B3C57-AD96-4081-9D00-6425092FA416") both ways.

#include "platform/win/WinTypes.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    // As two 64-bit words: identities are compared on every lookup and every null check.
    friend constexpr bool operator==(const GUID& a, const GUID& b)
    {
        struct Words
        {
            std::uint64_t low;
            std::uint64_t high;
        };
        const auto x = std::bit_cast<Words>(a);
        const auto y = std::bit_cast<Words>(b);
        return ((x.low ^ y.low) | (x.high ^ y.high)) == 0;
    }
    friend auto operator<=>(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// A fresh random (version 4) identifier.
GUID CreateGuid();

namespace detail {

constexpr unsigned HexDigit(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    throw std::invalid_argument("GuidFromString: not a hexadecimal digit");
}

constexpr std::uint64_t HexField(const char* text, int from, int digits)
{
    std::uint64_t value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 16 + HexDigit(text[from + i]);
    return value;
}

} // namespace detail

// The registry form without braces, 36 characters; usable in constant expressions, so identifiers are written as
// they are published. std::invalid_argument for anything else.
constexpr GUID GuidFromString(const char* text)
{
    for (int i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (text[i] == '\0' || (dash && text[i] != '-')) throw std::invalid_argument("GuidFromString: bad layout");
    }
    if (text[36] != '\0') throw std::invalid_argument("GuidFromString: too long");
    GUID guid{};
    guid.Data1 = static_cast<DWORD>(detail::HexField(text, 0, 8));
    guid.Data2 = static_cast<WORD>(detail::HexField(text, 9, 4));
    guid.Data3 = static_cast<WORD>(detail::HexField(text, 14, 4));
    guid.Data4[0] = static_cast<BYTE>(detail::HexField(text, 19, 2));
    guid.Data4[1] = static_cast<BYTE>(detail::HexField(text, 21, 2));
    for (int i = 0; i < 6; ++i)
        guid.Data4[2 + i] = static_cast<BYTE>(detail::HexField(text, 24 + 2 * i, 2));
    return guid;
}

// The registry form, upper case, without braces.
std::string GuidToString(const GUID& guid);
