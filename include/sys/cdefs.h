/* The C library's sys/cdefs.h, which the driver names in
   __ZOL_LIBC_CDEFS_H, with five of its choices for a compiler it does not
   know made for ZOL: __attribute__ stays (dropping it would lose a
   program's own "packed" and "aligned"); __inline is ZOL's inline, so
   that the library's static inline helpers (the byte swaps) are inline
   functions, not static ones that each file compiles; a flexible array
   member is the zero-length array ZOL has ([0]) rather than one element,
   so that structures ending in one (struct inotify_event, struct cmsghdr)
   have the C library's size; the library's functions declared under
   another assembler name (__REDIRECT: the 64-bit file offset and time
   variants, without which _TIME_BITS=64 cannot be compiled at all) take
   that name with an asm label, which ZOL has, as its symbols have no
   prefix; and the attribute that keeps a function out of MIPS16 code,
   which ZOL never writes, is empty.  Other compilers get
   the library's header as it is. */
#if defined __ZOL_LIBC_CDEFS_H
#include __ZOL_LIBC_CDEFS_H
#undef __attribute__
#undef __inline
#define __inline __inline__
#undef __flexarr
#define __flexarr [0]
#undef __glibc_c99_flexarr_available
#define __glibc_c99_flexarr_available 1
#ifndef __REDIRECT
#define __REDIRECT(name, proto, alias) name proto __asm__(__ASMNAME(#alias))
#define __REDIRECT_NTH(name, proto, alias) name proto __asm__(__ASMNAME(#alias)) __THROW
#define __REDIRECT_NTHNL(name, proto, alias) name proto __asm__(__ASMNAME(#alias)) __THROWNL
#define __ASMNAME(cname) cname
#endif
#ifndef __nomips16__
#define __nomips16__
#endif
#elif defined __GNUC__ || defined __clang__
#include_next <sys/cdefs.h>
#endif
