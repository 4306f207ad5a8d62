// The constant-range constraint letters, at the edges of each range: the one
// decoder that constraint matching, register-class preferencing and reload
// all ask.

#include <gtest/gtest.h>

#include <cstdint>

#include "rtl/rtl.h"
#include "target/recog.h"

namespace {

TEST(ConstraintLetters, EachLetterAcceptsExactlyItsRange) {
  struct letter_case {
    char letter;
    int32_t value;
    bool want;
  };
  const letter_case cases[] = {
      {'I', -32768, true},   {'I', 32767, true},   {'I', -32769, false},
      {'I', 32768, false},   {'J', 0, true},       {'J', 1, false},
      {'K', 0, true},        {'K', 65535, true},   {'K', -1, false},
      {'K', 65536, false},   {'L', 0x10000, true}, {'L', 0, true},
      {'L', 0x10001, false}, {'M', 0x12345, true}, {'M', 0x10000, false},
      {'M', 0x1234, false},  {'M', -2, false},     {'M', INT32_MIN + 1, true},
      {'N', -1, true},       {'N', -65536, true},  {'N', -65537, false},
      {'N', 0, false},       {'O', 1, true},       {'O', INT32_MIN, true},
      {'O', 0, false},       {'O', 6, false},      {'P', 1, true},
      {'P', 65535, true},    {'P', 0, false},      {'P', 65536, false},
      {'d', 0, false},       {'r', 1, false},      {'i', 1, false},
  };
  for (const letter_case &c : cases)
    EXPECT_EQ(const_ok_for_letter(c.value, c.letter), c.want)
        << "'" << c.letter << "' with " << c.value;
}

} // namespace
