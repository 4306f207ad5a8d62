// Directive lines: read from the lexer's white-space skipping each time a
// newline is consumed.
#include "c/c-pragma.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "base/flags.h"
#include "driver/toplev.h"
#include "tree/storage.h"
#include "tree/tree.h"

void (*pragma_weak_hook)(int state, char *name, char *value) = handle_pragma_weak;

namespace {

// write_symbols for DWARF output, and the debug level that keeps macros.
constexpr int dwarf_debug = 3;
constexpr int macro_debug_level = 3;

bool dwarf_macros() {
  return debug_info_level == macro_debug_level && write_symbols == dwarf_debug;
}

// The next input character; the lexer's lookahead slot comes first.
int getch() {
  if (nextchar >= 0) {
    int c = nextchar;
    nextchar = -1;
    return c;
  }
  return read_input_char(finput);
}

void ungetch(int c) {
  if (c != EOF)
    std::ungetc(c, finput);
}

int skip_blanks(int c) {
  while (c == ' ' || c == '\t')
    c = getch();
  return c;
}

// Inside a directive line every character that the lexer skips as white
// space within a line is a blank, and a backslash is a continuation or a
// stray one as in the lexer, so that a token is never sought beyond the
// line's newline: a line ending in "\r\n" ends at its newline.
int skip_directive_blanks(int c) {
  for (;;) {
    switch (c) {
    case '\r':
      note_carriage_return();
      [[fallthrough]];
    case ' ':
    case '\t':
    case '\f':
    case '\v':
    case '\b':
      c = getch();
      break;
    case '\\':
      c = getch();
      if (c == '\n')
        advance_lineno();
      else
        error("stray '\\' in program");
      c = getch();
      break;
    default:
      return c;
    }
  }
}

// The rest of the line, starting with c, is ignored; returns the newline or
// end of input that ends it.
int skip_line(int c) {
  while (c != '\n' && c != EOF)
    c = getch();
  return c;
}

bool is_end_of_line(int c) {
  return c == '\n' || c == EOF;
}

// Whether the input continues with the rest of word (its first character
// already read) and then a character of the given set; the character that
// decided is left in *c.
bool match_directive(const char *rest, const char *followers, int *c) {
  for (const char *w = rest; *w; w++) {
    *c = getch();
    if (*c != *w)
      return false;
  }
  *c = getch();
  return *c != EOF && *c != 0 && std::strchr(followers, *c) != nullptr;
}

bool integer_token(int token) {
  return token == CONSTANT && yylval.ttype != nullptr && yylval.ttype->code == integer_cst;
}

bool integer_value_is(int token, uint32_t value) {
  return integer_token(token) && tree_int_cst_high(yylval.ttype) == 0 &&
         tree_int_cst_low(yylval.ttype) == value;
}

// The rest of a line marker after '#' and its blanks, c being the first
// character of its number.
int read_line_marker(int c) {
  if (is_end_of_line(c))
    return c; // a '#' alone on its line
  ungetch(c);
  int token = yylex();
  if (!integer_token(token)) {
    error("invalid #-line");
    return skip_line(getch());
  }

  // The number is that of the next line; lineno holds the line before it.
  // A number past the largest line number is refused and the marker
  // ignored.
  if (tree_int_cst_high(yylval.ttype) != 0 || tree_int_cst_low(yylval.ttype) > 0x7fffffffu) {
    error("line number out of range in #-line");
    return skip_line(getch());
  }
  int old_lineno = lineno;
  int l = static_cast<int>(tree_int_cst_low(yylval.ttype)) - 1;

  c = skip_directive_blanks(getch());
  if (is_end_of_line(c)) {
    lineno = l;
    return c;
  }
  ungetch(c);
  token = yylex();
  if (token != STRING || yylval.ttype == nullptr || yylval.ttype->code != string_cst) {
    error("invalid #line");
    return skip_line(getch());
  }
  const char *name = as_string(yylval.ttype)->pointer;
  size_t len = std::strlen(name);
  char *copy = permalloc(static_cast<int>(len + 1));
  std::memcpy(copy, name, len + 1);
  input_filename = copy;
  lineno = l;
  in_system_header = 0;
  if (main_input_filename == nullptr)
    main_input_filename = input_filename;

  c = skip_directive_blanks(getch());
  if (is_end_of_line(c)) {
    if (input_file_stack)
      input_file_stack->name = input_filename;
    return c;
  }
  ungetch(c);
  token = yylex();

  bool flag_used = false;
  if (integer_value_is(token, 1)) {
    // Entering a file.
    if (input_file_stack)
      input_file_stack->line = old_lineno;
    input_file_entry *p = static_cast<input_file_entry *>(xmalloc(sizeof(input_file_entry)));
    p->name = input_filename;
    p->next = input_file_stack;
    p->line = 0;
    input_file_stack = p;
    input_file_stack_tick++;
    if (dwarf_macros())
      dwarfout_start_new_source_file(const_cast<char *>(input_filename));
    flag_used = true;
  } else if (integer_value_is(token, 2)) {
    // Returning to a file.
    if (input_file_stack && input_file_stack->next) {
      input_file_entry *p = input_file_stack;
      input_file_stack = p->next;
      std::free(p);
      input_file_stack_tick++;
      if (dwarf_macros())
        dwarfout_resume_previous_source_file(input_file_stack->line);
    } else {
      error("#-lines for entering and leaving files don't match");
    }
    flag_used = true;
  }

  if (input_file_stack)
    input_file_stack->name = input_filename;

  if (flag_used) {
    c = skip_directive_blanks(getch());
    if (is_end_of_line(c))
      return c;
    ungetch(c);
    token = yylex();
  }

  if (integer_value_is(token, 3)) {
    in_system_header = 1;
    c = skip_directive_blanks(getch());
    if (is_end_of_line(c))
      return c;
  } else {
    c = getch();
  }
  warning("unrecognized text at end of #line");
  return skip_line(c);
}

void write_ident(int token) {
  if (token != STRING || yylval.ttype == nullptr || yylval.ttype->code != string_cst) {
    error("invalid #ident");
    return;
  }
  if (flag_no_ident)
    return;
  std::fprintf(asm_out_file, "\t%s\t", ".ident");
  output_quoted_string(asm_out_file, as_string(yylval.ttype)->pointer);
  std::fputc('\n', asm_out_file);
}

} // namespace

