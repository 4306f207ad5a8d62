/* Process control and memory allocation of the execution-test runtime. */
#ifndef _STDLIB_H
#define _STDLIB_H

#include <stddef.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1

void *malloc(size_t size);
void free(void *p);
void exit(int status) __attribute__((__noreturn__));
void abort(void) __attribute__((__noreturn__));

#endif
