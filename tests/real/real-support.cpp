#include "real-support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/services.h"

int extra_warnings;
int target_flags = 0x10000;

std::vector<std::string> warnings;

void clear_warnings() {
  warnings.clear();
}

// The real routine is in the driver, which this binary does not link.
void internal_error(const char *) {
  std::abort();
}

void warning(const char *fmt, ...) {
  char text[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  warnings.push_back(text);
}

void to_e(double d, uint16_t *e) {
  // The host double's words, least significant first, are a little-endian
  // target image.
  int saved = target_flags;
  set_big_endian(false);
  uint16_t w[4];
  std::memcpy(w, &d, sizeof w);
  e53toe(w, e);
  target_flags = saved;
}

double from_e(const uint16_t *e) {
  int saved = target_flags;
  set_big_endian(false);
  uint16_t w[4];
  etoe53(e, w);
  target_flags = saved;
  double d;
  std::memcpy(&d, w, sizeof d);
  return d;
}
