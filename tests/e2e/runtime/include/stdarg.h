/* Variable arguments for MIPS o32.

   Under ZOL (the harness defines __ZOL__ when it preprocesses for it) the
   list is a plain byte pointer into the argument area: a variadic function
   homes its argument registers $4..$7 next to the stack arguments, so the
   anonymous arguments lie in memory in order, each in whole words, those
   aligned to 8 bytes (double, long long) on an 8-byte boundary.
   __builtin_next_arg gives the address just past the last named argument.
   Anything else (the oracle) uses its own va_list builtins. */
#ifndef _STDARG_H
#define _STDARG_H

#ifdef __ZOL__

typedef char *va_list;

/* Bytes an argument of type T takes in the argument area. */
#define __va_words(T) ((sizeof(T) + 3) & ~3)
/* AP rounded up to the alignment of T in the argument area. */
#define __va_aligned(AP, T)                                                    \
  ((char *)(((int)(AP) + (__alignof__(T) > 4 ? 7 : 3)) &                       \
            (__alignof__(T) > 4 ? -8 : -4)))

#define va_start(AP, LAST) ((AP) = (char *)__builtin_next_arg(LAST))
#define va_end(AP) ((void)0)
#define va_copy(DEST, SRC) ((DEST) = (SRC))

/* A value narrower than a word sits at the high-address end of its word on
   a big-endian target, at the low-address end on a little-endian one. */
#ifdef __MIPSEB__
#define __va_offset(T) (sizeof(T) < 4 ? 4 - sizeof(T) : 0)
#else
#define __va_offset(T) 0
#endif

#define va_arg(AP, T)                                                          \
  ((AP) = __va_aligned(AP, T) + __va_words(T),                                 \
   *(T *)(void *)((AP) - __va_words(T) + __va_offset(T)))

#else

typedef __builtin_va_list va_list;

#define va_start(AP, LAST) __builtin_va_start(AP, LAST)
#define va_end(AP) __builtin_va_end(AP)
#define va_copy(DEST, SRC) __builtin_va_copy(DEST, SRC)
#define va_arg(AP, T) __builtin_va_arg(AP, T)

#endif

#endif
