/* The rest of ZOL's support library for static glibc programs: routines
   the C library's own objects expect from the compiler's library beyond
   the double-word arithmetic and conversions (dword.c, fpconv.c, shared
   with the execution-test runtime), and the two unwinder entry points its
   cleanup code refers to.  Like those, the routines here use only 32-bit
   operations on the halves of a 64-bit value. */
#include "rt.h"

typedef union __rt_dword dword;

int __ctzdi2(unsigned long long a);
double __floatundidf(unsigned long long a);
void _Unwind_Resume(void *exception);
int __gcc_personality_v0(int version, int actions, unsigned long long exception_class,
                         void *exception, void *context);
void abort(void);

/* Trailing zero bits of a nonzero value (the result for zero is 64). */
int __ctzdi2(unsigned long long a) {
  dword v;
  unsigned w;
  int n = 0;
  v.u = a;
  w = v.w.lo;
  if (w == 0) {
    w = v.w.hi;
    n = 32;
    if (w == 0)
      return 64;
  }
  while ((w & 1) == 0) {
    w >>= 1;
    n++;
  }
  return n;
}

/* An unsigned word as a double, exactly, through signed conversions. */
static double word_to_double(unsigned w) {
  return (double)(int)(w >> 1) * 2.0 + (double)(int)(w & 1);
}

/* Rounded once: the high word times 2^32 is exact, and so is the low
   word, so the one inexact step is the final addition. */
double __floatundidf(unsigned long long a) {
  dword v;
  v.u = a;
  return word_to_double(v.w.hi) * 4294967296.0 + word_to_double(v.w.lo);
}

/* A ZOL program has no unwind tables and throws nothing: the C library's
   cleanup code reaches these only through a C++ exception or a thread
   cancellation, neither of which it can meet. */
void _Unwind_Resume(void *exception) {
  (void)exception;
  abort();
}

int __gcc_personality_v0(int version, int actions, unsigned long long exception_class,
                         void *exception, void *context) {
  (void)version;
  (void)actions;
  (void)exception_class;
  (void)exception;
  (void)context;
  abort();
  return 0;
}
