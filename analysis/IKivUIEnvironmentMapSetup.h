#pragma once
// The face an environment-map set-up shows the environment-map page. Its order of text keys is also the library's
// plain case-insensitive order for ordered containers of strings.

#include <string>

class IKivUIEnvironmentMapSetup
{
public:
    // Lowers each character with the global locale's classification (only A to Z in the classic locale), then orders
    // byte by byte as unsigned bytes, a shorter string before a longer one it begins. Names differing only in case
    // are one key.
    struct ILess
    {
        bool operator()(const std::string& first, const std::string& second) const;
    };

    virtual ~IKivUIEnvironmentMapSetup() = default;
};
