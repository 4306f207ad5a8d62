// The current working directory, as the debugging information names it.

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "base/services.h"

namespace {
char *pwd;         // the directory, once found
int failure_errno; // the error of a failed lookup (not repeated)

// PWD when it is absolute and names the same file as ".".
char *pwd_from_environment() {
  const char *p = std::getenv("PWD");
  struct stat pstat, dotstat;
  if (!p || p[0] != '/' || stat(p, &pstat) != 0 || stat(".", &dotstat) != 0 ||
      pstat.st_ino != dotstat.st_ino || pstat.st_dev != dotstat.st_dev)
    return nullptr;
  size_t length = std::strlen(p);
  char *copy = static_cast<char *>(xmalloc(length + 1));
  std::memcpy(copy, p, length + 1);
  return copy;
}
} // namespace

const char *getpwd() {
  if (pwd)
    return pwd;
  errno = failure_errno;
  if (errno)
    return nullptr;

  pwd = pwd_from_environment();
  if (pwd)
    return pwd;

  for (size_t size = 100;; size *= 2) {
    char *buffer = static_cast<char *>(xmalloc(size));
    if (getcwd(buffer, size)) {
      pwd = buffer;
      break;
    }
    int e = errno;
    std::free(buffer);
    if (e != ERANGE) {
      failure_errno = e;
      errno = e;
      break;
    }
  }
  return pwd;
}
