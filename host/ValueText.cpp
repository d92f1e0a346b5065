/*
 * Turns one field value into a single line of text. ValueText::Of dispatches on the type held in
 * the variant to a helper for numbers, histograms, references or compounds; a compound calls Of
 * again for each part, so nested values print by the same rules. Quoted and InMessage share
 * Escaped, which differs between them in the quote used and the length shown.
 */
#include "host/ValueText.h"

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace KivoraHost {

namespace {

template <class T> std::string NumberText(T value)
{
    // Room for the longest shortest form of a double, sign and exponent included.
    char text[32];
    // to_chars adds no terminating null, so the string is built from the end pointer it returns.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <class F, class S, class R> std::string NumberText(const geometrix::fixed_point<F, S, R>& value)
{
    int decimals = 0;
    // Counts the factors of ten in the scale: 100 goes to 10 and then 1, giving two decimals,
    // while a scale of 1 gives none.
    for (auto scale = geometrix::fixed_point<F, S, R>::scale; scale > 1; scale /= 10)
        ++decimals;
    return value.to_string(decimals);
}

// "35 bins 0.00..3.50: [0.00] 0.00 ... 0.00 [0.00]", the underflow and overflow bins in brackets.
template <class T> std::string HistogramText(const Vantel::Math::Histogram1D<T>& histogram)
{
    const auto& counts = histogram.GetCounts();
    if (counts.empty()) return "empty";
    std::string text = std::to_string(histogram.GetNbins()) + " bins " + NumberText(histogram.GetAxis().GetMin()) +
                       ".." + NumberText(histogram.GetAxis().GetMax()) + ":";
    for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        const bool outside = bin == 0 || bin + 1 == counts.size();
        text += outside ? " [" + NumberText(counts[bin]) + "]" : " " + NumberText(counts[bin]);
    }
    return text;
}

std::string ReferenceText(const ObjectReference& reference, const CProjectDatabase& project)
{
    if (reference.IsEmpty()) return "none";
    const CDatabaseObject* target = project.FindDatabaseObject(&reference.GetTargetClass(), reference.GetIdentity());
    return target != nullptr ? ValueText::Quoted(target->GetDescription()) : "(not in the project)";
}

// "{Method 1, Link "North Exit", Percentage 60}": the parts held now, each named, in braces.
std::string CompoundText(CompoundValue& value, const CProjectDatabase& project)
{
    ObjectFieldList parts;
    value.AddParts(parts);
    std::string text = "{";
    // A length above 1 means a part already follows the opening brace, so the comma goes between
    // parts and an empty compound prints as {}.
    for (const ObjectField& part : parts)
        text += (text.size() > 1 ? ", " : "") + std::string(part.name) + ' ' + ValueText::Of(part.value, project);
    return text + '}';
}

} // namespace

std::string ValueText::Of(const ObjectValue& value, const CProjectDatabase& project)
{
    // The bool branch must come before the number fallback, because to_chars rejects bool.
    // Histograms are recognised by having GetCounts, whatever their count type; a new type that
    // matches no branch ends in NumberText.
    return std::visit(
        [&](auto* field) -> std::string {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>)
                return *field ? "true" : "false";
            else if constexpr (std::is_same_v<T, CString>)
                return Quoted(*field);
            else if constexpr (std::is_same_v<T, ObjectReference>)
                return ReferenceText(*field, project);
            else if constexpr (std::is_same_v<T, CompoundValue>)
                return CompoundText(*field, project);
            else if constexpr (requires { field->GetCounts(); })
                return HistogramText(*field);
            else
                return NumberText(*field);
        },
        value);
}

namespace {

std::string Escaped(const std::string& text, char quote, std::size_t shownLength)
{
    std::string quoted(1, quote);
    // The limit counts characters of the source, not of the result: 64 newlines are within a limit
    // of 64 yet print as 256 characters between the quotes.
    const std::size_t shown = std::min(text.size(), shownLength);
    for (std::size_t i = 0; i < shown; ++i) {
        const char ch = text[i];
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; as unsigned they are copied unchanged, which keeps UTF-8 text whole.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char Hex[] = "0123456789abcdef";
            // The two halves of the byte index the digits: a newline, 0x0A, becomes \x0a.
            quoted += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
            continue;
        }
        if (ch == quote || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    quoted += quote;
    // The dots stand outside the closing quote, so a cut text differs from one that itself ends in
    // dots.
    if (shown < text.size()) quoted += "...";
    return quoted;
}

} // namespace

std::string ValueText::Quoted(const CString& text)
{
    // Passing the length keeps a null character inside the text, which then prints as \x00 instead
    // of ending it.
    return Escaped(std::string(text.GetString(), static_cast<std::size_t>(text.GetLength())), '"', std::string::npos);
}

std::string ValueText::InMessage(const std::string& text, char quote, std::size_t shownLength)
{
    return Escaped(text, quote, shownLength);
}

} // namespace KivoraHost
