#pragma once
// The quoted names of entity-filter scripts: a name between double quotes, in which a backslash escapes the
// characters that would end the name or a term ('"', '[', ']') and itself. The compiler reads them; the object
// database's filter strings write and read them.

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantel::Utility::EntityFilter {

class EntityFilterQuotedName
{
public:
    // '"' + name + '"', with '"', '[', ']' and '\' each preceded by a backslash.
    static std::string Quote(std::string_view name);

    // Reads the quoted name that starts at text[begin] (a '"'): the name, unescaped, and the index just after the
    // closing quote, or npos when the text ends before it. A backslash before any other character stands for itself.
    static std::size_t Scan(std::string_view text, std::size_t begin, std::string& name);

    // The name of a token that is exactly one quoted name; false (name empty) for anything else.
    static bool Unquote(std::string_view token, std::string& name);

    static bool IsEscaped(char c) { return c == '"' || c == '[' || c == ']' || c == '\\'; }
};

} // namespace Vantel::Utility::EntityFilter
