// Machine modes: the 32 modes of values and their tables.
#pragma once

#include <cstdint>

enum machine_mode_class : uint8_t {
  none_class,
  int_class,
  float_class,
  partial_int_class,
  cc_class,
  complex_int_class,
  complex_float_class,
  max_mode_class
};

enum machine_mode : uint8_t {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) SYM,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
  MAX_MACHINE_MODE
};

constexpr int num_machine_modes = MAX_MACHINE_MODE;

extern const char *const mode_name[num_machine_modes];
extern machine_mode_class mode_class[num_machine_modes];
extern int mode_size[num_machine_modes];
extern int mode_unit_size[num_machine_modes];
extern machine_mode mode_wider_mode[num_machine_modes];
extern machine_mode class_narrowest_mode[max_mode_class];

inline machine_mode_class get_mode_class(machine_mode m) {
  return mode_class[m];
}
inline int get_mode_size(machine_mode m) {
  return mode_size[m];
}
inline int get_mode_unit_size(machine_mode m) {
  return mode_unit_size[m];
}
inline int get_mode_bitsize(machine_mode m) {
  return 8 * mode_size[m];
}
inline machine_mode get_mode_wider_mode(machine_mode m) {
  return mode_wider_mode[m];
}
// The low-order bits of a mode narrower than a host wide integer; all ones for
// modes of 32 bits or more.
inline uint32_t get_mode_mask(machine_mode m) {
  int bits = get_mode_bitsize(m);
  return bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
}
