#pragma once
// The small COM runtime the hosted controls are reached through: HRESULTs, IUnknown, creation of a registered class
// (CoCreateInstance, OleRun), VARIANT_BOOL and BSTR strings. Classes live in a process-wide table that the control
// stand-ins fill (Headless::ComClassRegistration); a class nobody registered cannot be created, as on a machine
// where it is not installed.

#include "platform/win/GUID.h"

#include <functional>
#include <string>
#include <string_view>

// The class-registration results; the general HRESULTs are in WinTypes.h.
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

using VARIANT_BOOL = SHORT;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// Every interface names its identifier as Iid, so smart pointers and QueryInterface helpers find it.
struct IUnknown
{
    static constexpr IID Iid = GuidFromString("00000000-0000-0000-C000-000000000046");

    // E_POINTER for a null result, E_NOINTERFACE (and *object null) for an interface the object lacks.
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    // Both answer the new count; Release frees the object at 0.
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
constexpr IID IID_IUnknown = IUnknown::Iid;

// Only in-process classes exist: a context without CLSCTX_INPROC_SERVER finds none (REGDB_E_CLASSNOTREG), as does
// an unregistered class; an outer object gives CLASS_E_NOAGGREGATION. *object is null on every failure.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);
// Puts a created object into its running state; the stand-ins run once created, so only a null object fails.
HRESULT OleRun(IUnknown* object);

// Wide strings with their length in front, as COM passes text. Here a character is a wchar_t.
using OLECHAR = wchar_t;
using BSTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
// nullptr for a null text.
BSTR SysAllocString(LPCOLESTR text);
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
void SysFreeString(BSTR text);
// 0 for a null BSTR.
UINT SysStringLen(BSTR text);

namespace Headless {

// The conversions between the library's UTF-8 text and COM's wide text; invalid UTF-8 bytes become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// Makes the class creatable for the object's lifetime. The creator answers a new object holding one reference (or
// a failure). A later registration of the same class hides an earlier one until it ends.
class ComClassRegistration
{
public:
    using Creator = std::function<HRESULT(IUnknown** object)>;

    ComClassRegistration(REFCLSID clsid, Creator creator);
    ~ComClassRegistration();
    ComClassRegistration(const ComClassRegistration&) = delete;
    ComClassRegistration& operator=(const ComClassRegistration&) = delete;

private:
    int m_token;
};

bool IsComClassRegistered(REFCLSID clsid);
// How often CoCreateInstance was called since the process started, for tests that must see it was not.
int CoCreateInstanceCalls();

} // namespace Headless
