/* Library half of the glibc test program: qsort callbacks, functions with
   variable arguments that take structures, 64-bit arithmetic, errno. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "records.h"

static int compare_words(const void *a, const void *b) {
  const char *const *x = a;
  const char *const *y = b;
  int c = (int)strlen(*x) - (int)strlen(*y);
  return c != 0 ? c : strcmp(*x, *y);
}

int sort_words(const char **words, size_t n) {
  qsort(words, n, sizeof *words, compare_words);
  return (int)n;
}

static int compare_samples(const void *a, const void *b) {
  const struct sample *x = a, *y = b;
  if (x->weight != y->weight)
    return x->weight < y->weight ? -1 : 1;
  return x->id < y->id ? -1 : x->id > y->id;
}

int sort_samples(struct sample *s, size_t n) {
  qsort(s, n, sizeof *s, compare_samples);
  return (int)n;
}

int vformat_into(char *buf, size_t size, const char *fmt, va_list ap) {
  return vsnprintf(buf, size, fmt, ap);
}

int format_into(char *buf, size_t size, const char *fmt, ...) {
  va_list ap;
  int n;
  va_start(ap, fmt);
  n = vformat_into(buf, size, fmt, ap);
  va_end(ap);
  return n;
}

/* COUNT groups of (kind, value): kind 'p' a struct point, 's' a struct
   sample, 'q' a struct pair, 'd' a double, 'l' a long long, 'i' an int. */
long long describe(char *out, size_t size, int count, ...) {
  va_list ap, copy;
  long long sum = 0;
  size_t used = 0;
  int i;
  va_start(ap, count);
  va_copy(copy, ap);
  for (i = 0; i < count; i++) {
    int kind = va_arg(ap, int);
    char piece[80];
    if (kind == 'p') {
      struct point p = va_arg(ap, struct point);
      snprintf(piece, sizeof piece, "(%d,%d)", p.x, p.y);
      sum += p.x * p.y;
    } else if (kind == 's') {
      struct sample s = va_arg(ap, struct sample);
      snprintf(piece, sizeof piece, "%s:%.3f#%lld", s.tag, s.weight, s.id);
      sum += s.id;
    } else if (kind == 'q') {
      struct pair q = va_arg(ap, struct pair);
      snprintf(piece, sizeof piece, "%c%c", q.a, q.b);
      sum += q.a - q.b;
    } else if (kind == 'd') {
      double d = va_arg(ap, double);
      snprintf(piece, sizeof piece, "%g", d);
      sum += (long long)(d * 10);
    } else if (kind == 'l') {
      long long l = va_arg(ap, long long);
      snprintf(piece, sizeof piece, "%lld", l);
      sum += l;
    } else {
      int v = va_arg(ap, int);
      snprintf(piece, sizeof piece, "%d", v);
      sum += v;
    }
    used += snprintf(out + used, size - used, "%s%s", i ? " " : "", piece);
  }
  /* The copy still starts at the first argument. */
  if (count > 0)
    snprintf(out + used, size - used, " [first %c]", va_arg(copy, int));
  va_end(copy);
  va_end(ap);
  return sum;
}

long long mix64(long long a, long long b) {
  return a / b + a % b * 1000 + (a << 3) - (a >> 2);
}

unsigned long long umix64(unsigned long long a, unsigned long long b) {
  return a / b + (a % b) * 7 + (a >> 33);
}

/* 0 and the value, or the errno strtol set. */
int checked_parse(const char *text, long *value) {
  char *end;
  errno = 0;
  *value = strtol(text, &end, 0);
  if (errno != 0)
    return errno;
  return *end != '\0' ? EINVAL : 0;
}

double hypotenuse(double a, double b) {
  return sqrt(a * a + b * b);
}
