/* The BSD member names of struct tcphdr and struct udphdr, which a ZOL
   program gets with __FAVOR_BSD (the C library gives both sets through
   anonymous members). */
#define __FAVOR_BSD 1
#include <stdio.h>
#include <string.h>
#include <netinet/tcp.h>
#include <netinet/udp.h>

int main(void)
{
  struct tcphdr t;
  struct udphdr u;
  const unsigned char *p = (const unsigned char *) &t;
  unsigned i;
  memset(&t, 0, sizeof t);
  t.th_sport = 0x1234;
  t.th_dport = 0x5678;
  t.th_seq = 7;
  t.th_off = 5;
  t.th_x2 = 3;
  t.th_flags = TH_SYN | TH_ACK;
  t.th_win = 0xfedc;
  t.th_urp = 9;
  for (i = 0; i < sizeof t; i++)
    printf("%02x", p[i]);
  u.uh_sport = 1;
  u.uh_ulen = 8;
  printf(" %u %u %u\n", (unsigned) sizeof t, (unsigned) sizeof u, (unsigned) u.uh_ulen);
  return 0;
}
