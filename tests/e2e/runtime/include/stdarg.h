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
#define __va_aligned(AP, T)                                                                        \
  ((char *)(((int)(AP) + (__alignof__(T) > 4 ? 7 : 3)) & (__alignof__(T) > 4 ? -8 : -4)))

#define va_start(AP, LAST) ((AP) = (char *)__builtin_next_arg(LAST))
#define va_end(AP) ((void)0)
#define va_copy(DEST, SRC) ((DEST) = (SRC))

/* Every argument starts at the start of its words: scalars narrower than
   a word never get here (they are promoted), and a structure narrower than
   a word is passed in memory order, left-justified on big-endian. */
#define va_arg(AP, T)                                                                              \
  ((AP) = __va_aligned(AP, T) + __va_words(T), *(T *)(void *)((AP)-__va_words(T)))

#else

typedef __builtin_va_list va_list;

#define va_start(AP, LAST) __builtin_va_start(AP, LAST)
#define va_end(AP) __builtin_va_end(AP)
#define va_copy(DEST, SRC) __builtin_va_copy(DEST, SRC)
#define va_arg(AP, T) __builtin_va_arg(AP, T)

#endif

#endif
