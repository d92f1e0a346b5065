#pragma once
// One printf-style argument, captured with its type so the formatter reads it as the format asks, whatever width the
// caller's type has on Linux (a LONG passed for "%ld", a long long for "%I64d", a CString for "%s").

#include <type_traits>

namespace Mfc::detail {

struct FormatArg
{
    enum class Kind
    {
        Signed,
        Unsigned,
        Floating,
        Text,
        Pointer
    };

    Kind kind;
    union {
        long long i;
        unsigned long long u;
        double d;
        const char* s;
        const void* p;
    };
};

template <typename T> FormatArg MakeFormatArg(const T& value)
{
    FormatArg arg{};
    if constexpr (std::is_enum_v<T>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = FormatArg::Kind::Floating;
        arg.d = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = value;
    } else if constexpr (std::is_integral_v<T>) {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.u = value;
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        // Character arrays, char pointers and CString (through its LPCTSTR conversion).
        arg.kind = FormatArg::Kind::Text;
        arg.s = static_cast<const char*>(value);
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        arg.kind = FormatArg::Kind::Pointer;
        arg.p = value;
    } else {
        static_assert(std::is_pointer_v<T>, "this type cannot be a printf-style argument");
    }
    return arg;
}

} // namespace Mfc::detail
