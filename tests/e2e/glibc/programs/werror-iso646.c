/* <iso646.h> is the compiler's: every spelling, under -Wall -Werror. */
#include <iso646.h>
#include <stdio.h>

int main(void)
{
    unsigned x = 0x5a, y = 0x0f;
    int t = 3, f = 0;
    printf("%d %d %d %d %d\n", t and f, t or f, not f, t not_eq f, (t and not f) or f);
    printf("%x %x %x %x\n", x bitand y, x bitor y, x xor y, (compl x) bitand 0xff);
    x and_eq 0x3c;
    printf("%x", x);
    x or_eq 0x81;
    printf(" %x", x);
    x xor_eq 0xff;
    printf(" %x\n", x);
    return 0;
}
