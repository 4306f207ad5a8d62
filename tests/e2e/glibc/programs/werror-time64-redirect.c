/* 64-bit file offsets and times (_FILE_OFFSET_BITS=64, _TIME_BITS=64, as
   a 2038-safe build asks for): the C library's headers declare the 64-bit
   functions under the plain names with asm labels.  Without them the
   headers with _TIME_BITS=64 did not compile at all (sys/stat.h: parse
   error), and readdir, a macro for readdir64, returned a struct dirent64
   pointer that a struct dirent pointer took with a warning.  Built with
   -Wall -Werror. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

int main(void)
{
  struct stat st;
  struct dirent *entry;
  struct tm *tm;
  struct timeval tv;
  time_t t;
  off_t off;
  DIR *dir;
  FILE *f;
  int fd, entries = 0;
  char name[] = "/tmp/time64-XXXXXX";

  printf("sizes: off_t %d time_t %d st_size %d tv_sec %d\n", (int) sizeof(off_t),
         (int) sizeof(time_t), (int) sizeof(st.st_size), (int) sizeof(tv.tv_sec));
  /* 2100-03-01 00:00:00 UTC and back. */
  t = (time_t) 4107542400LL;
  tm = gmtime(&t);
  printf("gmtime: %d-%02d-%02d %02d:%02d wday %d yday %d\n", tm->tm_year + 1900, tm->tm_mon + 1,
         tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_wday, tm->tm_yday);
  t = timegm(tm);
  printf("timegm: %s\n", t == (time_t) 4107542400LL ? "same" : "different");
  if (gettimeofday(&tv, 0) != 0 || tv.tv_sec < (time_t) 1600000000)
    return 1;

  fd = mkstemp(name);
  if (fd < 0)
    return 2;
  /* An offset past 4 GiB, without writing there. */
  off = lseek(fd, (off_t) 5000000000LL, SEEK_SET);
  printf("lseek: %s\n", off == (off_t) 5000000000LL ? "5000000000" : "wrong");
  if (write(fd, "abc", 3) != 3)
    return 3;
  if (fstat(fd, &st) != 0 || stat(name, &st) != 0)
    return 4;
  printf("st_size: %s\n", st.st_size == (off_t) 5000000003LL ? "5000000003" : "wrong");
  close(fd);

  f = fopen(name, "rb");
  if (!f)
    return 5;
  if (fseeko(f, (off_t) 5000000001LL, SEEK_SET) != 0)
    return 6;
  printf("fseeko: ftello %s, next byte %c\n",
         ftello(f) == (off_t) 5000000001LL ? "5000000001" : "wrong", getc(f));
  fclose(f);
  if (truncate(name, 10) != 0 || stat(name, &st) != 0)
    return 7;
  printf("truncate: %ld\n", (long) st.st_size);
  unlink(name);

  dir = opendir("/");
  if (!dir)
    return 8;
  while ((entry = readdir(dir)) != NULL)
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
      entries++;
  closedir(dir);
  printf("readdir: . and .. %d\n", entries);
  return 0;
}
