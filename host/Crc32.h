#pragma once
// The CRC-32 that zlib computes (the polynomial of gzip and PNG), for the checksum that ends a project file. Where the
// processor multiplies without carries, the bytes are folded 64 at a time, several times faster than zlib's tables;
// elsewhere, and for the last few bytes, zlib computes it.

#include <cstddef>
#include <cstdint>

namespace KivoraHost {

class Crc32
{
public:
    static std::uint32_t Of(const unsigned char* data, std::size_t size);
};

} // namespace KivoraHost
