// A switch-driven state machine over a string: a small tokenizer counting
// numbers, words, quoted strings (with escapes) and comments, over inputs
// that end in every state.
// zol-options: -O0 | -O1 | -O2 | -O3 | -O2 -mips2
#include <stdio.h>

// Runs each input through a one-character-at-a-time state machine and prints its token counts with
// a checksum. The numeric values of these states enter that checksum, so reordering them changes
// the output.
enum { START, NUMBER, WORD, STRING, ESCAPE, SLASH, COMMENT };

struct counts {
  int numbers, words, strings, comments, other;
  unsigned value;
};

static void scan(const char *s, struct counts *c) {
  int state = START;
  unsigned v = 0;
  c->numbers = c->words = c->strings = c->comments = c->other = 0;
  for (; *s; s++) {
    char ch = *s;
    switch (state) {
    case START:
      if (ch >= '0' && ch <= '9') {
        state = NUMBER;
        v = v * 10 + (unsigned)(ch - '0');
      } else if ((ch >= 'a' && ch <= 'z') || ch == '_') {
        state = WORD;
      } else if (ch == '"') {
        state = STRING;
      } else if (ch == '/') {
        state = SLASH;
      } else if (ch != ' ') {
        c->other++;
      }
      break;
    case NUMBER:
      if (ch >= '0' && ch <= '9') {
        v = v * 10 + (unsigned)(ch - '0');
      } else {
        c->numbers++;
        state = START;
        // Stepping back cancels the loop's increment, so START sees the character that ended the
        // number: in "7/8" the slash is then handled as a slash.
        s--;
      }
      break;
    case WORD:
      if (!((ch >= 'a' && ch <= 'z') || ch == '_' || (ch >= '0' && ch <= '9'))) {
        c->words++;
        state = START;
        s--;
      }
      break;
    case STRING:
      if (ch == '\\')
        state = ESCAPE;
      else if (ch == '"') {
        c->strings++;
        state = START;
      }
      break;
    case ESCAPE:
      // Whatever follows a backslash is skipped, so an escaped quote does not close the string.
      state = STRING;
      break;
    case SLASH:
      if (ch == '*')
        state = COMMENT;
      else {
        c->other++;
        state = START;
        s--;
      }
      break;
    case COMMENT:
      // Reading s[1] stays in bounds, because at the last character it is the terminating zero.
      if (ch == '*' && s[1] == '/') {
        c->comments++;
        s++;
        state = START;
      }
      break;
    }
  }
  // A number or word that runs to the end has no following character to close it, so it is counted
  // here. Open strings, open comments and a final slash are not counted.
  if (state == NUMBER)
    c->numbers++;
  else if (state == WORD)
    c->words++;
  // v is not reset between numbers, so their digits run together: "x1 y22 z_3 44 5" gives 445,
  // plus 1000003 for ending in NUMBER.
  c->value = v + (unsigned)state * 1000003u;
}

static const char *inputs[] = {
    "",
    "abc 123 \"x\\\"y\" /* c */ +",
    "x1 y22 z_3 44 5",
    "\"unterminated \\",
    "/* open comment",
    "a/b 7/8 /",
    "if (n > 10) return fib(n - 1) + fib(n - 2); /* tail */ \"s\"",
    "123456789 987654321 42",
};

int main(void) {
  unsigned i;
  for (i = 0; i < sizeof inputs / sizeof inputs[0]; i++) {
    struct counts c;
    scan(inputs[i], &c);
    printf("%u: %d %d %d %d %d %u\n", i, c.numbers, c.words, c.strings, c.comments, c.other,
           c.value);
  }
  return 0;
}
