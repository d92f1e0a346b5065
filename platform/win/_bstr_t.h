#pragma once
// An owned BSTR that reads as the library's UTF-8 text too, for strings that cross COM interfaces.

#include "platform/win/WinCom.h"

#include <string>

class _bstr_t
{
public:
    _bstr_t() = default;
    _bstr_t(const char* text);
    _bstr_t(const wchar_t* text);
    _bstr_t(const _bstr_t& other);
    _bstr_t& operator=(const _bstr_t& other);
    ~_bstr_t();

    // Frees what it held and hands out its slot, for out arguments.
    BSTR* GetAddress();
    BSTR GetBSTR() const { return m_text; }
    // Takes over a BSTR.
    void Attach(BSTR text);
    BSTR Detach();
    // Characters, not bytes.
    UINT length() const { return SysStringLen(m_text); }
    operator const wchar_t*() const { return m_text != nullptr ? m_text : L""; }
    // The text as UTF-8.
    std::string Utf8() const;

private:
    BSTR m_text = nullptr;
};
