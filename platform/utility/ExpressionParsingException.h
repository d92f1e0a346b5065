#pragma once
// A filter script that does not compile: what is wrong, and where in the script.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Vantel::Exception {

class ExpressionParsingException : public std::runtime_error
{
public:
    // position is an index into the script, from 0 up to and including its length (the error is at the end);
    // locationSearched is false when the script was refused without being read, and position is then 0.
    ExpressionParsingException(const std::string& message, std::size_t position, bool locationSearched = true)
        : std::runtime_error(message), m_position(position), m_locationSearched(locationSearched)
    {
    }

    std::size_t GetErrorPosition() const { return m_position; }
    bool IsLocationSearchPossible() const { return m_locationSearched; }

private:
    std::size_t m_position;
    bool m_locationSearched;
};

} // namespace Vantel::Exception
