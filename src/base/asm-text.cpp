// Writing text into the assembly file so that nothing read from the input
// can end or split a directive's line: quoted and escaped strings, and the
// check of the symbol and section names written as they are; and the
// cutting of a file name's ending.

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "base/services.h"
#include "base/state-reset.h"

void strip_off_ending(char *name, int length) {
  if (length > 2 && name[length - 2] == '.')
    name[length - 2] = 0;
  else if (length > 3 && name[length - 3] == '.')
    name[length - 3] = 0;
  else if (length > 4 && name[length - 4] == '.')
    name[length - 4] = 0;
}

void output_escaped_text(FILE *stream, const char *text) {
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    unsigned c = *p;
    if (c == '"' || c == '\\')
      std::fprintf(stream, "\\%c", c);
    else if (c >= ' ' && c <= '~')
      std::putc(static_cast<int>(c), stream);
    else
      std::fprintf(stream, "\\%03o", c);
  }
}

void output_quoted_string(FILE *stream, const char *text) {
  std::putc('"', stream);
  output_escaped_text(stream, text);
  std::putc('"', stream);
}

namespace {
// A symbol name is what the assembler reads as one symbol wherever it stands
// (a label, a directive's operand, an instruction's operand): letters,
// digits, '_', '.' and '$', not beginning with a digit (a digit begins a
// number or a local label).  Anything else ends the symbol there: ':' makes a
// label of what came before, '=' an assignment, an operator an expression,
// a quote a character constant.
bool symbol_char_writable(unsigned char c, bool first) {
  if (c >= '0' && c <= '9')
    return !first;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' || c == '$';
}

// A section name is read up to the operand separator: printable, no blank,
// and none of the characters that end or split a directive (a statement
// separator, a comment, a quote, an operand separator, a backslash).
bool section_char_writable(unsigned char c) {
  return c > ' ' && c <= '~' && std::strchr("\"#;,\\'", c) == nullptr;
}

bool char_writable(unsigned char c, bool first, asm_name_kind kind) {
  return kind == asm_name_kind::symbol ? symbol_char_writable(c, first) : section_char_writable(c);
}

// The name with every character that cannot be written as \ooo.
std::string escaped_name(const char *name, asm_name_kind kind) {
  std::string shown;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p) {
    if (char_writable(*p, p == reinterpret_cast<const unsigned char *>(name), kind)) {
      shown += static_cast<char>(*p);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", *p);
      shown += buf;
    }
  }
  return shown;
}

// The names already refused in this translation unit, each behind a letter
// for its kind (each is reported once).
std::set<std::string> refused_asm_names;
void reset_refused_asm_names() {
  refused_asm_names.clear();
}
state_reset_registration reset_refused(state_scope::translation_unit, reset_refused_asm_names,
                                       "assembler names");
} // namespace

bool asm_name_writable(const char *name, asm_name_kind kind) {
  if (*name == '\0')
    return false;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p)
    if (!char_writable(*p, p == reinterpret_cast<const unsigned char *>(name), kind))
      return false;
  return true;
}

bool check_asm_name(const char *name, asm_name_kind kind, const char *what, const char *file,
                    int line) {
  if (asm_name_writable(name, kind))
    return true;
  if (refused_asm_names.insert(std::string(kind == asm_name_kind::symbol ? "s" : "n") + name)
          .second) {
    std::string shown = escaped_name(name, kind);
    if (file)
      error_with_file_and_line(file, line, "%s `%s' cannot be written to the assembly file", what,
                               shown.c_str());
    else
      error("%s `%s' cannot be written to the assembly file", what, shown.c_str());
  }
  return false;
}

void output_asm_name_text(FILE *stream, const char *name, asm_name_kind kind, const char *what) {
  if (check_asm_name(name, kind, what, nullptr, 0)) {
    std::fputs(name, stream);
    return;
  }
  // Written with the characters escaped, so that even the refused text
  // cannot end or split the line.
  std::fputs(escaped_name(name, kind).c_str(), stream);
}
