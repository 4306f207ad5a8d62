/* struct rusage for ZOL, which has no anonymous members: the C library's
   header puts each count in an anonymous union of a long and the kernel's
   word, which here is a long as well, so each union becomes the named
   long a program reads, at the same offset.  Other compilers get the
   library's header. */
#ifndef __ZOL__
#include_next <bits/types/struct_rusage.h>
#elif !defined __rusage_defined
#define __rusage_defined 1

#include <bits/types.h>
#include <bits/types/struct_timeval.h>

struct rusage {
  struct timeval ru_utime; /* user time used */
  struct timeval ru_stime; /* system time used */
  long int ru_maxrss;      /* maximum resident set size (kilobytes) */
  long int ru_ixrss;       /* shared memory size (integral) */
  long int ru_idrss;       /* unshared data size (integral) */
  long int ru_isrss;       /* unshared stack size (integral) */
  long int ru_minflt;      /* page reclaims */
  long int ru_majflt;      /* page faults */
  long int ru_nswap;       /* swaps */
  long int ru_inblock;     /* block input operations */
  long int ru_oublock;     /* block output operations */
  long int ru_msgsnd;      /* messages sent */
  long int ru_msgrcv;      /* messages received */
  long int ru_nsignals;    /* signals received */
  long int ru_nvcsw;       /* voluntary context switches */
  long int ru_nivcsw;      /* involuntary context switches */
};

#endif
