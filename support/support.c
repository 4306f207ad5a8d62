/* The rest of ZOL's support library for static glibc programs: routines
   the C library's own objects expect from the compiler's library beyond
   the double-word arithmetic and conversions (dword.c, fpconv.c, shared
   with the execution-test runtime), and the unwinder entry points its
   cleanup, thread exit and cancellation code refer to.  Like those, the routines here use only
   32-bit operations on the halves of a 64-bit value. */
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

/* The unwinder entry points the C library's thread exit and cancellation
   use.  A ZOL program has no unwind tables, and in C the cleanup handlers
   of <pthread.h> (without exceptions) are setjmp buffers chained on the
   thread, as is the thread's own exit point: each step of an exit or a
   cancellation jumps to the innermost one, whose handler runs and then
   asks for the next step.  So a forced unwind walks no frame: it tells
   the stop function at once that the stack ends here, and the C library
   runs the handlers registered the old way and jumps to the buffer it was
   given.  The stop function does not return then; if it does, the unwind
   reports the end of the stack as a real unwinder would. */
struct _Unwind_Exception {
  unsigned long long exception_class;
  void (*exception_cleanup)(int reason, struct _Unwind_Exception *exception);
};
struct _Unwind_Context {
  unsigned cfa;
};
typedef int (*unwind_stop_fn)(int version, int actions, unsigned long long exception_class,
                              struct _Unwind_Exception *exception, struct _Unwind_Context *context,
                              void *parameter);

enum { UA_CLEANUP_PHASE = 2, UA_FORCE_UNWIND = 8, UA_END_OF_STACK = 16, URC_END_OF_STACK = 5 };

int _Unwind_ForcedUnwind(struct _Unwind_Exception *exception, unwind_stop_fn stop, void *parameter);
unsigned _Unwind_GetCFA(struct _Unwind_Context *context);

int _Unwind_ForcedUnwind(struct _Unwind_Exception *exception, unwind_stop_fn stop,
                         void *parameter) {
  struct _Unwind_Context context;
  /* The frame of this call is the only one the context describes. */
  context.cfa = (unsigned)&context;
  stop(1, UA_CLEANUP_PHASE | UA_FORCE_UNWIND | UA_END_OF_STACK, exception->exception_class,
       exception, &context, parameter);
  return URC_END_OF_STACK;
}

unsigned _Unwind_GetCFA(struct _Unwind_Context *context) {
  return context->cfa;
}

/* Landing pads are reached only through an unwinder that walks frames
   with their tables; this one walks none, so these two are never called
   by a ZOL program. */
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
