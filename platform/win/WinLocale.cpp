/*
 * Answers locale queries from one process-wide pair of names and lets a scoped object replace that
 * pair for a while.
 */
#include "platform/win/WinLocale.h"

#include <cstring>
#include <utility>

namespace {

struct UserLocale
{
    std::string language = "English";
    std::string country = "United States";
};

UserLocale& User()
{
    static UserLocale user;
    return user;
}

} // namespace

int GetLocaleInfo(LCID locale, LCTYPE lcType, LPSTR lpLCData, int cchData)
{
    if (locale != LOCALE_USER_DEFAULT || cchData < 0) return 0;
    const std::string* text = nullptr;
    if (lcType == LOCALE_SENGLANGUAGE) text = &User().language;
    if (lcType == LOCALE_SENGCOUNTRY) text = &User().country;
    if (text == nullptr) return 0;
    // Counts the terminating null, so "English" needs 8; a buffer of 7 gets 0 and is left
    // untouched.
    const int needed = static_cast<int>(text->size()) + 1;
    if (cchData == 0) return needed;
    if (lpLCData == nullptr || cchData < needed) return 0;
    std::memcpy(lpLCData, text->c_str(), static_cast<std::size_t>(needed));
    return needed;
}

namespace Headless {

UserDefaultLocale::UserDefaultLocale(std::string language, std::string country)
    : m_previousLanguage(std::exchange(User().language, std::move(language))),
      m_previousCountry(std::exchange(User().country, std::move(country)))
{
}

// Puts back the names its own constructor found, so overlapping objects must end in reverse order
// of creation or a stale pair stays in force.
UserDefaultLocale::~UserDefaultLocale()
{
    User().language = std::move(m_previousLanguage);
    User().country = std::move(m_previousCountry);
}

} // namespace Headless
