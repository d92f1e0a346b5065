#pragma once
// Caret steps over whole UTF-8 characters, for the edit controls whose positions are byte offsets.

#include <cstddef>
#include <string>

namespace Mfc::detail {

class Utf8Steps
{
public:
    static bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    static std::size_t Previous(const std::string& text, std::size_t at)
    {
        if (at == 0) return 0;
        --at;
        while (at > 0 && IsContinuationByte(text[at]))
            --at;
        return at;
    }

    static std::size_t Next(const std::string& text, std::size_t at)
    {
        if (at >= text.size()) return text.size();
        ++at;
        while (at < text.size() && IsContinuationByte(text[at]))
            ++at;
        return at;
    }
};

} // namespace Mfc::detail
