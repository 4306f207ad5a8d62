/* Output functions of the execution-test runtime.  Standard output is line
   buffered; exit and abort flush it. */
#ifndef _STDIO_H
#define _STDIO_H

#include <stddef.h>

#define EOF (-1)

int putchar(int c);
int puts(const char *s);
int printf(const char *format, ...);

#endif
