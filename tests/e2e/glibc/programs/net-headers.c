/* struct tcphdr and struct udphdr, which the C library declares with
   anonymous members: the Linux member names, bit-fields among them, at the
   library's offsets and bit positions (the bytes of a filled header). */
#include <stdio.h>
#include <string.h>
#include <netinet/tcp.h>
#include <netinet/udp.h>

static void bytes(const void *v, unsigned n)
{
  const unsigned char *p = v;
  unsigned i;
  for (i = 0; i < n; i++)
    printf("%02x", p[i]);
  printf(" (%u)\n", n);
}

int main(void)
{
  struct tcphdr t;
  struct udphdr u;
  memset(&t, 0, sizeof t);
  t.source = 0x1234;
  t.dest = 0x5678;
  t.seq = 0x01020304;
  t.ack_seq = 0x0a0b0c0d;
  t.doff = 5;
  t.syn = 1;
  t.ack = 1;
  t.res2 = 2;
  t.window = 0xfedc;
  t.check = 0x1111;
  t.urg_ptr = 0x2222;
  bytes(&t, sizeof t);
  u.source = 1;
  u.dest = 2;
  u.len = 8;
  u.check = 0x3333;
  bytes(&u, sizeof u);
  printf("doff %u syn %u fin %u\n", (unsigned) t.doff, (unsigned) t.syn, (unsigned) t.fin);
  return 0;
}