int check_newline() {
  advance_lineno();

  int c = skip_blanks(getch());
  if (c != '#')
    return c;

  c = skip_directive_blanks(getch());
  if (!std::isalpha(c))
    return read_line_marker(c);

  switch (c) {
  case 'p':
    if (match_directive("ragma", " \t\n", &c))
      return handle_sysv_pragma(finput, c);
    break;
  case 'd':
  case 'u': {
    bool define = c == 'd';
    if (match_directive(define ? "efine" : "ndef", " \t\n", &c)) {
      if (dwarf_macros()) {
        // An empty rest of the line leaves its newline for the skip below.
        if (c == '\n')
          ungetch(c);
        char *text = get_directive_line(finput);
        if (define)
          dwarfout_define(lineno, text);
        else
          dwarfout_undef(lineno, text);
        c = getch();
      }
      return skip_line(c);
    }
    break;
  }
  case 'l':
    if (match_directive("ine", " \t", &c))
      return read_line_marker(skip_directive_blanks(getch()));
    break;
  case 'i':
    if (match_directive("dent", " \t", &c)) {
      c = skip_directive_blanks(getch());
      if (is_end_of_line(c))
        return c;
      ungetch(c);
      write_ident(yylex());
      return skip_line(getch());
    }
    break;
  default:
    break;
  }
  error("undefined or invalid # directive");
  return skip_line(c);
}

