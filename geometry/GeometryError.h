#pragma once
// Every precondition this module checks is reported with the library's exception and the same two codes.

#include "framework/StandardException.h"

#include <string>
#include <utility>

namespace Geo::detail {

inline Vantel::Exception::StandardException GeometryError(std::string function, std::string message)
{
    return Vantel::Exception::StandardException(std::move(function), std::move(message), 0, true);
}

} // namespace Geo::detail
