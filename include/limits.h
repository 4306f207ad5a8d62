/* Sizes of the integer types for ZOL (MIPS): 8-bit char (signed unless
   -funsigned-char, which predefines __CHAR_UNSIGNED__), 16-bit short,
   int and long of _MIPS_SZINT and _MIPS_SZLONG bits (32, or 64 under
   -mint64 and -mlong64), 64-bit long long.

   The C library's own limits.h (the POSIX limits: PATH_MAX and the like)
   follows when the driver names it in __ZOL_LIBC_LIMITS_H; it leaves the
   sizes to this file, which defines _LIMITS_H for it. */
#ifndef _ZOL_LIMITS_H
#define _ZOL_LIMITS_H
#define _LIMITS_H 1
#define _GCC_LIMITS_H_

#define CHAR_BIT 8
#ifdef __ZOL_LIBC_LIMITS_H
#define MB_LEN_MAX 16
#else
#define MB_LEN_MAX 1
#endif

#define SCHAR_MIN (-128)
#define SCHAR_MAX 127
#define UCHAR_MAX 255
#ifdef __CHAR_UNSIGNED__
#define CHAR_MIN 0
#define CHAR_MAX UCHAR_MAX
#else
#define CHAR_MIN SCHAR_MIN
#define CHAR_MAX SCHAR_MAX
#endif

#define SHRT_MIN (-32767 - 1)
#define SHRT_MAX 32767
#define USHRT_MAX 65535

#if defined(_MIPS_SZINT) && _MIPS_SZINT == 64
#define INT_MAX 9223372036854775807
#define UINT_MAX 18446744073709551615U
#else
#define INT_MAX 2147483647
#define UINT_MAX 4294967295U
#endif
#define INT_MIN (-INT_MAX - 1)

#if defined(_MIPS_SZLONG) && _MIPS_SZLONG == 64
#define LONG_MAX 9223372036854775807L
#define ULONG_MAX 18446744073709551615UL
#else
#define LONG_MAX 2147483647L
#define ULONG_MAX 4294967295UL
#endif
#define LONG_MIN (-LONG_MAX - 1L)

#define LLONG_MAX 9223372036854775807LL
#define LLONG_MIN (-LLONG_MAX - 1LL)
#define ULLONG_MAX 18446744073709551615ULL

#endif

#ifdef __ZOL_LIBC_LIMITS_H
#include __ZOL_LIBC_LIMITS_H
#endif
