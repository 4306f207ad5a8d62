// Shared helpers of the simplifier, cost and alias tests: RTL start-up, short
// constructors and a compact printer used to compare results.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "real/real.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/storage.h"

namespace rtl_algebra_test {

// Once per test binary: storage, the rtx tables and the shared objects.
inline void start_rtl() {
  static bool started = false;
  if (started)
    return;
  started = true;
  init_obstacks();
  init_rtl();
  init_emit_once(0);
}

// A fresh function: insn chain and pseudo registers from 72.
inline void start_function() {
  start_rtl();
  init_emit();
}

inline rtx ci(host_wide_int v) {
  return gen_const_int(v);
}
inline rtx reg(int regno, machine_mode mode = SImode) {
  return gen_rtx(REG, mode, regno);
}
// A symbol_ref; equal names share one name pointer, as the assembler names
// of declarations do.
inline rtx sym(const char *name) {
  static std::map<std::string, std::string> names;
  const char *text = names.emplace(name, name).first->second.c_str();
  rtx x = rtx_alloc(SYMBOL_REF);
  put_mode(x, SImode);
  symbol_ref_name(x) = text;
  return x;
}
inline rtx bin(rtx_code code, machine_mode mode, rtx a, rtx b) {
  return gen_rtx(code, mode, a, b);
}
inline rtx un(rtx_code code, machine_mode mode, rtx a) {
  return gen_rtx(code, mode, a);
}
inline rtx mem(machine_mode mode, rtx address) {
  return gen_rtx(MEM, mode, address);
}

// A VOIDmode double-word integer constant, built directly.
inline rtx cdouble(host_wide_int low, host_wide_int high) {
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, VOIDmode);
  const_double_memory(r) = const0_rtx;
  const_double_chain_next(r) = nullptr;
  const_double_low(r) = low;
  const_double_high(r) = high;
  return r;
}

// A floating constant of mode, read from decimal text.
inline rtx cfloat(const char *text, machine_mode mode = DFmode) {
  rtx r = rtx_alloc(CONST_DOUBLE);
  put_mode(r, mode);
  const_double_memory(r) = const0_rtx;
  const_double_chain_next(r) = nullptr;
  set_const_double_real_value(r, ereal_atof(text, mode));
  return r;
}

// The text of an rtx: (code:MODE operands...), a const_int as its value, a
// floating constant with its host double value, null as "null".
inline std::string show(rtx x) {
  if (x == nullptr)
    return "null";
  rtx_code code = get_code(x);
  std::string mode = get_mode(x) == VOIDmode ? "" : std::string(":") + mode_name[get_mode(x)];
  switch (code) {
  case CONST_INT:
    return std::to_string(intval(x));
  case CONST_DOUBLE:
    if (get_mode(x) == VOIDmode)
      return "(const_double " + std::to_string(const_double_low(x)) + " " +
             std::to_string(const_double_high(x)) + ")";
    else {
      real_value r = const_double_real_value(x);
      double d;
      std::memcpy(&d, &r, sizeof d);
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.17g", d);
      return "(const_double" + mode + " " + buf + ")";
    }
  case REG:
    return "(reg" + mode + " " + std::to_string(reg_number(x)) + ")";
  case SYMBOL_REF:
    return "(symbol_ref" + mode + " " + symbol_ref_name(x) + ")";
  case LABEL_REF:
    return "(label_ref" + mode + ")";
  default:
    break;
  }
  std::string s = std::string("(") + rtx_name[code] + mode;
  const char *fmt = rtx_format[code];
  for (int i = 0; i < rtx_length[code]; i++) {
    if (fmt[i] == 'e')
      s += " " + show(xexp(x, i));
    else if (fmt[i] == 'i')
      s += " " + std::to_string(xint(x, i));
    else if (fmt[i] == 'w')
      s += " " + std::to_string(xwint(x, i));
  }
  return s + ")";
}

} // namespace rtl_algebra_test
