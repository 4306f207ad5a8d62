/* The UDP header for ZOL, which has no anonymous members: the C library
   gives struct udphdr both the BSD member names (uh_sport...) and the
   Linux ones (source...) through an anonymous union of two anonymous
   structures; here it has one set at the same offsets, the BSD names when
   the program asks for them with __FAVOR_BSD or _BSD_SOURCE (as the C
   library itself once chose), else the Linux names.  Other compilers get
   the library's header. */
#ifndef __ZOL__
#include_next <netinet/udp.h>
#elif !defined __NETINET_UDP_H
#define __NETINET_UDP_H 1

#include <sys/types.h>
#include <stdint.h>

/* UDP header (RFC 768). */
struct udphdr {
#if defined __FAVOR_BSD || defined _BSD_SOURCE
  uint16_t uh_sport; /* source port */
  uint16_t uh_dport; /* destination port */
  uint16_t uh_ulen;  /* udp length */
  uint16_t uh_sum;   /* udp checksum */
#else
  uint16_t source;
  uint16_t dest;
  uint16_t len;
  uint16_t check;
#endif
};

/* UDP socket options */
#define UDP_CORK 1           /* never send partially complete segments */
#define UDP_ENCAP 100        /* accept encapsulated packets */
#define UDP_NO_CHECK6_TX 101 /* send no checksum for UDP over IPv6 */
#define UDP_NO_CHECK6_RX 102 /* accept no checksum for UDP over IPv6 */
#define UDP_SEGMENT 103      /* GSO segmentation size */
#define UDP_GRO 104          /* the socket can receive UDP GRO packets */

/* UDP encapsulation types */
#define UDP_ENCAP_ESPINUDP_NON_IKE 1
#define UDP_ENCAP_ESPINUDP 2
#define UDP_ENCAP_L2TPINUDP 3
#define UDP_ENCAP_GTP0 4
#define UDP_ENCAP_GTP1U 5

#define SOL_UDP 17 /* sockopt level for UDP */

#endif
