/*
 * Turns failed HRESULTs into exceptions whose message is composed once, on construction.
 */
#include "platform/win/_com_error.h"

#include <cstdio>

namespace {

std::string MessageOf(HRESULT hr)
{
    switch (hr) {
    case E_POINTER:
        return "Invalid pointer";
    case E_NOINTERFACE:
        return "No such interface supported";
    case E_INVALIDARG:
        return "The parameter is incorrect.";
    case E_NOTIMPL:
        return "Not implemented";
    case E_OUTOFMEMORY:
        return "Ran out of memory";
    case REGDB_E_CLASSNOTREG:
        return "Class not registered";
    case CLASS_E_NOAGGREGATION:
        return "Class does not support aggregation";
    default:
        break;
    }
    char text[40];
    // The text takes 24 characters and a terminator, so it fits the buffer. The cast is there
    // because HRESULT is signed and %X expects an unsigned value.
    std::snprintf(text, sizeof text, "Unknown error 0x%08X", static_cast<unsigned>(hr));
    return text;
}

} // namespace

_com_error::_com_error(HRESULT hr) : m_hr(hr), m_message(MessageOf(hr)) {}

void _com_issue_error(HRESULT hr)
{
    throw _com_error(hr);
}

HRESULT ComCheck(HRESULT hr)
{
    // Success codes other than S_OK, such as S_FALSE, pass through unchanged.
    if (FAILED(hr)) _com_issue_error(hr);
    return hr;
}
