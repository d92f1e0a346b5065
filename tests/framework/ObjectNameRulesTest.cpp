// The character rules of object names: what file names forbid, and what an object's own class forbids besides.

#include "framework/ObjectNameRules.h"

#include "platform/kivora/CDatabaseObject.h"

#include <gtest/gtest.h>

namespace {

// A class whose names may not hold a full stop.
class NoFullStopObject : public CDatabaseObject
{
public:
    bool NameContainsCharactersRestrictedByObjectType(const CString& name) const override
    {
        return name.Find('.') >= 0;
    }
};

struct CharacterCase
{
    const char* name;
    UINT flags;
};

constexpr CharacterCase kCharacterCases[] = {
    {"Gate 1", 0},
    {"Gate.1", ObjectNameRules::RestrictedByClass},
    {"Gate:1", ObjectNameRules::ForbiddenCharacter},
    {"Gate <1>.2", ObjectNameRules::ForbiddenCharacter | ObjectNameRules::RestrictedByClass},
};

TEST(ObjectNameRulesTest, CharacterFlagsNameControlCharactersAndWhatFileNamesAndTheClassForbid)
{
    for (const CharacterCase& c : kCharacterCases) {
        SCOPED_TRACE(c.name);
        NoFullStopObject object;
        object.SetDescription(c.name);
        EXPECT_EQ(c.flags, ObjectNameRules::CharacterFlags(object));
    }
    CDatabaseObject unrestricted;
    unrestricted.SetDescription("Gate.1");
    EXPECT_EQ(0u, ObjectNameRules::CharacterFlags(unrestricted));
    for (const char ch : {'/', '\\', ':', '*', '?', '"', '<', '>', '|', '\t', '\n', '\x7f'}) {
        unrestricted.SetDescription(CString("Gate ") + CString(ch));
        EXPECT_EQ(ObjectNameRules::ForbiddenCharacter, ObjectNameRules::CharacterFlags(unrestricted)) << ch;
    }
}

} // namespace
