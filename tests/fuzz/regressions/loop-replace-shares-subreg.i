#line 1 "/tmp/so-cse/inputs/csmith-32/csmith.c"
#line 10 "/tmp/so-cse/inputs/csmith-32/csmith.c"
#line 1 "/usr/include/csmith/csmith.h"
#line 40 "/usr/include/csmith/csmith.h"
#line 1 "/work/main/tests/e2e/runtime/include/string.h"
#line 5 "/work/main/tests/e2e/runtime/include/string.h"
#line 1 "/work/main/tests/e2e/runtime/include/stddef.h"




typedef unsigned int size_t;
typedef int ptrdiff_t;
typedef int wchar_t;
#line 6 "/work/main/tests/e2e/runtime/include/string.h"

void *memcpy(void *dest, const void *src, size_t n);
void *memmove(void *dest, const void *src, size_t n);
void *memset(void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
size_t strlen(const char *s);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
char *strcpy(char *dest, const char *src);
#line 41 "/usr/include/csmith/csmith.h"
#line 1 "/work/main/tests/e2e/runtime/include/float.h"
#line 2 "/work/main/tests/e2e/runtime/include/float.h"
#line 1 "/work/main/tests/e2e/runtime/include/../../../../include/float.h"
#line 3 "/work/main/tests/e2e/runtime/include/float.h"
#line 42 "/usr/include/csmith/csmith.h"
#line 1 "/work/main/tests/e2e/runtime/include/math.h"




double fabs(double x);
float fabsf(float x);
#line 43 "/usr/include/csmith/csmith.h"
#line 45 "/usr/include/csmith/csmith.h"
#line 1 "/usr/include/csmith/random_inc.h"
#line 51 "/usr/include/csmith/random_inc.h"
#line 1 "/work/main/tests/e2e/runtime/include/limits.h"
#line 52 "/usr/include/csmith/random_inc.h"
#line 55 "/usr/include/csmith/random_inc.h"
#line 1 "/work/main/tests/e2e/runtime/include/stdint.h"
#line 6 "/work/main/tests/e2e/runtime/include/stdint.h"
typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
typedef long long int64_t;
typedef unsigned char uint8_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;
typedef unsigned long long uint64_t;
typedef int intptr_t;
typedef unsigned int uintptr_t;
typedef long long intmax_t;
typedef unsigned long long uintmax_t;
#line 56 "/usr/include/csmith/random_inc.h"
#line 59 "/usr/include/csmith/random_inc.h"
#line 1 "/work/main/tests/e2e/runtime/include/assert.h"




void abort(void);
#line 60 "/usr/include/csmith/random_inc.h"
#line 89 "/usr/include/csmith/random_inc.h"
#line 1 "/usr/include/csmith/platform_generic.h"
#line 39 "/usr/include/csmith/platform_generic.h"
#line 1 "/work/main/tests/e2e/runtime/include/stdio.h"
#line 6 "/work/main/tests/e2e/runtime/include/stdio.h"
#line 1 "/work/main/tests/e2e/runtime/include/stddef.h"
#line 7 "/work/main/tests/e2e/runtime/include/stdio.h"



int putchar(int c);
int puts(const char *s);
int printf(const char *format, ...);
#line 40 "/usr/include/csmith/platform_generic.h"


static void
platform_main_begin(void)
{

}

static void
platform_main_end(uint32_t crc, int flag)
{
#line 56 "/usr/include/csmith/platform_generic.h"
	printf ("checksum = %X\n", crc);
#line 120 "/usr/include/csmith/platform_generic.h"
}
#line 90 "/usr/include/csmith/random_inc.h"
#line 100 "/usr/include/csmith/random_inc.h"
#line 1 "/usr/include/csmith/safe_math.h"
#line 13 "/usr/include/csmith/safe_math.h"
static  int8_t
(safe_unary_minus_func_int8_t_s ) (int8_t si  )
{

  return
#line 24 "/usr/include/csmith/safe_math.h"
    -si;
}

static  int8_t
(safe_add_func_int8_t_s_s ) (int8_t si1, int8_t si2  )
{

  return
#line 38 "/usr/include/csmith/safe_math.h"
    (si1 + si2);
}

static  int8_t
(safe_sub_func_int8_t_s_s ) (int8_t si1, int8_t si2  )
{

  return
#line 52 "/usr/include/csmith/safe_math.h"
    (si1 - si2);
}

static  int8_t
(safe_mul_func_int8_t_s_s ) (int8_t si1, int8_t si2  )
{

  return
#line 66 "/usr/include/csmith/safe_math.h"
    si1 * si2;
}

static  int8_t
(safe_mod_func_int8_t_s_s ) (int8_t si1, int8_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-128) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 % si2);
}

static  int8_t
(safe_div_func_int8_t_s_s ) (int8_t si1, int8_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-128) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 / si2);
}

static  int8_t
(safe_lshift_func_int8_t_s_s ) (int8_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32) || (left > ( 127  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  int8_t
(safe_lshift_func_int8_t_s_u ) (int8_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32) || (left > ( 127  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  int8_t
(safe_rshift_func_int8_t_s_s ) (int8_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32))?
    ( (left) ) :

    (left >> ((int)right));
}

static  int8_t
(safe_rshift_func_int8_t_s_u ) (int8_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}



static  int16_t
(safe_unary_minus_func_int16_t_s ) (int16_t si  )
{

  return
#line 154 "/usr/include/csmith/safe_math.h"
    -si;
}

static  int16_t
(safe_add_func_int16_t_s_s ) (int16_t si1, int16_t si2  )
{

  return
#line 168 "/usr/include/csmith/safe_math.h"
    (si1 + si2);
}

static  int16_t
(safe_sub_func_int16_t_s_s ) (int16_t si1, int16_t si2  )
{

  return
#line 182 "/usr/include/csmith/safe_math.h"
    (si1 - si2);
}

static  int16_t
(safe_mul_func_int16_t_s_s ) (int16_t si1, int16_t si2  )
{

  return
#line 196 "/usr/include/csmith/safe_math.h"
    si1 * si2;
}

static  int16_t
(safe_mod_func_int16_t_s_s ) (int16_t si1, int16_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-32767 - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 % si2);
}

static  int16_t
(safe_div_func_int16_t_s_s ) (int16_t si1, int16_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-32767 - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 / si2);
}

static  int16_t
(safe_lshift_func_int16_t_s_s ) (int16_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32) || (left > ( 32767  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  int16_t
(safe_lshift_func_int16_t_s_u ) (int16_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32) || (left > ( 32767  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  int16_t
(safe_rshift_func_int16_t_s_s ) (int16_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32))?
    ( (left) ) :

    (left >> ((int)right));
}

static  int16_t
(safe_rshift_func_int16_t_s_u ) (int16_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}



static  int32_t
(safe_unary_minus_func_int32_t_s ) (int32_t si  )
{

  return


    (si== (-2147483647 - 1) ) ?
    ( (si) ) :


    -si;
}

static  int32_t
(safe_add_func_int32_t_s_s ) (int32_t si1, int32_t si2  )
{

  return


    (((si1>0) && (si2>0) && (si1 > ( 2147483647 -si2))) || ((si1<0) && (si2<0) && (si1 < ( (-2147483647 - 1) -si2)))) ?
    ( (si1) ) :


    (si1 + si2);
}

static  int32_t
(safe_sub_func_int32_t_s_s ) (int32_t si1, int32_t si2  )
{

  return


    (((si1^si2) & (((si1 ^ ((si1^si2) & (~ 2147483647 )))-si2)^si2)) < 0) ?
    ( (si1) ) :


    (si1 - si2);
}

static  int32_t
(safe_mul_func_int32_t_s_s ) (int32_t si1, int32_t si2  )
{

  return


    (((si1 > 0) && (si2 > 0) && (si1 > ( 2147483647  / si2))) || ((si1 > 0) && (si2 <= 0) && (si2 < ( (-2147483647 - 1)  / si1))) || ((si1 <= 0) && (si2 > 0) && (si1 < ( (-2147483647 - 1)  / si2))) || ((si1 <= 0) && (si2 <= 0) && (si1 != 0) && (si2 < ( 2147483647  / si1)))) ?
    ( (si1) ) :


    si1 * si2;
}

static  int32_t
(safe_mod_func_int32_t_s_s ) (int32_t si1, int32_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-2147483647 - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 % si2);
}

static  int32_t
(safe_div_func_int32_t_s_s ) (int32_t si1, int32_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-2147483647 - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 / si2);
}

