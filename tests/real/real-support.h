// Shared helpers of the real arithmetic tests: stand-ins for the option and
// target state and for the diagnostics, and host double conversions.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "real/real.h"

extern int extra_warnings;
extern int target_flags;

// Every warning issued since the last clear_warnings().
extern std::vector<std::string> warnings;
void clear_warnings();

inline void set_big_endian(bool big) {
  if (big)
    target_flags |= 0x10000;
  else
    target_flags &= ~0x10000;
}

inline real_value rv(double d) {
  real_value r;
  std::memcpy(&r, &d, sizeof r);
  return r;
}

inline double dbl(real_value r) {
  double d;
  std::memcpy(&d, &r, sizeof d);
  return d;
}

inline uint64_t bits(real_value r) {
  uint64_t b;
  std::memcpy(&b, &r, sizeof b);
  return b;
}

inline real_value from_bits(uint64_t b) {
  real_value r;
  std::memcpy(&r, &b, sizeof r);
  return r;
}

// The etype of a host double (exact), and back (rounded to double).
void to_e(double d, uint16_t *e);
double from_e(const uint16_t *e);

// An etype from its six words, least significant first.
struct ewords {
  uint16_t w[6];
};
