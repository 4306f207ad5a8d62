/* Memory and string functions. */
#include <string.h>
#include "rt.h"

/* Copies, fills, compares and measures raw bytes and NUL-terminated strings. memcpy and memset
   step to a 4-byte boundary, go on by words and finish the tail by bytes; memmove hands memcpy
   each case where a forward copy cannot spoil its source. The comparisons read bytes as unsigned
   char, so 0x80 sorts above 0x7f. */
RT_NO_BUILTIN void *memcpy(void *dest, const void *src, size_t n) {
  unsigned char *d = dest;
  const unsigned char *s = src;
  /* Whole words when both pointers share their alignment. */
  if ((((unsigned)d ^ (unsigned)s) & 3) == 0) {
    /* d and s agree in their low two bits, so aligning d aligns s too: both ending in 3 take one
       byte step. */
    while (n > 0 && ((unsigned)d & 3) != 0) {
      *d++ = *s++;
      n--;
    }
    while (n >= 4) {
      *(unsigned *)(void *)d = *(const unsigned *)(const void *)s;
      d += 4;
      s += 4;
      n -= 4;
    }
  }
  while (n > 0) {
    *d++ = *s++;
    n--;
  }
  return dest;
}

RT_NO_BUILTIN void *memmove(void *dest, const void *src, size_t n) {
  unsigned char *d = dest;
  const unsigned char *s = src;
  /* This relies on memcpy running upwards. With d = s + 2 and n = 5, a forward copy would
     overwrite s[2] before reading it. */
  if (d <= s || d >= s + n)
    return memcpy(dest, src, n);
  /* Overlapping with the destination above the source: copy backwards. */
  d += n;
  s += n;
  while (n > 0) {
    *--d = *--s;
    n--;
  }
  return dest;
}

RT_NO_BUILTIN void *memset(void *s, int c, size_t n) {
  unsigned char *p = s;
  unsigned word = (unsigned char)c;
  word |= word << 8;
  /* For c = 0x1AB the word grows from 0xAB to 0xABAB to 0xABABABAB. */
  word |= word << 16;
  while (n > 0 && ((unsigned)p & 3) != 0) {
    *p++ = (unsigned char)c;
    n--;
  }
  while (n >= 4) {
    *(unsigned *)(void *)p = word;
    p += 4;
    n -= 4;
  }
  while (n > 0) {
    *p++ = (unsigned char)c;
    n--;
  }
  return s;
}

RT_NO_BUILTIN int memcmp(const void *a, const void *b, size_t n) {
  const unsigned char *p = a;
  const unsigned char *q = b;
  for (; n > 0; n--, p++, q++)
    if (*p != *q)
      return *p < *q ? -1 : 1;
  return 0;
}

RT_NO_BUILTIN size_t strlen(const char *s) {
  const char *p = s;
  while (*p != '\0')
    p++;
  return (size_t)(p - s);
}

RT_NO_BUILTIN int strcmp(const char *a, const char *b) {
  const unsigned char *p = (const unsigned char *)a;
  const unsigned char *q = (const unsigned char *)b;
  while (*p != '\0' && *p == *q) {
    p++;
    q++;
  }
  return *p < *q ? -1 : *p > *q;
}

RT_NO_BUILTIN int strncmp(const char *a, const char *b, size_t n) {
  const unsigned char *p = (const unsigned char *)a;
  const unsigned char *q = (const unsigned char *)b;
  for (; n > 0; n--, p++, q++) {
    if (*p != *q)
      return *p < *q ? -1 : 1;
    if (*p == '\0')
      break;
  }
  return 0;
}

RT_NO_BUILTIN char *strcpy(char *dest, const char *src) {
  char *d = dest;
  while ((*d++ = *src++) != '\0')
    ;
  return dest;
}
