/* A program linked against glibc: stdio, string, stdlib, setjmp, math,
   errno, limits, wide strings, variable arguments with structures and qsort callbacks
   across files (records.c). */
#include <ctype.h>
#include <errno.h>
#include <fenv.h>
#include <float.h>
#include <inttypes.h>
#include <limits.h>
#include <math.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "records.h"

static jmp_buf recovery;
static int depth_reached;

static void descend(int depth) {
  char pad[64];
  memset(pad, depth, sizeof pad);
  depth_reached = depth + pad[depth % 64] - depth;
  if (depth == 20)
    longjmp(recovery, depth);
  descend(depth + 1);
}

static void show_strings(void) {
  const char *words[] = {"pear", "fig", "banana", "kiwi", "apple", "date", "cherry"};
  size_t n = sizeof words / sizeof words[0];
  char buf[128], *tok, *save;
  size_t i;
  sort_words(words, n);
  for (i = 0; i < n; i++)
    printf("%s%s", i ? "," : "", words[i]);
  printf("\n");
  strcpy(buf, "alpha  beta;gamma;;delta");
  for (tok = strtok_r(buf, " ;", &save); tok; tok = strtok_r(NULL, " ;", &save))
    printf("[%s]", tok);
  printf(" strstr=%s strchr=%s cmp=%d\n", strstr("haystack", "st"), strchr("x=1", '='),
         strncmp("abcd", "abce", 3));
}

static void show_numbers(void) {
  long v;
  int err;
  long long big = 123456789012345LL;
  unsigned long long ubig = 18000000000000000000ULL;
  char buf[64];
  double d;
  int a, b;
  printf("mix64=%lld umix64=%llu\n", mix64(big, -977), umix64(ubig, 12345));
  printf("div=%lld mod=%lld udiv=%llu\n", big / 1000003, big % 1000003, ubig / 3);
  err = checked_parse("0x7fff", &v);
  printf("parse 0x7fff: %d %ld\n", err, v);
  err = checked_parse("99999999999999999999", &v);
  printf("parse overflow: %s %d\n", err == ERANGE ? "ERANGE" : "other", v == LONG_MAX);
  err = checked_parse("12abc", &v);
  printf("parse 12abc: %s\n", err == EINVAL ? "EINVAL" : "other");
  errno = 0;
  if (fopen("/nonexistent/zol/file", "r") == NULL)
    printf("fopen: %s\n", errno == ENOENT ? "ENOENT" : strerror(errno));
  printf("sqrt2=%.12f sin1=%.9f pow=%.6g floor=%g hyp=%g\n", sqrt(2.0), sin(1.0),
         pow(2.5, 3.5), floor(-2.5), hypotenuse(3, 4));
  printf("limits: %d %u %ld %d %d eps=%g\n", INT_MAX, UINT_MAX, LONG_MIN, CHAR_BIT,
         PATH_MAX, DBL_EPSILON);
  d = strtod("6.02214076e23", NULL);
  snprintf(buf, sizeof buf, "%e|%-8d|%08.3f|%x|%c", d, -42, 3.14159, 48879, 'z');
  printf("%s\n", buf);
  if (sscanf("17 -4", "%d %d", &a, &b) == 2)
    printf("sscanf: %d\n", a * b);
  printf("atoi=%d abs=%d labs=%ld llabs=%lld\n", atoi("  -321"), abs(-5), labs(-70000L),
         llabs(-5000000000LL));
}

static void show_varargs(void) {
  struct point p = {3, -4};
  struct sample s = {"kilo", 1.125, 9000000000LL};
  struct pair q = {'o', 'k'};
  char out[256];
  long long sum;
  int n;
  sum = describe(out, sizeof out, 6, 'p', p, 'd', 2.5, 's', s, 'q', q, 'l', -7LL, 'i', 11);
  printf("%s = %lld\n", out, sum);
  n = format_into(out, sizeof out, "%s-%d-%.2f-%lld", "v", 7, 0.5, 1LL << 40);
  printf("%s (%d)\n", out, n);
}

/* The support library's routines that glibc calls, called directly. */
double __floatundidf(unsigned long long a);
int __ctzdi2(unsigned long long a);

static void show_support(void) {
  static const unsigned long long values[] = {
      0, 1, 0x8000000000000000ULL, 0xffffffffffffffffULL, 0x20000000000001ULL,
      0x20000000000003ULL, 0xfffffffffffff800ULL, 0xfffffffffffffc00ULL, 0x100000000ULL,
      0x123456789abcdef0ULL};
  size_t i;
  for (i = 0; i < sizeof values / sizeof values[0]; i++)
    printf("%.17g/%d%s", __floatundidf(values[i]), values[i] ? __ctzdi2(values[i]) : -1,
           i + 1 < sizeof values / sizeof values[0] ? " " : "\n");
}

/* The floating-point exception flags the hardware sets. */
static void show_fenv(void) {
  volatile double zero = 0.0, one = 1.0, q;
  feclearexcept(FE_ALL_EXCEPT);
  q = one / zero;
  printf("fenv: all=%s divbyzero=%s inexact=%s inf=%d\n", FE_ALL_EXCEPT != 0 ? "yes" : "no",
         fetestexcept(FE_DIVBYZERO) ? "yes" : "no", fetestexcept(FE_INEXACT) ? "yes" : "no",
         isinf(q) != 0);
}

static void show_wide(void) {
  wchar_t w[] = L"Wide chars";
  wchar_t buf[32];
  int64_t big = INT64_MIN + 1;
  wcscpy(buf, w);
  wcscat(buf, L"!");
  printf("wcslen=%d upper=%c last=%c %" PRId64 " %" PRIx32 " wchar_t=%d\n", (int)wcslen(buf),
         toupper((int)buf[1]), (int)buf[wcslen(buf) - 1], big, (uint32_t)0xdeadbeefu,
         (int)sizeof(wchar_t));
}

static void show_memory(void) {
  struct sample *s = malloc(5 * sizeof *s);
  int i;
  static const double weights[] = {2.5, 0.25, 2.5, -1.0, 0.25};
  for (i = 0; i < 5; i++) {
    sprintf(s[i].tag, "s%d", i);
    s[i].weight = weights[i];
    s[i].id = (long long)(5 - i) * 1000000007LL;
  }
  sort_samples(s, 5);
  for (i = 0; i < 5; i++)
    printf("%s%s/%g", i ? " " : "", s[i].tag, s[i].weight);
  printf("\n");
  s = realloc(s, 50 * sizeof *s);
  memset(s, 0, 50 * sizeof *s);
  printf("calloc-like: %d\n", s[49].tag[0] + (int)s[49].id);
  free(s);
}

int main(int argc, char **argv) {
  int r;
  printf("argc=%d name=%s\n", argc, strrchr(argv[0], '/') ? "path" : "plain");
  show_strings();
  show_numbers();
  show_varargs();
  show_wide();
  show_fenv();
  show_support();
  show_memory();
  r = setjmp(recovery);
  if (r == 0) {
    descend(0);
    printf("not reached\n");
  } else {
    printf("longjmp back with %d after depth %d\n", r, depth_reached);
  }
  fputs("done\n", stdout);
  return 3;
}
