#line 1 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
#line 10 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
#line 1 "/usr/include/csmith/csmith.h"
#line 40 "/usr/include/csmith/csmith.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/string.h"
#line 5 "/work/wt-hunt5/tests/e2e/runtime/include/string.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/stddef.h"




typedef unsigned int size_t;
typedef int ptrdiff_t;
typedef int wchar_t;
#line 6 "/work/wt-hunt5/tests/e2e/runtime/include/string.h"

void *memcpy(void *dest, const void *src, size_t n);
void *memmove(void *dest, const void *src, size_t n);
void *memset(void *s, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
size_t strlen(const char *s);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
char *strcpy(char *dest, const char *src);
#line 41 "/usr/include/csmith/csmith.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/float.h"
#line 2 "/work/wt-hunt5/tests/e2e/runtime/include/float.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/../../../../include/float.h"
#line 3 "/work/wt-hunt5/tests/e2e/runtime/include/float.h"
#line 42 "/usr/include/csmith/csmith.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/math.h"




double fabs(double x);
float fabsf(float x);
#line 43 "/usr/include/csmith/csmith.h"
#line 45 "/usr/include/csmith/csmith.h"
#line 1 "/usr/include/csmith/random_inc.h"
#line 51 "/usr/include/csmith/random_inc.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/limits.h"
#line 52 "/usr/include/csmith/random_inc.h"
#line 55 "/usr/include/csmith/random_inc.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/stdint.h"
#line 6 "/work/wt-hunt5/tests/e2e/runtime/include/stdint.h"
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
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/assert.h"




void abort(void);
#line 60 "/usr/include/csmith/random_inc.h"
#line 89 "/usr/include/csmith/random_inc.h"
#line 1 "/usr/include/csmith/platform_generic.h"
#line 39 "/usr/include/csmith/platform_generic.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/stdio.h"
#line 6 "/work/wt-hunt5/tests/e2e/runtime/include/stdio.h"
#line 1 "/work/wt-hunt5/tests/e2e/runtime/include/stddef.h"
#line 7 "/work/wt-hunt5/tests/e2e/runtime/include/stdio.h"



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
#line 11 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"


static long __undefined;


union U0 {
   volatile int8_t f0;
   const uint32_t f1;
   const int64_t f2;
   const int32_t f3;
};

union U1 {
   uint8_t f0;
   volatile int32_t f1;
   const uint32_t f2;
   int32_t f3;
};

union U2 {
   uint64_t f0;
};


static uint64_t g_2[1] = {18446744073709551613ULL};
static volatile int16_t g_6 = (-1L);
static uint32_t g_13 = 9UL;
static uint32_t g_30[6][1] = {{0x5C6A3F15L},{0xF0442E11L},{0x5C6A3F15L},{0xF0442E11L},{0x5C6A3F15L},{0xF0442E11L}};
static uint16_t g_33[5][6] = {{65535UL,65532UL,65535UL,65532UL,65535UL,65535UL},{65532UL,65535UL,65535UL,65535UL,65535UL,65535UL},{65535UL,65535UL,65535UL,65535UL,65532UL,65535UL},{65535UL,65532UL,65535UL,65532UL,65535UL,65535UL},{65532UL,65535UL,65535UL,65535UL,65535UL,65535UL}};
static volatile int32_t g_36 = 0x21210CBEL;
static volatile int32_t g_37 = (-10L);
static volatile int32_t g_38 = 6L;
static int32_t g_39 = 0x0136EF6FL;
static int32_t g_42 = (-4L);
static volatile uint32_t g_71 = 1UL;
static uint8_t g_91 = 0x01L;
static int32_t *g_95[1][2] = {{&g_42,&g_42}};
static int32_t ** volatile g_94 = &g_95[0][1];
static volatile union U1 g_104[5][2] = {{{8UL},{249UL}},{{249UL},{8UL}},{{249UL},{249UL}},{{8UL},{8UL}},{{8UL},{248UL}}};
static uint32_t *g_139 = (void*)0;
static uint32_t * volatile * volatile g_138 = &g_139;
static uint32_t g_149 = 0x179438D6L;
static uint32_t *g_160 = &g_149;
static uint32_t **g_159 = &g_160;
static const union U1 g_186[3] = {{0x3AL},{0x3AL},{0x3AL}};
static const union U1 ** volatile g_202 = (void*)0;
static union U1 g_204 = {4UL};
static int32_t ** volatile g_210[4] = {&g_95[0][1],&g_95[0][1],&g_95[0][1],&g_95[0][1]};
static int32_t ** volatile g_212[1] = {&g_95[0][0]};
static int32_t ** volatile g_213[5] = {&g_95[0][1],&g_95[0][1],&g_95[0][1],&g_95[0][1],&g_95[0][1]};
static int32_t ** volatile g_214[3] = {(void*)0,(void*)0,(void*)0};
static int64_t g_227 = 0x6E7FB2DB857E70C5LL;
static uint32_t ***g_230 = &g_159;
static uint32_t ***g_231 = &g_159;
static uint32_t **g_238[5] = {&g_160,&g_160,&g_160,&g_160,&g_160};
static const union U1 g_261 = {0xA2L};
static int8_t g_280 = (-9L);
static int8_t * const g_279 = &g_280;
static union U1 g_283 = {0xE1L};
static int16_t g_291 = (-1L);
static union U0 g_316 = {0x15L};
static union U0 *g_318[3] = {&g_316,&g_316,&g_316};
static union U0 ** volatile g_317[6] = {&g_318[2],&g_318[2],&g_318[2],&g_318[2],&g_318[2],&g_318[2]};
static volatile union U0 g_336 = {8L};
static const int32_t *g_340 = &g_39;
static const volatile union U1 g_351 = {1UL};
static const union U1 g_353 = {0xD6L};
static union U1 g_355[4][4] = {{{0x73L},{0x73L},{0x0DL},{0x73L}},{{0x73L},{0xC6L},{0xC6L},{0x73L}},{{0xC6L},{0x73L},{0xC6L},{0xC6L}},{{0x73L},{0x73L},{0x0DL},{0x73L}}};
static int32_t ** volatile g_358[2][2] = {{&g_95[0][1],&g_95[0][1]},{&g_95[0][1],&g_95[0][1]}};
static int32_t ** volatile g_360 = (void*)0;
static int32_t ** const volatile g_361 = &g_95[0][1];
static union U2 g_405 = {6UL};
static union U1 g_408 = {1UL};
static int32_t ** const volatile g_417 = (void*)0;
static int32_t ** volatile g_418 = &g_95[0][1];
static int32_t ** const volatile g_420 = &g_95[0][1];
static int32_t ** volatile g_422 = (void*)0;
static int16_t *g_435 = &g_291;
static int16_t ** volatile g_434 = &g_435;
static union U1 g_436 = {0UL};
static volatile union U0 g_462[3][3] = {{{0x50L},{0L},{0x50L}},{{6L},{6L},{6L}},{{0x50L},{0L},{0x50L}}};
static int8_t *** volatile g_465 = (void*)0;
static int8_t **g_466 = (void*)0;
static int32_t * volatile g_469 = &g_39;



static int32_t func_1(void);
static int32_t ** func_20(int32_t * p_21, const int32_t * const * p_22, int32_t * p_23);
static const union U1 func_24(int64_t p_25);
static const uint8_t func_26(uint32_t p_27);
#line 110 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
static int32_t func_1(void)
{
    int32_t l_3 = 0x11D962EEL;
    int8_t l_16[1];
    int64_t l_409 = 0x51CBB78CD3082659LL;
    uint32_t l_411 = 0x66D86F12L;
    int32_t l_438 = 0x1CCB86FAL;
    int32_t l_456[4];
    int32_t **l_470 = &g_95[0][1];
    int i;
    for (i = 0; i < 1; i++)
        l_16[i] = 0x8AL;
    for (i = 0; i < 4; i++)
        l_456[i] = 0xC250CD51L;
    if (g_2[0])
    {
        uint16_t l_137 = 0x4FF7L;
        int32_t *l_262[4];
        int16_t *l_410 = &g_291;
        uint8_t *l_412 = &g_408.f0;
        int64_t *l_413 = &l_409;
        union U0 *l_414 = &g_316;
        uint64_t *l_415 = &g_2[0];
        const uint64_t l_416 = 0xDEF5D37A51F4B9C9LL;
        int64_t *l_437 = &g_227;
        int16_t l_455 = 1L;
        int i;
        for (i = 0; i < 4; i++)
            l_262[i] = &g_42;
        if (l_3)
        {
            int32_t *l_4 = (void*)0;
            int32_t *l_5 = &l_3;
            int32_t *l_7 = &l_3;
            int32_t *l_8 = &l_3;
            int32_t *l_9 = &l_3;
            int32_t *l_10 = &l_3;
            int32_t *l_11 = &l_3;
            int32_t *l_12[1];
            int i;
            for (i = 0; i < 1; i++)
                l_12[i] = &l_3;
            g_13++;
            return g_13;
        }
        else
        {
            uint32_t *l_119[1][6] = {{&g_13,&g_13,&g_13,&g_13,&g_13,&g_13}};
            const int32_t * const l_264[5][3] = {{&l_3,&l_3,&l_3},{&l_3,&l_3,&l_3},{&l_3,&l_3,&l_3},{&l_3,&l_3,&l_3},{&l_3,&l_3,&l_3}};
            const int32_t * const *l_263 = &l_264[0][1];
            int i, j;
lbl_19:
            l_3 &= l_16[0];
            for (g_13 = 0; (g_13 <= 17); g_13++)
            {
                uint32_t *l_28 = (void*)0;
                uint32_t *l_29 = &g_30[0][0];
                uint32_t **l_120 = &l_28;
                int32_t l_140 = 0x1645DA59L;
                int32_t **l_396 = &l_262[3];
                int32_t ***l_395 = &l_396;
                if (l_3)
                    goto lbl_19;
            }
            l_262[3] = &l_3;
        }
        if ((safe_rshift_func_uint16_t_u_u(((((*l_415) |= (safe_mod_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((safe_rshift_func_uint8_t_u_u((g_405 , ((((safe_mod_func_int64_t_s_s((g_408 , (l_3 || (((*l_413) = ((0x31FDL & (((*l_412) = (((((*l_410) &= (l_409 > g_30[0][0])) , l_411) || (*g_160)) < 0L)) == (*g_279))) ^ 1L)) != l_3))), g_353.f0)) > (*g_340)) , l_414) == (void*)0)), 5)), 0xB492BCE1L)), 8L))) && l_409) , l_416), l_411)))
        {
            int32_t **l_419 = (void*)0;
            (*g_418) = (*g_94);
            (*g_420) = &l_3;
        }
        else
        {
            int8_t l_421 = 6L;
            int32_t **l_423 = &g_95[0][0];
            l_421 ^= (l_16[0] & 255UL);
            (*l_423) = l_262[3];
        }
        l_438 &= (l_409 > (safe_add_func_int8_t_s_s((safe_mod_func_int64_t_s_s(l_3, ((*l_437) = (safe_add_func_uint32_t_u_u((g_436 , 0x7CA87C93L), (*g_340)))))), (-4L))));
        if ((safe_mod_func_int8_t_s_s((*g_279), (g_436.f0 | l_438))))
        {
            uint16_t l_441 = 0xBE98L;
            uint32_t *l_444 = (void*)0;
            uint32_t *l_445 = &g_13;
            int32_t l_450 = 0L;
            --l_441;
            l_456[1] |= (((*l_445) ^= 1UL) , (safe_add_func_uint64_t_u_u(((safe_mod_func_int32_t_s_s(l_3, ((l_450 |= l_441) ^ ((((safe_div_func_uint32_t_u_u(0UL, ((safe_add_func_uint8_t_u_u(((1UL <= 0xA9DDD121L) || 4UL), (*g_279))) & l_438))) , (**g_434)) & 0x4D08L) || l_455)))) != l_441), g_13)));
        }
        else
        {
            l_262[3] = l_262[3];
            for (g_204.f0 = 0; (g_204.f0 <= 0); g_204.f0 += 1)
            {
                uint32_t l_457 = 1UL;
                uint32_t **l_461 = &g_139;
                uint32_t ***l_460 = &l_461;
                int32_t l_463 = 0x4D51D867L;
                int i;
                l_457--;
                l_463 ^= (((*l_460) = &g_139) != (g_462[2][1] , &g_139));
                l_262[3] = (*g_361);
                l_463 = l_16[g_204.f0];
            }
        }
    }
    else
    {
        int8_t **l_464 = (void*)0;
        int32_t l_468 = 0xC9576F69L;
        g_466 = l_464;
        (*g_469) = (~l_468);
        return l_468;
    }
    (*l_470) = &l_456[0];
    (**l_470) = (**l_470);
    return g_336.f0;
}
#line 235 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
static int32_t ** func_20(int32_t * p_21, const int32_t * const * p_22, int32_t * p_23)
{
    int32_t *l_265 = &g_42;
    int32_t *l_266 = &g_39;
    int32_t *l_267[1][1];
    int64_t l_268 = 0L;
    uint32_t l_269 = 1UL;
    int16_t *l_290 = &g_291;
    int8_t *l_292[5];
    uint32_t l_312[3][4] = {{0x592718C4L,0x592718C4L,0xCAB0A368L,18446744073709551612ULL},{0x98F3230BL,0xCB941DC9L,0x98F3230BL,0xCAB0A368L},{0x98F3230BL,0xCAB0A368L,0xCAB0A368L,0x98F3230BL}};
    const union U1 *l_352 = &g_353;
    int32_t *l_357[4][4] = {{&g_42,(void*)0,&g_42,(void*)0},{&g_42,(void*)0,&g_42,(void*)0},{&g_42,(void*)0,&g_42,(void*)0},{&g_42,(void*)0,&g_42,(void*)0}};
    int32_t *l_359 = &g_42;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_267[i][j] = &g_42;
    }
    for (i = 0; i < 5; i++)
        l_292[i] = &g_280;
