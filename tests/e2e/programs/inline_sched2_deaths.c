// Reduced from a random program that went wrong at -O3 and with
// -finline-functions once the two narrow helpers below were inlined into
// one condition.  The second scheduling pass put a later store of the
// value stored through g_924 after the comparison that had been its last
// reader, and left the register's death note on the comparison; the jump
// optimiser then deleted the empty if's comparison together with the
// computation of the stored value, so the store wrote a stale register.
// zol-options: -O0 | -O2 | -O3 | -O2 -finline-functions | -O2 -fschedule-insns2 | -O3 -fomit-frame-pointer
#include <stdio.h>
typedef unsigned char uint8_t;
typedef signed char int8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;

static uint8_t mul8(uint8_t a, uint8_t b) { return ((unsigned int)a) * ((unsigned int)b); }
static int16_t add16(int16_t a, int16_t b) { return a + b; }
static uint16_t shr16(uint16_t l, unsigned int r) { return r >= 32 ? l : l >> r; }
static int16_t mul16(int16_t a, int16_t b) { return a * b; }
static uint16_t mod16(uint16_t a, uint16_t b) { return b == 0 ? a : a % b; }

static int8_t g_135 = -3;
static int8_t *g_1303 = &g_135;
static int8_t **g_1302 = &g_1303;
static uint32_t g_587[10];
static uint32_t *g_924 = &g_587[7];
static volatile uint8_t g_2131 = 0x87;
static volatile uint8_t *volatile g_2130 = &g_2131;
static volatile uint8_t *volatile *g_2129 = &g_2130;
static uint16_t g_689 = 6;
static uint16_t g_492 = 0x54E9;
static uint32_t ***g_2980;

static void func_1(void) {
  int32_t l_5412 = 2L;
  int32_t l_5454 = (-10L);
  int32_t l_5447[2][3] = {{(-9L), 0x921A8817L, (-9L)}, {(-9L), 0x921A8817L, (-9L)}};
  uint32_t l_5458 = 4294967295UL;
  uint32_t ****l_5467[1][4][3] = {{{&g_2980,&g_2980,&g_2980},{&g_2980,&g_2980,&g_2980},{&g_2980,&g_2980,&g_2980},{&g_2980,&g_2980,&g_2980}}};
  int32_t l_5491 = 0xACC11102L;
  {
    uint16_t *l_5475 = &g_689;
    uint16_t *l_5482 = &g_492;
    if ((((((l_5447[0][2] > (l_5454, (**g_2129))) >
            ((shr16((++(*l_5475)), 9)) == (mul16((mod16(4UL, (--(*l_5482)))), 0UL)))) <
           ((mul8(2UL, (add16(((((**g_1302) = (mul8(l_5447[0][1], (-1L)))) <=
                                 (((*g_924) = ((l_5412 <= l_5491) | l_5458)) <= 0x1CEDD02EL)) &&
                                l_5447[0][1]),
                               0x88B4L)))) ^
            l_5447[0][2])),
          9L),
         l_5447[0][2])) {
    }
  }
}

int main(void) {
  func_1();
  printf("%x %d %d %d\n", g_587[7], g_135, g_689, g_492);
  return 0;
}
