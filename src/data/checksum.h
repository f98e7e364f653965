#pragma once

// The checksum of saved days and data files.

#include <cstdint>
#include <string_view>

namespace tarrow {

// CRC-32 (the polynomial of zip and PNG). Any change of up to 32 bits in a
// row is always caught, so a flipped byte never goes unnoticed. `crc` is
// the running value of the text before, for a text checked in pieces.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace tarrow
