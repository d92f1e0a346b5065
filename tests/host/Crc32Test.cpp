// The project checksum is zlib's CRC-32 whatever way it is computed: the folding path and the table path must agree
// on every length and start, or files written by one would be refused by the other.

#include "host/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint32_t ZlibCrc(const unsigned char* data, std::size_t size)
{
    return static_cast<std::uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), data, static_cast<uInt>(size)));
}

TEST(Crc32Test, CheckValueOfTheStandardText)
{
    const std::string text = "123456789";
    EXPECT_EQ(KivoraHost::Crc32::Of(reinterpret_cast<const unsigned char*>(text.data()), text.size()), 0xCBF43926u);
    EXPECT_EQ(KivoraHost::Crc32::Of(nullptr, 0), 0u);
}

// Lengths around the 16- and 64-byte steps of the folding, and starts off every alignment.
TEST(Crc32Test, AgreesWithZlibOnEveryLengthAndStart)
{
    std::mt19937 engine(55);
    std::vector<unsigned char> bytes(70000);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(engine());
    const std::size_t lengths[] = {1,   15,  16,  17,  63,  64,  65,   79,   80,   127,
                                   128, 129, 191, 192, 255, 256, 1000, 4099, 65536};
    for (const std::size_t length : lengths)
        for (std::size_t start = 0; start < 16; ++start)
            ASSERT_EQ(KivoraHost::Crc32::Of(bytes.data() + start, length), ZlibCrc(bytes.data() + start, length))
                << "length " << length << ", start " << start;
    // All ones and all zeros are where a wrong inversion of the register shows.
    for (const unsigned char fill : {0x00, 0xFF}) {
        const std::vector<unsigned char> same(300, fill);
        EXPECT_EQ(KivoraHost::Crc32::Of(same.data(), same.size()), ZlibCrc(same.data(), same.size()));
    }
}

} // namespace
