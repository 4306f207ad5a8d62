/* The kernel's socket definitions for ZOL, which has no anonymous members:
   the kernel's header gives __kernel_sockaddr_storage its family and data
   in an anonymous structure inside an anonymous union with a pointer (for
   the alignment); here they are the structure's own members, aligned as
   the pointer is.  Other compilers get the kernel's header. */
#ifndef __ZOL__
#include_next <linux/socket.h>
#elif !defined _LINUX_SOCKET_H
#define _LINUX_SOCKET_H

#define _K_SS_MAXSIZE 128 /* largest address */

typedef unsigned short __kernel_sa_family_t;

struct __kernel_sockaddr_storage {
  __kernel_sa_family_t ss_family __attribute__((__aligned__(sizeof(void *))));
  char __data[_K_SS_MAXSIZE - sizeof(unsigned short)];
};

#define SOCK_SNDBUF_LOCK 1
#define SOCK_RCVBUF_LOCK 2

#define SOCK_BUF_LOCK_MASK (SOCK_SNDBUF_LOCK | SOCK_RCVBUF_LOCK)

#define SOCK_TXREHASH_DEFAULT 255
#define SOCK_TXREHASH_DISABLED 0
#define SOCK_TXREHASH_ENABLED 1

#endif