static  int32_t
(safe_lshift_func_int32_t_s_s ) (int32_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32) || (left > ( 2147483647  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  int32_t
(safe_lshift_func_int32_t_s_u ) (int32_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32) || (left > ( 2147483647  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  int32_t
(safe_rshift_func_int32_t_s_s ) (int32_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32))?
    ( (left) ) :

    (left >> ((int)right));
}

static  int32_t
(safe_rshift_func_int32_t_s_u ) (int32_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}




static  int64_t
(safe_unary_minus_func_int64_t_s ) (int64_t si  )
{

  return


    (si== (-9223372036854775807LL - 1) ) ?
    ( (si) ) :


    -si;
}

static  int64_t
(safe_add_func_int64_t_s_s ) (int64_t si1, int64_t si2  )
{

  return


    (((si1>0) && (si2>0) && (si1 > ( 9223372036854775807LL -si2))) || ((si1<0) && (si2<0) && (si1 < ( (-9223372036854775807LL - 1) -si2)))) ?
    ( (si1) ) :


    (si1 + si2);
}

static  int64_t
(safe_sub_func_int64_t_s_s ) (int64_t si1, int64_t si2  )
{

  return


    (((si1^si2) & (((si1 ^ ((si1^si2) & (~ 9223372036854775807LL )))-si2)^si2)) < 0) ?
    ( (si1) ) :


    (si1 - si2);
}

static  int64_t
(safe_mul_func_int64_t_s_s ) (int64_t si1, int64_t si2  )
{

  return


    (((si1 > 0) && (si2 > 0) && (si1 > ( 9223372036854775807LL  / si2))) || ((si1 > 0) && (si2 <= 0) && (si2 < ( (-9223372036854775807LL - 1)  / si1))) || ((si1 <= 0) && (si2 > 0) && (si1 < ( (-9223372036854775807LL - 1)  / si2))) || ((si1 <= 0) && (si2 <= 0) && (si1 != 0) && (si2 < ( 9223372036854775807LL  / si1)))) ?
    ( (si1) ) :


    si1 * si2;
}

static  int64_t
(safe_mod_func_int64_t_s_s ) (int64_t si1, int64_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-9223372036854775807LL - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 % si2);
}

static  int64_t
(safe_div_func_int64_t_s_s ) (int64_t si1, int64_t si2  )
{

  return

    ((si2 == 0) || ((si1 ==  (-9223372036854775807LL - 1) ) && (si2 == (-1)))) ?
    ( (si1) ) :

    (si1 / si2);
}

static  int64_t
(safe_lshift_func_int64_t_s_s ) (int64_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32) || (left > ( 9223372036854775807LL  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  int64_t
(safe_lshift_func_int64_t_s_u ) (int64_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32) || (left > ( 9223372036854775807LL  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  int64_t
(safe_rshift_func_int64_t_s_s ) (int64_t left, int right  )
{

  return

    ((left < 0) || (((int)right) < 0) || (((int)right) >= 32))?
    ( (left) ) :

    (left >> ((int)right));
}

static  int64_t
(safe_rshift_func_int64_t_s_u ) (int64_t left, unsigned int right  )
{

  return

    ((left < 0) || (((unsigned int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}







static  uint8_t
(safe_unary_minus_func_uint8_t_u ) (uint8_t ui  )
{

  return -ui;
}

static  uint8_t
(safe_add_func_uint8_t_u_u ) (uint8_t ui1, uint8_t ui2  )
{

  return ui1 + ui2;
}

static  uint8_t
(safe_sub_func_uint8_t_u_u ) (uint8_t ui1, uint8_t ui2  )
{

  return ui1 - ui2;
}

static  uint8_t
(safe_mul_func_uint8_t_u_u ) (uint8_t ui1, uint8_t ui2  )
{

  return ((unsigned int)ui1) * ((unsigned int)ui2);
}

static  uint8_t
(safe_mod_func_uint8_t_u_u ) (uint8_t ui1, uint8_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 % ui2);
}

static  uint8_t
(safe_div_func_uint8_t_u_u ) (uint8_t ui1, uint8_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 / ui2);
}

static  uint8_t
(safe_lshift_func_uint8_t_u_s ) (uint8_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32) || (left > ( 255  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  uint8_t
(safe_lshift_func_uint8_t_u_u ) (uint8_t left, unsigned int right  )
{

  return

    ((((unsigned int)right) >= 32) || (left > ( 255  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  uint8_t
(safe_rshift_func_uint8_t_u_s ) (uint8_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((int)right));
}

static  uint8_t
(safe_rshift_func_uint8_t_u_u ) (uint8_t left, unsigned int right  )
{

  return

    (((unsigned int)right) >= 32) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}



static  uint16_t
(safe_unary_minus_func_uint16_t_u ) (uint16_t ui  )
{

  return -ui;
}

static  uint16_t
(safe_add_func_uint16_t_u_u ) (uint16_t ui1, uint16_t ui2  )
{

  return ui1 + ui2;
}

static  uint16_t
(safe_sub_func_uint16_t_u_u ) (uint16_t ui1, uint16_t ui2  )
{

  return ui1 - ui2;
}

static  uint16_t
(safe_mul_func_uint16_t_u_u ) (uint16_t ui1, uint16_t ui2  )
{

  return ((unsigned int)ui1) * ((unsigned int)ui2);
}

static  uint16_t
(safe_mod_func_uint16_t_u_u ) (uint16_t ui1, uint16_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 % ui2);
}

static  uint16_t
(safe_div_func_uint16_t_u_u ) (uint16_t ui1, uint16_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 / ui2);
}

static  uint16_t
(safe_lshift_func_uint16_t_u_s ) (uint16_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32) || (left > ( 65535  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  uint16_t
(safe_lshift_func_uint16_t_u_u ) (uint16_t left, unsigned int right  )
{

  return

    ((((unsigned int)right) >= 32) || (left > ( 65535  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  uint16_t
(safe_rshift_func_uint16_t_u_s ) (uint16_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((int)right));
}

static  uint16_t
(safe_rshift_func_uint16_t_u_u ) (uint16_t left, unsigned int right  )
{

  return

    (((unsigned int)right) >= 32) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}



static  uint32_t
(safe_unary_minus_func_uint32_t_u ) (uint32_t ui  )
{

  return -ui;
}

static  uint32_t
(safe_add_func_uint32_t_u_u ) (uint32_t ui1, uint32_t ui2  )
{

  return ui1 + ui2;
}

static  uint32_t
(safe_sub_func_uint32_t_u_u ) (uint32_t ui1, uint32_t ui2  )
{

  return ui1 - ui2;
}

static  uint32_t
(safe_mul_func_uint32_t_u_u ) (uint32_t ui1, uint32_t ui2  )
{

  return ((unsigned int)ui1) * ((unsigned int)ui2);
}

static  uint32_t
(safe_mod_func_uint32_t_u_u ) (uint32_t ui1, uint32_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 % ui2);
}

static  uint32_t
(safe_div_func_uint32_t_u_u ) (uint32_t ui1, uint32_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 / ui2);
}

static  uint32_t
(safe_lshift_func_uint32_t_u_s ) (uint32_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32) || (left > ( 4294967295U  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  uint32_t
(safe_lshift_func_uint32_t_u_u ) (uint32_t left, unsigned int right  )
{

  return

    ((((unsigned int)right) >= 32) || (left > ( 4294967295U  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  uint32_t
(safe_rshift_func_uint32_t_u_s ) (uint32_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((int)right));
}

static  uint32_t
(safe_rshift_func_uint32_t_u_u ) (uint32_t left, unsigned int right  )
{

  return

    (((unsigned int)right) >= 32) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}




static  uint64_t
(safe_unary_minus_func_uint64_t_u ) (uint64_t ui  )
{

  return -ui;
}

static  uint64_t
(safe_add_func_uint64_t_u_u ) (uint64_t ui1, uint64_t ui2  )
{

  return ui1 + ui2;
}

static  uint64_t
(safe_sub_func_uint64_t_u_u ) (uint64_t ui1, uint64_t ui2  )
{

  return ui1 - ui2;
}

static  uint64_t
(safe_mul_func_uint64_t_u_u ) (uint64_t ui1, uint64_t ui2  )
{

  return ((unsigned long long)ui1) * ((unsigned long long)ui2);
}

static  uint64_t
(safe_mod_func_uint64_t_u_u ) (uint64_t ui1, uint64_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 % ui2);
}

static  uint64_t
(safe_div_func_uint64_t_u_u ) (uint64_t ui1, uint64_t ui2  )
{

  return

    (ui2 == 0) ?
    ( (ui1) ) :

    (ui1 / ui2);
}

static  uint64_t
(safe_lshift_func_uint64_t_u_s ) (uint64_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32) || (left > ( 18446744073709551615ULL  >> ((int)right)))) ?
    ( (left) ) :

    (left << ((int)right));
}

static  uint64_t
(safe_lshift_func_uint64_t_u_u ) (uint64_t left, unsigned int right  )
{

  return

    ((((unsigned int)right) >= 32) || (left > ( 18446744073709551615ULL  >> ((unsigned int)right)))) ?
    ( (left) ) :

    (left << ((unsigned int)right));
}

static  uint64_t
(safe_rshift_func_uint64_t_u_s ) (uint64_t left, int right  )
{

  return

    ((((int)right) < 0) || (((int)right) >= 32)) ?
    ( (left) ) :

    (left >> ((int)right));
}

static  uint64_t
(safe_rshift_func_uint64_t_u_u ) (uint64_t left, unsigned int right  )
{

  return

    (((unsigned int)right) >= 32) ?
    ( (left) ) :

    (left >> ((unsigned int)right));
}









static  float
(safe_add_func_float_f_f ) (float sf1, float sf2  )
{

  return
#line 962 "/usr/include/csmith/safe_math.h"
    (sf1 + sf2);
}

static  float
(safe_sub_func_float_f_f ) (float sf1, float sf2  )
{

  return
#line 974 "/usr/include/csmith/safe_math.h"
    (sf1 - sf2);
}

static  float
(safe_mul_func_float_f_f ) (float sf1, float sf2  )
{

  return
#line 990 "/usr/include/csmith/safe_math.h"
    (sf1 * sf2);
}

static  float
(safe_div_func_float_f_f ) (float sf1, float sf2  )
{

  return
#line 1006 "/usr/include/csmith/safe_math.h"
    (sf1 / sf2);
}




static  double
(safe_add_func_double_f_f ) (double sf1, double sf2  )
{

  return
#line 1021 "/usr/include/csmith/safe_math.h"
    (sf1 + sf2);
}

static  double
(safe_sub_func_double_f_f ) (double sf1, double sf2  )
{

  return
#line 1033 "/usr/include/csmith/safe_math.h"
    (sf1 - sf2);
}

static  double
(safe_mul_func_double_f_f ) (double sf1, double sf2  )
{

  return
#line 1049 "/usr/include/csmith/safe_math.h"
    (sf1 * sf2);
}

static  double
(safe_div_func_double_f_f ) (double sf1, double sf2  )
{

  return
#line 1065 "/usr/include/csmith/safe_math.h"
    (sf1 / sf2);
}
#line 1193 "/usr/include/csmith/safe_math.h"
static  int32_t
(safe_convert_func_float_to_int32_t ) (float sf1  )
{

  return
#line 1202 "/usr/include/csmith/safe_math.h"
    ((int32_t)(sf1));
}
#line 101 "/usr/include/csmith/random_inc.h"
#line 46 "/usr/include/csmith/csmith.h"

static uint32_t crc32_tab[256];
static uint32_t crc32_context = 0xFFFFFFFFUL;

static void
crc32_gentab (void)
{
	uint32_t crc;
	const uint32_t poly = 0xEDB88320UL;
	int i, j;

	for (i = 0; i < 256; i++) {
		crc = i;
		for (j = 8; j > 0; j--) {
			if (crc & 1) {
				crc = (crc >> 1) ^ poly;
			} else {
				crc >>= 1;
			}
		}
		crc32_tab[i] = crc;
	}
}

static void
crc32_byte (uint8_t b) {
	crc32_context =
		((crc32_context >> 8) & 0x00FFFFFF) ^
		crc32_tab[(crc32_context ^ b) & 0xFF];
}
#line 96 "/usr/include/csmith/csmith.h"
static void
crc32_8bytes (uint64_t val)
{
	crc32_byte ((val>>0) & 0xff);
	crc32_byte ((val>>8) & 0xff);
	crc32_byte ((val>>16) & 0xff);
	crc32_byte ((val>>24) & 0xff);
	crc32_byte ((val>>32) & 0xff);
	crc32_byte ((val>>40) & 0xff);
	crc32_byte ((val>>48) & 0xff);
	crc32_byte ((val>>56) & 0xff);
}

static void
transparent_crc (uint64_t val, char* vname, int flag)
{
	crc32_8bytes(val);
	if (flag) {
  		printf("...checksum after hashing %s : %lX\n", vname, crc32_context ^ 0xFFFFFFFFUL);
	}
}



static void
transparent_crc_bytes (char *ptr, int nbytes, char* vname, int flag)
{
    int i;
    for (i=0; i<nbytes; i++) {
        crc32_byte(ptr[i]);
    }
	if (flag) {
  		printf("...checksum after hashing %s : %lX\n", vname, crc32_context ^ 0xFFFFFFFFUL);
	}
}
#line 11 "/tmp/so-cse/inputs/csmith-32/csmith.c"


static long __undefined;



static int32_t g_2[10][3][6] = {{{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L},{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L}},{{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L},{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L}},{{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L},{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L},{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L}},{{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L},{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L},{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L}},{{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L},{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L}},{{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L},{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L}},{{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L},{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L},{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L}},{{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L},{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L},{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L}},{{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L},{0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L,8L}},{{2L,0x0647DC4BL,0x8BBCA631L,0x8BBCA631L,0x0647DC4BL,2L},{2L,0x8BBCA631L,8L,0x0647DC4BL,0x0647DC4BL,8L},{0x0647DC4BL,0x0647DC4BL,8L,0x8BBCA631L,2L,2L}}};
static volatile int32_t g_5 = 0x8D3A18E4L;
static volatile int32_t g_6 = 0x52733582L;
static int32_t g_7[6][3] = {{0x4307E4A9L,0x7A1245C8L,0x8E17C109L},{(-1L),0x67EE39F3L,(-1L)},{(-1L),0x4307E4A9L,0x67EE39F3L},{0x4307E4A9L,(-1L),(-1L)},{0x67EE39F3L,(-1L),0x8E17C109L},{0x7A1245C8L,0x4307E4A9L,9L}};
static uint64_t g_11 = 0xA05132D7AF2C9A13LL;
static int32_t g_76 = 1L;
static int16_t g_78 = 1L;
static uint64_t g_79[3][4] = {{18446744073709551611UL,18446744073709551611UL,18446744073709551611UL,18446744073709551611UL},{18446744073709551611UL,18446744073709551611UL,18446744073709551611UL,18446744073709551611UL},{18446744073709551611UL,18446744073709551611UL,18446744073709551611UL,18446744073709551611UL}};
static uint8_t g_89 = 0UL;
static volatile uint64_t g_91 = 0xB33E7469BA6CE2C6LL;
static const int32_t g_96 = (-4L);
static int8_t g_103 = 0xC9L;
static uint32_t g_116[5] = {0xB2946C84L,0xB2946C84L,0xB2946C84L,0xB2946C84L,0xB2946C84L};
static int64_t g_123 = (-10L);
static const int32_t *g_147 = (void*)0;
static const int32_t ** const volatile g_146 = &g_147;
static volatile uint8_t g_156 = 254UL;
static volatile int32_t g_185 = 6L;
static volatile int64_t g_186 = 1L;
static int64_t g_188 = 1L;
static uint32_t g_189 = 1UL;
static int32_t g_194 = 0xCD63981BL;
static int32_t * volatile g_193 = &g_194;
static uint16_t g_207 = 0UL;
static const uint16_t * volatile g_206[6] = {&g_207,&g_207,&g_207,&g_207,&g_207,&g_207};
static uint16_t *g_217 = &g_207;
static int32_t ** const volatile g_242[7][8] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
static int32_t g_260 = 0x777DDB8EL;
static int32_t g_261 = (-1L);
static int32_t g_262 = (-7L);
static int32_t g_263 = 0x957A56D6L;
static int32_t g_264 = 0x1467E5DDL;
static int32_t g_265[4][4] = {{(-1L),(-1L),9L,(-1L)},{(-1L),(-2L),(-2L),(-1L)},{(-2L),(-1L),(-2L),(-2L)},{(-1L),(-1L),9L,(-1L)}};
static int32_t g_266 = 0xE5C6B997L;
static int32_t g_267 = 0L;
static int32_t g_268 = 9L;
static int32_t g_269[3][1][1] = {{{(-1L)}},{{(-1L)}},{{(-1L)}}};
static int32_t g_270 = 0x48177611L;
static int32_t g_271 = 0x9042488EL;
static int32_t g_272 = (-1L);
static int32_t g_273 = 0xC32DA90CL;
static uint32_t *g_303 = &g_116[2];
static uint32_t **g_302 = &g_303;
static uint32_t ***g_301 = &g_302;
static uint64_t g_326 = 0xE93B77E516BBA437LL;
static int8_t g_415 = 0L;
static volatile int8_t g_519 = 4L;
static volatile int8_t * volatile g_518[6][7][4] = {{{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,(void*)0,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,(void*)0,&g_519,&g_519},{(void*)0,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519}},{{(void*)0,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,(void*)0,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,(void*)0},{(void*)0,&g_519,&g_519,&g_519}},{{&g_519,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{(void*)0,(void*)0,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,(void*)0,&g_519},{&g_519,&g_519,&g_519,&g_519}},{{&g_519,(void*)0,&g_519,&g_519},{(void*)0,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{(void*)0,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,(void*)0,&g_519},{&g_519,&g_519,&g_519,&g_519}},{{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,(void*)0},{(void*)0,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,(void*)0}},{{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,(void*)0},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519},{(void*)0,&g_519,&g_519,&g_519},{&g_519,&g_519,&g_519,&g_519}}};
static volatile int8_t * volatile *g_517 = &g_518[0][6][3];
static int32_t * volatile g_528[5] = {&g_272,&g_272,&g_272,&g_272,&g_272};
static int32_t * volatile g_529[9][7] = {{(void*)0,(void*)0,(void*)0,&g_263,&g_7[3][1],&g_266,&g_7[3][1]},{&g_263,&g_265[2][0],&g_265[2][0],&g_263,(void*)0,(void*)0,&g_76},{&g_264,&g_267,(void*)0,&g_265[2][3],&g_267,&g_267,&g_267},{&g_7[3][1],&g_270,&g_266,(void*)0,&g_76,&g_266,&g_76},{&g_273,&g_267,&g_264,&g_7[3][1],&g_265[2][3],&g_265[2][3],&g_7[3][1]},{&g_264,&g_263,&g_264,(void*)0,&g_270,&g_2[8][0][3],&g_265[2][0]},{&g_270,&g_273,&g_266,&g_267,&g_76,(void*)0,(void*)0},{(void*)0,&g_265[2][0],(void*)0,&g_76,&g_265[2][3],&g_2[8][0][3],(void*)0},{(void*)0,&g_76,&g_265[2][0],&g_265[2][3],(void*)0,&g_265[2][3],&g_265[2][0]}};
static int8_t g_534 = 0L;
static volatile int16_t g_550 = 0xDAAAL;
static uint8_t g_552[3][6][1] = {{{251UL},{0x34L},{255UL},{255UL},{0x34L},{251UL}},{{254UL},{251UL},{0x34L},{255UL},{255UL},{0x34L}},{{251UL},{254UL},{251UL},{0x34L},{255UL},{255UL}}};
static uint64_t *g_587 = (void*)0;
static const uint32_t **g_637 = (void*)0;
static const uint32_t ***g_636 = &g_637;
static volatile int32_t g_726 = 0xF24524DBL;
static uint16_t g_737 = 1UL;
static uint32_t g_747[6][5] = {{0xF12748CBL,0xF12748CBL,4UL,4UL,0xF12748CBL},{0UL,0UL,0UL,0UL,0UL},{0xF12748CBL,4UL,4UL,0xF12748CBL,0xF12748CBL},{4294967295UL,0UL,4294967295UL,0UL,4294967295UL},{0xF12748CBL,0xF12748CBL,4UL,4UL,0xF12748CBL},{0UL,0UL,0UL,0UL,0UL}};
static uint32_t g_748 = 4294967286UL;
static uint32_t g_749 = 1UL;
static uint32_t g_750 = 0x5C4F46B2L;
static uint32_t g_751 = 0x65A7BB6BL;
static uint32_t g_752 = 1UL;
static uint32_t g_753 = 0x08899D7EL;
static uint32_t g_754 = 4294967290UL;
static uint32_t g_757 = 0xAF7C5DB8L;
static uint32_t ****g_816[7] = {&g_301,&g_301,&g_301,&g_301,&g_301,&g_301,&g_301};
static uint16_t **g_838 = &g_217;
static uint64_t g_858 = 18446744073709551615UL;
static volatile int8_t * volatile **g_860 = &g_517;
static volatile int8_t * volatile *** volatile g_859[1] = {&g_860};
static uint8_t *g_920 = &g_552[2][5][0];
static uint8_t **g_919[1] = {&g_920};
static uint8_t *** volatile g_918 = &g_919[0];
static int32_t g_952 = 0x5493CA55L;
static const uint64_t g_978 = 18446744073709551615UL;
static const uint64_t g_980 = 0UL;
static volatile int16_t g_1004 = 0x819EL;
static int32_t g_1018 = 0xA5D46E62L;
static int16_t g_1097 = 0xFAE6L;
static volatile uint32_t g_1099[7] = {0xEC472636L,0xEC472636L,0xE93C14E4L,0xEC472636L,0xEC472636L,0xE93C14E4L,0xEC472636L};
static uint32_t * const ***g_1112 = (void*)0;
static uint32_t * const ****g_1111 = &g_1112;
static const uint32_t ****g_1114[9][4][3] = {{{&g_636,&g_636,&g_636},{&g_636,&g_636,&g_636},{&g_636,&g_636,&g_636},{&g_636,&g_636,&g_636}},{{&g_636,&g_636,&g_636},{&g_636,&g_636,&g_636},{&g_636,&g_636,&g_636},{&g_636,(void*)0,&g_636}},{{&g_636,&g_636,(void*)0},{&g_636,&g_636,&g_636},{(void*)0,&g_636,&g_636},{&g_636,&g_636,&g_636}},{{(void*)0,(void*)0,&g_636},{&g_636,&g_636,&g_636},{&g_636,(void*)0,&g_636},{&g_636,&g_636,(void*)0}},{{&g_636,&g_636,&g_636},{(void*)0,&g_636,&g_636},{&g_636,&g_636,&g_636},{(void*)0,(void*)0,&g_636}},{{&g_636,&g_636,&g_636},{&g_636,(void*)0,&g_636},{&g_636,&g_636,(void*)0},{&g_636,&g_636,&g_636}},{{(void*)0,&g_636,&g_636},{&g_636,&g_636,&g_636},{(void*)0,(void*)0,&g_636},{&g_636,&g_636,&g_636}},{{&g_636,(void*)0,&g_636},{&g_636,&g_636,(void*)0},{&g_636,&g_636,&g_636},{(void*)0,&g_636,&g_636}},{{&g_636,&g_636,&g_636},{(void*)0,(void*)0,&g_636},{&g_636,&g_636,&g_636},{&g_636,(void*)0,&g_636}}};
static const uint32_t *****g_1113 = &g_1114[1][2][2];
static volatile uint16_t g_1115[10] = {1UL,0x22B8L,0x22B8L,1UL,0x22B8L,0x22B8L,1UL,0x22B8L,0x22B8L,1UL};
static int32_t *g_1128 = &g_271;
static int32_t ** volatile g_1127 = &g_1128;
static int32_t **g_1133 = &g_1128;
static int32_t ***g_1132 = &g_1133;
static int32_t ****g_1131 = &g_1132;
static uint16_t g_1209 = 0UL;
static uint32_t * const *** volatile g_1213 = (void*)0;
static const int64_t g_1241 = (-7L);
static uint16_t g_1354 = 7UL;
static uint16_t * const g_1353 = &g_1354;
static uint16_t * const *g_1352 = &g_1353;
static const int32_t ***g_1476 = (void*)0;
static const int32_t ****g_1475[7][9] = {{&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476},{(void*)0,&g_1476,(void*)0,&g_1476,(void*)0,&g_1476,(void*)0,&g_1476,(void*)0},{&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476},{&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476},{&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476},{(void*)0,&g_1476,(void*)0,&g_1476,(void*)0,&g_1476,(void*)0,&g_1476,(void*)0},{&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476}};
static volatile int32_t g_1519 = (-3L);
static volatile int32_t * volatile g_1540 = &g_726;
static uint64_t **g_1586[1] = {(void*)0};
static int32_t ** volatile g_1622 = &g_1128;
static volatile int64_t *g_1647 = &g_186;
static volatile int64_t **g_1646 = &g_1647;
static uint32_t ** const *g_1658 = (void*)0;
static uint32_t ** const **g_1657 = &g_1658;
static uint32_t ** const ***g_1656 = &g_1657;
static int32_t ****g_1796 = &g_1132;
static const uint16_t *g_1857 = &g_737;
static const uint16_t **g_1856[3][1][3] = {{{&g_1857,&g_1857,&g_1857}},{{&g_1857,&g_1857,&g_1857}},{{&g_1857,&g_1857,&g_1857}}};
static const uint16_t ***g_1855[9] = {&g_1856[2][0][2],&g_1856[2][0][2],&g_1856[2][0][1],&g_1856[2][0][2],&g_1856[2][0][2],&g_1856[2][0][1],&g_1856[2][0][2],&g_1856[2][0][2],&g_1856[2][0][1]};
static const uint16_t ****g_1854 = &g_1855[8];
static const uint16_t ***** volatile g_1853 = &g_1854;
static int16_t *g_1903 = (void*)0;
static uint32_t g_1988 = 0UL;
static uint32_t g_2040[9][3][4] = {{{0x7A939985L,2UL,0x9C258D69L,0x6B165E1CL},{2UL,0xCC717A0EL,1UL,0x507444C1L},{0x853983D3L,1UL,3UL,0x2D25BF2BL}},{{0x1277EC52L,18446744073709551613UL,5UL,0UL},{0x2D25BF2BL,18446744073709551613UL,18446744073709551613UL,0x2D25BF2BL},{0UL,0UL,4UL,18446744073709551609UL}},{{0x9CD59C4BL,0x853983D3L,1UL,0xCC717A0EL},{0xEBBDB421L,0xB8238360L,18446744073709551609UL,0UL},{0xD8B11D95L,0xC7ACF85EL,0xD8B11D95L,18446744073709551609UL}},{{0x2D25BF2BL,0xAB0E1F1DL,0UL,1UL},{3UL,18446744073709551613UL,1UL,0xAB0E1F1DL},{18446744073709551613UL,0x853983D3L,1UL,4UL}},{{3UL,6UL,0UL,0x8141BFD2L},{0x2D25BF2BL,18446744073709551613UL,0xD8B11D95L,0UL},{0xD8B11D95L,0UL,18446744073709551609UL,0xF7F9AE07L}},{{0xEBBDB421L,0x9CD59C4BL,1UL,0xAB0E1F1DL},{0x9CD59C4BL,18446744073709551613UL,4UL,0UL},{0UL,3UL,18446744073709551613UL,4UL}},{{0x2D25BF2BL,0xC7ACF85EL,5UL,0x9CD59C4BL},{1UL,18446744073709551613UL,18446744073709551613UL,1UL},{0UL,0x9CD59C4BL,1UL,18446744073709551609UL}},{{0xAB0E1F1DL,18446744073709551613UL,1UL,0x8141BFD2L},{6UL,0xB8238360L,18446744073709551613UL,0x8141BFD2L},{0xD8B11D95L,18446744073709551613UL,0xF7F9AE07L,18446744073709551609UL}},{{1UL,0x9CD59C4BL,0UL,1UL},{0xEBBDB421L,18446744073709551613UL,4UL,0x9CD59C4BL},{18446744073709551613UL,0xC7ACF85EL,0x4B213818L,4UL}}};
static uint32_t g_2042 = 0xDC6E8029L;
static int8_t ***g_2070 = (void*)0;
static uint16_t ***g_2143 = (void*)0;
static uint16_t ****g_2142 = &g_2143;
static uint16_t *****g_2141 = &g_2142;
static uint16_t *****g_2145 = &g_2142;
static volatile uint64_t g_2147[2] = {0x0246D6324B041EE2LL,0x0246D6324B041EE2LL};
static int8_t g_2191[2] = {(-1L),(-1L)};
static volatile int16_t g_2294[8][1][1] = {{{0xBFCCL}},{{(-3L)}},{{0xBFCCL}},{{(-3L)}},{{0xBFCCL}},{{(-3L)}},{{0xBFCCL}},{{(-3L)}}};
static uint64_t *** volatile g_2337 = &g_1586[0];
static int32_t * volatile g_2383 = &g_264;
static int8_t ****g_2426 = &g_2070;
static int8_t *****g_2425 = &g_2426;



static int8_t func_1(void);
static uint64_t func_17(uint64_t * p_18, uint8_t p_19, uint64_t * p_20);
static uint64_t * func_21(const uint64_t * p_22, uint64_t * p_23, uint64_t * p_24, int64_t p_25, uint32_t p_26);
static const uint64_t * func_27(uint64_t * p_28);
static int32_t * func_30(int64_t p_31, uint8_t p_32, uint64_t * p_33, uint64_t * p_34);
static uint16_t func_37(uint32_t p_38, int32_t * p_39, int32_t p_40, int32_t p_41, int8_t p_42);
static int32_t * func_44(uint64_t p_45, int32_t p_46, uint64_t * p_47, uint64_t * p_48);
static int32_t func_49(int64_t p_50, int32_t * p_51, uint64_t * p_52);
static int32_t * func_53(int32_t p_54, int32_t p_55, const uint8_t p_56);
static int16_t func_60(uint64_t * p_61, uint64_t p_62, uint64_t * p_63, uint64_t * p_64, uint16_t p_65);
#line 170 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int8_t func_1(void)
{
    uint64_t *l_29[10][6][2] = {{{&g_11,&g_11},{&g_11,&g_11},{&g_11,&g_11},{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11}},{{&g_11,(void*)0},{&g_11,&g_11},{(void*)0,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11}},{{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11},{(void*)0,&g_11},{(void*)0,&g_11},{&g_11,&g_11}},{{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{(void*)0,&g_11}},{{&g_11,(void*)0},{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11},{&g_11,&g_11}},{{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{(void*)0,&g_11},{(void*)0,(void*)0},{(void*)0,(void*)0}},{{&g_11,(void*)0},{(void*)0,(void*)0},{(void*)0,&g_11},{(void*)0,&g_11},{&g_11,(void*)0},{&g_11,&g_11}},{{&g_11,(void*)0},{(void*)0,(void*)0},{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11}},{{&g_11,&g_11},{&g_11,(void*)0},{&g_11,&g_11},{&g_11,&g_11},{&g_11,(void*)0},{&g_11,(void*)0}},{{&g_11,&g_11},{(void*)0,&g_11},{&g_11,&g_11},{&g_11,&g_11},{(void*)0,&g_11},{&g_11,(void*)0}}};
    uint16_t * const *l_1351 = (void*)0;
    int32_t l_1355[9][5][4];
    uint8_t l_1778 = 249UL;
    uint64_t l_1825 = 18446744073709551615UL;
    int8_t *l_1848[9] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
    int8_t **l_1847[5][10];
    uint32_t l_1859 = 9UL;
    const uint8_t l_1994 = 0x1AL;
    const int16_t l_2005[8] = {0xFFF6L,0xFFF6L,0xFFF6L,0xFFF6L,0xFFF6L,0xFFF6L,0xFFF6L,0xFFF6L};
    int32_t l_2020 = (-2L);
    int8_t l_2108 = 8L;
    uint16_t *****l_2144 = &g_2142;
    uint32_t *****l_2192 = &g_816[2];
    int32_t l_2193 = 1L;
    uint16_t l_2233 = 6UL;
    const uint64_t l_2366 = 0xF347F2DBD2431EA7LL;
    uint8_t l_2367 = 0x6DL;
    uint8_t l_2422[1][2][8] = {{{247UL,3UL,247UL,3UL,247UL,3UL,247UL,3UL},{247UL,3UL,247UL,3UL,247UL,3UL,247UL,3UL}}};
    int8_t ****l_2424 = &g_2070;
    int8_t *****l_2423 = &l_2424;
    int32_t *l_2440 = &g_7[3][0];
    int32_t *l_2441 = &g_266;
    int32_t *l_2442 = (void*)0;
    int32_t *l_2443 = &g_265[2][3];
    int32_t *l_2444 = (void*)0;
    int32_t *l_2445 = &g_267;
    int32_t *l_2446 = &g_271;
    int32_t *l_2447 = &g_271;
    int32_t *l_2448[7];
    int32_t l_2449[3];
    uint32_t l_2450 = 0x841F73C2L;
    int i, j, k;
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 4; k++)
                l_1355[i][j][k] = 0xBC28F9E3L;
        }
    }
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 10; j++)
            l_1847[i][j] = &l_1848[2];
    }
    for (i = 0; i < 7; i++)
        l_2448[i] = &g_263;
    for (i = 0; i < 3; i++)
        l_2449[i] = 0x1FA24A68L;
    for (g_2[8][0][3] = 0; (g_2[8][0][3] <= (-24)); g_2[8][0][3]--)
    {
        uint64_t l_1359 = 0xAB28F1B417A913D1LL;
        uint64_t *l_1360 = (void*)0;
        int32_t l_1779 = 0x04506A22L;
        const int32_t *****l_1785 = &g_1475[6][4];
        int8_t l_1812 = 0xD1L;
        uint32_t ***l_1813 = &g_302;
        const uint16_t *l_1852 = (void*)0;
        const uint16_t **l_1851 = &l_1852;
        const uint16_t ***l_1850 = &l_1851;
        const uint16_t ****l_1849[10][5][5] = {{{&l_1850,&l_1850,&l_1850,(void*)0,&l_1850},{&l_1850,(void*)0,&l_1850,&l_1850,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,(void*)0,&l_1850,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,(void*)0,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,(void*)0,&l_1850},{&l_1850,(void*)0,(void*)0,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{(void*)0,(void*)0,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,&l_1850,(void*)0,&l_1850},{&l_1850,(void*)0,&l_1850,&l_1850,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,(void*)0,&l_1850,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,(void*)0,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,(void*)0,&l_1850},{&l_1850,(void*)0,(void*)0,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{(void*)0,(void*)0,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,&l_1850,(void*)0,&l_1850},{&l_1850,(void*)0,&l_1850,&l_1850,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,(void*)0,&l_1850,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,(void*)0,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,(void*)0,&l_1850,&l_1850},{(void*)0,&l_1850,&l_1850,(void*)0,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,(void*)0,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,(void*)0,&l_1850,&l_1850},{(void*)0,&l_1850,&l_1850,(void*)0,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,(void*)0},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}},{{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,(void*)0,(void*)0,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850},{&l_1850,&l_1850,&l_1850,&l_1850,&l_1850}}};
        uint8_t l_1876 = 0x99L;
        uint32_t l_1877 = 0x221A8796L;
        uint32_t *l_1931[8][2][7] = {{{&l_1859,&g_189,(void*)0,&l_1859,&l_1859,(void*)0,&g_189},{&g_116[3],&g_751,&g_116[0],&l_1859,&l_1859,&g_747[4][0],(void*)0}},{{&g_189,&g_189,&g_751,&l_1859,(void*)0,&g_116[3],&g_116[0]},{&g_750,(void*)0,&l_1859,&l_1859,(void*)0,&g_750,&g_189}},{{&g_751,&g_116[0],&l_1859,&l_1859,&g_747[4][0],(void*)0,(void*)0},{(void*)0,(void*)0,&g_751,&g_750,&g_750,(void*)0,&g_750}},{{&g_747[4][0],&g_116[0],&g_116[0],&g_747[4][0],&g_189,&l_1859,&g_116[3]},{&g_747[4][0],(void*)0,(void*)0,(void*)0,&g_116[3],&l_1859,&l_1859}},{{(void*)0,&g_189,&g_116[3],&g_189,&g_751,&g_189,&g_189},{(void*)0,(void*)0,&g_116[3],&g_116[0],&g_189,(void*)0,&l_1859}},{{&g_750,&g_116[3],&l_1859,&g_751,&g_116[3],&g_189,(void*)0},{(void*)0,&l_1859,&g_189,&l_1859,&g_189,&l_1859,(void*)0}},{{&l_1859,(void*)0,&g_189,&l_1859,(void*)0,(void*)0,&g_751},{&g_747[4][0],&g_750,&g_754,&g_751,&l_1859,&g_116[3],&g_116[3]}},{{&g_754,&g_116[0],&g_189,&g_116[0],&g_754,&g_750,&g_116[3]},{&g_116[3],&g_116[0],&g_189,(void*)0,&l_1859,&g_189,&l_1859}}};
        int32_t l_1938 = 0x5FAC6D6FL;
        uint16_t l_1941 = 0UL;
        uint16_t l_1948[6] = {0x39E6L,1UL,0x39E6L,0x39E6L,1UL,0x39E6L};
        uint64_t l_1972 = 18446744073709551615UL;
        int64_t l_1985 = 0xAD516B4035C387C2LL;
        int i, j, k;
        for (g_7[3][0] = (-7); (g_7[3][0] != 11); g_7[3][0] = safe_add_func_uint64_t_u_u(g_7[3][0], 9))
        {
            uint64_t *l_10[10] = {&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11,&g_11};
            int32_t l_1356 = 0xAFBAFFE2L;
            int16_t *l_1357 = (void*)0;
            int16_t *l_1358[8][6][5] = {{{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,(void*)0},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,(void*)0},{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0,&g_1097}},{{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,(void*)0},{(void*)0,&g_1097,&g_1097,(void*)0,&g_1097}},{{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097,(void*)0},{&g_1097,&g_1097,(void*)0,(void*)0,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097}},{{&g_1097,&g_1097,&g_1097,(void*)0,&g_1097},{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,(void*)0},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097}},{{&g_1097,(void*)0,&g_1097,(void*)0,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,(void*)0,&g_1097,(void*)0,&g_1097}},{{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,(void*)0,&g_1097,(void*)0,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,(void*)0}},{{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097,(void*)0},{(void*)0,&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097}},{{(void*)0,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0,&g_1097}}};
            int32_t ****l_1784 = &g_1132;
            uint32_t l_1858 = 0xD69DD7D7L;
            int8_t l_1901 = 1L;
            uint32_t l_1902 = 0x695D1825L;
            uint32_t **l_1958 = &g_303;
            int i, j, k;
        }
    }
    if (l_1778)
    {
        uint32_t *l_1997 = &g_753;
        int32_t *l_1998 = &g_952;
        int16_t **l_2003 = &g_1903;
        int32_t l_2004[3];
        uint32_t *****l_2028 = &g_816[3];
        uint32_t l_2066 = 0xCCFD4A4EL;
        int8_t *l_2226 = &g_103;
        uint64_t l_2258 = 0x20808F07C00CD699LL;
        uint64_t l_2274 = 4UL;
        uint16_t l_2297 = 65535UL;
        int64_t l_2306 = 5L;
        int32_t l_2369[9][2] = {{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)},{(-1L),(-10L)}};
        int32_t l_2370 = 0L;
        int i, j;
        for (i = 0; i < 3; i++)
            l_2004[i] = 0x571845E1L;
        if ((((0x91B2B2E8FC8AE1ADLL | (!(g_79[1][1] , (((*l_1998) = (8UL <= (l_1994 | ((0xFAE27728L ^ ((*l_1997) = ((*g_303)--))) >= 65526UL)))) , 0x531B9964136C8A2CLL)))) || ((safe_rshift_func_uint16_t_u_s(((safe_sub_func_uint8_t_u_u((l_2004[1] = ((((*l_2003) = &g_1097) != (void*)0) && 0xABC0L)), (***g_918))) ^ 0xD4L), l_1355[4][3][3])) >= l_1825)) > l_2005[2]))
        {
            int64_t l_2006 = 1L;
            int64_t l_2019 = 0x790DDBCA522482C7LL;
            int32_t l_2021 = 2L;
            uint8_t **l_2044 = &g_920;
            uint32_t l_2057 = 4294967291UL;
            uint16_t l_2088 = 1UL;
            int8_t *l_2092 = (void*)0;
            int32_t l_2124 = 0L;
            uint32_t l_2133 = 0x0CFAA8C0L;
            l_2021 |= ((((((void*)0 != (**g_860)) , (l_2006 ^ (safe_div_func_int16_t_s_s((g_1097 |= ((((***g_301) = ((safe_rshift_func_int16_t_s_s(((((((safe_rshift_func_int8_t_s_s((safe_mul_func_uint8_t_u_u(255UL, (((safe_rshift_func_uint8_t_u_s(l_2004[2], ((safe_lshift_func_uint8_t_u_u(0xA4L, ((((**g_1352) = l_2006) == ((*g_1647) | (((((7UL >= 1UL) , l_2019) & (-1L)) & g_747[3][2]) , g_263))) | 0x17FEL))) != l_2004[1]))) <= 0xDABA772FE8BDA86DLL) ^ 0xB39CL))), 0)) && 0x60L) , l_2019) , l_1355[6][0][0]) >= 0xC5DDAB6B9627276BLL) >= l_2004[0]), g_271)) <= (-4L))) < l_2019) , g_726)), 0x555EL)))) < 0x432CA37FL) == l_2020) <= l_2019);
            for (g_272 = (-17); (g_272 >= 22); g_272 = safe_add_func_uint64_t_u_u(g_272, 2))
            {
                int32_t l_2029 = (-1L);
                int16_t l_2038 = 0L;
                int32_t *l_2043 = &g_264;
                int8_t l_2094 = (-5L);
                const int64_t l_2095 = (-1L);
                int32_t l_2126 = 0x3BC3AC91L;
                int32_t l_2128 = (-4L);
                int32_t l_2129 = (-2L);
                for (g_534 = 0; (g_534 != 0); g_534 = safe_add_func_int16_t_s_s(g_534, 8))
                {
                    int64_t *l_2034[5][5] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&l_2019,&l_2019,&l_2019,&l_2019,&l_2019},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&l_2019,&l_2019,&l_2019,&l_2019,&l_2019},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}};
                    uint32_t *l_2039 = &g_2040[6][1][2];
                    uint32_t *l_2041 = &g_2042;
                    int32_t l_2067 = (-10L);
                    int8_t *l_2091 = (void*)0;
                    int32_t l_2106 = 1L;
                    int32_t l_2121 = 0x3B54C9B1L;
                    int64_t l_2122 = 2L;
                    int32_t l_2123[1];
                    int8_t l_2127 = 0xEFL;
                    int i, j;
                    for (i = 0; i < 1; i++)
                        l_2123[i] = 0x89E4CB63L;
                    if (((((safe_add_func_int8_t_s_s(((g_952 , l_2028) != (void*)0), (l_2029 || (safe_mul_func_int8_t_s_s((((((l_2029 = (safe_div_func_int8_t_s_s(l_2029, (0x15L || l_2006)))) & ((!(((((**g_838) = ((((*l_2041) = ((*l_2039) = (((((safe_rshift_func_int8_t_s_u(l_1994, (0xB5C6L ^ l_2038))) < (*g_217)) >= l_2004[2]) , l_2020) ^ 0xA3FC4E0AF19C2DDBLL))) , (*g_920)) | l_2006)) , (**g_1132)) == l_2043) > (*l_2043))) || l_2004[1])) || l_2005[2]) , l_2019) ^ 0L), (*g_920)))))) && (**g_1352)) , (*g_918)) == l_2044))
                    {
                        int32_t l_2064 = (-9L);
                        uint8_t *l_2065 = &l_1778;
                        int8_t ** const *l_2069 = (void*)0;
                        int8_t ** const **l_2068 = &l_2069;
                        int32_t l_2093[2];
                        int i;
                        for (i = 0; i < 2; i++)
                            l_2093[i] = (-1L);
                        (**g_1133) = (((safe_lshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s(g_550, (safe_lshift_func_uint8_t_u_s((safe_mul_func_int16_t_s_s((safe_mul_func_int8_t_s_s(((safe_sub_func_int32_t_s_s(((0x65B6650030715872LL >= l_2057) >= (((*g_1352) != (void*)0) < 1UL)), ((*****l_2028) = ((0xA6L < ((*l_2065) = ((safe_sub_func_uint16_t_u_u((--(**g_1352)), (((((++(*g_920)) != 1UL) , (*g_1646)) == l_2034[3][4]) >= l_2006))) , l_2064))) || 0xA722L)))) , (-10L)), (*l_2043))), 0x9D17L)), l_2066)))), 12)) != l_2064) != l_2067);
                        (***g_1132) = (((*****g_1853) , ((*l_2068) = (void*)0)) == (g_2070 = g_2070));
                        (***g_1796) = func_53((safe_rshift_func_int16_t_s_u((((g_519 , (((**g_838) = (((safe_mod_func_uint64_t_u_u((safe_rshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s(((safe_add_func_uint32_t_u_u(((*l_1997) = (safe_add_func_int32_t_s_s((&l_1351 != ((((***g_301) = (&l_2064 == (void*)0)) != (safe_mul_func_int16_t_s_s(((safe_mul_func_uint8_t_u_u((((~l_2004[0]) ^ l_2019) , l_2088), (safe_lshift_func_int16_t_s_s((l_2093[1] = (((l_2091 == l_2092) >= l_2057) , l_1825)), g_194)))) ^ l_2064), (-1L)))) , (*g_1854))), 0x1DB0A705L))), l_2004[0])) , l_2021), 0L)), 2)), (*l_2043))) || l_2094) <= 1UL)) < l_2088)) & 0xEB33L) > g_552[1][0][0]), (*l_2043))), l_2067, l_2095);
                    }
                    else
                    {
                        int64_t l_2107 = 0x1D3474C5155DEBD9LL;
                        int32_t *l_2109 = (void*)0;
                        int32_t *l_2110 = &l_2029;
                        int32_t *l_2111 = &g_194;
                        int32_t *l_2112 = &g_263;
                        int32_t *l_2113 = &l_2067;
                        int32_t *l_2114 = &l_2004[1];
                        int32_t *l_2115 = &g_273;
                        int32_t *l_2116 = &g_270;
                        int32_t *l_2117 = (void*)0;
                        int32_t *l_2118 = (void*)0;
                        int32_t *l_2119 = &g_194;
                        int32_t *l_2120[10][3] = {{&g_260,&g_261,&g_260},{&g_260,&l_2067,&g_261},{&l_2067,&g_260,&g_260},{&g_261,&g_260,(void*)0},{&g_1018,&l_2067,(void*)0},{&g_261,&g_261,(void*)0},{&l_2067,&g_1018,(void*)0},{&g_260,&g_261,&g_260},{&g_260,&l_2067,&g_261},{&l_2067,&g_260,&g_260}};
                        int8_t l_2125 = 8L;
                        uint64_t l_2130 = 18446744073709551615UL;
                        int i, j;
                        (**g_1132) = &l_2004[1];
                        (*l_2043) = (safe_mul_func_uint16_t_u_u(((*l_2043) < (safe_div_func_int8_t_s_s((((++(**l_2044)) || (safe_lshift_func_int8_t_s_u(((safe_rshift_func_uint8_t_u_u((l_2006 != (l_2021 ^= (l_1355[1][1][2] = 0xE0D095CDAFA8CECFLL))), ((l_2106 |= ((*g_920) |= 6UL)) , 0UL))) , ((l_2067 && ((((((((void*)0 != &l_2004[0]) & (((**g_1133) = l_2005[2]) >= 0x4CF07BD9L)) > 65535UL) , (*g_1647)) <= 0x4EFFA74053A67D11LL) & 0xF0L) ^ l_1778)) != g_747[2][1])), 3))) || l_2107), 0x62L))), g_79[0][1]));
                        (*l_2043) = (****g_1796);
                        --l_2130;
                    }
                    (*l_2028) = (*l_2028);
                }
                ++l_2133;
            }
        }
        else
        {
            uint64_t *l_2146 = &l_1825;
            const int32_t l_2166[4] = {0x8FA7ED36L,0x8FA7ED36L,0x8FA7ED36L,0x8FA7ED36L};
            int32_t l_2180[2];
            int i;
            for (i = 0; i < 2; i++)
                l_2180[i] = (-1L);
            if ((safe_div_func_int32_t_s_s((l_2108 , (**g_1133)), ((((safe_div_func_uint32_t_u_u(1UL, ((*****l_2028) = 4294967295UL))) ^ l_2004[1]) ^ (+((((g_2141 = (void*)0) != (g_2145 = (l_2144 = &g_2142))) == ((void*)0 == l_2146)) | 0xDA7A48CEL))) | (***g_918)))))
            {
                int64_t l_2158 = 0x5421BB78F32238E4LL;
                int32_t l_2160 = (-9L);
                uint16_t **l_2177 = &g_217;
                if (((void*)0 == &g_1476))
                {
                    return l_1778;
                }
                else
                {
                    uint8_t *l_2157[9];
                    int32_t l_2159 = (-10L);
                    uint32_t l_2161 = 0UL;
                    uint8_t l_2178 = 255UL;
                    int32_t *l_2179 = &g_270;
                    int i;
                    for (i = 0; i < 9; i++)
                        l_2157[i] = &l_1778;
                    l_2180[0] = ((*l_2179) = ((***g_1132) = (g_2147[0] <= (((safe_div_func_uint64_t_u_u((g_194 , (safe_mod_func_int32_t_s_s(((--(*g_920)) & ((safe_sub_func_int8_t_s_s(g_980, (0xB3L || (l_2004[1] = (~((--l_2161) > (g_415 = (safe_mul_func_int16_t_s_s(l_2108, l_2166[2]))))))))) & (safe_mod_func_uint16_t_u_u(((safe_mod_func_int8_t_s_s((safe_mod_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s(l_2159, 7)), (l_2177 != (**g_1854)))), 0x7154L)), l_2159)) > g_1988), l_2066)))), l_2178))), g_79[1][1])) || g_737) | l_2158))));
                    return l_1825;
                }
            }
            else
            {
                int8_t l_2181 = 0xA2L;
                return l_2181;
            }
        }
        for (g_189 = 0; (g_189 <= 3); g_189 += 1)
        {
            uint32_t l_2196[4][7][2] = {{{0x34ED1B0AL,0xF8DFA70AL},{6UL,4294967292UL},{6UL,0xF8DFA70AL},{0x34ED1B0AL,6UL},{0xF8DFA70AL,4294967292UL},{0xF0BC730DL,0xF0BC730DL},{0x34ED1B0AL,0xF0BC730DL}},{{0xF0BC730DL,4294967292UL},{0xF8DFA70AL,6UL},{0x34ED1B0AL,0xF8DFA70AL},{6UL,4294967292UL},{6UL,0xF8DFA70AL},{0x34ED1B0AL,6UL},{0xF8DFA70AL,4294967292UL}},{{0xF0BC730DL,0xF0BC730DL},{0x34ED1B0AL,0xF0BC730DL},{0xF0BC730DL,4294967292UL},{0xF8DFA70AL,6UL},{0x34ED1B0AL,0xF8DFA70AL},{6UL,4294967292UL},{6UL,0xF8DFA70AL}},{{0x34ED1B0AL,6UL},{0xF8DFA70AL,4294967292UL},{0xF0BC730DL,0xF0BC730DL},{0x34ED1B0AL,0xF0BC730DL},{0xF0BC730DL,4294967292UL},{0xF8DFA70AL,6UL},{0x34ED1B0AL,0xF8DFA70AL}}};
            int32_t l_2210[8] = {(-9L),(-9L),(-9L),(-9L),(-9L),(-9L),(-9L),(-9L)};
            uint16_t l_2220 = 0xB48BL;
            const uint32_t *l_2264[6][7] = {{&g_2040[6][1][2],&l_2066,&g_2042,&l_2066,&g_2040[6][1][2],&g_2040[6][2][3],(void*)0},{&g_2042,(void*)0,&l_2066,&g_2040[6][2][3],(void*)0,&g_2040[6][2][3],&l_2066},{(void*)0,(void*)0,(void*)0,&g_2042,(void*)0,&g_2040[3][2][3],&g_2042},{&g_2042,&g_2040[6][2][3],(void*)0,(void*)0,&g_2040[6][2][3],&g_2042,(void*)0},{&g_2040[6][1][2],(void*)0,&l_2066,(void*)0,(void*)0,(void*)0,(void*)0},{&g_2042,&g_2042,&g_2042,&g_2040[3][2][3],(void*)0,&g_2040[6][1][2],&g_2042}};
            int32_t l_2331[3][7][1] = {{{3L},{5L},{0x55584E2BL},{(-1L)},{0xE1F91674L},{(-4L)},{0xE1F91674L}},{{(-1L)},{0x55584E2BL},{5L},{3L},{5L},{0x55584E2BL},{(-1L)}},{{0xE1F91674L},{(-4L)},{0xE1F91674L},{(-1L)},{0x55584E2BL},{5L},{3L}}};
            uint16_t l_2332 = 0x7AEBL;
            uint32_t * const *l_2334 = &g_303;
            int16_t l_2368 = (-4L);
            uint32_t l_2382 = 0x067C9850L;
            int i, j, k;
        }
        (***g_1132) = ((l_2005[2] ^ ((safe_add_func_uint32_t_u_u(l_2193, 4294967295UL)) & ((*g_1111) == ((*l_2192) = &g_301)))) , ((void*)0 == (*g_918)));
    }
    else
    {
        int32_t l_2392 = 0x00B4203EL;
        uint8_t ***l_2415 = &g_919[0];
        int32_t l_2417 = 0L;
        const int8_t l_2419 = (-8L);
        uint8_t l_2421 = 0UL;
        int16_t *l_2438 = &g_1097;
        int32_t l_2439 = 0x4A610A40L;
        for (l_2367 = (-25); (l_2367 != 50); l_2367++)
        {
            int16_t *l_2395 = (void*)0;
            int16_t *l_2396 = &g_78;
            int64_t *l_2416[9] = {&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123};
            int32_t l_2418 = 0xCBC849BCL;
            uint16_t l_2420 = 0UL;
            uint32_t *** const *l_2429[3][4] = {{&g_301,&g_301,&g_301,&g_301},{&g_301,&g_301,&g_301,&g_301},{&g_301,&g_301,&g_301,&g_301}};
            int i, j;
            l_2422[0][1][2] = (l_2421 |= ((****g_1796) &= ((safe_sub_func_int64_t_s_s((safe_rshift_func_uint16_t_u_s(l_2392, g_752)), (~(safe_unary_minus_func_uint16_t_u(((**g_1352) = ((((**g_838) = (*g_1857)) , ((((*l_2396) = l_2392) < (safe_mul_func_int8_t_s_s(((safe_mul_func_int16_t_s_s((((safe_lshift_func_uint16_t_u_s(l_1355[6][0][0], 10)) , (safe_rshift_func_int8_t_s_s(((safe_rshift_func_int16_t_s_s((((safe_lshift_func_uint8_t_u_u((0xE425L & (((((safe_add_func_int32_t_s_s(l_1825, ((safe_div_func_uint32_t_u_u(0x3E8A8358L, ((l_2417 = ((l_2415 != (void*)0) < g_978)) ^ 0L))) != l_2392))) ^ (*g_1353)) < l_2418) >= l_2418) <= 0xC95AB7803ABDF95BLL)), 3)) == 0x7192FD70L) != l_2419), 9)) < l_2020), 3))) , 0xBEF3L), g_1115[3])) >= l_2420), (-1L)))) , l_2418)) , (****g_1854)))))))) < l_2420)));
            l_2417 = ((g_2425 = l_2423) != (((**g_1646) , (safe_sub_func_int16_t_s_s((l_2392 == l_2418), (((*g_217) < ((*g_1111) == l_2429[1][2])) && ((&g_1004 != (void*)0) , 4294967295UL))))) , &l_2424));
        }
        (*g_2383) = (safe_add_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_u((l_1994 ^ ((safe_sub_func_int8_t_s_s((g_1099[5] > (l_2419 , l_2392)), (((((l_2439 = ((g_79[0][1] | ((l_2193 , ((*g_1128) = ((l_2417 = 0xD30B64A6L) && (((((*l_2438) = (&l_1825 != &l_1825)) && l_2005[2]) > g_188) , (****g_1131))))) != 0x861EF600L)) | l_2419)) || g_749) == 0x86DA9005L) || (*g_920)) | l_2421))) , l_1355[4][1][3])), 2)), l_2392)), l_2419));
    }
    l_2450++;
    return (*l_2443);
}
#line 439 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static uint64_t func_17(uint64_t * p_18, uint8_t p_19, uint64_t * p_20)
{
    int32_t l_1390 = 0xFFFFFDB7L;
    int32_t l_1396 = 0x00787131L;
    uint64_t *l_1403 = &g_79[1][1];
    uint16_t l_1404 = 1UL;
    int8_t *l_1419 = &g_415;
    int8_t **l_1418 = &l_1419;
    uint8_t **l_1427 = &g_920;
    int32_t l_1429 = 0x164D21A6L;
    int32_t * const ***l_1468 = (void*)0;
    uint32_t l_1469 = 0xA0325C58L;
    const int32_t ****l_1479[9] = {&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476,&g_1476};
    uint16_t ** const *l_1504 = (void*)0;
    int32_t l_1518 = 0xB5E19932L;
    int32_t l_1520 = (-8L);
    int32_t l_1521 = 0xC147F678L;
    uint16_t l_1564 = 65533UL;
    int64_t l_1565 = 0xCA7093C0B3E91B09LL;
    uint32_t * const *l_1596[6][1] = {{&g_303},{&g_303},{&g_303},{&g_303},{&g_303},{&g_303}};
    uint32_t * const **l_1595 = &l_1596[3][0];
    uint32_t * const *** const l_1594 = &l_1595;
    uint32_t ** const ***l_1655 = (void*)0;
    uint8_t l_1699 = 0x63L;
    int32_t l_1721 = 0x140EB3C8L;
    int32_t l_1722[9][10] = {{(-3L),(-3L),0x1898F0E0L,0x36707674L,0xB0C41261L,(-8L),1L,0x8D68E4A1L,1L,(-6L)},{0x302F5C34L,1L,(-1L),0L,0L,(-9L),1L,(-1L),0x61582384L,0L},{0x623774E6L,(-3L),0x2DAF80C1L,0xF9FE7B54L,(-6L),0x5544B083L,1L,1L,0L,(-1L)},{0x302F5C34L,1L,0x1898F0E0L,1L,(-6L),0xC8A4EE59L,0L,(-8L),0L,0xC8A4EE59L},{(-1L),(-1L),0x2540D719L,(-1L),(-1L),1L,(-8L),(-6L),0L,(-9L)},{0x2540D719L,0L,(-8L),1L,0x2EBC8B09L,0L,0x61582384L,(-1L),1L,(-9L)},{0x5544B083L,1L,0x1DB4AA5EL,6L,(-1L),0x61582384L,0xB1DA4A2DL,0xF9FE7B54L,1L,0xC8A4EE59L},{0xA52F8E10L,0x2DAF80C1L,(-1L),(-1L),(-6L),0L,0L,0L,(-1L),(-1L)},{0x61582384L,0L,0x623774E6L,0L,0L,0x623774E6L,0L,0x61582384L,0x627B4A77L,(-1L)}};
    int i, j;
    if (((-6L) == ((safe_unary_minus_func_int32_t_s((((~(((l_1390 <= ((*g_1353) > ((safe_div_func_uint64_t_u_u(((*l_1403) &= ((safe_add_func_int8_t_s_s((+p_19), p_19)) < (((((l_1396 | 0L) ^ (safe_mod_func_uint32_t_u_u((safe_unary_minus_func_int64_t_s(((!(safe_div_func_uint16_t_u_u(0xEDC5L, ((l_1396 ^ p_19) , p_19)))) , g_2[8][0][3]))), 0xD38E3E59L))) ^ p_19) || 0x549BL) != g_272))), l_1404)) < 8L))) , &g_1241) == &g_188)) & 0xA1B1A00AACC5979CLL) , (-1L)))) & l_1390)))
    {
        int32_t *l_1405 = &g_269[2][0][0];
        int32_t ***l_1472[9] = {&g_1133,&g_1133,&g_1133,&g_1133,&g_1133,&g_1133,&g_1133,&g_1133,&g_1133};
        uint16_t *l_1507 = &g_737;
        uint8_t *l_1517[8] = {&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0],&g_552[1][0][0]};
        uint8_t l_1522 = 9UL;
        int i;
        (*l_1405) ^= 1L;
        if (((*g_217) == 0x2CC6L))
        {
            int16_t l_1426 = 0x5088L;
            uint16_t l_1428[10] = {65532UL,0x8CC7L,65532UL,65532UL,0x8CC7L,65532UL,65532UL,0x8CC7L,65532UL,65532UL};
            int32_t *l_1443 = &g_263;
            uint32_t ****l_1452 = &g_301;
            const int32_t *****l_1477 = (void*)0;
            const int32_t *****l_1478[8][7] = {{&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[3][2],&g_1475[6][8],&g_1475[3][2]},{&g_1475[2][5],&g_1475[5][8],&g_1475[5][8],&g_1475[2][5],&g_1475[6][7],&g_1475[0][6],&g_1475[6][7]},{&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[3][2],&g_1475[6][8],&g_1475[3][2]},{&g_1475[2][5],&g_1475[5][8],&g_1475[5][8],&g_1475[2][5],&g_1475[6][7],&g_1475[0][6],&g_1475[6][7]},{&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[3][2],&g_1475[6][8],&g_1475[3][2]},{&g_1475[2][5],&g_1475[5][8],&g_1475[5][8],&g_1475[2][5],&g_1475[6][7],&g_1475[0][6],&g_1475[6][7]},{&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[0][6],&g_1475[3][2],&g_1475[6][8],&g_1475[3][2]},{&g_1475[2][5],&g_1475[5][8],&g_1475[5][8],&g_1475[2][5],&g_1475[6][7],&g_1475[0][6],&g_1475[6][7]}};
            int64_t *l_1482[2];
            int32_t l_1483 = 0x03FAF9BAL;
            int i, j;
            for (i = 0; i < 2; i++)
                l_1482[i] = &g_123;
            (*g_1133) = l_1405;
            if ((((p_19 && ((safe_sub_func_uint16_t_u_u(((*g_217) &= (*g_1353)), 65535UL)) <= p_19)) && (safe_sub_func_uint64_t_u_u(((safe_div_func_int32_t_s_s((l_1429 |= (safe_rshift_func_uint16_t_u_u((l_1396 == ((safe_rshift_func_uint8_t_u_s((safe_lshift_func_uint16_t_u_s((((void*)0 == l_1418) == (**g_302)), 15)), 1)) | ((((safe_sub_func_int64_t_s_s((safe_lshift_func_int16_t_s_s((((!(+(l_1426 == 0x14L))) , l_1427) != (void*)0), l_1390)), l_1428[2])) == (-7L)) >= g_1097) == 0xE47486BD38729C18LL))), p_19))), p_19)) , 1UL), (*l_1405)))) , 3L))
            {
                int32_t l_1436 = 7L;
                uint64_t l_1467[10] = {18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL,18446744073709551613UL};
                int i;
                for (g_858 = 0; (g_858 >= 11); g_858++)
                {
                    uint16_t l_1444 = 1UL;
                    uint32_t ***l_1447 = &g_302;
                    int32_t l_1454 = (-1L);
                    (*l_1443) ^= ((1L ^ ((*l_1405) != (l_1429 ^ (safe_rshift_func_uint16_t_u_s(((safe_sub_func_int64_t_s_s(((l_1436 = 0xCDE9062FL) <= (((((p_19 && (((safe_sub_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((((safe_div_func_uint16_t_u_u(((*g_217) = (p_19 & ((void*)0 != l_1443))), p_19)) < 6L) ^ p_19) , (**g_1127)), (-8L))), (*l_1405))) <= p_19) & p_19)) & 0xB9EAL) != l_1396) ^ l_1444) >= 0xD4L)), 0x62A61CC7A9E1924CLL)) , (*l_1405)), p_19))))) & 0x707B7A0DL);
                    for (p_19 = 0; (p_19 <= 4); p_19 += 1)
                    {
                        const uint64_t *l_1449 = &g_978;
                        const uint64_t **l_1448 = &l_1449;
                        int i;
                        g_528[p_19] = (void*)0;
                        (*l_1405) = (p_19 & (safe_add_func_uint16_t_u_u((((void*)0 != l_1447) || ((((*l_1448) = p_20) != &g_326) && ((safe_sub_func_int64_t_s_s(((void*)0 != l_1452), g_189)) > ((+l_1396) >= (*g_920))))), 0x370CL)));
                        l_1454 = 0xE198C10FL;
                    }
                    l_1429 &= (safe_add_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((-3L), ((***g_1132) = (-1L)))), (safe_mod_func_uint64_t_u_u((safe_lshift_func_int16_t_s_s((((((safe_mod_func_int8_t_s_s((p_19 ^ ((*g_920) &= p_19)), 0xF6L)) == (safe_add_func_uint16_t_u_u(0xA0F7L, l_1467[2]))) & ((**g_838) = (((l_1454 , (l_1390 && (*l_1443))) == l_1444) || p_19))) , l_1468) != (void*)0), p_19)), (-3L)))));
                }
            }
            else
            {
                (*g_1128) ^= l_1469;
                (**g_1127) ^= (0xCA0F7A6BL >= (safe_add_func_uint32_t_u_u(0x4A5543C8L, p_19)));
            }
            (*l_1405) = ((void*)0 == l_1472[3]);
            (**g_1133) |= (((l_1479[2] = g_1475[0][6]) == (void*)0) == (g_1209 == (safe_add_func_uint32_t_u_u(4294967295UL, ((l_1483 ^= (*l_1443)) && g_757)))));
        }
        else
        {
            int32_t *l_1484 = &g_1018;
            int64_t *l_1501[9][1];
            int16_t l_1505 = 0x3AFBL;
            int32_t l_1506 = 0L;
            int i, j;
            for (i = 0; i < 9; i++)
            {
                for (j = 0; j < 1; j++)
                    l_1501[i][j] = &g_188;
            }
            (*g_1133) = l_1484;
            if (g_272)
                goto lbl_1508;
lbl_1508:
            (*l_1405) |= ((((safe_sub_func_uint8_t_u_u(255UL, ((safe_rshift_func_int8_t_s_u(((safe_sub_func_int32_t_s_s(p_19, (safe_mul_func_int8_t_s_s(((safe_lshift_func_uint8_t_u_u(((((p_19 != ((*l_1484) > (safe_mul_func_uint16_t_u_u((((((((&g_186 != p_18) != ((safe_lshift_func_uint16_t_u_u(((**g_838) &= p_19), ((safe_mul_func_int16_t_s_s(((g_123 = g_264) , ((safe_div_func_uint8_t_u_u(((*g_920) ^= (l_1504 == l_1504)), p_19)) ^ p_19)), (*l_1484))) == l_1505))) , l_1506)) | 4294967295UL) & g_7[4][2]) > p_19) , p_19) , 0x767DL), 0x11D6L)))) < g_11) | (*g_1353)) == p_19), 6)) , p_19), p_19)))) < p_19), p_19)) && p_19))) , (void*)0) == l_1507) > (*l_1484));
            (*l_1405) ^= (!g_1099[3]);
        }
        for (g_188 = 0; (g_188 <= 0); g_188 += 1)
        {
            int32_t l_1511 = 2L;
            int16_t *l_1514 = &g_1097;
            int i;
            l_1396 |= (l_1429 &= ((g_415 = (safe_unary_minus_func_uint16_t_u(((g_1115[(g_188 + 6)] < l_1511) , ((safe_mul_func_int16_t_s_s(((*l_1514) = (*l_1405)), (g_79[1][1] >= (((((&p_19 != l_1517[6]) <= ((((g_1115[(g_188 + 6)] > l_1511) , ((g_1099[4] , p_19) , p_19)) , 1UL) , g_189)) , p_19) ^ 253UL) > (-8L))))) == l_1511))))) != l_1511));
            if (p_19)
                break;
        }
        --l_1522;
    }
    else
    {
        int16_t l_1527 = 0x62F0L;
        const int32_t **l_1535[10][4] = {{&g_147,&g_147,(void*)0,(void*)0},{&g_147,&g_147,&g_147,(void*)0},{&g_147,&g_147,&g_147,&g_147},{&g_147,&g_147,&g_147,&g_147},{&g_147,&g_147,(void*)0,&g_147},{&g_147,&g_147,(void*)0,(void*)0},{&g_147,&g_147,&g_147,(void*)0},{&g_147,&g_147,&g_147,&g_147},{&g_147,&g_147,&g_147,(void*)0},{&g_147,&g_147,&g_147,&g_147}};
        const int32_t ***l_1534 = &l_1535[6][2];
        int32_t l_1538 = (-3L);
        int32_t l_1566 = (-6L);
        uint32_t l_1567 = 4294967294UL;
        int32_t *l_1568[5];
        int16_t *l_1573[6][5] = {{&l_1527,&g_78,&l_1527,&l_1527,&g_1097},{&g_1097,&l_1527,&l_1527,&l_1527,&g_1097},{&l_1527,(void*)0,&g_78,&g_78,&g_78},{&g_78,&g_78,&l_1527,&g_1097,&l_1527},{(void*)0,&l_1527,&l_1527,(void*)0,&g_78},{&l_1527,&g_1097,&g_1097,&g_1097,&g_1097}};
        uint8_t *l_1574 = &g_552[1][0][0];
        uint64_t **l_1587 = &l_1403;
        const uint32_t ****l_1597 = (void*)0;
        uint16_t l_1623[8][8] = {{0UL,1UL,0x9F07L,1UL,0x24DFL,0UL,0x24DFL,1UL},{0x24DFL,0UL,0x24DFL,1UL,0x9F07L,1UL,0UL,7UL},{0xC72CL,0x9F07L,0x3E2FL,1UL,1UL,0x3E2FL,0x9F07L,0xC72CL},{0xC72CL,1UL,6UL,0x24DFL,0x9F07L,0x900CL,0x3E2FL,0x900CL},{0x24DFL,0xF99AL,7UL,0xF99AL,0x24DFL,0x900CL,0UL,0x9F07L},{0UL,1UL,0xF99AL,65534UL,0x3E2FL,0x3E2FL,65534UL,0xF99AL},{0x9F07L,0x9F07L,0xF99AL,0xC72CL,6UL,1UL,0UL,0UL},{0x3E2FL,0UL,7UL,0x9F07L,7UL,0UL,0x3E2FL,0UL}};
        uint32_t l_1629 = 6UL;
        int8_t **l_1667 = &l_1419;
        uint64_t l_1682 = 0x721B49CDEEF2B5BALL;
        int16_t l_1726 = (-3L);
        uint16_t l_1739 = 1UL;
        int32_t l_1770 = 0L;
        int i, j;
        for (i = 0; i < 5; i++)
            l_1568[i] = &g_265[3][0];
        for (g_415 = (-26); (g_415 < (-15)); g_415 = safe_add_func_uint16_t_u_u(g_415, 5))
        {
            int32_t ***l_1536 = &g_1133;
            int8_t *l_1537[8] = {&g_415,&g_103,&g_415,&g_415,&g_103,&g_415,&g_415,&g_103};
            volatile int32_t * volatile *l_1541 = &g_1540;
            int i;
            (*l_1541) = g_1540;
            for (g_952 = 0; (g_952 <= 6); g_952 += 1)
            {
                uint16_t l_1542 = 65535UL;
                for (g_1209 = 0; (g_1209 <= 6); g_1209 += 1)
                {
                    --l_1542;
                }
            }
        }
        l_1520 &= ((safe_lshift_func_uint8_t_u_u((((safe_rshift_func_int8_t_s_u(0x5DL, 2)) , ((safe_mod_func_int32_t_s_s((safe_mul_func_int16_t_s_s(g_1097, (((!((safe_div_func_uint32_t_u_u((!((*g_303) |= p_19)), (((-4L) | ((safe_lshift_func_int8_t_s_s(1L, (g_1115[5] , ((*g_1540) < (l_1538 = (((l_1565 = (safe_div_func_uint64_t_u_u(((1L & ((*l_1419) |= (!p_19))) , l_1564), g_748))) , g_747[5][2]) < 18446744073709551606UL)))))) ^ p_19)) || l_1566))) & p_19)) > l_1567) == g_750))), 1UL)) , g_1115[5])) <= 2UL), 2)) != g_552[1][2][0]);
        (*g_146) = ((*g_1133) = func_53(((0xC7AEACA3302ECD2FLL <= (safe_lshift_func_int16_t_s_u((g_1097 |= (safe_add_func_uint8_t_u_u((p_19 , p_19), p_19))), 11))) , p_19), (*g_193), (--(*l_1574))));
        for (g_952 = 0; (g_952 <= 3); g_952 += 1)
        {
            uint64_t **l_1585 = &l_1403;
            uint64_t ***l_1584[4][4] = {{&l_1585,&l_1585,&l_1585,&l_1585},{&l_1585,&l_1585,&l_1585,&l_1585},{&l_1585,&l_1585,&l_1585,&l_1585},{&l_1585,&l_1585,&l_1585,&l_1585}};
            int32_t l_1590 = 0xED4E10F2L;
            int32_t l_1591 = 6L;
            int16_t l_1598 = 0xD085L;
            int32_t * const l_1621 = &g_262;
            const int32_t l_1626 = 1L;
            int64_t l_1628 = 0L;
            uint32_t **l_1680 = &g_303;
            int8_t l_1700 = 4L;
            int64_t *l_1704 = &g_188;
            int64_t ** const l_1703 = &l_1704;
            int64_t l_1714[4][7] = {{7L,0x57504EF650492165LL,7L,7L,0x57504EF650492165LL,7L,7L},{(-1L),(-1L),0L,(-1L),(-1L),0L,(-1L)},{0x57504EF650492165LL,7L,7L,0x57504EF650492165LL,7L,7L,0x57504EF650492165LL},{0x29A2E8A7A722A091LL,(-1L),0x29A2E8A7A722A091LL,0x29A2E8A7A722A091LL,(-1L),0x29A2E8A7A722A091LL,0x29A2E8A7A722A091LL}};
            int32_t l_1715 = 0x57CD6558L;
            int32_t l_1716 = 0xEAAB8005L;
            int32_t l_1718 = 6L;
            int32_t l_1719 = (-1L);
            int32_t l_1720 = 0xC206A5C4L;
            int32_t l_1724 = 0x7B40CE39L;
            int32_t l_1725 = (-9L);
            int32_t l_1727 = (-5L);
            int32_t l_1728 = 5L;
            int32_t l_1729 = (-1L);
            int32_t l_1734 = 4L;
            int32_t l_1735[7][6] = {{1L,1L,(-3L),0L,0xEECB2004L,(-3L)},{0L,0xEECB2004L,(-3L),0xEECB2004L,0L,(-3L)},{0xEECB2004L,0L,(-3L),1L,1L,(-3L)},{1L,1L,(-3L),0L,0xEECB2004L,(-3L)},{0L,0xEECB2004L,(-3L),0xEECB2004L,0L,(-3L)},{0xEECB2004L,0L,(-3L),1L,1L,(-3L)},{1L,1L,1L,0L,0x3F77731EL,1L}};
            int32_t l_1771 = 0x40231DC7L;
            int i, j;
        }
    }
    return p_19;
}
#line 631 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static uint64_t * func_21(const uint64_t * p_22, uint64_t * p_23, uint64_t * p_24, int64_t p_25, uint32_t p_26)
{
    int16_t l_1367 = (-1L);
    uint32_t ** const **l_1382 = (void*)0;
    uint32_t ** const ***l_1381 = &l_1382;
    int8_t **l_1383 = (void*)0;
    int16_t *l_1384 = (void*)0;
    int16_t *l_1385 = &g_1097;
    int64_t *l_1386 = (void*)0;
    int32_t l_1387[4][2][10] = {{{0x2DF51E67L,0x914B7DE6L,6L,0x0CC7A0BFL,0x0CC7A0BFL,6L,0x914B7DE6L,0x2DF51E67L,0x6D4E88D7L,0x0CC7A0BFL},{0x2DF51E67L,1L,0x1B13B6E1L,0x0CC7A0BFL,(-2L),0x1B13B6E1L,0x914B7DE6L,0x1B13B6E1L,(-2L),0x0CC7A0BFL}},{{0x1B13B6E1L,0x914B7DE6L,0x1B13B6E1L,(-2L),0x0CC7A0BFL,0x1B13B6E1L,1L,0x2DF51E67L,(-2L),(-2L)},{0x2DF51E67L,0x914B7DE6L,6L,0x0CC7A0BFL,0x0CC7A0BFL,6L,0x914B7DE6L,0x2DF51E67L,0x6D4E88D7L,0x0CC7A0BFL}},{{0x2DF51E67L,1L,0x1B13B6E1L,0x0CC7A0BFL,(-2L),0x1B13B6E1L,0x914B7DE6L,0x1B13B6E1L,(-2L),0x0CC7A0BFL},{0x1B13B6E1L,0x914B7DE6L,0x1B13B6E1L,(-2L),0x0CC7A0BFL,0x1B13B6E1L,1L,0x2DF51E67L,(-2L),(-2L)}},{{0x2DF51E67L,0x914B7DE6L,6L,0x0CC7A0BFL,0x0CC7A0BFL,6L,0x914B7DE6L,0x2DF51E67L,0x6D4E88D7L,0x0CC7A0BFL},{0x2DF51E67L,1L,0x1B13B6E1L,0x0CC7A0BFL,(-2L),0x1B13B6E1L,0x914B7DE6L,0x1B13B6E1L,(-2L),0x0CC7A0BFL}}};
    int i, j, k;
    l_1387[2][0][5] = (safe_rshift_func_uint16_t_u_s(((safe_sub_func_uint32_t_u_u(((safe_div_func_int8_t_s_s(((l_1367 , (safe_unary_minus_func_int64_t_s((g_188 = ((g_78 = ((***g_301) , ((*l_1385) &= ((((safe_sub_func_int8_t_s_s(l_1367, ((safe_mul_func_int16_t_s_s(((((g_263 , (safe_mod_func_uint8_t_u_u(((safe_mul_func_int8_t_s_s((safe_add_func_int64_t_s_s(l_1367, 0x9EB08A6CC9E0718ALL)), (((safe_lshift_func_int16_t_s_s(((**g_838) <= (((l_1367 , p_25) | p_26) == p_26)), 2)) || p_25) < p_26))) ^ 0x90L), l_1367))) < p_25) , (void*)0) != l_1381), (-5L))) , (*g_920)))) , l_1383) != l_1383) && l_1367)))) < p_25))))) < p_25), p_25)) , 0xE0A3C493L), p_26)) , p_26), l_1367));
    return p_24;
}
#line 652 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static const uint64_t * func_27(uint64_t * p_28)
{
    int32_t l_43 = 7L;
    int32_t *l_57[4];
    int32_t *l_73 = &g_7[4][0];
    int32_t **l_72 = &l_73;
    uint64_t *l_74 = &g_11;
    const int32_t *l_95 = &g_96;
    const int32_t **l_94 = &l_95;
    const int16_t l_97 = 0xBA09L;
    uint16_t *l_585 = (void*)0;
    uint16_t *l_586 = &g_207;
    uint32_t l_1326 = 0xC8A3D5E1L;
    uint32_t *****l_1335[8] = {&g_816[3],&g_816[3],&g_816[3],&g_816[3],&g_816[3],&g_816[3],&g_816[3],&g_816[3]};
    uint32_t l_1340[9][9][3] = {{{4294967295UL,0xAA950F5BL,4294967295UL},{0x633248FEL,0xAA950F5BL,0UL},{4294967287UL,0x35D09B29L,0x1F60E3FBL},{0UL,0UL,0x8242659DL},{0x1536B193L,4294967295UL,0xDF8AA2CBL},{0x3703FE77L,4294967295UL,4294967295UL},{9UL,0UL,1UL},{0x479A43CAL,0xD7D0DF31L,1UL},{1UL,6UL,0xB8CD7701L}},{{0x72022F03L,1UL,4294967294UL},{0xFB469367L,0xCC1DDDCFL,1UL},{0x1F60E3FBL,0UL,0x53968A4AL},{0UL,1UL,4294967286UL},{0UL,1UL,0x5F653BB0L},{1UL,4294967293UL,4294967291UL},{0UL,0UL,0x2A78AE7FL},{0xABDC2267L,0UL,0xFACF9868L},{0x9C824320L,0UL,9UL}},{{0xCC1DDDCFL,4294967295UL,0UL},{0xF0CBBAFFL,0x9C824320L,9UL},{4294967295UL,0x30F01038L,0xFACF9868L},{0UL,1UL,0x2A78AE7FL},{0x3B5B0FD5L,0xCBC34663L,4294967291UL},{0xC8415985L,5UL,0x5F653BB0L},{0UL,0xDF8AA2CBL,4294967286UL},{4294967287UL,0x3B5B0FD5L,0x53968A4AL},{1UL,0UL,1UL}},{{1UL,0x5F653BB0L,4294967294UL},{0xCBC34663L,0UL,0xB8CD7701L},{4294967295UL,0UL,1UL},{0x10DED26DL,0UL,1UL},{1UL,0xAB69519AL,4294967295UL},{4294967287UL,0x9DEDBDFEL,0xDF8AA2CBL},{0xF0CBBAFFL,0xDDDA0066L,0x08BA7607L},{0xCC88A381L,1UL,0UL},{0x2A78AE7FL,0x7493CD94L,0x479A43CAL}},{{0xD7D0DF31L,6UL,0UL},{0xD7D0DF31L,0x9C824320L,0xCC88A381L},{0x2A78AE7FL,0UL,0xC58C11BCL},{0xCC88A381L,0x4D0AE775L,0x9C824320L},{0xF0CBBAFFL,0UL,0x4D0AE775L},{0xAB98E790L,0UL,0x35D09B29L},{1UL,0xCC1DDDCFL,1UL},{0x53968A4AL,0x3F967B51L,0x3703FE77L},{0x3703FE77L,0x8242659DL,0xD7D0DF31L}},{{0UL,0UL,0UL},{1UL,4294967295UL,8UL},{0x633248FEL,0x284D0168L,4294967288UL},{0x3F967B51L,4294967287UL,1UL},{0x59AC2136L,5UL,0UL},{4294967295UL,1UL,1UL},{4294967295UL,0xAB98E790L,0UL},{1UL,0xB6751CB6L,4294967287UL},{4294967288UL,0xF0CBBAFFL,6UL}},{{0UL,0UL,4294967295UL},{0UL,0xF0CBBAFFL,0x7493CD94L},{4294967295UL,0xB6751CB6L,0xABDC2267L},{0xCBC34663L,0xAB98E790L,0x8F91416CL},{0x72022F03L,1UL,0UL},{0x516EE6FAL,5UL,0x53968A4AL},{0x30F01038L,4294967287UL,0x5F653BB0L},{0xAA950F5BL,0x284D0168L,4294967295UL},{0UL,4294967295UL,4294967295UL}},{{0x284D0168L,0UL,0xAA950F5BL},{1UL,0x8242659DL,0x59AC2136L},{0xB2448B0EL,0x3F967B51L,0x1F60E3FBL},{6UL,0xCC1DDDCFL,0x3B5B0FD5L},{4294967294UL,0UL,0x1536B193L},{4294967286UL,0UL,4294967288UL},{0xB8CD7701L,0x4D0AE775L,0xD40EA29CL},{4294967287UL,0UL,0xC8415985L},{0x1536B193L,0x9C824320L,0UL}},{{4294967295UL,6UL,0UL},{0xCC1DDDCFL,0x7493CD94L,0xC8415985L},{0xB6751CB6L,1UL,0xD40EA29CL},{0UL,0xDDDA0066L,4294967288UL},{2UL,0x35D09B29L,0x1536B193L},{0x1F60E3FBL,4294967288UL,0x3B5B0FD5L},{1UL,4294967287UL,0x1F60E3FBL},{0x9DEDBDFEL,9UL,0x59AC2136L},{0UL,0xC58C11BCL,0xAA950F5BL}}};
    uint64_t l_1344[4][8][8] = {{{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL}},{{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL}},{{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL}},{{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL},{0x18B89FE3C2836CF6LL,0xB9EC651443B55C18LL,0x18B89FE3C2836CF6LL,0x9E446DDDCBB4C1C7LL,18446744073709551614UL,0xB9EC651443B55C18LL,18446744073709551614UL,0x9E446DDDCBB4C1C7LL},{0x18B89FE3C2836CF6LL,0x3D9A50C203BD5E62LL,0x18B89FE3C2836CF6LL,18446744073709551607UL,18446744073709551614UL,0x3D9A50C203BD5E62LL,18446744073709551614UL,18446744073709551607UL}}};
    int i, j, k;
    for (i = 0; i < 4; i++)
        l_57[i] = &g_7[5][0];
    (*l_72) = func_30(g_7[2][1], (safe_div_func_int16_t_s_s((((*l_586) = func_37(l_43, func_44(g_7[3][0], (g_103 = func_49(g_2[5][1][4], func_53((((((((l_57[0] != ((*l_94) = (((safe_mul_func_uint16_t_u_u(65535UL, func_60(((safe_mul_func_uint16_t_u_u((((safe_sub_func_int32_t_s_s(((safe_sub_func_int16_t_s_s((((*l_72) = (void*)0) != (g_5 , &g_7[3][0])), g_7[3][0])) == 0xEDL), g_7[3][0])) , (void*)0) == l_74), g_2[4][2][1])) , p_28), g_7[3][0], l_74, p_28, g_2[1][0][3]))) == g_2[4][1][3]) , &g_76))) == g_89) == l_97) | g_2[8][0][3]) == g_78) | g_96) < g_89), g_7[3][0], g_7[3][0]), l_74)), l_74, p_28), g_270, g_2[0][2][5], g_264)) , 0x9808L), 0x6B17L)), g_587, l_74);
    l_1326++;
    if ((**l_94))
    {
        uint8_t l_1332 = 2UL;
        int8_t *l_1339 = (void*)0;
        int8_t **l_1338 = &l_1339;
        uint64_t *l_1341 = &g_858;
        for (g_748 = 8; (g_748 != 13); g_748++)
        {
            const uint64_t *l_1331 = &g_980;
            return l_1331;
        }
        l_1332 = (-1L);
        (**g_1132) = ((*l_72) = (*l_72));
    }
    else
    {
        for (l_1326 = (-30); (l_1326 >= 36); l_1326 = safe_add_func_int32_t_s_s(l_1326, 2))
        {
            return &g_326;
        }
    }
    --l_1344[2][4][2];
    return &g_11;
}
#line 704 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int32_t * func_30(int64_t p_31, uint8_t p_32, uint64_t * p_33, uint64_t * p_34)
{
    int32_t *l_588 = &g_264;
    uint32_t *l_595[5][10];
    uint32_t l_596 = 4294967287UL;
    int8_t *l_622 = (void*)0;
    int8_t **l_621[10][1] = {{&l_622},{&l_622},{&l_622},{&l_622},{&l_622},{&l_622},{&l_622},{&l_622},{&l_622},{&l_622}};
    int32_t l_626 = 0L;
    uint16_t *l_802 = &g_737;
    int32_t l_823[10] = {0x41B7FAB4L,0x3019255CL,0x8564F17BL,0x8564F17BL,0x3019255CL,0x41B7FAB4L,0x3019255CL,0x8564F17BL,0x8564F17BL,0x3019255CL};
    int64_t l_845[1];
    int32_t l_929[7] = {0x98E64CF1L,1L,1L,0x98E64CF1L,1L,1L,0x98E64CF1L};
    int8_t ** const *l_944 = &l_621[8][0];
    int8_t ** const **l_943 = &l_944;
    int32_t *l_960 = &g_260;
    int32_t l_999 = 1L;
    int32_t l_1002 = 0x134635D1L;
    int32_t l_1003 = 0x4A47026EL;
    int32_t l_1007 = (-6L);
    int32_t l_1011 = 0x10ABD4D4L;
    int32_t l_1012 = 0x2453A7E3L;
    int32_t l_1014 = 0x5957AF68L;
    int32_t l_1015 = 1L;
    int32_t l_1017 = 0L;
    int32_t l_1019[3];
    uint16_t l_1020 = 0xFCCDL;
    uint8_t **l_1027 = &g_920;
    int32_t *l_1066 = &l_1007;
    uint8_t *l_1161 = &g_89;
    uint32_t * const *l_1211 = (void*)0;
    uint32_t * const **l_1210 = &l_1211;
    uint32_t ** const *l_1232 = (void*)0;
    int16_t l_1234 = 0L;
    const int8_t l_1259[2][5] = {{1L,1L,1L,1L,1L},{0xD8L,0xD8L,0xD8L,0xD8L,0xD8L}};
    int32_t *l_1324 = &l_626;
    int32_t *l_1325[1];
    int i, j;
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 10; j++)
            l_595[i][j] = &g_189;
    }
    for (i = 0; i < 1; i++)
        l_845[i] = 0x5563CC6B557CEB5ALL;
    for (i = 0; i < 3; i++)
        l_1019[i] = 0x8FC1BED9L;
    for (i = 0; i < 1; i++)
        l_1325[i] = &g_271;
    l_588 = l_588;
    if ((safe_rshift_func_int8_t_s_u((safe_add_func_int16_t_s_s(g_267, (p_32 & (g_189 = ((*l_588) |= ((*g_303)++)))))), (l_596 != (~(((safe_div_func_int64_t_s_s((((safe_add_func_int64_t_s_s(((safe_div_func_uint64_t_u_u((safe_sub_func_int32_t_s_s(((safe_div_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_u(((safe_mul_func_int8_t_s_s(p_31, (safe_lshift_func_int16_t_s_u((((((safe_div_func_int16_t_s_s((safe_unary_minus_func_uint64_t_u(((*p_34) = (safe_rshift_func_uint8_t_u_s(g_11, 1))))), l_596)) , ((l_621[8][0] == (p_32 , &l_622)) | 8UL)) < l_596) <= 2UL) >= 0x1F10B0D0L), 3)))) ^ 0xA7L), l_596)), 0x27B8L)), 1UL)) <= 1UL), p_32)), l_596)) != p_32), l_596)) <= 1L) & 0x7655L), g_267)) , 18446744073709551615UL) , 1L))))))
    {
        (*l_588) = 1L;
    }
    else
    {
        int64_t *l_623[10] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
        int32_t l_624 = 0x3DE5779EL;
        int32_t *l_625[10][1][7] = {{{&g_271,(void*)0,(void*)0,&g_271,&g_266,&g_271,(void*)0}},{{&g_2[8][0][3],&g_273,&g_269[1][0][0],(void*)0,&g_269[1][0][0],&g_273,&g_2[8][0][3]}},{{&g_265[2][3],(void*)0,&g_263,(void*)0,&g_265[2][3],&g_265[2][3],(void*)0}},{{&l_624,&g_270,&l_624,&g_2[4][1][4],&g_269[1][0][0],&g_261,&g_266}},{{(void*)0,&g_266,&g_263,&g_263,&g_266,(void*)0,&g_266}},{{&l_624,&g_2[4][1][4],&g_269[1][0][0],&g_261,&g_266,&g_261,&g_269[1][0][0]}},{{&g_265[2][3],&g_265[2][3],(void*)0,&g_263,(void*)0,&g_265[2][3],&g_265[2][3]}},{{&g_2[8][0][3],&g_2[4][1][4],(void*)0,&g_2[4][1][4],&g_2[8][0][3],&g_273,&g_269[1][0][0]}},{{&g_271,&g_266,&g_271,(void*)0,(void*)0,&g_271,&g_266}},{{&g_269[1][0][0],&g_270,(void*)0,(void*)0,&g_266,&g_2[4][1][4],&g_266}}};
        int8_t *l_676 = &g_415;
        uint32_t * const l_756 = &g_757;
        uint32_t * const *l_755 = &l_756;
        const uint16_t l_772[9] = {0x7373L,0x7373L,0x7373L,0x7373L,0x7373L,0x7373L,0x7373L,0x7373L,0x7373L};
        int32_t l_777[1];
        uint32_t ****l_811 = (void*)0;
        int32_t *l_915 = &g_262;
        uint8_t *l_917 = (void*)0;
        uint8_t **l_916[4][3][4] = {{{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917}},{{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917}},{{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917}},{{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917},{&l_917,&l_917,&l_917,&l_917}}};
        uint32_t l_921 = 0UL;
        uint64_t l_940 = 0x6F597F3835EDBE35LL;
        const uint16_t *l_1045[7][1][6] = {{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}},{{&g_207,&l_772[0],&g_207,&g_207,&l_772[0],&g_207}}};
        const uint16_t * const *l_1044 = &l_1045[3][0][4];
        uint16_t l_1061 = 0UL;
        uint32_t l_1100 = 0x4DA5E7E3L;
        int32_t ***l_1130 = (void*)0;
        int32_t ****l_1129 = &l_1130;
        int32_t l_1221[9] = {0x61B0D8C6L,0xB1870C39L,0x61B0D8C6L,0xB1870C39L,0x61B0D8C6L,0xB1870C39L,0x61B0D8C6L,0xB1870C39L,0x61B0D8C6L};
        int8_t ** const *l_1233 = (void*)0;
        uint32_t l_1238 = 0xC6B63528L;
        int8_t l_1288 = 0xD2L;
        uint8_t l_1289 = 1UL;
        uint32_t l_1291 = 0xB512CAB5L;
        int i, j, k;
        for (i = 0; i < 1; i++)
            l_777[i] = 0x5CAFC114L;
        if ((l_626 = (((*l_588) = p_31) && ((*p_34) = l_624))))
        {
            uint8_t l_627 = 0x7AL;
            int32_t l_651 = (-1L);
            const uint64_t **l_652 = (void*)0;
            int8_t *l_693 = &g_415;
            uint32_t *l_727 = &g_116[4];
            uint32_t *** const l_794[7][4] = {{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302},{&g_302,&g_302,&g_302,&g_302}};
            int i, j;
            for (g_263 = 0; (g_263 <= 0); g_263 += 1)
            {
                uint32_t l_657 = 0xF56BE1C2L;
                int32_t l_658 = 0x36B844DCL;
                if (l_627)
                    break;
                if (l_627)
                    continue;
                for (p_32 = 0; (p_32 <= 0); p_32 += 1)
                {
                    int32_t *l_628 = &g_262;
                    return l_628;
                }
                for (g_415 = 0; (g_415 >= 0); g_415 -= 1)
                {
                    uint64_t l_629[6] = {0x7A710CD6EBC74308LL,0x7A710CD6EBC74308LL,0x7A710CD6EBC74308LL,0x7A710CD6EBC74308LL,0x7A710CD6EBC74308LL,0x7A710CD6EBC74308LL};
                    int32_t *l_630 = &g_264;
                    int8_t **l_631 = &l_622;
                    int16_t l_648 = 3L;
                    uint32_t ***l_649[1];
                    int i;
                    for (i = 0; i < 1; i++)
                        l_649[i] = &g_302;
                    for (g_78 = 0; (g_78 <= 0); g_78 += 1)
                    {
                        int i, j, k;
                        g_265[g_263][(g_263 + 3)] = l_629[2];
                        if (l_629[2])
                            break;
                        l_625[(g_78 + 2)][g_415][(g_263 + 3)] = &g_265[g_263][(g_263 + 3)];
                        return l_630;
                    }
                    for (g_270 = 0; (g_270 >= 0); g_270 -= 1)
                    {
                        const uint32_t ****l_638 = (void*)0;
                        int64_t *l_647 = &g_123;
                        int32_t l_650[6];
                        int i;
                        for (i = 0; i < 6; i++)
                            l_650[i] = 6L;
                        l_650[1] = (l_631 != ((p_32 || (safe_rshift_func_int16_t_s_s((((l_651 = (g_103 |= (((safe_add_func_int32_t_s_s(((0x87B434D9L >= p_32) , ((g_636 = (((*l_588) |= 1L) , g_636)) == (((safe_rshift_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((-1L), l_627)), ((((+((((safe_add_func_int64_t_s_s((!p_32), 1L)) , p_31) ^ (-2L)) & 0xDC37L)) && g_5) , &p_31) != l_647))) >= l_648) , l_649[0]))), (*g_303))) == l_650[1]) > (**g_302)))) , l_652) != &g_587), p_32))) , l_631));
                        if (p_31)
                            break;
                        (*l_588) = (safe_rshift_func_int16_t_s_u((safe_div_func_uint8_t_u_u(((l_658 ^= l_657) <= g_89), (((safe_add_func_uint64_t_u_u(l_657, (safe_lshift_func_uint8_t_u_s((safe_rshift_func_uint8_t_u_u((((safe_add_func_int16_t_s_s(l_650[3], ((((void*)0 != &g_146) <= ((*l_630) | p_31)) | (*l_630)))) && p_32) , 0xC4L), l_650[0])), 5)))) != l_651) ^ (*l_630)))), 13));
                        return l_630;
                    }
                }
            }
            for (g_534 = 20; (g_534 >= (-16)); --g_534)
            {
                uint32_t l_669[2][10][7] = {{{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL}},{{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,4294967295UL},{4294967295UL,0xD470B3D5L,0x91C028FAL,0xD470B3D5L,4294967295UL,4294967295UL,0x91C028FAL},{4294967295UL,0xE155DF4EL,0xD7519951L,0xE155DF4EL,4294967295UL,0x91C028FAL,0x91C028FAL},{4294967295UL,0xE155DF4EL,0xD7519951L,0xE155DF4EL,4294967295UL,0x91C028FAL,0x91C028FAL},{4294967295UL,0xE155DF4EL,0xD7519951L,0xE155DF4EL,4294967295UL,0x91C028FAL,0x91C028FAL},{4294967295UL,0xE155DF4EL,0xD7519951L,0xE155DF4EL,4294967295UL,0x91C028FAL,0x91C028FAL},{4294967295UL,0xE155DF4EL,0xD7519951L,0xE155DF4EL,4294967295UL,0x91C028FAL,0x91C028FAL}}};
                int8_t *l_692[10] = {&g_534,&g_103,&g_534,&g_534,&g_103,&g_534,&g_534,&g_103,&g_534,&g_534};
                int32_t l_694 = 0L;
                uint32_t **l_758 = &l_727;
                uint32_t l_759[5][1];
                uint16_t *l_800 = &g_207;
                int32_t *l_808 = &g_273;
                uint32_t ****l_813 = &g_301;
                uint32_t *****l_812 = &l_813;
                uint32_t ****l_815[3][9][5] = {{{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0}},{{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0}},{{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0},{&g_301,&g_301,(void*)0,&g_301,(void*)0}}};
                uint32_t *****l_814 = &l_815[1][4][3];
                int8_t ***l_817 = &l_621[8][0];
                int8_t ****l_818 = &l_817;
                int16_t *l_824 = &g_78;
                int i, j, k;
                for (i = 0; i < 5; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_759[i][j] = 0xCB60B8C2L;
                }
                if (l_669[1][2][4])
                    break;
                for (g_11 = 0; (g_11 <= 5); g_11 += 1)
                {
                    int32_t **l_670 = &l_625[3][0][1];
                    uint32_t l_695 = 0x37A7CA17L;
                    uint8_t *l_762 = &g_89;
                    const uint32_t ****l_769 = &g_636;
                    uint64_t *l_778 = &g_326;
                    int16_t *l_779 = &g_78;
                    (*l_670) = (void*)0;
                    if ((safe_sub_func_uint64_t_u_u(l_669[1][9][5], p_32)))
                    {
                        uint64_t *l_689 = (void*)0;
                        uint64_t *l_690 = (void*)0;
                        uint64_t *l_691 = &g_79[1][1];
                        (*l_588) = (safe_lshift_func_uint16_t_u_s(((+((*g_217) = (p_31 || (l_676 != (l_693 = (((+0x3879A0458D6C72A1LL) , ((safe_add_func_uint64_t_u_u((*l_588), (safe_add_func_int64_t_s_s((~(safe_lshift_func_int16_t_s_s(p_31, 8))), 0xADC7C33E5C6776FDLL)))) ^ (safe_mod_func_uint64_t_u_u(((*l_691) |= ((g_273 , (*l_588)) < (safe_add_func_uint8_t_u_u(g_207, p_31)))), g_265[2][3])))) , l_692[7])))))) > l_627), 9));
                        l_651 = 0xE015FB78L;
                        l_695--;
                        (*l_670) = func_53(g_188, p_31, p_31);
                    }
                    else
                    {
                        uint32_t l_725 = 0x5CE5BAE4L;
                        uint16_t *l_736 = &g_737;
                        uint32_t * const l_746[4][8][5] = {{{&g_747[2][1],&g_752,&g_750,&g_749,&g_749},{&g_748,&g_752,&g_748,&g_754,&g_752},{&g_748,&g_750,&g_753,&g_748,&g_753},{&g_748,&g_748,&g_749,&g_751,&g_754},{(void*)0,&g_754,&g_753,&g_753,&g_754},{&g_754,&g_750,(void*)0,&g_754,&g_753},{&g_751,&g_754,&g_749,&g_754,&g_751},{(void*)0,&g_748,&g_750,&g_753,&g_748}},{{&g_751,&g_750,&g_750,&g_751,&g_753},{&g_754,&g_751,&g_749,&g_748,&g_748},{(void*)0,&g_751,(void*)0,&g_753,&g_751},{&g_748,&g_750,&g_753,&g_748,&g_753},{&g_748,&g_748,&g_749,&g_751,&g_754},{(void*)0,&g_754,&g_753,&g_753,&g_754},{&g_754,&g_750,(void*)0,&g_754,&g_753},{&g_751,&g_754,&g_749,&g_754,&g_751}},{{(void*)0,&g_748,&g_750,&g_753,&g_748},{&g_751,&g_750,&g_750,&g_751,&g_753},{&g_754,&g_751,&g_749,&g_748,&g_748},{(void*)0,&g_751,(void*)0,&g_753,&g_751},{&g_748,&g_750,&g_753,&g_748,&g_753},{&g_748,&g_748,&g_749,&g_751,&g_754},{(void*)0,&g_754,&g_753,&g_753,&g_754},{&g_754,&g_750,(void*)0,&g_754,&g_753}},{{&g_751,&g_754,&g_749,&g_754,&g_751},{(void*)0,&g_748,&g_750,&g_753,&g_748},{&g_751,&g_750,&g_750,&g_751,&g_753},{&g_754,&g_751,&g_749,&g_748,&g_748},{(void*)0,&g_751,(void*)0,&g_753,&g_751},{&g_748,&g_750,&g_753,&g_748,&g_753},{&g_748,&g_748,&g_749,&g_751,&g_754},{(void*)0,&g_754,&g_753,&g_753,&g_754}}};
                        uint32_t * const *l_745 = &l_746[0][4][1];
                        uint32_t * const **l_744 = &l_745;
                        int i, j, k;
                        (*l_588) &= ((safe_add_func_int16_t_s_s((safe_mul_func_int16_t_s_s((((safe_lshift_func_int8_t_s_u((((**g_302) = (((void*)0 != &g_587) >= (safe_div_func_uint8_t_u_u((((safe_mod_func_uint64_t_u_u((safe_mul_func_int8_t_s_s(0x91L, p_31)), (safe_mod_func_int16_t_s_s((((+p_32) || (safe_mul_func_uint8_t_u_u((safe_add_func_int32_t_s_s(p_31, (safe_mod_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u(((*g_302) == ((safe_mul_func_uint8_t_u_u(p_31, (safe_sub_func_uint32_t_u_u(l_725, g_726)))) , l_727)), 0)), 6L)))), l_669[1][2][4]))) && 0x381CA4A4L), p_31)))) > 0x4EL) == (-1L)), p_31)))) , 5L), p_32)) & (*p_34)) , p_31), p_31)), l_725)) <= p_31);
                        (*l_588) = (safe_mod_func_int32_t_s_s((0xDEL & ((*g_217) && (safe_lshift_func_int8_t_s_u((p_32 ^ (4294967295UL | p_32)), 5)))), (safe_mod_func_int16_t_s_s(g_78, (((safe_sub_func_uint8_t_u_u((((++(*l_736)) , (safe_mul_func_uint16_t_u_u(((*l_736) = p_31), ((safe_rshift_func_uint16_t_u_s(((((l_755 = ((*l_744) = (*g_301))) == l_758) ^ 0xB166DECCL) , l_759[3][0]), 3)) , (*g_217))))) == (*l_588)), g_271)) <= 0L) | (*l_588))))));
                    }
                    if ((safe_mul_func_uint8_t_u_u(((*l_762) = p_31), (safe_add_func_uint16_t_u_u(((((safe_mod_func_int8_t_s_s((((-1L) & ((*l_779) = (((*l_778) = (safe_add_func_uint16_t_u_u(((l_669[1][2][4] , ((&g_302 == ((*l_769) = (void*)0)) & (safe_sub_func_uint32_t_u_u((l_772[3] , ((safe_sub_func_uint8_t_u_u(((l_777[0] &= ((&g_206[1] == &g_206[1]) <= ((safe_div_func_int64_t_s_s(((void*)0 == &g_637), (*l_588))) < (-9L)))) , l_651), l_669[0][8][6])) <= 9L)), (*g_303))))) < 0x08842260C5D60872LL), (*g_217)))) , g_91))) > g_268), 0x08L)) > (*p_34)) <= p_31) < g_737), l_651)))))
                    {
                        l_694 = p_31;
                    }
                    else
                    {
                        if (p_32)
                            break;
                    }
                    for (l_695 = 0; (l_695 <= 0); l_695 += 1)
                    {
                        uint16_t **l_801[3];
                        int i, j;
                        for (i = 0; i < 3; i++)
                            l_801[i] = &l_800;
                        g_265[(l_695 + 1)][(l_695 + 1)] ^= ((((((safe_add_func_int32_t_s_s((((8UL < (safe_mul_func_uint16_t_u_u((safe_sub_func_int8_t_s_s((((safe_lshift_func_int8_t_s_s(1L, (safe_lshift_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(0x24B4L, ((g_415 , (safe_mul_func_int8_t_s_s((((*l_676) = l_627) != ((&g_637 != l_794[2][1]) == (*p_34))), (safe_sub_func_uint16_t_u_u((p_32 >= 0x64F231953091A97FLL), (-1L)))))) == p_31))), 6)))) < 0xACL) <= (**g_302)), 0xB5L)), (*g_217)))) == g_78) <= 0xEAL), p_31)) , 0x3DCF80D15548A5A9LL) == l_651) && 0xED16EEA332C744E3LL) != 1UL) && 0xB82BL);
                        if (p_31)
                            break;
                        (*l_588) = ((((((p_31 , (safe_div_func_int16_t_s_s(((safe_unary_minus_func_int32_t_s(((l_802 = l_800) != l_779))) > g_263), ((*l_779) ^= 0x76EAL)))) , ((*l_676) = (((safe_mul_func_uint16_t_u_u(p_31, (&g_528[1] != (void*)0))) , (p_31 | (***g_301))) , 0L))) <= 255UL) >= p_32) ^ g_265[(l_695 + 1)][(l_695 + 1)]) >= 0xCCL);
                    }
                    for (p_32 = 0; (p_32 <= 5); p_32 += 1)
                    {
                        int8_t ***l_807 = &l_621[8][0];
                        (*l_588) &= (safe_lshift_func_uint16_t_u_u((((*l_807) = (void*)0) != &g_518[2][2][0]), 8));
                        return l_808;
                    }
                }
                (*l_808) = (((safe_lshift_func_int16_t_s_s(g_267, (((*l_824) = (&g_637 == (((&g_517 != ((*l_818) = ((l_811 == (g_816[3] = ((*l_814) = ((*l_812) = &g_301)))) , l_817))) && (((safe_rshift_func_int16_t_s_u(((safe_sub_func_uint8_t_u_u((0x44L > (((0xCDC86EF9L <= ((*l_588) ^= (((p_32 != 255UL) != p_32) != 0xC61DL))) >= (-1L)) <= 1L)), p_31)) | p_32), l_823[9])) , 0x6AAFFB33B52DE7ACLL) != l_627)) , l_794[2][1]))) < 0xEE84L))) & 0x30141B512838331ELL) == l_627);
            }
            for (l_596 = 0; l_596 < 3; l_596 += 1)
            {
                for (g_757 = 0; g_757 < 6; g_757 += 1)
                {
                    for (l_627 = 0; l_627 < 1; l_627 += 1)
                    {
                        g_552[l_596][g_757][l_627] = 1UL;
                    }
                }
            }
        }
        else
        {
            int32_t **l_825[4] = {&l_625[7][0][0],&l_625[7][0][0],&l_625[7][0][0],&l_625[7][0][0]};
            uint16_t **l_839 = &g_217;
            int16_t l_855 = 0x9C17L;
            uint32_t l_912 = 7UL;
            int i;
            l_625[6][0][1] = (void*)0;
            if (g_11)
                goto lbl_873;
lbl_873:
            for (g_261 = 10; (g_261 < (-17)); g_261--)
            {
                uint32_t l_847 = 0x77DE0AA2L;
                int32_t l_863 = 0L;
                for (g_751 = 0; (g_751 > 51); g_751 = safe_add_func_int16_t_s_s(g_751, 4))
                {
                    int8_t l_857 = 6L;
                    int16_t *l_862[4][6][7] = {{{(void*)0,&g_78,(void*)0,(void*)0,&l_855,&l_855,&g_78},{&g_78,(void*)0,&l_855,&l_855,&l_855,&l_855,(void*)0},{&l_855,&g_78,&l_855,&l_855,(void*)0,&g_78,&l_855},{&l_855,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0},{&l_855,(void*)0,&l_855,&l_855,&g_78,&l_855,&g_78},{&g_78,&g_78,&l_855,&g_78,(void*)0,&l_855,&g_78}},{{&g_78,(void*)0,&l_855,&l_855,(void*)0,&g_78,&l_855},{&g_78,(void*)0,&g_78,&l_855,&l_855,&g_78,&l_855},{&g_78,&g_78,&l_855,&g_78,&l_855,&l_855,&g_78},{&g_78,(void*)0,&l_855,&l_855,&g_78,&l_855,&g_78},{(void*)0,(void*)0,&l_855,&l_855,&g_78,&l_855,&g_78},{(void*)0,&g_78,&g_78,(void*)0,&l_855,(void*)0,&g_78}},{{&g_78,&l_855,&g_78,&l_855,&g_78,&g_78,(void*)0},{&g_78,&l_855,&l_855,(void*)0,&g_78,&g_78,&g_78},{&g_78,&g_78,&l_855,&l_855,&l_855,&l_855,&g_78},{&g_78,&l_855,&g_78,&l_855,&l_855,&l_855,&g_78},{&g_78,&g_78,&g_78,&g_78,&l_855,&g_78,&g_78},{&g_78,&l_855,&l_855,(void*)0,&l_855,&g_78,&l_855}},{{&l_855,(void*)0,&g_78,&l_855,&l_855,(void*)0,&l_855},{&g_78,&g_78,&l_855,&g_78,&l_855,&l_855,&g_78},{&l_855,&l_855,&l_855,&g_78,&l_855,&l_855,&l_855},{&l_855,(void*)0,&g_78,&l_855,&g_78,&l_855,&g_78},{(void*)0,&g_78,&l_855,(void*)0,&g_78,&g_78,&g_78},{&l_855,(void*)0,&g_78,&g_78,&l_855,&g_78,&l_855}}};
                    uint8_t *l_870[9][10][2] = {{{&g_552[0][3][0],&g_89},{&g_89,&g_552[1][0][0]},{&g_89,&g_552[1][1][0]},{&g_89,&g_89},{&g_552[1][0][0],&g_552[1][0][0]},{&g_89,&g_89},{&g_552[1][0][0],&g_552[1][0][0]},{&g_552[0][2][0],&g_552[0][2][0]},{&g_552[0][5][0],&g_552[0][4][0]},{&g_89,(void*)0}},{{(void*)0,(void*)0},{&g_552[2][1][0],&g_552[1][0][0]},{&g_552[1][0][0],&g_552[1][0][0]},{&g_89,&g_89},{&g_89,&g_89},{&g_89,&g_89},{&g_89,&g_89},{&g_89,&g_89},{&g_89,&g_552[1][0][0]},{&g_552[1][0][0],&g_552[1][0][0]}},{{&g_552[2][1][0],(void*)0},{(void*)0,(void*)0},{&g_89,&g_552[0][4][0]},{&g_552[0][5][0],&g_552[0][2][0]},{&g_552[0][2][0],&g_552[1][0][0]},{&g_552[1][0][0],&g_89},{&g_89,&g_552[1][0][0]},{&g_552[1][0][0],&g_89},{&g_89,&g_552[1][1][0]},{&g_89,&g_89}},{{&g_552[1][0][0],&g_89},{&g_89,&g_552[1][0][0]},{&g_89,(void*)0},{&g_89,&g_552[0][5][0]},{&g_552[0][2][0],&g_552[0][5][0]},{&g_89,(void*)0},{&g_89,&g_552[1][0][0]},{&g_89,&g_89},{&g_552[1][0][0],&g_89},{&g_552[1][0][0],&g_552[1][0][0]}},{{&g_89,&g_552[1][5][0]},{&g_89,(void*)0},{&g_89,&g_552[2][1][0]},{&g_89,&g_89},{(void*)0,&g_552[1][0][0]},{&g_89,&g_89},{&g_89,(void*)0},{&g_552[0][5][0],&g_552[0][5][0]},{&g_89,&g_89},{&g_89,(void*)0}},{{&g_552[0][2][0],&g_552[0][2][0]},{&g_552[1][0][0],&g_552[0][2][0]},{&g_552[1][1][0],&g_89},{&g_552[1][1][0],&g_552[0][2][0]},{&g_552[1][0][0],&g_552[0][2][0]},{&g_552[0][2][0],(void*)0},{&g_89,&g_89},{&g_89,&g_552[0][5][0]},{&g_552[0][5][0],(void*)0},{&g_89,&g_89}},{{&g_89,&g_552[1][0][0]},{(void*)0,&g_89},{&g_89,&g_552[2][1][0]},{&g_89,(void*)0},{&g_89,&g_552[1][5][0]},{&g_89,&g_552[1][0][0]},{&g_552[1][0][0],&g_89},{&g_552[1][0][0],&g_89},{&g_89,&g_552[1][0][0]},{&g_89,(void*)0}},{{&g_89,&g_552[0][5][0]},{&g_552[0][2][0],&g_552[0][5][0]},{&g_89,(void*)0},{&g_89,&g_552[1][0][0]},{&g_89,&g_89},{&g_552[1][0][0],&g_89},{&g_552[1][0][0],&g_552[1][0][0]},{&g_89,&g_552[1][5][0]},{&g_89,(void*)0},{&g_89,&g_552[2][1][0]}},{{&g_89,&g_89},{(void*)0,&g_552[1][0][0]},{&g_89,&g_89},{&g_89,(void*)0},{&g_552[0][5][0],&g_552[0][5][0]},{&g_89,&g_89},{&g_89,(void*)0},{&g_552[0][2][0],&g_552[0][2][0]},{&g_552[1][0][0],&g_552[0][2][0]},{&g_552[1][1][0],&g_89}}};
                    int32_t *l_871 = &g_263;
                    int i, j, k;
                    for (l_626 = 24; (l_626 > 25); l_626++)
                    {
                        uint16_t **l_837 = &g_217;
                        uint16_t ***l_836[8][2] = {{&l_837,&l_837},{&l_837,&l_837},{(void*)0,(void*)0},{&l_837,&l_837},{&l_837,&l_837},{&l_837,(void*)0},{(void*)0,&l_837},{&l_837,&l_837}};
                        int32_t l_856[2][4][4] = {{{0x165E5A92L,1L,0xF0B0EB6AL,1L},{0x165E5A92L,0xA240ED0AL,0x2C56CDB3L,1L},{0x2C56CDB3L,1L,0x2C56CDB3L,0xA240ED0AL},{0x165E5A92L,1L,0xF0B0EB6AL,1L}},{{0x165E5A92L,0xA240ED0AL,0x2C56CDB3L,1L},{0x2C56CDB3L,1L,0x2C56CDB3L,0xA240ED0AL},{0x165E5A92L,1L,0xF0B0EB6AL,1L},{0x165E5A92L,0xA240ED0AL,0x2C56CDB3L,1L}}};
                        volatile int8_t * volatile ***l_861 = &g_860;
                        int i, j, k;
                        l_856[1][0][2] = ((safe_add_func_int32_t_s_s((safe_lshift_func_uint8_t_u_s((((g_838 = &g_217) == l_839) , ((((safe_unary_minus_func_uint64_t_u((((0xC3927D9FL || ((**g_302) = ((safe_div_func_uint32_t_u_u((((**g_838) = (safe_sub_func_uint32_t_u_u(l_845[0], ((!(l_857 ^= (((l_847 , (safe_mod_func_int32_t_s_s((p_31 , ((~(safe_rshift_func_uint8_t_u_u(((((((((l_847 != (g_272 , (safe_mul_func_uint8_t_u_u(g_78, 1UL)))) | p_32) >= l_847) > p_32) & l_855) && g_269[1][0][0]) == 0UL) | p_31), 6))) > 5UL)), l_856[1][0][0]))) , p_32) , g_267))) || g_6)))) <= g_262), p_32)) ^ (*p_34)))) <= l_847) == 0xD864139001B9C3DBLL))) , 0x0D551E49989060D3LL) & l_847) , g_7[3][0])), l_847)), g_858)) <= (*p_34));
                        (*l_861) = &g_517;
                    }
                    if (((((0x45FDCFD71823D3CFLL != (*p_34)) > (l_863 |= (l_862[0][4][3] == (void*)0))) != (2UL & (safe_lshift_func_int16_t_s_s(1L, g_552[1][0][0])))) >= ((p_32 = (safe_mod_func_int16_t_s_s((safe_mod_func_uint64_t_u_u((((*p_34) , l_857) | 0xC597L), l_857)), p_31))) > 0x9AL)))
                    {
                        (*l_588) = 2L;
                        (*l_588) ^= p_32;
                        return l_871;
                    }
                    else
                    {
                        int32_t *l_872 = &g_271;
                        return l_872;
                    }
                }
            }
            for (g_89 = 0; (g_89 <= 0); g_89 += 1)
            {
                int16_t l_890 = (-2L);
                int32_t l_891 = 0L;
                l_891 = (safe_sub_func_uint64_t_u_u((safe_mod_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((safe_lshift_func_uint16_t_u_s((((((safe_add_func_uint16_t_u_u((((safe_lshift_func_uint8_t_u_s(246UL, ((*l_588) = (safe_rshift_func_int16_t_s_u(((safe_sub_func_uint8_t_u_u(p_32, (((p_31 ^ 0xBDBBL) , 0x93036E1EL) >= (***g_301)))) ^ 0x4DC1L), l_890))))) || ((g_748 > 0x043D835515C17D7BLL) || 5UL)) <= p_32), g_270)) , (**g_838)) , l_890) == p_31) > l_890), g_552[1][0][0])) ^ p_31), p_31)), 0x17E4L)), 0xA86071C77B7831A1LL));
                for (g_263 = 2; (g_263 >= 0); g_263 -= 1)
                {
                    int32_t l_914 = 0xB601004DL;
                    int i, j;
                    (*l_588) = g_79[(g_89 + 2)][g_89];
                    l_625[4][0][5] = &l_626;
                    (*l_588) |= (&g_123 == (p_32 , &g_186));
                    for (g_751 = 0; (g_751 <= 0); g_751 += 1)
                    {
                        uint32_t l_906 = 2UL;
                        uint8_t *l_909 = &g_552[0][1][0];
                        int i, j, k;
                        (*l_588) = ((safe_add_func_int64_t_s_s(((safe_lshift_func_int16_t_s_s((0L != 0L), ((safe_sub_func_int8_t_s_s(p_32, (safe_mod_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u((p_31 && (((safe_add_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((l_906 || (safe_lshift_func_uint8_t_u_s(((*l_909) = ((g_262 >= p_31) ^ p_32)), ((safe_div_func_int8_t_s_s((g_266 || g_747[1][1]), 0xE3L)) && 1L)))) <= p_31), 2L)), g_550)) != l_912) & 0x21701322652D8BCBLL)), p_31)), 0xB7L)))) && (*l_588)))) , (*l_588)), p_31)) , p_31);
                    }
                    for (g_858 = 0; (g_858 <= 0); g_858 += 1)
                    {
                        int32_t l_913 = 0L;
                        l_914 = l_913;
                        return l_915;
                    }
                }
            }
        }
        (*g_918) = l_916[0][2][0];
        if ((l_921 , (&g_816[3] != &g_816[3])))
        {
            int16_t l_928 = (-1L);
            const uint64_t *l_979 = &g_980;
            int32_t l_981 = (-1L);
            int32_t l_988 = 1L;
            int32_t l_990 = 0x5E07FA9DL;
            int32_t l_991 = 0x7FBCEFBCL;
            int32_t l_992 = 0x3EE9E553L;
            int32_t l_994[3];
            uint32_t *****l_1040 = (void*)0;
            uint32_t **l_1041 = &g_303;
            uint64_t l_1067 = 5UL;
            int i;
            for (i = 0; i < 3; i++)
                l_994[i] = 1L;
            (*l_915) = 0x00712C84L;
            (*l_915) ^= p_31;
            if ((l_626 ^= (0L != (((safe_mod_func_int16_t_s_s(g_519, (p_32 || (safe_mod_func_uint16_t_u_u(((g_751 <= g_123) || ((((((safe_mul_func_int8_t_s_s((l_928 >= l_929[4]), ((*g_920) = (safe_div_func_int8_t_s_s((safe_add_func_uint16_t_u_u((((((~(*l_588)) & (((*l_915) , g_754) , (*l_588))) | p_31) < g_7[0][2]) <= g_262), (*l_588))), p_32))))) ^ 0x79624AE1L) >= p_32) == p_32) <= 0x48L) , g_747[5][3])), 0x0305L))))) != p_32) , l_928))))
            {
                int32_t *l_935 = &g_264;
                return l_935;
            }
            else
            {
                uint64_t *l_936 = (void*)0;
                uint64_t *l_937 = &g_326;
                const int32_t l_949 = 0xC4EF3FDAL;
                uint64_t l_955 = 18446744073709551608UL;
                int32_t l_989[2];
                int8_t l_1016 = (-9L);
                int32_t *l_1023 = &l_1014;
                uint8_t l_1098 = 255UL;
                int i;
                for (i = 0; i < 2; i++)
                    l_989[i] = 0xEAC821C4L;
                if ((((*p_34) != (l_940 = ((*l_937)--))) || (safe_lshift_func_int8_t_s_s((((-1L) && ((void*)0 == l_943)) >= (((safe_mul_func_int8_t_s_s((safe_add_func_int32_t_s_s((g_76 > (*p_34)), ((g_269[2][0][0] || g_188) == (l_949 , l_928)))), l_928)) , (*g_920)) || p_32)), p_32))))
                {
                    uint16_t l_982 = 1UL;
                    int32_t l_986 = 5L;
                    int32_t l_993 = 0xD9C07551L;
                    int32_t l_995 = 0x2E60E429L;
                    int32_t l_998 = 1L;
                    int32_t l_1000 = (-1L);
                    int32_t l_1001 = 0xD02DE896L;
                    int32_t l_1005 = 0x4FEE641FL;
                    int32_t l_1009 = (-3L);
                    int32_t l_1010 = 0x1F904D2AL;
                    int32_t l_1013[1][2][3] = {{{9L,9L,9L},{0x09BFD5E1L,0x09BFD5E1L,0x09BFD5E1L}}};
                    int i, j, k;
                    if (l_928)
                    {
                        const int32_t **l_950 = &g_147;
                        uint32_t ***l_958[1];
                        uint32_t ****l_959 = &l_958[0];
                        int32_t l_963 = 0x2DBB08ECL;
                        uint64_t **l_972 = (void*)0;
                        uint64_t **l_973 = (void*)0;
                        uint64_t **l_974 = (void*)0;
                        uint64_t **l_975 = &l_937;
                        const uint64_t *l_977 = &g_978;
                        const uint64_t **l_976[7][9][4] = {{{&l_977,(void*)0,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{&l_977,(void*)0,&l_977,(void*)0},{&l_977,(void*)0,(void*)0,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{(void*)0,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0}},{{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{(void*)0,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{(void*)0,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0}},{{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{(void*)0,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{(void*)0,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0}},{{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{(void*)0,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{(void*)0,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0}},{{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{(void*)0,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{(void*)0,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0}},{{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{(void*)0,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,(void*)0},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,&l_977}},{{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,(void*)0},{&l_977,(void*)0,&l_977,(void*)0},{&l_977,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,&l_977},{&l_977,&l_977,&l_977,&l_977},{&l_977,&l_977,&l_977,&l_977},{&l_977,(void*)0,&l_977,&l_977}}};
                        int16_t *l_983 = &l_928;
                        int32_t **l_984 = &l_960;
                        int i, j, k;
                        for (i = 0; i < 1; i++)
                            l_958[i] = &g_302;
                        (*l_950) = (*g_146);
                        l_960 = ((((p_32 || 0L) && ((((safe_unary_minus_func_int16_t_s(g_269[2][0][0])) , ((**g_838) = g_952)) ^ ((0x0C1FEA86431EF1BCLL && (safe_sub_func_int8_t_s_s((l_928 != g_91), (--l_955)))) < ((((*l_959) = l_958[0]) == (void*)0) || 0x33731D56L))) & p_32)) <= p_31) , (void*)0);
                        (*l_950) = ((*l_984) = ((safe_mul_func_int16_t_s_s(((*l_983) = ((((l_963 | ((((*l_915) || (0UL > ((****l_959) = (safe_mul_func_uint8_t_u_u((((((p_32 & (p_31 != 0x3ADC26CFB2283A80LL)) ^ 0x5A41B072L) , (safe_sub_func_int8_t_s_s(((g_103 = (safe_rshift_func_uint16_t_u_s((((((*l_975) = (void*)0) == (l_979 = p_34)) ^ p_32) > l_981), 1))) || 1UL), l_982))) != 0L) <= l_982), l_982))))) & p_32) < (-7L))) || (*g_920)) == p_31) , p_32)), p_32)) , &l_626));
                    }
                    else
                    {
                        int16_t l_985 = 5L;
                        int32_t l_987 = 0xE590033CL;
                        int32_t l_996 = 0L;
                        int32_t l_997 = 0L;
                        int32_t l_1006 = (-8L);
                        int32_t l_1008[6][6] = {{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL},{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL},{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL},{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL},{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL},{0L,0xF253FC9EL,0L,0xF253FC9EL,0L,0xF253FC9EL}};
                        int i, j;
                        l_1020++;
                        l_1023 = &l_989[1];
                    }
                }
                else
                {
                    int32_t *l_1024 = &g_263;
                    return l_1024;
                }
                if (((safe_mul_func_int8_t_s_s(((void*)0 != l_1027), ((((*l_756)--) ^ ((*l_960) = ((*l_588) ^= (!((*l_1023) >= (safe_sub_func_int8_t_s_s(1L, ((safe_mod_func_int64_t_s_s(((safe_div_func_int32_t_s_s(((~(((((l_992 &= (((void*)0 == l_1040) || ((p_32 && (*g_193)) <= (l_994[1] == p_31)))) , p_32) == 0x2F88L) , (void*)0) == l_1041)) , 0x62ABD31EL), 0xD3DDF041L)) <= g_116[0]), p_32)) < (*g_920))))))))) & (*g_217)))) ^ (*l_1023)))
                {
                    uint32_t l_1051 = 0x81FDA056L;
                    int32_t l_1062 = 0x912AA581L;
                    for (p_31 = 0; (p_31 <= 0); p_31 += 1)
                    {
                        uint16_t *l_1063 = &l_1061;
                        int i;
                        (*l_960) = (safe_mod_func_int8_t_s_s((l_1044 == ((!((g_116[(p_31 + 2)] <= (-5L)) > ((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(((g_116[p_31] ^ ((*g_217) |= l_1051)) != ((*l_1063) = (l_1062 &= (p_31 , ((((void*)0 == (*l_943)) <= (safe_sub_func_uint64_t_u_u((safe_lshift_func_uint8_t_u_s(((safe_lshift_func_int8_t_s_s((((safe_mul_func_int16_t_s_s((((safe_unary_minus_func_uint16_t_u(((*l_1023) <= p_32))) ^ (*g_920)) , p_31), p_31)) < (*l_588)) , l_1061), 4)) , l_1051), 6)), g_103))) >= 0x9BC83D97L))))), 8)), g_116[p_31])) , g_116[p_31]))) , (void*)0)), p_31));
                    }
                }
                else
                {
                    int32_t **l_1064 = &l_960;
                    int32_t **l_1065[4] = {&l_915,&l_915,&l_915,&l_915};
                    int16_t *l_1095 = &l_928;
                    int16_t *l_1096[8][3][4] = {{{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097}},{{(void*)0,&g_1097,&g_1097,&g_1097},{&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097}},{{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0},{(void*)0,&g_1097,&g_1097,&g_1097}},{{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,(void*)0}},{{&g_1097,&g_1097,(void*)0,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097},{&g_1097,&g_1097,(void*)0,&g_1097}},{{&g_1097,(void*)0,(void*)0,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097}},{{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097},{(void*)0,&g_1097,&g_1097,&g_1097}},{{&g_1097,(void*)0,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097},{&g_1097,&g_1097,&g_1097,&g_1097}}};
                    int i, j, k;
                    l_1023 = (l_1066 = ((*l_1064) = &l_777[0]));
                    l_1067--;
                    if (((safe_lshift_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_s((safe_mod_func_int64_t_s_s((((~((((safe_lshift_func_uint16_t_u_s((((**g_838) ^ (l_1098 ^= ((p_32 > (l_994[1] &= (safe_div_func_uint16_t_u_u(0xC9E6L, ((safe_mul_func_int16_t_s_s((&l_944 != (void*)0), (g_96 | (0x53D4E8ED50DC73CBLL <= (((((g_534 >= ((safe_add_func_int8_t_s_s((g_103 = ((*l_676) &= ((safe_add_func_int32_t_s_s(((*l_915) |= (safe_rshift_func_int8_t_s_u((((*l_1095) |= (safe_div_func_int8_t_s_s((((**l_1027) |= (safe_mul_func_int16_t_s_s((g_78 = 6L), p_32))) == (*l_1023)), (*l_1066)))) != 65534UL), p_31))), p_32)) >= 0x04BFDF24BB571E9FLL))), 0x2DL)) && p_32)) >= (*g_217)) <= p_31) , p_32) && (*l_588)))))) , p_31))))) || 4294967295UL))) >= g_268), 6)) , (***g_301)) , (*l_1023)) == (*l_1066))) , p_32) | 0xFBL), g_1099[4])), 4)), 4)) | (-1L)), p_32)) > l_1100))
                    {
                        int32_t *l_1116 = (void*)0;
                        (*l_1064) = (((0x65B6L < (safe_sub_func_int8_t_s_s((safe_div_func_int16_t_s_s(((p_32 != ((((safe_rshift_func_int16_t_s_u((0xC571ED12L && (safe_div_func_uint16_t_u_u(((0xEC3CL > (*l_1023)) , (safe_add_func_int64_t_s_s(((((*p_34) |= ((((g_1111 = (void*)0) != ((0L != 2UL) , (g_1113 = (void*)0))) != 0xA96938ACL) == 5L)) | 0xE241B758AD16ADF8LL) , g_726), 0L))), (*g_217)))), (*g_217))) , g_79[1][1]) , p_32) > 0x96ACAC9CL)) && g_1115[5]), p_32)), g_752))) || 0L) , &l_994[2]);
                        return l_1116;
                    }
                    else
                    {
                        (*l_915) = ((!((void*)0 == (**g_918))) , (0x7707AE28L > ((-1L) > (+(safe_rshift_func_int16_t_s_u((safe_div_func_uint8_t_u_u((safe_sub_func_int32_t_s_s((*l_1023), 1L)), (safe_mod_func_uint8_t_u_u((((*g_918) == l_1027) == ((*p_34) <= l_988)), 255UL)))), 11))))));
                    }
                }
                (*g_1127) = &l_1002;
                g_1131 = l_1129;
            }
        }
        else
        {
            int64_t l_1139 = 1L;
            int32_t l_1151 = 1L;
            int32_t l_1155 = 0x477DED4AL;
            uint16_t l_1157 = 0UL;
            int32_t *l_1188 = &g_270;
            uint32_t l_1235 = 0UL;
            (***g_1132) &= p_32;
            for (l_1014 = 4; (l_1014 >= 0); l_1014 -= 1)
            {
                int32_t l_1144 = (-10L);
                int32_t l_1145 = (-5L);
                int32_t l_1149 = 0xCF5818CAL;
                int32_t l_1153[2][5][10] = {{{0x84349BBAL,(-1L),0x7D9B6A35L,(-1L),0x84349BBAL,7L,0L,(-1L),8L,1L},{0x6F99160CL,7L,0xD8BCF5F5L,7L,0xD8BCF5F5L,7L,0x6F99160CL,0L,0xD8BCF5F5L,1L},{8L,7L,0x7D9B6A35L,0L,0x4FB39118L,0L,0x7D9B6A35L,7L,8L,0L},{0x6F99160CL,7L,9L,1L,0x6F99160CL,0x0DE32D31L,0x6F99160CL,1L,9L,7L},{0x4FB39118L,7L,0x7D9B6A35L,1L,8L,7L,2L,7L,8L,1L}},{{0xD8BCF5F5L,1L,0xD8BCF5F5L,0L,0x6F99160CL,7L,0xD8BCF5F5L,7L,0xD8BCF5F5L,7L},{0x4FB39118L,7L,0L,7L,0x4FB39118L,0x0DE32D31L,2L,7L,0x84349BBAL,7L},{0x6F99160CL,0L,0xD8BCF5F5L,1L,0xD8BCF5F5L,0L,0x6F99160CL,7L,0xD8BCF5F5L,7L},{8L,1L,0x7D9B6A35L,7L,0x4FB39118L,7L,0x7D9B6A35L,1L,8L,7L},{0x6F99160CL,1L,9L,7L,0x6F99160CL,(-1L),0x6F99160CL,7L,9L,1L}}};
                uint32_t *****l_1186 = &g_816[4];
                int i, j, k;
            }
            return (*g_1133);
        }
        for (g_89 = (-15); (g_89 == 52); g_89 = safe_add_func_uint32_t_u_u(g_89, 2))
        {
            (*g_1133) = func_53((((safe_div_func_int16_t_s_s(p_32, p_31)) == ((safe_sub_func_uint32_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s(((-10L) & 0xE8L), 6)), (((++(*l_802)) | (&g_860 != &g_860)) ^ (safe_sub_func_int64_t_s_s(((((((*l_960) , (void*)0) != (void*)0) > 0x2678FE42L) , l_1045[0][0][5]) == &l_1234), g_978))))), (*l_915))) != 0x5A6DABC9697EA004LL)) , 0xDE75AC75L), (***g_1132), p_32);
        }
    }
    return l_1325[0];
}
#line 1171 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static uint16_t func_37(uint32_t p_38, int32_t * p_39, int32_t p_40, int32_t p_41, int8_t p_42)
{
    const int32_t **l_309[3][7] = {{&g_147,&g_147,&g_147,&g_147,&g_147,&g_147,&g_147},{&g_147,&g_147,&g_147,&g_147,&g_147,&g_147,&g_147},{&g_147,&g_147,&g_147,&g_147,&g_147,&g_147,&g_147}};
    uint32_t l_318 = 4294967293UL;
    int32_t l_426 = 0xF31237E0L;
    int32_t l_457 = 0x06A118B4L;
    uint16_t l_475 = 0xAB95L;
    int8_t *l_521 = &g_415;
    int8_t **l_520 = &l_521;
    uint32_t l_553 = 0x25BD0D00L;
    int32_t l_556 = 9L;
    int32_t l_557 = 4L;
    int32_t l_559 = 0L;
    int32_t l_560 = 0x5ECC5603L;
    int32_t l_561[3];
    int16_t l_584 = (-1L);
    int i, j;
    for (i = 0; i < 3; i++)
        l_561[i] = 1L;
lbl_350:
    p_39 = (void*)0;
    for (g_264 = 4; (g_264 >= 0); g_264 -= 1)
    {
        int32_t l_341[5][8] = {{0x3C187489L,0x5E17D8A5L,0x130411F7L,0x130411F7L,0x5E17D8A5L,0x3C187489L,0x98A0DD30L,0xE936A677L},{0x3C187489L,0x0AE92390L,6L,0x5E17D8A5L,0x98A0DD30L,0x5E17D8A5L,6L,0x0AE92390L},{(-7L),6L,0x02C50F9EL,0x5E17D8A5L,0xE936A677L,1L,1L,0xE936A677L},{0x130411F7L,0xE936A677L,0xE936A677L,0x130411F7L,(-7L),0x0AE92390L,1L,0x3C187489L},{6L,0x130411F7L,0x02C50F9EL,1L,0x02C50F9EL,0x130411F7L,6L,0x98A0DD30L}};
        int32_t l_349 = 0x9B247C13L;
        int32_t ***l_368 = (void*)0;
        const uint32_t *l_380 = &l_318;
        uint64_t l_387 = 0x597CA0AD91350084LL;
        uint64_t l_423 = 0x7C8B6362EB08A460LL;
        int32_t l_458 = (-5L);
        int32_t l_459 = (-2L);
        uint8_t l_464 = 0xE6L;
        int i, j;
        for (p_41 = 0; (p_41 <= 5); p_41 += 1)
        {
            return (*g_217);
        }
        for (g_188 = 0; (g_188 <= 5); g_188 += 1)
        {
            uint16_t l_336 = 1UL;
            int32_t *l_342[10] = {&g_263,&g_260,&g_263,&g_263,&g_260,&g_263,&g_263,&g_260,&g_263,&g_263};
            int i;
            for (g_261 = 0; (g_261 <= 5); g_261 += 1)
            {
                int32_t *l_310 = &g_267;
                int32_t *l_311 = &g_269[2][0][0];
                int32_t *l_312 = &g_270;
                int32_t *l_313 = &g_265[3][0];
                int32_t *l_314 = (void*)0;
                int32_t *l_315 = &g_263;
                int32_t *l_316 = &g_271;
                int32_t *l_317 = &g_262;
                int16_t *l_327 = &g_78;
                const int32_t *l_345 = &g_272;
                int16_t l_346 = 0x2C68L;
                int i;
                ++l_318;
                if ((g_189 >= (safe_add_func_uint32_t_u_u(p_42, ((!((((--(*g_217)) >= ((*l_327) = (g_326 ^ ((void*)0 != (*g_146))))) == 0x6EL) <= (safe_sub_func_int16_t_s_s((0x75L > ((safe_div_func_int8_t_s_s(((safe_mul_func_uint16_t_u_u(65535UL, ((safe_mul_func_uint16_t_u_u(l_336, 65535UL)) > 0L))) , 0x8DL), p_38)) >= 3UL)), g_2[8][0][3])))) & g_96)))))
                {
                    for (g_78 = 24; (g_78 == (-1)); g_78--)
                    {
                        (*l_310) &= (g_116[4] | (safe_lshift_func_int16_t_s_u(((*g_301) == (void*)0), 2)));
                        if (l_341[2][0])
                            continue;
                        p_39 = l_342[7];
                    }
                }
                else
                {
                    uint8_t l_344 = 7UL;
                    if ((((***g_301) &= p_40) || ((*l_312) &= 0xD7F6E228L)))
                    {
                        uint64_t l_343 = 18446744073709551615UL;
                        (*l_311) ^= ((*l_316) = l_343);
                        if (l_344)
                            continue;
                    }
                    else
                    {
                        if ((*g_193))
                            break;
                        (*l_311) = (*g_193);
                        l_345 = (*g_146);
                        return l_346;
                    }
                }
                if ((*g_193))
                    continue;
                for (l_346 = (-7); (l_346 != (-12)); l_346 = safe_sub_func_int64_t_s_s(l_346, 5))
                {
                    for (g_267 = 0; (g_267 <= 9); g_267 += 1)
                    {
                        uint32_t l_351 = 9UL;
                        l_349 ^= (*l_312);
                        if (g_189)
                            goto lbl_350;
                        if (l_351)
                            continue;
                    }
                }
            }
            for (g_76 = 2; (g_76 >= 0); g_76 -= 1)
            {
                int32_t **l_370[9][3] = {{&l_342[5],&l_342[5],&l_342[5]},{&l_342[7],&l_342[7],&l_342[7]},{&l_342[5],&l_342[5],&l_342[5]},{&l_342[7],&l_342[7],&l_342[7]},{&l_342[5],&l_342[5],&l_342[5]},{&l_342[7],&l_342[7],&l_342[7]},{&l_342[5],&l_342[5],&l_342[5]},{&l_342[7],&l_342[7],&l_342[7]},{&l_342[5],&l_342[5],&l_342[5]}};
                int32_t ***l_369[1];
                uint64_t *l_375 = &g_11;
                int64_t l_386 = (-7L);
                int16_t *l_403[6][2][9] = {{{(void*)0,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78},{&g_78,&g_78,(void*)0,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78}},{{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78},{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78}},{{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0,(void*)0,&g_78},{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0}},{{&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0,&g_78,&g_78,&g_78},{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0,(void*)0}},{{&g_78,&g_78,&g_78,(void*)0,&g_78,&g_78,&g_78,(void*)0,&g_78},{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78}},{{&g_78,(void*)0,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0,&g_78},{&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,&g_78,(void*)0,&g_78}}};
                uint8_t *l_404 = (void*)0;
                uint8_t *l_405 = (void*)0;
                uint8_t *l_406 = &g_89;
                int i, j, k;
                for (i = 0; i < 1; i++)
                    l_369[i] = &l_370[2][2];
                for (g_260 = 4; (g_260 >= 0); g_260 -= 1)
                {
                    uint64_t *l_361 = &g_11;
                    int32_t l_378 = (-1L);
                    uint32_t l_379 = 0x2A7E6A23L;
                    for (g_89 = 0; (g_89 <= 0); g_89 += 1)
                    {
                        int32_t **l_367 = &l_342[9];
                        int32_t ***l_366 = &l_367;
                        uint64_t *l_376[7][2] = {{&g_79[1][1],&g_79[1][1]},{&g_326,&g_79[1][1]},{&g_79[1][1],&g_326},{&g_79[1][1],&g_79[1][1]},{&g_326,&g_79[1][1]},{&g_79[1][1],&g_326},{&g_79[1][1],&g_79[1][1]}};
                        uint64_t **l_377 = &l_376[4][1];
                        int8_t *l_381 = &g_103;
                        int i, j, k;
                        g_269[(g_89 + 1)][g_89][g_89] = p_38;
                        l_379 = ((safe_lshift_func_uint16_t_u_u(((!(safe_mod_func_uint64_t_u_u(0UL, ((safe_mul_func_int16_t_s_s((safe_mul_func_uint8_t_u_u(((void*)0 == l_361), (safe_add_func_int64_t_s_s(((((((g_265[2][3] , (safe_sub_func_uint8_t_u_u(((l_366 != (l_369[0] = l_368)) ^ ((*g_217) = (**l_367))), ((safe_add_func_int64_t_s_s(((l_349 = (p_41 = ((((safe_sub_func_int16_t_s_s((l_375 == ((*l_377) = l_376[4][1])), g_268)) || p_40) < (***l_366)) ^ l_378))) && 0xB60CCDDFL), 2L)) & p_42)))) , &p_42) != (void*)0) >= p_42) || 0L) && 0x0C3B2E693293BC62LL), 18446744073709551615UL)))), g_272)) , g_271)))) , 0xC931L), 8)) & 0xFF74L);
                        (*l_367) = func_53(l_378, ((((((((l_380 != (((*l_381) |= g_89) , &l_318)) , &g_207) == (void*)0) == (p_38 , ((*g_193) <= (safe_add_func_int8_t_s_s((safe_div_func_int32_t_s_s(l_386, 0x41984293L)), p_38))))) < p_42) , l_387) , g_264) != 1UL), p_42);
                        if (p_41)
                            break;
                    }
                }
                (*g_193) = (p_41 = (safe_div_func_uint32_t_u_u((safe_div_func_uint16_t_u_u(((((((safe_mul_func_uint8_t_u_u(((*l_406) &= (((safe_lshift_func_int16_t_s_u((0x619CL | (((void*)0 == &l_342[7]) > (safe_mul_func_uint8_t_u_u((!((-2L) || (((void*)0 != &p_39) | g_7[3][0]))), p_38)))), 13)) || (g_78 = (safe_div_func_int32_t_s_s(((safe_rshift_func_uint8_t_u_s(p_40, g_263)) > 7UL), 1UL)))) > g_185)), g_269[1][0][0])) , 0UL) != p_38) , (*g_193)) , 0x26L) != g_79[0][3]), p_42)), p_38)));
            }
        }
        for (g_272 = 0; (g_272 <= 4); g_272 += 1)
        {
            uint64_t l_422 = 3UL;
            int32_t *l_427 = &g_270;
            uint16_t **l_428[5] = {&g_217,&g_217,&g_217,&g_217,&g_217};
            int32_t l_445 = (-1L);
            int32_t l_462 = (-1L);
            int32_t l_463[4][1] = {{0xF71D9775L},{1L},{0xF71D9775L},{1L}};
            uint8_t *l_504[6] = {&l_464,(void*)0,&l_464,&l_464,(void*)0,&l_464};
            int i, j;
            (*l_427) &= (safe_sub_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u(((safe_lshift_func_int8_t_s_u(((safe_sub_func_int64_t_s_s(0xEE74D68A0E271EE9LL, ((g_116[g_272] || g_116[g_272]) , g_415))) == ((safe_add_func_int32_t_s_s((safe_div_func_int64_t_s_s((((safe_mod_func_uint16_t_u_u((l_422 && (*g_303)), l_423)) , g_262) , ((safe_mod_func_int8_t_s_s((l_426 = (p_42 == 0L)), 0x37L)) >= 0x90F0A78AL)), 0x86C97D146537898CLL)), 0xC969621EL)) & p_42)), p_38)) > l_422), p_41)), p_40));
            (*l_427) &= l_423;
            for (g_271 = 2; (g_271 >= 0); g_271 -= 1)
            {
                uint32_t l_449 = 0UL;
                int32_t l_460 = (-10L);
                uint32_t l_479 = 0x5F981D72L;
                for (p_38 = 0; (p_38 <= 2); p_38 += 1)
                {
                    uint8_t *l_433[1][2];
                    const int32_t l_446 = 0x46969C68L;
                    int32_t l_456 = 0xA925A2E8L;
                    int32_t l_461[2];
                    int32_t *l_476 = &g_76;
                    int32_t *l_477 = &g_265[2][3];
                    int32_t *l_478[8][9][3] = {{{(void*)0,&l_461[0],&l_426},{&g_265[2][2],&l_459,&l_461[0]},{&g_265[2][2],&g_261,&g_269[0][0][0]},{(void*)0,&g_270,(void*)0},{&g_269[0][0][0],&g_261,&g_265[2][2]},{&l_461[0],&l_459,&g_265[2][2]},{&l_426,&l_461[0],(void*)0},{&g_260,&g_260,&g_269[0][0][0]},{&l_426,&g_269[0][0][0],&l_461[0]}},{{&l_461[0],&g_269[0][0][0],&l_426},{&g_269[0][0][0],&g_260,&g_260},{(void*)0,&l_461[0],&l_426},{&g_265[2][2],&l_459,&l_461[0]},{&g_265[2][2],&g_261,&g_269[0][0][0]},{(void*)0,&g_270,(void*)0},{&g_269[0][0][0],&g_261,&g_265[2][2]},{&l_461[0],&l_459,&g_265[2][2]},{&l_426,&l_461[0],(void*)0}},{{&g_260,&g_265[2][3],&g_260},{&g_265[2][2],&g_260,&g_270},{&g_270,&g_260,&g_265[2][2]},{&g_260,&g_265[2][3],&g_265[2][3]},{&g_261,&g_270,&g_265[2][2]},{(void*)0,&l_426,&g_270},{(void*)0,&g_269[0][0][0],&g_260},{&g_261,&g_261,&g_261},{&g_260,&g_269[0][0][0],(void*)0}},{{&g_270,&l_426,(void*)0},{&g_265[2][2],&g_270,&g_261},{&g_265[2][3],&g_265[2][3],&g_260},{&g_265[2][2],&g_260,&g_270},{&g_270,&g_260,&g_265[2][2]},{&g_260,&g_265[2][3],&g_265[2][3]},{&g_261,&g_270,&g_265[2][2]},{(void*)0,&l_426,&g_270},{(void*)0,&g_269[0][0][0],&g_260}},{{&g_261,&g_261,&g_261},{&g_260,&g_269[0][0][0],(void*)0},{&g_270,&l_426,(void*)0},{&g_265[2][2],&g_270,&g_261},{&g_265[2][3],&g_265[2][3],&g_260},{&g_265[2][2],&g_260,&g_270},{&g_270,&g_260,&g_265[2][2]},{&g_260,&g_265[2][3],&g_265[2][3]},{&g_261,&g_270,&g_265[2][2]}},{{(void*)0,&l_426,&g_270},{(void*)0,&g_269[0][0][0],&g_260},{&g_261,&g_261,&g_261},{&g_260,&g_269[0][0][0],(void*)0},{&g_270,&l_426,(void*)0},{&g_265[2][2],&g_270,&g_261},{&g_265[2][3],&g_265[2][3],&g_260},{&g_265[2][2],&g_260,&g_270},{&g_270,&g_260,&g_265[2][2]}},{{&g_260,&g_265[2][3],&g_265[2][3]},{&g_261,&g_270,&g_265[2][2]},{(void*)0,&l_426,&g_270},{(void*)0,&g_269[0][0][0],&g_260},{&g_261,&g_261,&g_261},{&g_260,&g_269[0][0][0],(void*)0},{&g_270,&l_426,(void*)0},{&g_265[2][2],&g_270,&g_261},{&g_265[2][3],&g_265[2][3],&g_260}},{{&g_265[2][2],&g_260,&g_270},{&g_270,&g_260,&g_265[2][2]},{&g_260,&g_265[2][3],&g_265[2][3]},{&g_261,&g_270,&g_265[2][2]},{(void*)0,&l_426,&g_270},{(void*)0,&g_269[0][0][0],&g_260},{&g_261,&g_261,&g_261},{&g_260,&g_269[0][0][0],(void*)0},{&g_270,&l_426,(void*)0}}};
                    int64_t l_507 = (-1L);
                    int i, j, k;
                    for (i = 0; i < 1; i++)
                    {
                        for (j = 0; j < 2; j++)
                            l_433[i][j] = &g_89;
                    }
                    for (i = 0; i < 2; i++)
                        l_461[i] = (-2L);
                    if (((void*)0 == l_428[3]))
                    {
                        int32_t *l_447 = &g_76;
                        int32_t *l_448[7][9][4] = {{{&g_194,&l_445,&g_269[2][0][0],(void*)0},{&g_265[p_38][(p_38 + 1)],&g_7[5][1],(void*)0,(void*)0},{&g_264,(void*)0,(void*)0,&g_265[p_38][(p_38 + 1)]},{&g_194,(void*)0,&g_194,&g_269[2][0][0]},{&l_445,(void*)0,&g_271,&g_264},{(void*)0,(void*)0,(void*)0,(void*)0},{&g_261,&g_265[p_38][(p_38 + 1)],(void*)0,(void*)0},{(void*)0,&g_266,&g_7[5][1],&g_269[2][0][0]},{&g_269[2][0][0],&g_271,&g_2[8][0][3],&l_426}},{{&g_2[8][0][3],&l_426,&g_264,&g_264},{&g_272,&g_272,&g_265[p_38][(p_38 + 1)],(void*)0},{&g_261,&g_265[p_38][(p_38 + 1)],&g_272,&g_194},{&g_2[8][0][3],(void*)0,&l_445,&g_272},{&l_426,(void*)0,&g_7[5][1],&g_194},{(void*)0,&g_265[p_38][(p_38 + 1)],(void*)0,(void*)0},{&g_268,&g_272,&g_265[p_38][(p_38 + 1)],&g_264},{(void*)0,&l_426,&g_7[5][1],&l_426},{(void*)0,&g_271,&g_268,&g_269[2][0][0]}},{{&g_2[8][0][3],(void*)0,&g_266,&g_264},{&g_194,&g_261,&g_265[p_38][(p_38 + 1)],(void*)0},{&g_194,&g_265[p_38][(p_38 + 1)],&g_266,&g_272},{&g_2[8][0][3],(void*)0,&g_268,&g_272},{(void*)0,(void*)0,&g_7[5][1],&g_261},{(void*)0,&g_265[p_38][(p_38 + 1)],&g_265[p_38][(p_38 + 1)],(void*)0},{&g_268,&g_194,(void*)0,&g_264},{(void*)0,&g_269[2][0][0],&g_7[5][1],(void*)0},{&l_426,&g_271,&l_445,(void*)0}},{{&g_2[8][0][3],&g_269[2][0][0],&g_272,&g_264},{&g_261,&g_194,&g_265[p_38][(p_38 + 1)],(void*)0},{&g_272,&g_265[p_38][(p_38 + 1)],&g_264,&g_261},{&g_2[8][0][3],(void*)0,&g_2[8][0][3],&g_272},{&g_269[2][0][0],(void*)0,&g_7[5][1],&g_272},{(void*)0,&g_265[p_38][(p_38 + 1)],&g_271,(void*)0},{&g_268,&g_261,&g_271,&g_264},{(void*)0,(void*)0,&g_7[5][1],&g_269[2][0][0]},{&g_269[2][0][0],&g_271,&g_2[8][0][3],&l_426}},{{&g_2[8][0][3],&l_426,&g_264,&g_264},{&g_272,&g_272,&g_265[p_38][(p_38 + 1)],(void*)0},{&g_261,&g_265[p_38][(p_38 + 1)],&g_272,&g_194},{&g_2[8][0][3],(void*)0,&l_445,&g_272},{&l_426,(void*)0,&g_7[5][1],&g_194},{(void*)0,&g_265[p_38][(p_38 + 1)],(void*)0,(void*)0},{&g_268,&g_272,&g_265[p_38][(p_38 + 1)],&g_264},{(void*)0,&l_426,&g_7[5][1],&l_426},{(void*)0,&g_271,&g_268,&g_269[2][0][0]}},{{&g_2[8][0][3],(void*)0,&g_266,&g_264},{&g_194,&g_261,&g_265[p_38][(p_38 + 1)],(void*)0},{&g_194,&g_265[p_38][(p_38 + 1)],&g_266,&g_272},{&g_2[8][0][3],(void*)0,&g_268,&g_272},{(void*)0,(void*)0,&g_7[5][1],&g_261},{(void*)0,&g_265[p_38][(p_38 + 1)],&g_265[p_38][(p_38 + 1)],(void*)0},{&g_268,&g_194,(void*)0,&g_264},{(void*)0,&g_269[2][0][0],&g_7[5][1],(void*)0},{&l_426,&g_271,&l_445,(void*)0}},{{&g_2[8][0][3],&g_269[2][0][0],&g_272,&g_264},{&g_268,&g_2[8][0][3],&g_261,(void*)0},{&l_445,&g_264,(void*)0,&g_268},{&g_266,(void*)0,&g_266,&g_2[8][0][3]},{&g_272,&g_271,&g_194,&l_445},{&g_271,&g_264,&g_7[5][1],&g_271},{&l_445,&g_268,&g_7[5][1],(void*)0},{&g_271,&g_264,&g_194,&g_272},{&g_272,&g_7[5][1],&g_266,&g_266}}};
                        int i, j, k;
                        g_265[p_38][(p_38 + 1)] = (safe_sub_func_int32_t_s_s(0xCBA1B5FBL, g_79[g_271][(p_38 + 1)]));
                        (*l_427) = ((safe_rshift_func_int16_t_s_s((l_433[0][1] == l_433[0][0]), 5)) & ((((safe_div_func_int16_t_s_s((g_265[(g_271 + 1)][(g_271 + 1)] , 0x0728L), (safe_sub_func_uint32_t_u_u(0x7ADD14C6L, ((*l_427) == ((safe_sub_func_int16_t_s_s((safe_rshift_func_int8_t_s_u((safe_sub_func_uint32_t_u_u(((+65530UL) , ((((l_445 <= 0xF0D1L) , 0L) | p_41) , p_42)), (***g_301))), p_42)), 0x964FL)) | l_446)))))) == (-2L)) ^ 5UL) <= 18446744073709551607UL));
                        ++l_449;
                    }
                    else
                    {
                        int32_t *l_452 = &g_194;
                        int32_t *l_453 = (void*)0;
                        int32_t *l_454 = &g_194;
                        int32_t *l_455[7] = {&l_349,&l_349,&l_349,&l_349,&l_349,&l_349,&l_349};
                        int8_t *l_470 = &g_415;
                        int8_t **l_469 = &l_470;
                        int8_t *l_472 = &g_103;
                        int8_t **l_471 = &l_472;
                        int32_t **l_474 = &l_427;
                        int i;
                        l_464++;
                        (*l_452) ^= ((safe_mul_func_uint16_t_u_u(((65533UL && (((*l_471) = ((*l_469) = &g_415)) != (void*)0)) == (safe_unary_minus_func_int8_t_s(((p_41 < (0L ^ (((((*l_474) = (((((void*)0 != &g_301) >= (((p_41 , g_5) < 0x0FL) == 0x284FL)) && 0x12807B3F76F243D8LL) , &l_456)) != &g_267) > l_463[3][0]) != 0x436C59E75CB03915LL))) , l_475)))), 0x48E6L)) , 0x3DF97D46L);
                        return p_41;
                    }
                    ++l_479;
                    for (g_267 = 0; (g_267 <= 0); g_267 += 1)
                    {
                        int8_t *l_484[7][3][2] = {{{&g_103,&g_103},{(void*)0,&g_103},{&g_103,&g_103}},{{(void*)0,(void*)0},{&g_103,&g_103},{&g_103,(void*)0}},{{&g_415,(void*)0},{&g_415,&g_415},{&g_103,(void*)0}},{{&g_103,&g_415},{&g_415,(void*)0},{&g_415,(void*)0}},{{&g_103,&g_103},{&g_103,(void*)0},{(void*)0,&g_103}},{{&g_103,&g_103},{(void*)0,&g_103},{&g_103,&g_103}},{{(void*)0,&g_103},{&g_103,&g_103},{(void*)0,(void*)0}}};
                        int16_t *l_495 = &g_78;
                        int i, j, k;
                        (*l_427) = (safe_add_func_int32_t_s_s((((((*g_217) = ((g_415 = l_461[g_267]) && (safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_div_func_uint32_t_u_u((safe_add_func_uint8_t_u_u((((*l_495) = p_41) != ((***g_301) , (((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s(p_40, 12)), (safe_lshift_func_int16_t_s_s(((p_41 > (1L > (safe_sub_func_uint64_t_u_u((l_433[g_267][(g_267 + 1)] == l_504[3]), (safe_add_func_uint32_t_u_u((*g_303), l_507)))))) < 0x38L), 9)))) <= 255UL) , g_156))), 0xE7L)), g_271)), p_38)) <= l_460), (*g_217))), 7L)))) , g_2[5][2][4]) && l_461[g_267]) <= p_38), (*l_427)));
                    }
                    for (g_76 = 4; (g_76 >= 0); g_76 -= 1)
                    {
                        return (*g_217);
                    }
                }
                for (g_326 = 0; (g_326 <= 4); g_326 += 1)
                {
                    return (*g_217);
                }
            }
        }
    }
    for (p_38 = (-18); (p_38 > 5); p_38++)
    {
        uint64_t l_515 = 0xACA42F9841DA2F49LL;
        uint32_t ** const *l_516 = &g_302;
        int32_t l_526 = 0x4CFA2CA4L;
        int64_t *l_527 = &g_123;
        int32_t *l_530 = &l_457;
        uint8_t *l_549 = (void*)0;
        int16_t *l_551 = &g_78;
        int32_t *l_554 = &g_76;
        int32_t *l_555[2];
        int32_t l_558 = (-9L);
        uint8_t l_562 = 1UL;
        int i;
        for (i = 0; i < 2; i++)
            l_555[i] = &g_268;
        (*l_530) = ((safe_mul_func_int8_t_s_s(((~(g_263 > (safe_lshift_func_uint16_t_u_s(((l_515 | g_268) < (l_516 != (((g_517 == l_520) < ((0x4201F7759E872F02LL < g_2[8][0][3]) != (safe_add_func_int64_t_s_s(((*l_527) |= (safe_rshift_func_int8_t_s_s(((0x66C1L & l_515) , l_526), 0))), 0xE56B59CE9069BF6FLL)))) , l_516))), p_40)))) != g_76), p_42)) == p_38);
        l_426 ^= (safe_unary_minus_func_int32_t_s(((*l_530) , (safe_mod_func_int64_t_s_s((g_534 & ((safe_lshift_func_int16_t_s_u((((p_41 = ((g_2[8][0][3] | g_11) , (safe_sub_func_uint64_t_u_u(1UL, ((safe_lshift_func_int16_t_s_s((((((**g_302) , (safe_div_func_uint32_t_u_u(((((((*g_217) = (safe_sub_func_int8_t_s_s((((safe_sub_func_uint64_t_u_u(((((*l_530) > (***g_301)) && (((safe_sub_func_int8_t_s_s(p_38, 0L)) , l_549) != (void*)0)) & g_116[4]), 0xEA58A81E49874BAELL)) , g_550) < 0x75A4D654L), p_40))) != g_7[3][0]) , l_551) != l_551) , 4294967295UL), (*l_530)))) < (*l_530)) >= g_552[1][0][0]) != (*l_530)), g_266)) && 1UL))))) , p_42) <= g_266), p_38)) , (*l_530))), l_553)))));
        ++l_562;
    }
    p_39 = func_53(g_189, (safe_add_func_uint32_t_u_u((safe_add_func_int64_t_s_s((safe_unary_minus_func_int16_t_s(((g_103 = (safe_mul_func_int8_t_s_s((((safe_add_func_int64_t_s_s((((safe_mod_func_uint8_t_u_u((((((safe_rshift_func_uint16_t_u_s(p_42, (safe_div_func_uint16_t_u_u((safe_mod_func_uint64_t_u_u((g_185 , ((p_41 = p_38) || (safe_lshift_func_int16_t_s_s((0xB8L <= (18446744073709551607UL ^ (1L > 0xDCL))), (l_559 &= g_7[3][0]))))), p_38)), p_42)))) && l_584) , 8L) && p_42) != p_42), p_38)) , g_415) , g_194), 0x8D7D62A608220E7CLL)) < (*g_303)) || p_40), p_40))) ^ p_42))), 0x2B7A54E828D17BC6LL)), p_40)), g_116[2]);
    return p_42;
}
#line 1418 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int32_t * func_44(uint64_t p_45, int32_t p_46, uint64_t * p_47, uint64_t * p_48)
{
    uint32_t l_106[9][7][3] = {{{1UL,0x1E9F9EEFL,18446744073709551613UL},{0x1E9F9EEFL,18446744073709551607UL,0xD68C9157L},{0x4A936FBAL,0UL,0xDA34CB06L},{18446744073709551615UL,0x2B75F972L,0x637F256DL},{0x4A936FBAL,0xB4CA122FL,0xFAFB1636L},{0x1E9F9EEFL,0xC57241C0L,0x6FBB5813L},{1UL,0xDDF9043AL,0x311A8DCBL}},{{18446744073709551607UL,0x82652714L,18446744073709551613UL},{0xAF98DCA0L,1UL,0x05DBDBD1L},{18446744073709551614UL,0x05DBDBD1L,0x865B3CABL},{18446744073709551615UL,0x31B4BD6BL,7UL},{0xB4CA122FL,0x4A936FBAL,7UL},{0x82652714L,0xC57241C0L,0x865B3CABL},{0x311A8DCBL,0xF20BB848L,0x05DBDBD1L}},{{0xD68C9157L,0x74EB91FBL,18446744073709551613UL},{0x2B75F972L,0x311A8DCBL,0x311A8DCBL},{0xF20BB848L,0x316AA2C9L,0x6FBB5813L},{18446744073709551615UL,1UL,0xFAFB1636L},{0xD65D9876L,18446744073709551614UL,0x637F256DL},{0x74EB91FBL,0xC57241C0L,0xDA34CB06L},{0x316AA2C9L,18446744073709551614UL,0xD68C9157L}},{{0UL,1UL,18446744073709551613UL},{0x31B4BD6BL,0x316AA2C9L,18446744073709551607UL},{0xDDF9043AL,0x311A8DCBL,0xA2D7867EL},{18446744073709551615UL,0x74EB91FBL,0x33B60433L},{18446744073709551613UL,0xF20BB848L,1UL},{1UL,0xC57241C0L,0x981B607EL},{0x05DBDBD1L,0x4A936FBAL,1UL}},{{0x05DBDBD1L,0x31B4BD6BL,18446744073709551613UL},{1UL,0x05DBDBD1L,0UL},{18446744073709551613UL,1UL,0x1664A100L},{18446744073709551615UL,0x82652714L,18446744073709551615UL},{0xDDF9043AL,0xDDF9043AL,4UL},{0x31B4BD6BL,0xC57241C0L,0x61DEDA81L},{0UL,0xB4CA122FL,0x316AA2C9L}},{{0x316AA2C9L,0x2B75F972L,18446744073709551613UL},{0x74EB91FBL,0UL,0UL},{1UL,0x61F34F69L,18446744073709551615UL},{0x6FBB5813L,18446744073709551607UL,0xB4CA122FL},{0UL,18446744073709551610UL,0xF20BB848L},{1UL,0x61DEDA81L,7UL},{0xC57241C0L,1UL,0x422B6A99L}},{{1UL,0x05DBDBD1L,18446744073709551610UL},{0x316AA2C9L,0xC57241C0L,0x64DD2F3DL},{0x024A44AAL,0xC57241C0L,0x637F256DL},{0x6FBB5813L,0x05DBDBD1L,0xDDF9043AL},{18446744073709551606UL,1UL,0xD65D9876L},{0x05DBDBD1L,0x61DEDA81L,4UL},{0x61F34F69L,18446744073709551610UL,0x61F34F69L}},{{0x64DD2F3DL,18446744073709551607UL,18446744073709551610UL},{18446744073709551607UL,0x61F34F69L,0xC57241C0L},{0x620FE39EL,0x422B6A99L,0x33B60433L},{0x6FBB5813L,1UL,0x4A936FBAL},{0x620FE39EL,0x024A44AAL,18446744073709551614UL},{18446744073709551607UL,0x61DEDA81L,0xFAFB1636L},{0x64DD2F3DL,0x1C71BA02L,1UL}},{{0x61F34F69L,0x316AA2C9L,18446744073709551610UL},{0x05DBDBD1L,0x64DD2F3DL,18446744073709551615UL},{18446744073709551606UL,18446744073709551615UL,1UL},{0x6FBB5813L,0UL,18446744073709551613UL},{0x024A44AAL,0x620FE39EL,18446744073709551613UL},{0x316AA2C9L,0x61DEDA81L,1UL},{1UL,0UL,18446744073709551615UL}}};
    uint32_t l_142 = 0x7EF8C87AL;
    int32_t l_155 = 0xE2E2A71EL;
    int32_t l_178[3][3];
    uint32_t *l_240 = &g_189;
    uint32_t * const *l_239 = &l_240;
    uint16_t *l_244[3];
    uint32_t l_251 = 0x24D7E94FL;
    int32_t *l_279 = &g_268;
    const uint32_t l_290 = 0x1CF694FAL;
    int32_t *l_308 = (void*)0;
    int i, j, k;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
            l_178[i][j] = 0xB4B0E1CBL;
    }
    for (i = 0; i < 3; i++)
        l_244[i] = &g_207;
    if ((safe_lshift_func_uint16_t_u_u(65535UL, l_106[4][1][2])))
    {
        uint16_t l_110 = 1UL;
        int32_t *l_130 = &g_76;
        int32_t ** const l_129 = &l_130;
        int32_t l_154 = 6L;
        uint8_t *l_175 = (void*)0;
        int32_t l_248 = 0x59171452L;
        int32_t l_249 = (-5L);
        int32_t l_250 = (-5L);
        uint32_t **l_277 = (void*)0;
        uint32_t ***l_276[7][9] = {{(void*)0,(void*)0,&l_277,&l_277,&l_277,(void*)0,(void*)0,&l_277,&l_277},{(void*)0,(void*)0,(void*)0,&l_277,&l_277,(void*)0,(void*)0,(void*)0,&l_277},{(void*)0,&l_277,&l_277,(void*)0,(void*)0,(void*)0,&l_277,&l_277,(void*)0},{(void*)0,&l_277,&l_277,&l_277,(void*)0,(void*)0,&l_277,&l_277,&l_277},{&l_277,(void*)0,&l_277,&l_277,(void*)0,&l_277,(void*)0,&l_277,&l_277},{(void*)0,(void*)0,&l_277,&l_277,&l_277,(void*)0,(void*)0,&l_277,&l_277},{(void*)0,(void*)0,(void*)0,&l_277,&l_277,(void*)0,(void*)0,(void*)0,&l_277}};
        uint32_t ****l_275 = &l_276[5][1];
        int i, j;
        for (g_76 = 0; (g_76 < 3); g_76 = safe_add_func_uint32_t_u_u(g_76, 7))
        {
            uint32_t *l_115 = &g_116[3];
            int64_t *l_121 = (void*)0;
            int64_t *l_122[2][2][8] = {{{&g_123,&g_123,(void*)0,&g_123,&g_123,(void*)0,&g_123,&g_123},{&g_123,&g_123,(void*)0,(void*)0,&g_123,&g_123,&g_123,&g_123}},{{&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123},{&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123,&g_123}}};
            int32_t l_131 = 0xF742CEBDL;
            int32_t l_149[3];
            uint8_t *l_176 = &g_89;
            uint16_t *l_215 = (void*)0;
            int32_t *l_243 = &l_149[1];
            int32_t *l_246 = &l_131;
            int32_t *l_247[6] = {&g_2[8][0][3],&g_2[8][0][3],&g_2[8][0][3],&g_2[8][0][3],&g_2[8][0][3],&g_2[8][0][3]};
            int32_t ***l_254 = (void*)0;
            int32_t **l_256 = (void*)0;
            int32_t ***l_255 = &l_256;
            int32_t * const l_259[4][5][4] = {{{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260}},{{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268}},{{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260}},{{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268},{&g_270,&g_268,&g_270,&g_260},{&g_270,&g_260,&g_270,&g_268}}};
            int32_t * const *l_258[2][6][5] = {{{&l_259[1][0][0],&l_259[1][0][0],&l_259[1][0][0],&l_259[1][0][0],&l_259[3][2][2]},{&l_259[1][0][0],&l_259[1][1][1],&l_259[3][0][3],&l_259[1][0][0],&l_259[3][2][2]},{&l_259[1][0][0],&l_259[1][0][0],&l_259[1][0][0],&l_259[1][3][0],&l_259[1][0][0]},{&l_259[1][3][0],&l_259[1][3][0],&l_259[3][2][2],&l_259[1][0][0],&l_259[3][0][3]},{&l_259[1][0][0],(void*)0,&l_259[3][2][2],&l_259[1][0][0],&l_259[1][0][0]},{&l_259[1][0][0],&l_259[3][2][2],&l_259[1][0][0],&l_259[3][2][2],&l_259[1][0][0]}},{{&l_259[1][0][0],(void*)0,&l_259[3][0][3],&l_259[1][0][0],&l_259[1][3][0]},{&l_259[1][0][0],&l_259[1][3][0],&l_259[1][0][0],&l_259[1][1][1],&l_259[1][1][1]},{&l_259[1][0][0],&l_259[1][0][0],&l_259[1][0][0],(void*)0,&l_259[1][3][0]},{&l_259[1][0][0],&l_259[1][1][1],&l_259[1][3][0],(void*)0,&l_259[1][0][0]},{&l_259[1][3][0],&l_259[1][0][0],&l_259[1][1][1],&l_259[1][1][1],&l_259[1][0][0]},{&l_259[1][0][0],(void*)0,&l_259[1][3][0],&l_259[1][0][0],&l_259[3][0][3]}}};
            int32_t * const **l_257 = &l_258[1][5][4];
            int32_t *l_274 = &g_262;
            int i, j, k;
            for (i = 0; i < 3; i++)
                l_149[i] = 0x23421460L;
            if ((((g_76 <= p_46) , (((l_106[4][1][2] | (((+((l_110 , &g_76) == ((safe_add_func_uint32_t_u_u((safe_mod_func_int16_t_s_s(((--(*l_115)) , ((safe_sub_func_uint64_t_u_u(0UL, (g_123 = 0xD6F16DAB5352CA7BLL))) & (safe_mul_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_s((safe_unary_minus_func_int16_t_s((p_46 || ((void*)0 != l_129)))), (*l_130))) <= p_45) != 4294967295UL), l_131)))), 65533UL)), p_46)) , &g_2[2][0][3]))) == 7UL) < 0x765359DEL)) | l_106[3][0][1]) || l_106[4][3][2])) >= g_11))
            {
                uint8_t *l_143[3];
                const int32_t **l_148 = (void*)0;
                uint64_t l_152 = 0xE8A3BFF2BCAE1E1CLL;
                int32_t l_187 = (-3L);
                int i;
                for (i = 0; i < 3; i++)
                    l_143[i] = &g_89;
                if ((safe_rshift_func_int8_t_s_u((safe_lshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_u(((((safe_rshift_func_uint8_t_u_u((g_5 < ((l_131 ^= ((p_46 <= l_106[4][1][2]) < l_106[4][1][2])) < (g_89 = l_142))), (safe_sub_func_uint64_t_u_u((g_79[2][1] && g_103), g_79[1][1])))) , g_146) != l_148) == l_149[1]), 2)) != g_123) == g_78), l_142)), 9)), (**l_129))))
                {
                    int32_t *l_153[2];
                    int i;
                    for (i = 0; i < 2; i++)
                        l_153[i] = &l_131;
                    for (g_103 = (-9); (g_103 != (-24)); --g_103)
                    {
                        (*l_129) = &l_149[1];
                        if (l_152)
                            break;
                    }
                    g_156--;
                    return &g_7[3][0];
                }
                else
                {
                    int16_t *l_177[4] = {&g_78,&g_78,&g_78,&g_78};
                    uint16_t *l_179 = &l_110;
                    int32_t l_180[4];
                    int i;
                    for (i = 0; i < 4; i++)
                        l_180[i] = 4L;
                    l_180[0] |= (safe_add_func_uint32_t_u_u((((*l_179) |= (((safe_div_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(p_46, ((safe_mul_func_int16_t_s_s((!((18446744073709551611UL >= (0x36A80461CA15E865LL ^ 0x3BC25720279D6227LL)) >= (l_149[2] ^ (safe_sub_func_int64_t_s_s((g_78 , (((p_45 >= (l_178[2][2] = (l_155 = (((safe_rshift_func_uint16_t_u_s((safe_unary_minus_func_int16_t_s((&g_89 == l_175))), g_7[3][0])) , l_176) == (void*)0)))) , 0xA86176E3802CFFAFLL) < 9L)), 0xB023839C7493250CLL))))), g_7[3][0])) <= 0xB94B598FB1967CBALL))) == l_106[4][1][2]), g_96)) , g_89), 0x0AC0L)) , g_79[0][3]) || g_76)) != p_46), p_45));
                }
                if (p_45)
                    break;
                for (l_110 = (-26); (l_110 != 36); l_110 = safe_add_func_int16_t_s_s(l_110, 2))
                {
                    int32_t *l_183 = &l_149[1];
                    int32_t *l_184[9];
                    int i;
                    for (i = 0; i < 9; i++)
                        l_184[i] = &l_178[2][1];
                    if ((*l_130))
                        break;
                    g_189++;
                }
            }
            else
            {
                int16_t *l_214 = &g_78;
                const int8_t l_230 = 0x03L;
                uint16_t **l_245 = &g_217;
                if ((**l_129))
                {
                    int32_t *l_192 = (void*)0;
                    (*g_193) |= l_106[3][6][2];
                    for (g_78 = 0; (g_78 >= 10); g_78++)
                    {
                        p_46 |= ((*g_193) = 3L);
                        return &g_2[2][0][5];
                    }
                    for (g_11 = 0; (g_11 == 7); g_11 = safe_add_func_int64_t_s_s(g_11, 4))
                    {
                        int64_t l_201 = 0x814D170816E1F836LL;
                        int32_t l_202 = (-1L);
                        uint16_t **l_216[7][5][3] = {{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}},{{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215},{&l_215,&l_215,&l_215}}};
                        int i, j, k;
                        g_194 |= ((safe_lshift_func_int16_t_s_u((l_202 = l_201), 15)) >= (safe_rshift_func_int16_t_s_u(((*l_214) = ((~((((p_46 , g_206[3]) == (g_217 = ((0x0C5D1EC6L | ((safe_add_func_uint8_t_u_u(((void*)0 != &g_78), g_189)) & ((((((safe_sub_func_int8_t_s_s((safe_div_func_uint32_t_u_u(g_89, p_45)), l_201)) != g_103) <= (*l_130)) , &g_78) == l_214) , 0x705220B7L))) , l_215))) <= p_46) == p_45)) ^ 0x69L)), l_201)));
                    }
                    (*l_129) = &p_46;
                }
                else
                {
                    int8_t l_236 = (-4L);
                    for (g_194 = 0; (g_194 < 20); g_194++)
                    {
                        int32_t **l_235 = &l_130;
                        int8_t *l_237 = &g_103;
                        int8_t *l_238 = &l_236;
                        uint32_t * const **l_241 = &l_239;
                        (*l_241) = ((((*l_238) = (((*l_130) == (safe_sub_func_int8_t_s_s(((*l_237) ^= (safe_add_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_u(((((*g_217) &= (safe_sub_func_int32_t_s_s(p_46, (safe_div_func_uint16_t_u_u(p_45, 0x1746L))))) <= l_230) | ((*l_214) = p_46)), (safe_mod_func_int16_t_s_s((safe_add_func_uint64_t_u_u(((void*)0 == l_235), (1L & p_46))), l_236)))), 0L))), 0L))) , (-5L))) != g_156) , l_239);
                        l_243 = ((*l_235) = &p_46);
                    }
                }
                (*l_243) = (&l_110 == ((*l_245) = l_244[0]));
            }
            l_251--;
            p_46 |= (((*l_255) = &l_130) == ((*l_257) = &l_130));
            return l_274;
        }
        l_275 = l_275;
    }
    else
    {
        int32_t *l_278 = &g_269[0][0][0];
        const uint32_t *l_306 = &g_116[1];
        const uint32_t * const *l_305 = &l_306;
        const uint32_t * const **l_304 = &l_305;
        l_279 = l_278;
        (*l_279) = (((4294967287UL & (safe_rshift_func_int16_t_s_s(p_45, ((safe_div_func_uint16_t_u_u(((*l_278) != (safe_lshift_func_uint16_t_u_u(((((0x60E4E38252909BAALL == (((*l_278) != (safe_sub_func_int16_t_s_s((((*l_279) != (safe_sub_func_int8_t_s_s(((*l_279) >= p_46), (((((p_45 >= g_188) , 0UL) , (*l_278)) || 4294967293UL) || 0x96E32C8324DFF55ELL)))) <= 2L), p_46))) & p_45)) , p_46) > 65527UL) , p_46), (*g_217)))), 65527UL)) < (*l_278))))) | l_290) >= 0xF1L);
        (*l_278) = (-4L);
        if (((*g_146) == (((((safe_sub_func_uint16_t_u_u(p_46, ((safe_div_func_uint16_t_u_u(((safe_add_func_uint64_t_u_u((*l_278), ((*l_278) , ((safe_div_func_int16_t_s_s((((18446744073709551615UL > (safe_rshift_func_uint8_t_u_u(((p_45 , (g_301 == l_304)) >= ((*g_217) &= p_45)), 5))) > g_269[2][0][0]) && g_78), (*l_279))) ^ g_265[2][2])))) , 1UL), 8UL)) != g_268))) && 0x6ECB8E05617FD771LL) , p_45) , g_123) , l_306)))
        {
            int32_t *l_307 = &g_265[2][0];
            return l_307;
        }
        else
        {
            p_46 |= ((*l_278) ^= (-1L));
        }
    }
    (*l_279) |= 0x9B445DA4L;
    (*l_279) = (-5L);
    return l_308;
}
#line 1598 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int32_t func_49(int64_t p_50, int32_t * p_51, uint64_t * p_52)
{
    int32_t *l_102 = &g_76;
    (*l_102) = (*p_51);
    return (*p_51);
}
#line 1611 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int32_t * func_53(int32_t p_54, int32_t p_55, const uint8_t p_56)
{
    int32_t *l_98[8] = {&g_2[8][0][3],&g_76,&g_2[8][0][3],&g_2[8][0][3],&g_76,&g_2[8][0][3],&g_2[8][0][3],&g_76};
    uint64_t l_99 = 18446744073709551609UL;
    int i;
    --l_99;
    return &g_7[3][0];
}
#line 1626 "/tmp/so-cse/inputs/csmith-32/csmith.c"
static int16_t func_60(uint64_t * p_61, uint64_t p_62, uint64_t * p_63, uint64_t * p_64, uint16_t p_65)
{
    int32_t *l_75 = &g_76;
    int32_t *l_77[9][6] = {{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76},{&g_2[3][1][5],&g_76,&g_76,&g_2[3][1][5],&g_76,&g_76}};
    uint8_t *l_88[10][9] = {{(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89},{&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89},{(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89},{&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89},{(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89},{&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89},{(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89},{&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89,&g_89},{(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89,(void*)0,&g_89,&g_89},{&g_89,(void*)0,(void*)0,&g_89,(void*)0,(void*)0,&g_89,(void*)0,(void*)0}};
    int64_t l_90 = 0xB5B285EFCBABA104LL;
    int i, j;
    ++g_79[1][1];
    (*l_75) |= 0x7CFF1CC5L;
    g_6 |= ((p_65 >= g_2[8][0][3]) > (g_2[8][0][3] , (1L & (((p_65 , (0x827221BDB030F3E7LL | (((((*l_75) = (+(!((safe_div_func_uint32_t_u_u(0x8AEA2001L, (safe_mul_func_int16_t_s_s((p_65 < g_7[3][0]), (-8L))))) & 0xAD8F345DL)))) & p_62) < 0x9C5D0792L) & 0x0DEE2C54L))) | p_65) , 0x51834A9CL))));
    g_91--;
    return p_65;
}





int main (int argc, char* argv[])
{
    int i, j, k;
    int print_hash_value = 0;
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 10; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 6; k++)
            {
                transparent_crc(g_2[i][j][k], "g_2[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_7[i][j], "g_7[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_79[i][j], "g_79[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_116[i], "g_116[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_123, "g_123", print_hash_value);
    transparent_crc(g_156, "g_156", print_hash_value);
    transparent_crc(g_185, "g_185", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_188, "g_188", print_hash_value);
    transparent_crc(g_189, "g_189", print_hash_value);
    transparent_crc(g_194, "g_194", print_hash_value);
    transparent_crc(g_207, "g_207", print_hash_value);
    transparent_crc(g_260, "g_260", print_hash_value);
    transparent_crc(g_261, "g_261", print_hash_value);
    transparent_crc(g_262, "g_262", print_hash_value);
    transparent_crc(g_263, "g_263", print_hash_value);
    transparent_crc(g_264, "g_264", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_265[i][j], "g_265[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_266, "g_266", print_hash_value);
    transparent_crc(g_267, "g_267", print_hash_value);
    transparent_crc(g_268, "g_268", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_269[i][j][k], "g_269[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_270, "g_270", print_hash_value);
    transparent_crc(g_271, "g_271", print_hash_value);
    transparent_crc(g_272, "g_272", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_326, "g_326", print_hash_value);
    transparent_crc(g_415, "g_415", print_hash_value);
    transparent_crc(g_519, "g_519", print_hash_value);
    transparent_crc(g_534, "g_534", print_hash_value);
    transparent_crc(g_550, "g_550", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 6; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_552[i][j][k], "g_552[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_726, "g_726", print_hash_value);
    transparent_crc(g_737, "g_737", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_747[i][j], "g_747[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_748, "g_748", print_hash_value);
    transparent_crc(g_749, "g_749", print_hash_value);
    transparent_crc(g_750, "g_750", print_hash_value);
    transparent_crc(g_751, "g_751", print_hash_value);
    transparent_crc(g_752, "g_752", print_hash_value);
    transparent_crc(g_753, "g_753", print_hash_value);
    transparent_crc(g_754, "g_754", print_hash_value);
    transparent_crc(g_757, "g_757", print_hash_value);
    transparent_crc(g_858, "g_858", print_hash_value);
    transparent_crc(g_952, "g_952", print_hash_value);
    transparent_crc(g_978, "g_978", print_hash_value);
    transparent_crc(g_980, "g_980", print_hash_value);
    transparent_crc(g_1004, "g_1004", print_hash_value);
    transparent_crc(g_1018, "g_1018", print_hash_value);
    transparent_crc(g_1097, "g_1097", print_hash_value);
    for (i = 0; i < 7; i++)
    {
        transparent_crc(g_1099[i], "g_1099[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 10; i++)
    {
        transparent_crc(g_1115[i], "g_1115[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_1209, "g_1209", print_hash_value);
    transparent_crc(g_1241, "g_1241", print_hash_value);
    transparent_crc(g_1354, "g_1354", print_hash_value);
    transparent_crc(g_1519, "g_1519", print_hash_value);
    transparent_crc(g_1988, "g_1988", print_hash_value);
    for (i = 0; i < 9; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_2040[i][j][k], "g_2040[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    transparent_crc(g_2042, "g_2042", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2147[i], "g_2147[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2191[i], "g_2191[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 8; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_2294[i][j][k], "g_2294[i][j][k]", print_hash_value);
                if (print_hash_value) printf("index = [%d][%d][%d]\n", i, j, k);

            }
        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
