/* Shared between the files of the glibc test program. */
#ifndef RECORDS_H
#define RECORDS_H

#include <stddef.h>
#include <stdarg.h>

struct point {
  int x, y;
};

/* Larger than the argument registers, with a double member (8-aligned). */
struct sample {
  char tag[6];
  double weight;
  long long id;
};

/* A structure narrower than a word. */
struct pair {
  char a, b;
};

int sort_words(const char **words, size_t n);
int sort_samples(struct sample *s, size_t n);
int format_into(char *buf, size_t size, const char *fmt, ...);
int vformat_into(char *buf, size_t size, const char *fmt, va_list ap);
long long describe(char *out, size_t size, int count, ...);
long long mix64(long long a, long long b);
unsigned long long umix64(unsigned long long a, unsigned long long b);
int checked_parse(const char *text, long *value);
double hypotenuse(double a, double b);

#endif
