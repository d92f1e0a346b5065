/*
 * Keeps one process-wide set of application id and class key pairs that are withheld; a pair not
 * in the set is allowed. Withholding or allowing the same pair twice therefore changes nothing
 * more.
 */
#include "platform/simulator/CApplicationPermissions.h"

#include <set>
#include <string>
#include <utility>

namespace {

std::set<std::pair<int, std::string>>& Withheld()
{
    static std::set<std::pair<int, std::string>> withheld;
    return withheld;
}

} // namespace

bool CApplicationPermissions::ApplicationAllowsObjectType(int applicationId, const CString& classKey)
{
    return Withheld().count({applicationId, std::string(classKey)}) == 0;
}

void CApplicationPermissions::SetObjectTypeAllowed(int applicationId, const CString& classKey, bool allowed)
{
    // Allowing a type removes its entry, so the set holds refusals alone.
    if (allowed)
        Withheld().erase({applicationId, std::string(classKey)});
    else
        Withheld().insert({applicationId, std::string(classKey)});
}

void CApplicationPermissions::AllowEveryObjectType()
{
    Withheld().clear();
}