lbl_356:
    --l_269;
    (*p_21) = ((safe_add_func_int64_t_s_s(g_6, (safe_lshift_func_int8_t_s_s(0x88L, ((safe_mod_func_uint32_t_u_u(((*g_160) = (g_91 >= (safe_unary_minus_func_int32_t_s(((0x2C6116ADL ^ (*l_266)) > (*l_266)))))), (*p_21))) >= 0x3E014B91443F5721LL))))) || (*l_266));
    if ((g_227 >= (g_279 != ((((safe_lshift_func_int16_t_s_u(((*l_290) = ((g_283 , (((safe_lshift_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u(((safe_mul_func_uint8_t_u_u((*l_266), (*l_266))) & (-1L)), (*l_266))), (*l_265))) || (-1L)) && (*l_266))) ^ 0xB88B880659D250D3LL)), g_186[1].f0)) , 4294967289UL) , g_30[5][0]) , l_292[1]))))
    {
        uint64_t l_295[2];
        int16_t **l_304 = &l_290;
        int i;
        for (i = 0; i < 2; i++)
            l_295[i] = 18446744073709551610ULL;
        for (g_283.f3 = 0; (g_283.f3 <= 4); g_283.f3 += 1)
        {
            union U1 *l_297 = &g_283;
            union U1 **l_296 = &l_297;
            const int32_t l_309 = 0x0CBA6659L;
            int32_t l_311 = 0L;
            if (((safe_rshift_func_int16_t_s_s(l_295[1], 10)) <= (l_296 != (void*)0)))
            {
                int16_t **l_299 = (void*)0;
                int16_t ***l_298 = &l_299;
                (*l_298) = (void*)0;
            }
            else
            {
                int32_t l_310 = 0x011796C2L;
                int i;
                (*l_265) |= (safe_mod_func_uint16_t_u_u((((l_295[1] == (safe_mod_func_uint32_t_u_u(((((l_304 == (void*)0) || ((g_261.f0 , ((safe_mul_func_uint16_t_u_u((((safe_lshift_func_int16_t_s_s(0x9C35L, l_309)) != l_310) || 0x92CB7200L), 7L)) > (*g_279))) < l_309)) && (*p_23)) < (*l_266)), l_295[1]))) <= (*g_160)) == l_295[1]), l_309));
                l_312[2][3]++;
            }
            if (l_295[0])
                break;
        }
    }
    else
    {
        union U0 *l_315 = &g_316;
        union U0 **l_319 = &g_318[2];
        int32_t l_326 = 0L;
        uint8_t *l_331 = &g_204.f0;
        (*l_319) = l_315;
        (*p_21) = (((safe_mul_func_uint8_t_u_u((safe_mod_func_int8_t_s_s(((safe_lshift_func_uint16_t_u_s((l_326 , (safe_mul_func_uint16_t_u_u((0UL > (safe_rshift_func_uint8_t_u_s(((*l_331)++), (safe_lshift_func_int16_t_s_u((*l_265), 6))))), (g_336 , g_38)))), g_33[3][0])) || (*l_266)), l_326)), l_326)) , (*l_319)) == (void*)0);
    }
    for (l_268 = 0; (l_268 >= 9); ++l_268)
    {
        const int32_t *l_339 = (void*)0;
        int32_t l_343 = 1L;
        int32_t l_388 = 0L;
        uint32_t l_389 = 1UL;
        int32_t **l_392 = &l_357[1][0];
        uint16_t l_394 = 1UL;
        g_340 = l_339;
        for (g_204.f3 = 0; (g_204.f3 <= 10); g_204.f3 = safe_add_func_int32_t_s_s(g_204.f3, 3))
        {
            uint8_t *l_344 = (void*)0;
            int32_t *l_349 = &g_42;
            union U1 *l_354[1];
            int i;
            for (i = 0; i < 1; i++)
                l_354[i] = &g_355[2][1];
            if ((g_316.f0 <= ((*g_279) >= (g_283.f0--))))
            {
                union U1 *l_347 = &g_204;
                union U1 **l_348 = &l_347;
                (*l_348) = l_347;
                l_339 = l_349;
                (*l_265) ^= ((safe_unary_minus_func_int16_t_s((g_351 , g_38))) | (l_352 == l_354[0]));
                if (g_261.f0)
                    goto lbl_356;
            }
            else
            {
                if ((*p_23))
                    break;
                l_359 = l_357[1][0];
            }
            (*g_361) = l_267[0][0];
            for (l_343 = (-2); (l_343 <= 12); l_343 = safe_add_func_int8_t_s_s(l_343, 1))
            {
                return &g_95[0][0];
            }
        }
        (*l_265) = (*l_266);
        for (g_283.f0 = (-2); (g_283.f0 >= 57); g_283.f0++)
        {
            int32_t l_380 = 1L;
            l_389 = ((*l_266) = ((*l_265) = (safe_add_func_int8_t_s_s(((safe_mod_func_uint32_t_u_u((safe_sub_func_int8_t_s_s((safe_rshift_func_int8_t_s_s(((safe_rshift_func_int16_t_s_u(((((-1L) && (safe_add_func_uint8_t_u_u((0UL ^ (((safe_sub_func_uint64_t_u_u(l_380, (~((**g_159) = (safe_lshift_func_int8_t_s_s((-2L), (l_343 = (((safe_add_func_uint32_t_u_u((safe_mod_func_int8_t_s_s((((*l_290) ^= ((l_343 || g_204.f2) , l_380)) & g_316.f0), l_380)), 0xB8B1E9E6L)) | g_30[0][0]) || 0L)))))))) || 0x98D6119B086EDBB6LL) > (-1L))), l_380))) == g_283.f0) && (*l_266)), 12)) == l_388), l_380)), (*l_266))), l_380)) || 0xE53794E8L), l_380))));
            for (g_280 = 0; (g_280 < 11); g_280++)
            {
                int32_t **l_393[2][5] = {{&l_267[0][0],&l_267[0][0],&l_266,&l_267[0][0],&l_267[0][0]},{(void*)0,&l_267[0][0],(void*)0,(void*)0,&l_267[0][0]}};
                int i, j;
                return &g_95[0][1];
            }
            (*p_21) ^= (l_394 != g_316.f0);
        }
    }
    return &g_95[0][1];
}
#line 360 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
static const union U1 func_24(int64_t p_25)
{
    uint64_t *l_141[5];
    uint32_t *l_148[4];
    int32_t l_150 = (-9L);
    int32_t **l_152 = (void*)0;
    int32_t ***l_151 = &l_152;
    int32_t ****l_153 = (void*)0;
    int32_t ****l_154 = &l_151;
    int32_t **l_155 = (void*)0;
    int32_t l_165 = 0L;
    int32_t l_169 = (-10L);
    int32_t l_170 = 0x27165453L;
    int32_t l_171 = (-9L);
    int8_t l_172 = 0xF1L;
    uint8_t l_173 = 249UL;
    uint64_t l_183 = 0x09E43A77B9CB57D1LL;
    uint64_t l_220 = 0xA494EFE83E42A8C7LL;
    int32_t l_245 = 5L;
    int32_t l_246 = (-3L);
    int32_t l_247 = 7L;
    int32_t l_248 = (-1L);
    int32_t l_249 = 0L;
    int32_t l_250 = 1L;
    int32_t l_251[2][1];
    uint16_t l_253[2];
    int32_t *l_256 = (void*)0;
    int32_t *l_257[1];
    uint16_t l_258 = 0x3F9EL;
    int i, j;
    for (i = 0; i < 5; i++)
        l_141[i] = &g_2[0];
    for (i = 0; i < 4; i++)
        l_148[i] = &g_149;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_251[i][j] = 0x11752853L;
    }
    for (i = 0; i < 2; i++)
        l_253[i] = 0xBEB5L;
    for (i = 0; i < 1; i++)
        l_257[i] = &l_165;