int handle_sysv_pragma(FILE *input, int c) {
  for (;;) {
    c = skip_directive_blanks(c);
    if (c == '\n' || c == EOF) {
      handle_pragma_token(nullptr, nullptr);
      return c;
    }
    std::ungetc(c, input);
    switch (yylex()) {
    case IDENTIFIER:
    case TYPENAME:
    case STRING:
    case CONSTANT:
      handle_pragma_token(token_buffer, yylval.ttype);
      break;
    default:
      handle_pragma_token(token_buffer, nullptr);
      break;
    }
    if (nextchar >= 0) {
      c = nextchar;
      nextchar = -1;
    } else {
      c = read_input_char(input);
    }
  }
}

void handle_pragma_token(const char *string, tree token) {
  static pragma_state state = ps_start;
  static pragma_state type = ps_start;
  static const char *name;
  static const char *value;
  static int align;

  if (string == nullptr) {
    if (type == ps_pack) {
      if (state == ps_right)
        maximum_field_alignment = align * 8;
      else
        warning("malformed `#pragma pack'");
    } else if (type == ps_weak) {
      pragma_weak_hook(state, const_cast<char *>(name), const_cast<char *>(value));
    }
    type = state = ps_start;
    name = value = nullptr;
    return;
  }

  bool is_identifier = token != nullptr && token->code == identifier_node;
  switch (state) {
  case ps_start:
    if (is_identifier && std::strcmp(identifier_pointer(token), "pack") == 0)
      type = state = ps_pack;
    else if (is_identifier && std::strcmp(identifier_pointer(token), "weak") == 0)
      type = state = ps_weak;
    else
      type = state = ps_done;
    break;
  case ps_weak:
    if (is_identifier) {
      name = identifier_pointer(token);
      state = ps_name;
    } else {
      state = ps_bad;
    }
    break;
  case ps_name:
    state = std::strcmp(string, "=") == 0 ? ps_equals : ps_bad;
    break;
  case ps_equals:
    if (is_identifier) {
      value = identifier_pointer(token);
      state = ps_value;
    } else {
      state = ps_bad;
    }
    break;
  case ps_value:
    state = ps_bad;
    break;
  case ps_pack:
    state = std::strcmp(string, "(") == 0 ? ps_left : ps_bad;
    break;
  case ps_left:
    if (token != nullptr && token->code == integer_cst && tree_int_cst_high(token) == 0 &&
        (tree_int_cst_low(token) == 1 || tree_int_cst_low(token) == 2 ||
         tree_int_cst_low(token) == 4)) {
      align = static_cast<int>(tree_int_cst_low(token));
      state = ps_align;
    } else if (token == nullptr && std::strcmp(string, ")") == 0) {
      align = 0;
      state = ps_right;
    } else {
      state = ps_bad;
    }
    break;
  case ps_align:
    state = std::strcmp(string, ")") == 0 ? ps_right : ps_bad;
    break;
  case ps_right:
    state = ps_bad;
    break;
  case ps_done:
  case ps_bad:
    break;
  default:
    internal_error("handle_pragma_token: unhandled state");
  }
}

char *get_directive_line(FILE *stream) {
  static char *buffer;
  static size_t buffer_length;
  if (buffer_length == 0) {
    buffer_length = 128;
    buffer = static_cast<char *>(xmalloc(buffer_length));
  }

  size_t n = 0;
  int looking_for = 0; // the quote that ends the constant being read
  bool escaped = false;
  for (;;) {
    if (n >= buffer_length) {
      buffer_length *= 2;
      buffer = static_cast<char *>(xrealloc(buffer, buffer_length));
    }
    int c = read_input_char(stream);
    if (c == EOF) {
      // End of input ends the line, inside a constant too.
      buffer[n] = 0;
      return buffer;
    }
    if ((c == ' ' || c == '\t') && n == 0)
      continue;
    if (c == '\n' && looking_for == 0) {
      std::ungetc(c, stream);
      buffer[n] = 0;
      return buffer;
    }
    buffer[n++] = static_cast<char>(c);
    if (looking_for != 0) {
      if (c == looking_for && !escaped)
        looking_for = 0;
    } else if (c == '\'' || c == '"') {
      looking_for = c;
    }
    escaped = c == '\\' && !escaped;
  }
}
