/* va_arg with 8-byte argument words (-mgp64), compiled only: on big-endian
   an int is read from the high-address end of its word, a structure from
   its start. */
#include <stdarg.h>

struct tri {
  char a, b, c;
};

int take_int(int n, ...) {
  va_list ap;
  int r;
  va_start(ap, n);
  r = va_arg(ap, int);
  va_end(ap);
  return r;
}

char take_struct(int n, ...) {
  va_list ap;
  struct tri r;
  va_start(ap, n);
  r = va_arg(ap, struct tri);
  va_end(ap);
  return r.c;
}
