/*
 * Creates COM objects from a process-wide table of class creators, allocates length-prefixed BSTR
 * strings and converts text between UTF-8 and wide characters. ComClassRegistration objects add
 * and remove table entries; CoCreateInstance looks a class up there, runs its creator and hands on
 * the interface asked for. The entries, the token counter and the call counter share one mutex,
 * which is held for the lookup but not while a creator runs. The BSTR functions depend on one
 * block layout, so a string allocated here must be freed with SysFreeString.
 */
#include "platform/win/WinCom.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct ClassEntry
{
    CLSID clsid;
    Headless::ComClassRegistration::Creator creator;
    // Identifies one registration, so its destructor removes its own entry even when the same
    // class is registered twice.
    int token;
};

struct ClassTable
{
    std::mutex mutex;
    std::vector<ClassEntry> entries;
    int nextToken = 1;
    int createCalls = 0;
};

ClassTable& Classes()
{
    // Built on first use, so static ComClassRegistration objects can register in any order of
    // initialisation, and the table outlives them at exit.
    static ClassTable table;
    return table;
}

// A BSTR points just past its length in bytes, and ends with a null character that the length leaves out.
using LengthPrefix = std::uint32_t;

} // namespace

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object)
{
    Headless::ComClassRegistration::Creator creator;
    {
        ClassTable& table = Classes();
        const std::lock_guard lock(table.mutex);
        // Counted before any argument is checked, so refused calls count too.
        ++table.createCalls;
        // Searched from the newest entry: of two registrations of one class with tokens 1 and 2,
        // token 2 answers until it ends.
        for (auto entry = table.entries.rbegin(); entry != table.entries.rend(); ++entry)
            if (entry->clsid == clsid) {
                creator = entry->creator;
                break;
            }
    }
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    if ((context & CLSCTX_INPROC_SERVER) == 0 || !creator) return REGDB_E_CLASSNOTREG;
    IUnknown* created = nullptr;
    // The creator runs from a copy and outside the lock, because std::mutex is not recursive and a
    // creator may itself create or register classes.
    const HRESULT made = creator(&created);
    if (FAILED(made)) return made;
    if (created == nullptr) return E_UNEXPECTED;
    const HRESULT queried = created->QueryInterface(iid, object);
    // Gives up the creator's reference. After a successful query the count goes from 2 to 1, the
    // caller's; after a failed one it goes from 1 to 0 and the object is freed.
    created->Release();
    return queried;
}

HRESULT OleRun(IUnknown* object)
{
    return object != nullptr ? S_OK : E_POINTER;
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    // With a 4-byte OLECHAR, a length of 2 takes 4 + 3 * 4 = 16 bytes; the prefix holds 8 and the
    // result points 4 bytes into the block.
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(LengthPrefix) + (length + 1) * sizeof(OLECHAR)));
    if (block == nullptr) return nullptr;
    const LengthPrefix bytes = static_cast<LengthPrefix>(length * sizeof(OLECHAR));
    std::memcpy(block, &bytes, sizeof bytes);
    auto* characters = reinterpret_cast<BSTR>(block + sizeof(LengthPrefix));
    if (text != nullptr)
        std::memcpy(characters, text, length * sizeof(OLECHAR));
    else
        std::memset(characters, 0, length * sizeof(OLECHAR));
    characters[length] = L'\0';
    return characters;
}

BSTR SysAllocString(LPCOLESTR text)
{
    return text != nullptr ? SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text))) : nullptr;
}

void SysFreeString(BSTR text)
{
    if (text != nullptr) std::free(reinterpret_cast<unsigned char*>(text) - sizeof(LengthPrefix));
}

UINT SysStringLen(BSTR text)
{
    if (text == nullptr) return 0;
    LengthPrefix bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - sizeof(LengthPrefix), sizeof bytes);
    return static_cast<UINT>(bytes / sizeof(OLECHAR));
}

namespace Headless {

std::wstring WideFromUtf8(std::string_view text)
{
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        std::uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text is invalid; the test for -1 must come first,
        // before the cast to an unsigned type.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            wide.push_back(static_cast<wchar_t>(0xFFFD));
            // Only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        wide.push_back(static_cast<wchar_t>(code));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return wide;
}

std::string Utf8FromWide(std::wstring_view text)
{
    std::string utf8;
    for (const wchar_t character : text) {
        // The unsigned cast turns a negative wchar_t into a large value, which the next line
        // replaces as well.
        auto code = static_cast<std::uint32_t>(character);
        if (code > 0x10FFFF) code = 0xFFFD;
        if (code < 0x80) {
            utf8.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return utf8;
}

ComClassRegistration::ComClassRegistration(REFCLSID clsid, Creator creator)
{
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    m_token = table.nextToken++;
    table.entries.push_back(ClassEntry{clsid, std::move(creator), m_token});
}

ComClassRegistration::~ComClassRegistration()
{
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    std::erase_if(table.entries, [this](const ClassEntry& entry) { return entry.token == m_token; });
}

bool IsComClassRegistered(REFCLSID clsid)
{
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    for (const ClassEntry& entry : table.entries)
        if (entry.clsid == clsid) return true;
    return false;
}

int CoCreateInstanceCalls()
{
    ClassTable& table = Classes();
    const std::lock_guard lock(table.mutex);
    return table.createCalls;
}

} // namespace Headless
