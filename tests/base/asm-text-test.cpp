// The file-name ending and the quoting of text for the assembly file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/services.h"

namespace {

TEST(FileNames, StripOffEnding) {
  struct {
    const char *in, *out;
  } cases[] = {
      {"foo.c", "foo"}, {"a.tar.gz", "a.tar"}, {"noext", "noext"}, {"x.long", "x.long"},
      {"x.abc", "x"},   {".c", ".c"},          {"ab.", "ab."},     {"", ""},
  };
  for (const auto &c : cases) {
    char buf[64];
    std::strcpy(buf, c.in);
    strip_off_ending(buf, static_cast<int>(std::strlen(buf)));
    EXPECT_STREQ(buf, c.out) << c.in;
  }
}

// No text, whatever its bytes, can end the directive's line.
TEST(FileNames, QuotedString) {
  struct {
    const char *in;
    const char *out;
  } cases[] = {
      {"plain/name.c", "\"plain/name.c\""}, {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"new\nline", "\"new\\012line\""},    {"cr\rtab\t", "\"cr\\015tab\\011\""},
      {"\x7f\xff", "\"\\177\\377\""},
  };
  for (const auto &c : cases) {
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    output_quoted_string(f, c.in);
    std::fclose(f);
    EXPECT_STREQ(text, c.out) << c.in;
    std::free(text);
  }
}

} // namespace
