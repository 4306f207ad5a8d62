/* The C library's sys/cdefs.h, which the driver names in
   __ZOL_LIBC_CDEFS_H, without its removal of __attribute__: that header
   takes every compiler it does not know for one without attributes, and
   dropping them would lose a program's own "packed" and "aligned".  Other
   compilers get the library's header as it is. */
#if defined __ZOL_LIBC_CDEFS_H
#include __ZOL_LIBC_CDEFS_H
#undef __attribute__
#elif defined __GNUC__ || defined __clang__
#include_next <sys/cdefs.h>
#endif
