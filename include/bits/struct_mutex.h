/* The mutex type's internals for ZOL, which has no anonymous members: on
   o32 the C library's header ends the structure with an anonymous union
   of the spin count and the list link, which here is the named union
   __u at the same offset (the initializer gives it { 0 } as before).
   Other compilers get the library's header. */
#ifndef __ZOL__
#include_next <bits/struct_mutex.h>
#elif !defined _THREAD_MUTEX_INTERNAL_H
#define _THREAD_MUTEX_INTERNAL_H 1

struct __pthread_mutex_s {
  int __lock;
  unsigned int __count;
  int __owner;
#if _MIPS_SIM == _ABI64
  unsigned int __nusers;
#endif
  /* The kind stays at this position for static initializers. */
  int __kind;
#if _MIPS_SIM == _ABI64
  int __spins;
  __pthread_list_t __list;
#define __PTHREAD_MUTEX_HAVE_PREV 1
#else
  unsigned int __nusers;
  union {
    int __spins;
    __pthread_slist_t __list;
  } __u;
#define __PTHREAD_MUTEX_HAVE_PREV 0
#endif
};

/* clang-format off */
#if _MIPS_SIM == _ABI64
#define __PTHREAD_MUTEX_INITIALIZER(__kind) 0, 0, 0, 0, __kind, 0, {0, 0}
#else
#define __PTHREAD_MUTEX_INITIALIZER(__kind) 0, 0, 0, __kind, 0, {0}
#endif
/* clang-format on */

#endif
