/*
 * Gives each object its own BSTR: copying allocates a new one, while Attach, Detach and GetAddress
 * move ownership in or out.
 */
#include "platform/win/_bstr_t.h"

#include <utility>

_bstr_t::_bstr_t(const char* text)
{
    if (text == nullptr) return;
    const std::wstring wide = Headless::WideFromUtf8(text);
    m_text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

_bstr_t::_bstr_t(const wchar_t* text) : m_text(SysAllocString(text)) {}

// Copying by length keeps null characters inside the text, where SysAllocString would stop.
_bstr_t::_bstr_t(const _bstr_t& other)
    : m_text(other.m_text != nullptr ? SysAllocStringLen(other.m_text, other.length()) : nullptr)
{
}

_bstr_t& _bstr_t::operator=(const _bstr_t& other)
{
    if (this != &other) {
        // The copy is complete before the swap, and its destructor frees the old text.
        _bstr_t copy(other);
        std::swap(m_text, copy.m_text);
    }
    return *this;
}

_bstr_t::~_bstr_t()
{
    SysFreeString(m_text);
}

BSTR* _bstr_t::GetAddress()
{
    SysFreeString(std::exchange(m_text, nullptr));
    return &m_text;
}

void _bstr_t::Attach(BSTR text)
{
    SysFreeString(std::exchange(m_text, text));
}

BSTR _bstr_t::Detach()
{
    return std::exchange(m_text, nullptr);
}

std::string _bstr_t::Utf8() const
{
    return Headless::Utf8FromWide(std::wstring_view(*this, length()));
}
