#pragma once
// The positions of the calls a control's caller makes by slot, oldest first, read back as "68,16,74".

#include "platform/win/WinCom.h"

#include <string>

namespace detail {

class SlotLog
{
public:
    template <class Slot> void Record(Slot slot)
    {
        if (!m_text.empty()) m_text += ",";
        m_text += std::to_string(static_cast<LONG>(slot));
    }
    HRESULT Read(BSTR* slots) const
    {
        if (slots == nullptr) return E_POINTER;
        const std::wstring wide = Headless::WideFromUtf8(m_text);
        *slots = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return S_OK;
    }

private:
    std::string m_text;
};

} // namespace detail