lbl_239:
    if (((l_141[0] == l_141[0]) < (safe_sub_func_int64_t_s_s((((*l_154) = ((5L & (((safe_sub_func_uint64_t_u_u((safe_lshift_func_uint16_t_u_u((0UL | (g_149 = 0x534227FBL)), 5)), p_25)) < 0xD3AA45CEL) & l_150)) , l_151)) != &g_94), 1L))))
    {
        int32_t ***l_156[5][3] = {{&l_152,&l_152,&l_152},{&l_155,&l_152,&l_152},{&l_152,&l_152,&l_152},{&l_155,&l_152,&l_152},{&l_152,&l_152,&l_152}};
        uint32_t **l_162 = (void*)0;
        uint64_t *l_178 = (void*)0;
        int i, j;
        l_155 = ((**l_154) = &g_95[0][1]);
        if ((g_2[0] , ((p_25 , &g_94) == l_156[3][2])))
        {
            if (p_25)
            {
                uint64_t **l_157 = &l_141[0];
                uint64_t ***l_158 = &l_157;
                (*l_158) = l_157;
            }
            else
            {
                uint32_t ***l_161 = &g_159;
                l_162 = ((*l_161) = g_159);
            }
        }
        else
        {
            int64_t l_163 = 0x9481441D509144ECLL;
            int32_t l_164 = 0x823F5755L;
            int32_t l_166 = 0x00016984L;
            int32_t l_167 = 6L;
            int32_t l_168[2][4] = {{0xCBDEBE93L,0xD9A2E631L,0xD9A2E631L,0xCBDEBE93L},{0xD9A2E631L,0xCBDEBE93L,0xD9A2E631L,0xD9A2E631L}};
            int i, j;
            l_173--;
            l_168[1][1] &= ((safe_div_func_uint64_t_u_u((l_178 == &g_2[0]), (safe_div_func_int32_t_s_s((&g_159 == (void*)0), (safe_lshift_func_uint16_t_u_u(g_33[2][3], (**l_152))))))) <= p_25);
            l_183--;
        }
        return g_186[1];
    }
    else
    {
        uint32_t l_209 = 0x726B2BAEL;
        int32_t **l_211 = (void*)0;
        int32_t **l_215 = &g_95[0][1];
        for (l_183 = 0; (l_183 >= 50); l_183++)
        {
            int32_t l_191[5];
            const union U1 *l_203 = &g_204;
            int i;
            for (i = 0; i < 5; i++)
                l_191[i] = 1L;
            for (l_170 = 0; (l_170 <= (-21)); l_170 = safe_sub_func_uint8_t_u_u(l_170, 6))
            {
                int32_t *l_192 = &l_165;
                int32_t *l_193 = &g_39;
                int32_t *l_194 = &l_191[4];
                int32_t *l_195[2];
                uint32_t l_196 = 0x80F63046L;
                const union U1 **l_199 = (void*)0;
                const union U1 **l_200 = (void*)0;
                const union U1 **l_201 = (void*)0;
                int i;
                for (i = 0; i < 2; i++)
                    l_195[i] = &g_42;
                (*l_192) = (1UL >= l_191[4]);
                ++l_196;
                l_203 = &g_186[1];
                return (*l_203);
            }
            (*g_94) = (*g_94);
        }
        (**g_94) = (l_209 &= (0x319AL ^ ((0x51L < (0x26CEED22L & (0L & ((safe_add_func_int32_t_s_s(0xB146457CL, (*g_160))) | g_2[0])))) || 0xC697L)));
        (*l_215) = (*g_94);
    }
    for (g_42 = 0; (g_42 > 10); g_42++)
    {
        uint8_t l_225 = 0xAFL;
        int32_t *l_234 = &l_171;
        uint32_t **l_237 = &l_148[0];
        int32_t l_244[6][2] = {{1L,3L},{(-1L),1L},{0x7CA82C3EL,0x7CA82C3EL},{0x7CA82C3EL,1L},{(-1L),3L},{1L,3L}};
        int i, j;
        if ((g_30[0][0] ^ 0xBFL))
        {
            int8_t *l_226[1];
            uint32_t ***l_229[5] = {&g_159,&g_159,&g_159,&g_159,&g_159};
            uint32_t ****l_228[2][4] = {{&l_229[1],&l_229[1],&l_229[1],&l_229[1]},{&l_229[1],&l_229[1],&l_229[1],&l_229[1]}};
            int i, j;
            for (i = 0; i < 1; i++)
                l_226[i] = &l_172;
            g_231 = (g_230 = (((p_25 > 0xE725L) == ((safe_rshift_func_int16_t_s_s(l_220, 2)) ^ 0L)) , ((safe_div_func_int64_t_s_s((safe_lshift_func_uint8_t_u_s(((g_227 = (g_33[3][0] & l_225)) >= 0x61L), l_225)), 5UL)) , (void*)0)));
            for (g_204.f3 = 0; (g_204.f3 < (-2)); g_204.f3 = safe_sub_func_int8_t_s_s(g_204.f3, 2))
            {
                int32_t **l_235 = &g_95[0][1];
                l_234 = ((*l_235) = l_234);
            }
        }
        else
        {
            int32_t *l_236[3];
            int i;
            for (i = 0; i < 3; i++)
                l_236[i] = &g_39;
            (*l_234) &= 0xC9BF8E62L;
            l_234 = l_236[0];
            (*l_234) &= (p_25 && p_25);
        }
        (*l_234) = ((-6L) > (&g_160 == (g_238[1] = l_237)));
        for (g_227 = 1; (g_227 <= 4); g_227 += 1)
        {
            int32_t *l_240 = &l_169;
            int32_t *l_241 = &l_170;
            int32_t *l_242 = &l_170;
            int32_t *l_243[5][5] = {{&l_171,(void*)0,&l_170,&l_170,(void*)0},{&l_170,&l_170,&g_39,&g_39,&l_170},{&l_171,(void*)0,&l_170,&l_170,(void*)0},{&l_170,&l_170,&g_39,&g_39,&l_170},{&l_171,(void*)0,(void*)0,(void*)0,&l_170}};
            int64_t l_252 = 0xFBAEA80D7BFB2146LL;
            int i, j;
            if ((*l_234))
                break;
            if (l_183)
                goto lbl_239;
            ++l_253[1];
        }
    }
    --l_258;
    return g_261;
}
#line 532 "/work/hunt5-work/cs7/csmith-full/184658946/csmith-184658946.c"
static const uint8_t func_26(uint32_t p_27)
{
    uint64_t l_46[2];
    int32_t l_53 = 2L;
    int32_t l_74 = 1L;
    int32_t l_75 = 0x07C8A85FL;
    int32_t l_76 = 1L;
    int32_t l_77 = 0L;
    int32_t l_78 = 8L;
    uint8_t l_80[6][4] = {{0UL,0x65L,0UL,0UL},{0x65L,0x65L,1UL,0x65L},{0x65L,0UL,0UL,0x65L},{0UL,0x65L,0UL,0UL},{0x65L,0x65L,1UL,0x65L},{0x65L,0UL,0UL,0x65L}};
    int32_t **l_102 = &g_95[0][1];
    int32_t **l_105[1];
    uint64_t l_110 = 0xE70E5037CFC11943LL;
    uint8_t l_113[1];
    int i, j;
    for (i = 0; i < 2; i++)
        l_46[i] = 0x566E66B6C7E7C0CELL;
    for (i = 0; i < 1; i++)
        l_105[i] = &g_95[0][0];
    for (i = 0; i < 1; i++)
        l_113[i] = 0UL;
    for (p_27 = 5; (p_27 >= 1); p_27--)
    {
        int32_t *l_45[6][6] = {{&g_39,&g_42,&g_42,&g_42,&g_42,&g_42},{&g_39,&g_42,&g_39,&g_42,&g_42,&g_42},{&g_39,(void*)0,&g_42,&g_42,(void*)0,&g_39},{&g_39,&g_42,&g_42,&g_42,&g_42,&g_42},{&g_39,&g_42,&g_39,&g_42,&g_42,&g_42},{&g_39,(void*)0,&g_42,&g_42,(void*)0,&g_39}};
        uint16_t l_54[1];
        int i, j;
        for (i = 0; i < 1; i++)
            l_54[i] = 65531UL;
        for (g_39 = 0; (g_39 <= (-26)); g_39--)
        {
            for (g_42 = (-16); (g_42 == 2); g_42 = safe_add_func_uint64_t_u_u(g_42, 9))
            {
                return g_36;
            }
        }
        l_46[0]++;
        for (g_42 = 0; (g_42 == 4); g_42++)
        {
            int64_t l_51 = 0xD4033E270BB1DCEDLL;
            int32_t l_52[6][2];
            uint8_t l_69[3];
            int32_t l_79 = 0x831B5E35L;
            int i, j;
            for (i = 0; i < 6; i++)
            {
                for (j = 0; j < 2; j++)
                    l_52[i][j] = 0x3DCEDB1AL;
            }
            for (i = 0; i < 3; i++)
                l_69[i] = 0x14L;
            l_54[0]++;
            for (g_39 = 0; (g_39 > (-23)); g_39 = safe_sub_func_int8_t_s_s(g_39, 5))
            {
                uint32_t l_63 = 0x8F300406L;
                int32_t l_70 = 0x947E9E58L;
                g_38 = (((safe_div_func_int8_t_s_s((safe_div_func_uint16_t_u_u((p_27 , (((l_63 , (((&g_30[0][0] != &g_13) & (safe_lshift_func_uint16_t_u_u((safe_unary_minus_func_int8_t_s((safe_mod_func_uint64_t_u_u(p_27, p_27)))), g_33[3][4]))) != g_37)) | g_33[2][5]) , 8UL)), l_63)), l_69[1])) != l_69[2]) != 250UL);
                g_71--;
            }
            --l_80[0][1];
            if (l_79)
                break;
        }
        for (l_53 = (-14); (l_53 > (-22)); --l_53)
        {
            int16_t l_85 = 1L;
            int32_t l_86 = 1L;
            int32_t l_87 = 0x968F5B28L;
            int32_t l_88 = 0x63D7C5F0L;
            int32_t l_89 = 1L;
            int32_t l_90 = 0x98B49A5AL;
            g_91--;
        }
    }
    (*g_94) = &g_42;
lbl_118:
    for (l_75 = 0; (l_75 >= (-3)); l_75 = safe_sub_func_uint8_t_u_u(l_75, 6))
    {
        int32_t ***l_103 = &l_102;
        uint64_t *l_106 = &l_46[0];
        int32_t l_107 = 0xF71C78ABL;
        int32_t l_108 = 1L;
        int32_t l_109[5][3] = {{(-9L),0x78397DF8L,(-9L)},{(-10L),0x185629EDL,(-10L)},{(-9L),0x78397DF8L,(-9L)},{(-10L),0x185629EDL,(-10L)},{(-9L),0x78397DF8L,(-9L)}};
        int i, j;
        l_108 |= (l_107 &= (safe_add_func_uint64_t_u_u((((*l_106) = (g_2[0] = (safe_mul_func_uint64_t_u_u((((*l_103) = l_102) != ((g_104[0][0] , l_46[0]) , l_105[0])), 0UL)))) && 18446744073709551608ULL), p_27)));
        ++l_110;
        l_113[0]--;
    }
    for (l_77 = 0; (l_77 <= (-17)); l_77 = safe_sub_func_uint32_t_u_u(l_77, 1))
    {
        for (l_78 = 4; (l_78 >= 0); l_78 -= 1)
        {
            int i, j;
            if (g_33[l_78][(l_78 + 1)])
                break;
        }
        (*l_102) = (*l_102);
        if (p_27)
            goto lbl_118;
    }
    return p_27;
}





