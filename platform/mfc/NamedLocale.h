#pragma once
// A locale of the C++ library by the name Windows gives it: "English_United Kingdom", the English names of the
// language and the country. The C library knows its locales by other names ("en_GB.UTF-8"), so the name is mapped to
// an installed locale of the same language and country.

#include <locale>
#include <string>

// std::runtime_error for a name that maps to no installed locale; callers fall back to the global locale.
std::locale NamedLocale(const std::string& name);
