#pragma once
// The template library's exception: a failure code, thrown by value (unlike the CException family).

#include "platform/win/WinTypes.h"

namespace ATL {

class CAtlException
{
public:
    explicit CAtlException(HRESULT hr = E_FAIL) : m_hr(hr) {}
    operator HRESULT() const { return m_hr; }

    HRESULT m_hr;
};

[[noreturn]] inline void AtlThrow(HRESULT hr)
{
    throw CAtlException(hr);
}

} // namespace ATL

using ATL::AtlThrow;
using ATL::CAtlException;
