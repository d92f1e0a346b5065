#include "host/ValueText.h"

#include <charconv>
#include <type_traits>

namespace KivoraHost {

namespace {

template <class T> std::string NumberText(T value)
{
    // Room for the longest shortest form of a double, sign and exponent included.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::string ValueText::Of(const ObjectValue& value)
{
    return std::visit(
        [](auto* field) -> std::string {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>)
                return *field ? "true" : "false";
            else if constexpr (std::is_same_v<T, CString>)
                return Quoted(*field);
            else
                return NumberText(*field);
        },
        value);
}

std::string ValueText::Quoted(const CString& text)
{
    std::string quoted = "\"";
    for (const char ch : std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()))) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char Hex[] = "0123456789abcdef";
            quoted += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
            continue;
        }
        if (ch == '"' || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    return quoted + '"';
}

} // namespace KivoraHost
