// Byte strings of expected bytecode: opcodes with their little-endian word
// literals, concatenation, and words read back out of a segment.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bytecode/bc-emit.h"

namespace bc_test {

using bytes = std::vector<unsigned>;

// An opcode and the little-endian bytes of word literals.
inline bytes op(int opcode, std::initializer_list<int32_t> words = {}) {
  bytes out{static_cast<unsigned>(opcode)};
  for (int32_t w : words)
    for (int i = 0; i < 4; i++)
      out.push_back((static_cast<uint32_t>(w) >> (8 * i)) & 0xff);
  return out;
}

inline bytes seq(std::initializer_list<bytes> parts) {
  bytes out;
  for (const bytes &p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline int32_t word_at(const bc_segment *seg, int offset) {
  const unsigned char *p = seg->data + offset;
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

} // namespace bc_test
