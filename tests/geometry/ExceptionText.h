#pragma once
// The text of the library exception a call raises, so that tests can compare the exact message.

#include "framework/StandardException.h"

#include <string>

namespace GeoTest {

template <class Call> std::string ExceptionText(Call&& call)
{
    try {
        call();
    } catch (const Vantel::Exception::StandardException& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace GeoTest
