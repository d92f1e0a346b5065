#pragma once
// One value of an object's field list as the host prints it: exact (numbers in their shortest form that reads back
// to the same value), locale-free, and texts quoted so leading and trailing spaces show.

#include "platform/pellix/ObjectFieldList.h"

#include <string>

namespace KivoraHost {

class ValueText
{
public:
    static std::string Of(const ObjectValue& value);
    // "North Exit" in double quotes, a quote or backslash in it escaped as the command line reads names back, and a
    // control character as \xHH, so the text is always one line.
    static std::string Quoted(const CString& text);
};

} // namespace KivoraHost
