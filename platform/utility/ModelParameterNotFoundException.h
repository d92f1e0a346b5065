#pragma once
// A navigation-model parameter asked for by name that the parameter set does not hold.

#include <exception>
#include <string>

namespace Vantel::Utility {

class ModelParameterNotFoundException : public std::exception
{
public:
    explicit ModelParameterNotFoundException(const std::string& name)
        : m_message("Model Parameter '" + name + "' not found.")
    {
    }

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace Vantel::Utility
