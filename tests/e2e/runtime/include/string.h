/* Memory and string functions of the execution-test runtime. */
#ifndef _STRING_H
#define _STRING_H

#include <stddef.h>

/* Prototypes shared by test programs and the runtime's printf; of the two copy routines taking a
   length, only memmove permits overlapping buffers. */
void *memcpy(void *dest, const void *src, size_t n);
void *memmove(void *dest, const void *src, size_t n);
void *memset(void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
size_t strlen(const char *s);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
char *strcpy(char *dest, const char *src);

#endif
