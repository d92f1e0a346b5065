#include "platform/win/GUID.h"

#include <cstdio>
#include <random>

GUID CreateGuid()
{
    // One engine a thread: every new object draws an identity, so a shared engine's lock would be paid object by
    // object.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    const std::uint64_t high = engine();
    const std::uint64_t low = engine();
    GUID guid{};
    guid.Data1 = static_cast<DWORD>(high >> 32);
    guid.Data2 = static_cast<WORD>(high >> 16);
    // Version 4 in the high nibble of Data3, variant 10 in the top bits of Data4[0].
    guid.Data3 = static_cast<WORD>((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = static_cast<BYTE>(low >> (56 - 8 * i));
    guid.Data4[0] = static_cast<BYTE>((guid.Data4[0] & 0x3F) | 0x80);
    return guid;
}

std::string GuidToString(const GUID& guid)
{
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.Data1, guid.Data2,
                  guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                  guid.Data4[6], guid.Data4[7]);
    return text;
}
