#pragma once
// The user's locale as Windows names it: the English names of its language and country, which callers turn into a
// locale of the C++ library. The headless user is English (United States) unless Headless::UserDefaultLocale says
// otherwise, so nothing depends on the machine's own settings.

#include "platform/win/WinTypes.h"

#include <string>

using LCID = DWORD;
using LCTYPE = DWORD;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001;
constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;

// The text of the item, with its terminating null, into lpLCData; answers the characters written (null included),
// or with cchData 0 the characters needed. 0 for another locale or item, or a buffer too small.
int GetLocaleInfo(LCID locale, LCTYPE lcType, LPSTR lpLCData, int cchData);

namespace Headless {

// Gives the user another locale for the object's life.
class UserDefaultLocale
{
public:
    UserDefaultLocale(std::string language, std::string country);
    ~UserDefaultLocale();
    UserDefaultLocale(const UserDefaultLocale&) = delete;
    UserDefaultLocale& operator=(const UserDefaultLocale&) = delete;

private:
    std::string m_previousLanguage;
    std::string m_previousCountry;
};

} // namespace Headless
