/*
 * Writes names as quoted tokens and reads them back, with IsEscaped deciding for both directions
 * which characters take a backslash.
 */
#include "platform/utility/EntityFilterQuotedName.h"

namespace Vantel::Utility::EntityFilter {

std::string EntityFilterQuotedName::Quote(std::string_view name)
{
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    for (const char c : name) {
        if (IsEscaped(c)) quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::size_t EntityFilterQuotedName::Scan(std::string_view text, std::size_t begin, std::string& name)
{
    name.clear();
    for (std::size_t at = begin + 1; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') return at + 1;
        // Stepping over the backslash adds the next character unseen by the quote test, so an
        // escaped quote does not end the name.
        if (c == '\\' && at + 1 < text.size() && IsEscaped(text[at + 1])) ++at;
        name += text[at];
    }
    return std::string_view::npos;
}

bool EntityFilterQuotedName::Unquote(std::string_view token, std::string& name)
{
    // The closing quote must be the token's last character: "a"b scans to 3 of 4 and is refused.
    if (token.empty() || token.front() != '"' || Scan(token, 0, name) != token.size()) {
        name.clear();
        return false;
    }
    return true;
}

} // namespace Vantel::Utility::EntityFilter