int main (int argc, char* argv[])
{
    int i, j;
    int print_hash_value = 0;
    if (argc == 2 && strcmp(argv[1], "1") == 0) print_hash_value = 1;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    for (i = 0; i < 6; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_30[i][j], "g_30[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 6; j++)
        {
            transparent_crc(g_33[i][j], "g_33[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_104[i][j].f0, "g_104[i][j].f0", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_149, "g_149", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_186[i].f0, "g_186[i].f0", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_204.f0, "g_204.f0", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_261.f0, "g_261.f0", print_hash_value);
    transparent_crc(g_280, "g_280", print_hash_value);
    transparent_crc(g_283.f0, "g_283.f0", print_hash_value);
    transparent_crc(g_291, "g_291", print_hash_value);
    transparent_crc(g_316.f0, "g_316.f0", print_hash_value);
    transparent_crc(g_336.f0, "g_336.f0", print_hash_value);
    transparent_crc(g_351.f0, "g_351.f0", print_hash_value);
    transparent_crc(g_353.f0, "g_353.f0", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_355[i][j].f0, "g_355[i][j].f0", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_405.f0, "g_405.f0", print_hash_value);
    transparent_crc(g_408.f0, "g_408.f0", print_hash_value);
    transparent_crc(g_436.f0, "g_436.f0", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_462[i][j].f0, "g_462[i][j].f0", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
