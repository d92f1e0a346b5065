/*
 * Builds numbered names and tests the characters of a name. GenerateName first strips a number
 * mark from the base, then scans the given names for the highest number on the same stem and adds
 * one. With base "Pump #007" and names "pump #009" and "Pump2 #050", the stem is "Pump", the
 * highest number 9 and the result "Pump #010".
 */
#include "framework/ObjectNameRules.h"

#include "platform/pellix/CGenericObject.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* FileNameForbidden = "/\\:*?\"<>|";
constexpr int NumberMarkLength = 3;
constexpr int MaxNumberDigits = 9;

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

// The number a rest such as " #012" carries: spaces and '#' stripped from both ends, then the leading digits.
int NumberOf(CString rest)
{
    rest.Trim(" #");
    int value = 0;
    for (int index = 0; index < rest.GetLength(); ++index) {
        const auto ch = static_cast<unsigned char>(rest[index]);
        if (!std::isdigit(ch)) break;
        // Reached only at a tenth digit, leading zeros counted; the 0 keeps such a name from
        // raising the highest number. Nine digits give at most 999999999, which fits an int even
        // after adding one.
        if (index == MaxNumberDigits) return 0;
        value = value * 10 + (ch - '0');
    }
    return value;
}

} // namespace

CString ObjectNameRules::GenerateName(const CString& base, const std::vector<CString>& names)
{
    CString stem = base;
    const int mark = stem.ReverseFind('#');
    const CString marked = mark >= 0 ? stem.Mid(mark + 1) : CString();
    // Past 999 the generator's own numbers grow longer than three digits; they are number marks all the same.
    const bool ownNumber = marked.GetLength() > NumberMarkLength && marked.GetLength() <= MaxNumberDigits &&
                           marked.SpanIncluding("0123456789") == marked;
    // Three characters of any kind count as a mark, so "Pump #abc" is cut to "Pump", while "Pump
    // #12" stays whole and leads to "Pump #12 #001".
    if (mark >= 0 && (marked.GetLength() == NumberMarkLength || ownNumber)) {
        stem = stem.Left(mark);
        stem.TrimRight();
    }
    int highest = 0;
    for (const CString& name : names) {
        if (!StartsWithNoCase(name, stem)) continue;
        const CString rest = name.Mid(stem.GetLength());
        // Demanding " #" right after the stem keeps out longer names that merely begin with it,
        // such as "Pump2 #050" for "Pump".
        if (rest.Left(2) == " #") highest = std::max(highest, NumberOf(rest));
    }
    CString generated;
    generated.Format("%s #%03d", stem.GetString(), highest + 1);
    return generated;
}

UINT ObjectNameRules::CharacterFlags(const CGenericObject& object)
{
    const CString name = object.GetDescription();
    UINT flags = 0;
    // The cast matters because iscntrl is undefined for negative values, which a plain char above
    // 127 can have.
    const bool control = std::any_of(name.GetString(), name.GetString() + name.GetLength(),
                                     [](char ch) { return std::iscntrl(static_cast<unsigned char>(ch)) != 0; });
    if (control || name.FindOneOf(FileNameForbidden) >= 0) flags |= ForbiddenCharacter;
    if (object.NameContainsCharactersRestrictedByObjectType(name)) flags |= RestrictedByClass;
    return flags;
}

bool ObjectNameRules::SameName(const CString& left, const CString& right)
{
    return left.CompareNoCase(right) == 0;
}
