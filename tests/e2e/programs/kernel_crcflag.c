// A bit-at-a-time CRC over unsigned char data with an unsigned char bit
// counter and a 0/1 carry flag set in both arms of an if, then tested.
// zol-options: -O0 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static unsigned char data[64];
static volatile int zero;

static unsigned short crc_bits(const unsigned char *p, int n) {
  unsigned short crc = 0xffff;
  int i;
  for (i = 0; i < n; i++) {
    unsigned char byte = p[i], bit;
    for (bit = 0; bit < 8; bit++) {
      unsigned char carry;
      if ((crc ^ byte) & 1)
        carry = 1;
      else
        carry = 0;
      crc >>= 1;
      byte >>= 1;
      if (carry)
        crc ^= 0xa001;
    }
  }
  return crc;
}

int main(void) {
  int i, n;
  unsigned sum = 0;
  for (i = 0; i < 64; i++)
    data[i] = (unsigned char)(i * 73 + 5 + zero);
  for (n = 0; n <= 64; n += 4) {
    unsigned short c = crc_bits(data, n);
    sum = sum * 7 + c;
    printf("%2d %04x\n", n, c);
  }
  printf("%08x\n", sum);
  return 0;
}
