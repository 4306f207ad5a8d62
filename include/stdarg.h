/* Variable arguments as ZOL passes them (MIPS).

   A variadic function homes its argument registers next to the arguments
   its caller left on the stack, so the anonymous arguments lie in memory
   in order, each in whole words (4 bytes; 8 under -mgp64), a type aligned
   to more than 4 bytes (double, long long) starting on an 8-byte boundary.
   __builtin_next_arg gives the address just past the last named argument;
   nothing else is needed (no register save area, no __builtin_saveregs).

   Other compilers get their own va_list builtins, so the header also
   serves the clang builds these programs are compared with.

   glibc's headers ask for __gnuc_va_list alone by defining __need___va_list
   before including this file. */

#if !defined(__need___va_list) && !defined(_ZOL_STDARG_H)
#define _ZOL_STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
#define __ZOL_STDARG_WANTED
#endif
#undef __need___va_list

#ifndef __GNUC_VA_LIST
#define __GNUC_VA_LIST
#ifdef __ZOL__
typedef char *__gnuc_va_list;

#ifdef __mips64
#define __va_word 8
#else
#define __va_word 4
#endif
/* Bytes an argument of type T takes in the argument area. */
#define __va_words(T) ((sizeof(T) + __va_word - 1) & ~(__va_word - 1))
/* AP rounded up to the alignment of T in the argument area (long has the
   width of a pointer under every size option). */
#define __va_aligned(AP, T)                                                    \
  ((char *)(((long)(AP) + (__alignof__(T) > __va_word ? 7 : __va_word - 1)) & \
            (__alignof__(T) > __va_word ? -8L : -(long)__va_word)))

/* An argument starts at the start of its words: a structure narrower than
   a word is passed in memory order, left-justified on big-endian, and with
   4-byte words no scalar is narrower (the narrower ones are promoted to
   int).  With 8-byte words on big-endian, a scalar narrower than a word
   (int, a 32-bit pointer) fills the word's high-address end, where storing
   its whole register leaves it; __builtin_classify_type tells structures
   (12) and unions (13) from scalars. */
#if defined(__mips64) && defined(__MIPSEB__)
#define __va_pad(AP, T)                                                        \
  (sizeof(T) < __va_word && __builtin_classify_type(*(T *)(void *)(AP)) != 12 &&  \
           __builtin_classify_type(*(T *)(void *)(AP)) != 13                    \
       ? __va_word - sizeof(T)                                                 \
       : 0)
#else
#define __va_pad(AP, T) 0
#endif
#define __va_arg(AP, T)                                                        \
  ((AP) = __va_aligned(AP, T) + __va_words(T),                                 \
   *(T *)(void *)((AP) - __va_words(T) + __va_pad(AP, T)))
#else
typedef __builtin_va_list __gnuc_va_list;
#endif
#endif

#ifdef __ZOL_STDARG_WANTED
#undef __ZOL_STDARG_WANTED

#ifndef _VA_LIST_DEFINED
#define _VA_LIST_DEFINED
typedef __gnuc_va_list va_list;
#endif

#if defined(__ZOL__) && defined(_ZOL_VARARGS_H)
/* <varargs.h> came first (the C library's headers include this file too):
   its macros stay. */
#elif defined(__ZOL__)

#define va_start(AP, LAST) ((AP) = (char *)__builtin_next_arg(LAST))
#define va_end(AP) ((void)0)
#define va_copy(DEST, SRC) ((DEST) = (SRC))
#define __va_copy(DEST, SRC) ((DEST) = (SRC))

#define va_arg(AP, T) __va_arg(AP, T)

#else

#define va_start(AP, LAST) __builtin_va_start(AP, LAST)
#define va_end(AP) __builtin_va_end(AP)
#define va_copy(DEST, SRC) __builtin_va_copy(DEST, SRC)
#define __va_copy(DEST, SRC) __builtin_va_copy(DEST, SRC)
#define va_arg(AP, T) __builtin_va_arg(AP, T)

#endif
#endif
