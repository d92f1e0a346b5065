#pragma once
// One value of an object's field list as the host prints it: exact (numbers in their shortest form that reads back
// to the same value, decimal fixed point with all its decimals), locale-free, texts quoted so leading and trailing
// spaces show, and references by their target's name.

#include "platform/pellix/ObjectFieldList.h"

#include <string>

class CProjectDatabase;

namespace KivoraHost {

class ValueText
{
public:
    // A reference shows its target as the project holds it now, looked up by identity (so a copy taken before the
    // target left the project never reaches for it): the quoted name, none, or "(not in the project)".
    static std::string Of(const ObjectValue& value, const CProjectDatabase& project);
    // "North Exit" in double quotes, a quote or backslash in it escaped as the command line reads names back, and a
    // control character as \xHH, so the text is always one line.
    static std::string Quoted(const CString& text);
    // What a message quotes of the user's input: in the given quotes, escaped as Quoted does, and cut after
    // MessageQuoteLength characters with "...", so a message stays one short line whatever was typed.
    static constexpr std::size_t MessageQuoteLength = 64;
    static std::string InMessage(const std::string& text, char quote = '\'',
                                 std::size_t shownLength = MessageQuoteLength);
};

} // namespace KivoraHost
