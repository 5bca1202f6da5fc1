// The bytes of a 32-bit word as an analysis file stores it, least significant first,
// for tests that spell out the bytes a save must write.
#pragma once

#include <cstdint>
#include <string>

namespace tessivar::testing {

inline std::string LittleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

}  // namespace tessivar::testing
