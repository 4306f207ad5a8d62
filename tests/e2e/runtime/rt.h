/* Declarations shared by the runtime's own modules. */
#ifndef RT_H
#define RT_H

#define SYS_EXIT 4001
#define SYS_WRITE 4004
#define SYS_GETPID 4020
#define SYS_KILL 4037
#define SYS_CACHEFLUSH 4147
#define SYS_BRK 4045

#define SIGABRT 6

/* syscall.S: the result, or minus the error number. */
int __rt_syscall(int number, int a, int b, int c);

/* stdio.c: writes out what standard output holds. */
void __rt_flush(void);

/* The two 32-bit halves of a 64-bit value, in memory order. */
#ifdef __MIPSEB__
struct __rt_words {
  unsigned hi, lo;
};
#else
struct __rt_words {
  unsigned lo, hi;
};
#endif

union __rt_dword {
  long long s;
  unsigned long long u;
  double d;
  struct __rt_words w;
};

/* The clang build must not turn the loops that implement memcpy, memset and
   the like back into calls of those very functions. */
#ifdef __clang__
#define RT_NO_BUILTIN __attribute__((no_builtin))
#else
#define RT_NO_BUILTIN
#endif

#endif
