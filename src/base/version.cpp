// The compiler's name and version, and the "-version" banner.

#include "base/services.h"

const char *const language_string = "TESK C";
const char *const version_string = "1.0.0";

void version_banner(FILE *stream) {
  std::fprintf(stream, "%s version %s", language_string, version_string);
  std::fprintf(stream, " (MIPS TESK/ELF)");
  std::fprintf(stream, " compiled by TESK C version %s.\n", __VERSION__);
}
