#pragma once
// A control's description, one item a line, as the BSTR IHostedView::Describe answers.

#include "platform/win/WinCom.h"

#include <string>
#include <vector>

namespace detail {

inline HRESULT DescribeLines(const std::vector<std::string>& lines, BSTR* text)
{
    if (text == nullptr) return E_POINTER;
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    const std::wstring wide = Headless::WideFromUtf8(joined);
    *text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return S_OK;
}

} // namespace detail
