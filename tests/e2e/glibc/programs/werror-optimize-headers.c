/* zol-levels: -O2  (optimizing, the C library's headers take their faster
   forms: libintl.h makes the gettext family macros over dcgettext and
   includes <locale.h> for the category, so that setlocale and LC_ALL are
   declared without naming that header, as indent's main expects; and
   netinet/in.h makes the byte-order conversions macros.  zol-cc did not
   define __OPTIMIZE__, and LC_ALL was undeclared.)  Built with -Wall
   -Werror. */
#include <libintl.h>
#include <netinet/in.h>
#include <stdio.h>

int main(void)
{
    if (setlocale(LC_ALL, "C") == NULL)
        return 1;
    printf("%s %s %s %s\n", gettext("untranslated"), dgettext("nodomain", "plain"),
           ngettext("one", "many", 2), dngettext("nodomain", "one", "many", 1));
    printf("%08lx %04x %08lx %04x\n", (unsigned long) htonl(0x01020304UL),
           (unsigned) htons(0x0102), (unsigned long) ntohl(htonl(0x0a0b0c0dUL)),
           (unsigned) ntohs(0xbeef));
    return 0;
}
