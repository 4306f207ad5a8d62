// Types shared by every subsystem: the host wide integer and the handles of
// the two intermediate representations.
#pragma once

#include <cstdint>

// Compile-time integers are computed in 32-bit words whatever the host: a
// double-word value is two of these.
using host_wide_int = int32_t;
using unsigned_host_wide_int = uint32_t;
constexpr int host_bits_per_wide_int = 32;

// Wrapping arithmetic on host wide integers.  Signed overflow is undefined in
// C++, so every wrapping operation goes through the unsigned twin.
constexpr host_wide_int hwi_add(host_wide_int a, host_wide_int b) {
  return static_cast<host_wide_int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr host_wide_int hwi_sub(host_wide_int a, host_wide_int b) {
  return static_cast<host_wide_int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr host_wide_int hwi_mul(host_wide_int a, host_wide_int b) {
  return static_cast<host_wide_int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr host_wide_int hwi_neg(host_wide_int a) {
  return static_cast<host_wide_int>(0u - static_cast<uint32_t>(a));
}

// Tree nodes (src/tree) and rtx objects (src/rtl) are reached through these
// handles everywhere else.
struct tree_node;
using tree = tree_node *;
struct rtx_def;
using rtx = rtx_def *;
struct rtvec_def;
using rtvec = rtvec_def *;
