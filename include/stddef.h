/* Standard definitions for ZOL (MIPS).

   The types are those the compiler itself uses: sizeof gives an unsigned
   int, pointer differences are int, and a wide character (L'x', L"...") is
   a long, whatever the size options make of int and long.  Another
   compiler (clang, building the same programs for comparison) gets the
   types it predefines.

   Included with any of __need_size_t, __need_ptrdiff_t, __need_wchar_t,
   __need_wint_t or __need_NULL defined (as the C library's headers do), it
   defines only what was asked for and clears the requests; included without
   one, it defines everything. */

#if !defined(__need_size_t) && !defined(__need_ptrdiff_t) && !defined(__need_wchar_t) &&  \
    !defined(__need_wint_t) && !defined(__need_NULL)
#ifndef _ZOL_STDDEF_H
#define _ZOL_STDDEF_H
#define _STDDEF_H
#define __need_size_t
#define __need_ptrdiff_t
#define __need_wchar_t
#define __need_NULL
#define __ZOL_STDDEF_OFFSETOF
#endif
#endif

#ifdef __need_size_t
#undef __need_size_t
#ifndef _SIZE_T_DEFINED
#define _SIZE_T_DEFINED
#define _SIZE_T
#define __SIZE_T
#if !defined(__ZOL__) && defined(__SIZE_TYPE__)
typedef __SIZE_TYPE__ size_t;
#else
typedef unsigned int size_t;
#endif
#endif
#endif

#ifdef __need_ptrdiff_t
#undef __need_ptrdiff_t
#ifndef _PTRDIFF_T_DEFINED
#define _PTRDIFF_T_DEFINED
#define _PTRDIFF_T
#if !defined(__ZOL__) && defined(__PTRDIFF_TYPE__)
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#else
typedef int ptrdiff_t;
#endif
#endif
#endif

#ifdef __need_wchar_t
#undef __need_wchar_t
#ifndef _WCHAR_T_DEFINED
#define _WCHAR_T_DEFINED
#define _WCHAR_T
#define __WCHAR_T
#if !defined(__ZOL__) && defined(__WCHAR_TYPE__)
typedef __WCHAR_TYPE__ wchar_t;
#else
typedef long int wchar_t;
#endif
#endif
#endif

/* Any value of wchar_t and WEOF. */
#ifdef __need_wint_t
#undef __need_wint_t
#ifndef _WINT_T
#define _WINT_T 1
#if !defined(__ZOL__) && defined(__WINT_TYPE__)
typedef __WINT_TYPE__ wint_t;
#else
typedef unsigned int wint_t;
#endif
#endif
#endif

#ifdef __need_NULL
#undef __need_NULL
#undef NULL
#define NULL ((void *)0)
#endif

#ifdef __ZOL_STDDEF_OFFSETOF
#undef __ZOL_STDDEF_OFFSETOF
#ifdef __clang__
#define offsetof(TYPE, MEMBER) __builtin_offsetof(TYPE, MEMBER)
#else
#define offsetof(TYPE, MEMBER) ((size_t) & ((TYPE *)0)->MEMBER)
#endif
#endif
