/*
 * Compares strings byte by byte with the ASCII capitals folded to lower case, and copies text into
 * buffers of fixed size.
 */
#include "platform/mfc/detail/ItemText.h"

#include <algorithm>
#include <cstring>

namespace Mfc::detail {

namespace {

unsigned char Folded(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

int CompareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Folded bytes are unsigned, so those above 0x7F sort after ASCII.
        if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

int CopyText(const std::string& text, char* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) return 0;
    // One byte is kept for the null: "Hello" with a capacity of 4 gives "Hel" and returns 3.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

} // namespace Mfc::detail
