#pragma once
// A mistake in what the user asked for, or a file the host refuses: one line the host prints as it is. Whatever
// raised it has changed nothing.

#include <stdexcept>
#include <string>

namespace KivoraHost {

class HostError : public std::runtime_error
{
public:
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace KivoraHost
