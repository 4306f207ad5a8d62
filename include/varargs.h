/* Traditional variable arguments for ZOL (MIPS):

       int f(va_alist) va_dcl { va_list ap; va_start(ap); ... va_end(ap); }

   va_dcl declares the hidden parameter __builtin_va_alist and ends the
   declarations with "...", which marks the function as taking variable
   arguments: its argument registers are homed, and the parameter's address
   is that of the first variable argument.  The arguments follow the layout
   of <stdarg.h>; including <stdarg.h> after this file keeps these macros. */
#ifndef _ZOL_VARARGS_H
#define _ZOL_VARARGS_H
#define _VARARGS_H

#ifndef __ZOL__
#error "varargs.h is the traditional convention of ZOL; use <stdarg.h>"
#endif

#define __need___va_list
#include <stdarg.h>

#ifndef _VA_LIST_DEFINED
#define _VA_LIST_DEFINED
typedef __gnuc_va_list va_list;
#endif

/* A parameter fills one argument word. */
#ifdef __mips64
#define va_alist __builtin_va_alist
#define va_dcl long long __builtin_va_alist; ...
#else
#define va_alist __builtin_va_alist
#define va_dcl int __builtin_va_alist; ...
#endif

/* The C library's headers may have brought in <stdarg.h>'s forms. */
#undef va_start
#undef va_end
#undef va_arg
#define va_start(AP) ((AP) = (char *)&__builtin_va_alist)
#define va_end(AP) ((void)0)
#define va_arg(AP, T) __va_arg(AP, T)

#endif
