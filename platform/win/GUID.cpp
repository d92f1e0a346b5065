#include "platform/win/GUID.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// xoshiro256**, one a thread: every new object draws an identity, so a shared engine's lock would be paid object by
// object, and plain numbers need no construction guard, so a draw costs one thread-local lookup.
struct IdentityEngine
{
    std::uint64_t state[4];
    bool seeded;
};

thread_local IdentityEngine t_engine{};

std::uint64_t RotateLeft(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

void Seed(IdentityEngine& engine)
{
    std::random_device device;
    for (std::uint64_t& word : engine.state)
        word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // An all-zero state would only ever give zeros.
    if ((engine.state[0] | engine.state[1] | engine.state[2] | engine.state[3]) == 0) engine.state[0] = 1;
    engine.seeded = true;
}

std::uint64_t Draw(IdentityEngine& engine)
{
    std::uint64_t* s = engine.state;
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

} // namespace

GUID CreateGuid()
{
    IdentityEngine& engine = t_engine;
    if (!engine.seeded) Seed(engine);
    const std::uint64_t high = Draw(engine);
    const std::uint64_t low = Draw(engine);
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
