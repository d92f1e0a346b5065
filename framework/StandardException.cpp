/*
 * Carries a function name, a message and two codes, and composes the readable text only when
 * asked. A change made through a setter therefore shows in the next what() or BuildText().
 */
#include "framework/StandardException.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Vantel::Exception {

namespace {

// The four-iterator comparison also checks length: "Unknown" and "UNKNOWN" match, "unknown2" does
// not.
bool IsUnknownFunction(const std::string& name)
{
    static const std::string unknown = "unknown";
    return std::equal(name.begin(), name.end(), unknown.begin(), unknown.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

StandardException::StandardException(std::string function, std::string message, int kind, bool flag)
    : m_function(std::move(function)), m_message(std::move(message)), m_kind(kind), m_flag(flag)
{
}

StandardException::~StandardException() = default;

// The pointer refers to text inside this object and lasts until the text is rebuilt or the object
// is destroyed.
const char* StandardException::what() const noexcept
{
    try {
        return BuildText().c_str();
    } catch (...) {
        // Composing the text can run out of memory, and an exception leaving a noexcept function
        // would end the program; the stored message needs no allocation.
        return m_message.c_str();
    }
}

void StandardException::SetKind(int kind)
{
    m_kind = kind;
}
int StandardException::GetKind() const
{
    return m_kind;
}
bool StandardException::IsKindOne() const
{
    return m_kind == 1;
}
void StandardException::SetFunction(const std::string& function)
{
    m_function = function;
}
const std::string& StandardException::GetFunction() const
{
    return m_function;
}
void StandardException::SetMessage(const std::string& message)
{
    m_message = message;
}
const std::string& StandardException::GetMessage() const
{
    return m_message;
}
bool StandardException::GetFlag() const
{
    return m_flag;
}
void StandardException::SetFlag(bool flag)
{
    m_flag = flag;
}

const std::string& StandardException::BuildText() const
{
    // Without a usable function name the text is the bare message, with no "Exception in" prefix.
    if (m_function.empty() || IsUnknownFunction(m_function))
        m_text = m_message;
    else
        // Line feed before carriage return: the order callers have always seen.
        m_text = "Exception in " + m_function + "\n\rMessage: " + m_message;
    return m_text;
}

} // namespace Vantel::Exception
