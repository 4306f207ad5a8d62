// CRC loops on narrow types: a bitwise CRC-8 kept in an unsigned char, a
// CRC-16/CCITT kept in an unsigned short, and a table-driven CRC-32, over
// buffers of 0 to 33 bytes.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

static unsigned char data[40];
static unsigned table[256];
static volatile int zero;

static unsigned char crc8(const unsigned char *p, int n) {
  unsigned char crc = 0xff;
  int i, b;
  for (i = 0; i < n; i++) {
    crc ^= p[i];
    for (b = 0; b < 8; b++)
      crc = (crc & 0x80) ? (unsigned char)((crc << 1) ^ 0x31) : (unsigned char)(crc << 1);
  }
  return crc;
}

static unsigned short crc16(const unsigned char *p, int n) {
  unsigned short crc = 0xffff;
  while (n-- > 0) {
    int b;
    crc ^= (unsigned short)(*p++ << 8);
    for (b = 0; b < 8; b++)
      crc = (crc & 0x8000) ? (unsigned short)((crc << 1) ^ 0x1021) : (unsigned short)(crc << 1);
  }
  return crc;
}

static void make_table(void) {
  unsigned i, k;
  for (i = 0; i < 256; i++) {
    unsigned c = i;
    for (k = 0; k < 8; k++)
      c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
}

static unsigned crc32(const unsigned char *p, int n) {
  unsigned crc = 0xffffffffu;
  int i;
  for (i = 0; i < n; i++)
    crc = table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

int main(void) {
  int i, n;
  make_table();
  for (i = 0; i < 40; i++)
    data[i] = (unsigned char)(i * 37 + 11 + zero);
  for (n = 0; n <= 33; n += 3)
    printf("%2d %02x %04x %08x\n", n, crc8(data, n), crc16(data, n), crc32(data, n));
  return 0;
}
