#pragma once
// The rules that name objects in the data-clones editor: the numbered names of new objects and copies, and the
// characters a name may not hold. The editor gathers the names and objects; these rules only compare texts.

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

#include <vector>

class CGenericObject;

class ObjectNameRules
{
public:
    // The name-check flags, as hosts receive them in ReportInvalidName.
    static constexpr UINT EmptyName = 0x1;
    static constexpr UINT DuplicateName = 0x2;
    static constexpr UINT HiddenDuplicateName = 0x4;
    static constexpr UINT ForbiddenCharacter = 0x8;
    static constexpr UINT RestrictedByClass = 0x10;

    // The base (less a trailing "#" and three characters, or up to nine digits) followed by " #" and three digits one
    // above the highest number that a name of the base followed by " #" carries. Bases compare ignoring case, as
    // duplicates do, so the result never clashes with a name in another case. Numbers of more than nine digits are left
    // out: no name reaches them by numbering, and the sum stays within an int.
    static CString GenerateName(const CString& base, const std::vector<CString>& names);
    // ForbiddenCharacter for a control character or one file names forbid, RestrictedByClass for one the object's class
    // forbids.
    static UINT CharacterFlags(const CGenericObject& object);
    static bool SameName(const CString& left, const CString& right);
};
